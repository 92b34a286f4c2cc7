#pragma once
// One node of the war map: its land, owner flag and mark, name, resource yield, own-camp members, live
// event reward and the fires while it is fought over. It follows the war's map table every frame and
// changes a part only when the value it shows changes, so a frame without news touches no node. An owner
// change plays the explosion effect on it first. Built in code; the chart centres it by its size.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/network/Refreshable.h"
#include "engine/ui/Panel.h"

class GameTable;
class WarMap;

namespace engine {
class Button;
class Label;
class Sprite;
}  // namespace engine

class CountryBattleNodeUi : public engine::Panel, public Refreshable {
  public:
    static constexpr double width = 230;
    static constexpr double height = 170;

    using Callback = std::function<void(const std::string& nodeId)>;

    // Reads the war from the country-battle controller; `callback` runs on a tap on the land.
    static std::shared_ptr<CountryBattleNodeUi> create(std::string nodeId, Callback callback = {});
    CountryBattleNodeUi(std::string nodeId, Callback callback);
    ~CountryBattleNodeUi() override;

    std::string kind() const override { return "CountryBattleNodeUi"; }

    // Plays the owner change towards `country`; `endCallback` runs when the effect ends.
    void effectChangeTo(long long country, std::function<void()> endCallback);
    // One fire point of the rear and of the front layer.
    static std::shared_ptr<engine::Node> createFireNode1(engine::Vec2 at, double scale);
    static std::shared_ptr<engine::Node> createFireNode2(engine::Vec2 at, double scale);

    void onEnter() override;
    void onExit() override;
    void fastTick(double dt) override;
    void tick(double dt) override;

    const std::string& nodeId() const { return nodeId_; }
    bool markDisableFasttick() const { return markDisableFasttick_; }

  private:
    void build();
    void showOwner(long long camp);
    void showEvent(const std::optional<std::string>& reward);
    void showFire(bool fire);
    void showMembers(const nlohmann::json& counts);
    void showResource();
    // A plate with an icon at x -50 and a label, at `y` below the node's centre line.
    std::shared_ptr<engine::Node> badge(const std::string& icon, engine::Label*& label, double y);
    std::shared_ptr<engine::Node> fireLayer(bool front) const;

    std::string nodeId_;
    Callback callback_;
    int countryType_ = 1;
    WarMap& countryBattleModel_;
    const GameTable& mapBaseCfg_;
    bool capital_ = false;

    engine::Button* landButton_ = nullptr;
    engine::Sprite* mark_ = nullptr;
    engine::Sprite* flag_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Node* resBadge_ = nullptr;
    engine::Label* resLabel_ = nullptr;
    engine::Node* memBadge_ = nullptr;
    engine::Label* memLabel_ = nullptr;
    std::shared_ptr<engine::Node> eventMarker_;
    std::shared_ptr<engine::Node> rearFire_, frontFire_;

    std::optional<long long> owner_;
    std::optional<std::string> eventReward;
    std::optional<bool> isFire;
    std::optional<std::string> members_;
    std::optional<bool> membersShown_;
    std::optional<bool> resShown_;
    bool markDisableFasttick_ = false;
    bool inTick_ = false;
};
