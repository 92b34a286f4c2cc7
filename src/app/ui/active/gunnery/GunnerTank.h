#pragma once
// One enemy ship of the gunnery game, sailing along one of six roads of the field. It enters outside the
// field on a side drawn at random, moves a fixed distance a frame (its dialog moves it), and carries its
// battle picture (mirrored when it sails right), its life bar and its name. Its size, 0.7 of the picture's
// width by 0.4 of its height, anchored at its centre, is its hit box. While on the running scene it joins
// the refresh loop, which redraws its life bar every frame.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/network/Refreshable.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Panel.h"

namespace engine {
class LoadingBar;
}

class GunnerTank : public engine::Panel, public Refreshable {
  public:
    // The field's size in design units: the game's screen.
    static constexpr engine::Size kScreen{1334, 750};
    static constexpr int kRoads = 6;
    static constexpr double kRoadGap = 75;
    static constexpr double kLowestRoad = 140;
    static constexpr double kEntryMargin = 100;
    static constexpr engine::Vec2 kDefaultLifePoint{70, 30};
    static constexpr double kBarScale = 0.7;
    static constexpr int kNameFontSize = 20;
    static constexpr double kNameAbove = 16;
    static constexpr int kDieFrameCount[2] = {28, 30};
    static constexpr double kDieFrameSeconds = 0.08;
    static constexpr double kDieScale = 1.6;
    static constexpr int kDieOrder = 99;
    static constexpr const char* kBarPlate = "ccs/UiImages/combat/TankBloodPlate.png";
    static constexpr const char* kBar = "ccs/UiImages/combat/TankBlood.png";
    // The picture of a ship whose id the ship table does not know.
    static constexpr const char* kUnknownPicture = "ccs/BigImages/ship_fight/ship_fight_unknown.png";

    // `road` 1 (farthest up) to 6; `record` the ship table's entry {rand, hp, tankId}; `field` the node the
    // ship sails on, which also takes its death animation.
    GunnerTank(int road, nlohmann::json record, std::string key, const std::shared_ptr<engine::Node>& field);
    static std::shared_ptr<GunnerTank> create(int road, nlohmann::json record, std::string key,
                                              const std::shared_ptr<engine::Node>& field);

    std::string kind() const override { return "GunnerTank"; }

    const nlohmann::json& cfg() const { return cfg_; }
    const std::string& tankKey() const { return tankKey_; }
    std::string tankId() const;
    int direction() const { return direction_; }
    double moveSpeed() const { return moveSpeed_; }
    double lifeMax() const { return lifeMax_; }
    double life() const { return life_; }
    engine::LoadingBar* lifeBar() const { return bar_.get(); }

    // Takes `damage` life points; true when the ship dies, its death animation then playing on the field.
    bool beAttack(double damage);
    // Where the life bar sits in the ship's node: the centre plus the offsets of the ship's `posList` (its
    // third and fourth numbers, or (70, 30)), x negated for a ship sailing left.
    engine::Vec2 getLifePoint(const std::string& tankId) const;

    void fastTick(double dt) override;
    void onEnter() override;
    void onExit() override;

  private:
    void build();
    void playDeath();

    nlohmann::json cfg_;
    std::string tankKey_;
    int road_;
    std::weak_ptr<engine::Node> field_;
    int direction_ = 1;
    double moveSpeed_ = 0;
    double lifeMax_ = 1;
    double life_ = 1;
    std::shared_ptr<engine::LoadingBar> bar_;
};
