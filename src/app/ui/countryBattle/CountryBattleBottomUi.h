#pragma once
// The sea chart of the war map screen: a node widget per node of the war's map table at its coordinates,
// the player's own ship sailing its way with a dotted route and a wake, the NPC fleets sailing theirs,
// panning and, in the editions with the newer interface, pinch zoom. Every ship is placed each frame from
// the sub-second server clock, never animated, so the chart is right after pauses and refreshes. A tap on
// a node opens its action ring. It sends nothing itself.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"

class CountryBattleMapTankUi;
class CountryBattleNodeUi;
class GameTable;
class GoodScrollView;
class WarMap;

namespace engine {
class ParticleSystem;
class ScrollView;
class Sprite;
}  // namespace engine

class CountryBattleBottomUi : public BaseUi, public CountryBattleMapView {
  public:
    static constexpr double kDotStart = 10;
    static constexpr double kDotStep = 50;
    // Ends of a leg nearer than this across keep the ship's facing.
    static constexpr double kFacingSlack = 20;
    static constexpr double kFocusSeconds = 0.3;
    static constexpr double kZoom = 0.8;

    CountryBattleBottomUi();
    ~CountryBattleBottomUi() override;

    CountryBattleNodeUi* getMapNode(const std::string& nodeId) const;
    double getNodeX(const std::string& nodeId) const;
    double getNodeY(const std::string& nodeId) const;
    void focusNode(const std::string& nodeId) override;
    bool effectChangeTo(const std::string& node, long long camp, std::function<void()> done) override;
    void onNodeClick(const std::string& nodeId);
    void fastTick(double dt) override;

    // What tests and the scene dump look at.
    CountryBattleMapTankUi* troop1TankUi() const { return troop1TankUi_.get(); }
    const std::map<std::string, std::shared_ptr<CountryBattleMapTankUi>>& npcs() const { return npcs_; }
    // The dots of each leg still drawn, by the leg's key ("a_b"), shown ones only.
    std::map<std::string, std::vector<double>> shownDots() const;
    bool isWakeRunning() const { return wakeRunning_; }
    GoodScrollView* goodScrollView() const { return goodScrollView_.get(); }
    std::size_t nodeCount() const { return mapNodeTable_.size(); }

  protected:
    void init() override;

  private:
    struct Leg {
        std::string key;
        // With their distance from the leg's first node.
        std::vector<std::pair<double, std::shared_ptr<engine::Sprite>>> dots;
    };

    void placeTroop(double t);
    void redrawWay(const nlohmann::json& nodes);
    void clearWay();
    void rebuildNpcs(const nlohmann::json& npcway, double t);
    void placeNpcs(double t);
    void setWake(bool running);
    void moveShip(CountryBattleMapTankUi& ship, engine::Vec2 from, engine::Vec2 to, double share);
    std::optional<engine::Vec2> point(const nlohmann::json& nodeId) const;

    int countryType_ = 1;
    WarMap& countryBattleModel_;
    const GameTable& mapBaseCfg_;
    double walkTime_ = 5, playerMovePlay_ = 2, npcWalkTime_ = 24, npcMovePlay_ = 5;

    engine::ScrollView* mapScrollView_ = nullptr;
    engine::Node* mapContainPanel_ = nullptr;
    engine::Node* mapNodePanel_ = nullptr;
    std::map<int, std::shared_ptr<CountryBattleNodeUi>> mapNodeTable_;
    std::map<std::string, CountryBattleNodeUi*> nodesById_;
    std::shared_ptr<CountryBattleMapTankUi> troop1TankUi_;
    std::shared_ptr<engine::ParticleSystem> wake_;
    bool wakeRunning_ = false;
    std::map<std::string, std::shared_ptr<CountryBattleMapTankUi>> npcs_;
    std::vector<Leg> myWay1_;
    std::shared_ptr<GoodScrollView> goodScrollView_;
};
