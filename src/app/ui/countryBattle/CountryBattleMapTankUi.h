#pragma once
// A ship on the war map: the player's own (kind 1), with a bobbing pointer over it and its name turning
// into the repair countdown while the troop is down, or an NPC fleet named by its unit record. The chart
// places and turns it; it only shows itself. Built in code.

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/network/Refreshable.h"
#include "engine/ui/Panel.h"

class WarMap;

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CountryBattleMapTankUi : public engine::Panel, public Refreshable {
  public:
    // `record`: the NPC route record of the fleet (its unit record first); none for the own ship.
    static std::shared_ptr<CountryBattleMapTankUi> create(int mapTankType, std::string id = {},
                                                          const nlohmann::json& record = nullptr);
    CountryBattleMapTankUi(int mapTankType, std::string id);
    ~CountryBattleMapTankUi() override;

    std::string kind() const override { return "CountryBattleMapTankUi"; }

    // 1 faces left (the picture as drawn), any other value faces right.
    void lookDirection(int direction);
    int direction() const { return direction_; }

    void onEnter() override;
    void onExit() override;
    void fastTick(double dt) override;

    int mapTankType() const { return mapTankType_; }
    const std::string& id() const { return id_; }
    long long country() const { return country_; }
    // The chart's extra delay of this fleet's glide (0, or the glide's length for a fleet made mid-glide).
    double dtTime = 0;

  private:
    void build(const nlohmann::json& record);
    void showName(const std::string& text, engine::Color3B colour);

    int mapTankType_;
    std::string id_;
    long long country_ = 0;
    int countryType_ = 1;
    WarMap& countryBattleModel_;
    int direction_ = 1;
    engine::Sprite* ship_ = nullptr;
    engine::Label* name_ = nullptr;
    std::optional<std::string> shownName_;
    bool inTick_ = false;
};
