/*
 * Builds a ship from its table record and keeps its life. create() constructs the ship, and
 * build() then draws its side and speed, adds the picture, life bar and name, and places it
 * outside the screen. The dialog moves it by direction() and moveSpeed() and calls beAttack for a
 * hit; at life 0 that starts the death animation on the field, and the dialog then removes the
 * ship. The bar follows the life in fastTick, with onEnter and onExit adding the ship to the
 * refresh list and taking it out.
 */
#include "app/ui/active/gunnery/GunnerTank.h"

#include <algorithm>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Tank.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"

namespace {

// One of the configured speed divisors, drawn from 1 to their count; a divisor below 1 counts as 1, and a
// configuration without a list has the one divisor 1.
double drawSpeedDivisor() {
    const nlohmann::json& speeds = engine::member(ActivityCfg::instance().getCfgByKey("gunner"), "tankSpeed");
    if (!speeds.is_array() || speeds.empty()) return 1;
    // The clamp keeps the drawn number within 1 and the list's length, so the index below it stays
    // valid; a list of 4 gives the indices 0 to 3.
    const auto index = static_cast<std::size_t>(std::clamp<long long>(
        getRandomInt(1, static_cast<double>(speeds.size())), 1, static_cast<long long>(speeds.size())));
    return std::max(1.0, engine::numberOr(speeds[index - 1], 1));
}

}  // namespace

// A road outside 1 to kRoads is moved to the nearest one, as the height is computed from it.
GunnerTank::GunnerTank(int road, nlohmann::json record, std::string key,
                       const std::shared_ptr<engine::Node>& field)
    : cfg_(std::move(record)), tankKey_(std::move(key)), road_(std::clamp(road, 1, kRoads)), field_(field) {}

// Ships are to be made here: the constructor alone leaves out the picture, the bar and the
// starting position.
std::shared_ptr<GunnerTank> GunnerTank::create(int road, nlohmann::json record, std::string key,
                                               const std::shared_ptr<engine::Node>& field) {
    auto tank = std::make_shared<GunnerTank>(road, std::move(record), std::move(key), field);
    tank->build();
    return tank;
}

std::string GunnerTank::tankId() const {
    return engine::valueText(engine::member(cfg_, "tankId"));
}

void GunnerTank::build() {
    const bool fromLeft = getRandomInt(1, 100) <= 50;
    direction_ = fromLeft ? 1 : -1;
    // The divisor is the number of steps in which the ship covers one screen height: with 300 it
    // takes 300 calls of the dialog's moveTanks. A larger divisor means a slower ship.
    moveSpeed_ = kScreen.height / drawSpeedDivisor();
    // At least 1, so the division in fastTick cannot be by zero.
    lifeMax_ = std::max(1.0, engine::numberOr(engine::member(cfg_, "hp"), 1));
    life_ = lifeMax_;

    const std::string id = tankId();
    const std::optional<long long> quality = tankCfg::quality(id);
    auto picture = std::make_shared<engine::Sprite>();
    picture->setName("tankPicture");
    // An id without a known quality gets the substitute picture instead of a lookup by that id.
    loadTextureForSprite(picture.get(), quality ? Tank::getTankFImage(id) : kUnknownPicture);
    picture->setFlippedX(fromLeft);
    const engine::Size art = picture->contentSize();
    // The hit box is smaller than the picture: art of 200 x 150 gives a box of 140 x 60, with the
    // picture centred on it and reaching past its edges.
    const engine::Size box{art.width * 0.7, art.height * 0.4};
    setContentSize(box);
    setAnchorPoint({0.5, 0.5});
    picture->setPosition(box.width / 2, box.height / 2);
    addChild(picture);

    // Needs direction_ and the content size, both set above. Plate, bar and name share this point.
    const engine::Vec2 at = getLifePoint(id);
    auto plate = std::make_shared<engine::Sprite>();
    loadTextureForSprite(plate.get(), kBarPlate);
    plate->setName("lifePlate");
    plate->setScale(kBarScale);
    plate->setPosition(at);
    addChild(plate);
    bar_ = engine::LoadingBar::create(kBar, engine::TextureType::File, 100);
    bar_->setName("lifeBar");
    bar_->setDirection(engine::LoadingBar::Direction::Left);
    bar_->setAnchorPoint({0.5, 0.5});
    bar_->setScale(kBarScale);
    bar_->setPosition(at);
    addChild(bar_);

    const engine::Color3B colour = getQualityColor(static_cast<int>(quality.value_or(1)));
    auto name =
        engine::Label::create(getlocal("tank" + id), getFont(), kNameFontSize, {}, engine::TextAlignH::Center,
                              engine::TextAlignV::Center, engine::LabelShadow{{0, 0, 0, 255}, {1, -1}, 2});
    name->setName("tankName");
    name->setAnchorPoint({0.5, 0.5});
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    name->setPosition(at.x, at.y + kNameAbove);
    addChild(name);

    // The ship starts beyond the edge it comes from and sails in. Road kRoads lies at kLowestRoad,
    // and each lower road number is one kRoadGap further.
    const double x = fromLeft ? -kEntryMargin : kScreen.width + kEntryMargin;
    setPosition(x, (kRoads - road_) * kRoadGap + kLowestRoad);
}

// Gives the bar's place in the ship's own coordinates: the box's centre plus an offset, which is
// used from the configuration only if both numbers are there. The offset is mirrored for ships
// sailing left, as their picture is: with a box of 140 x 60 and an offset of (10, 40) the point is
// (80, 70) sailing right and (60, 70) sailing left.
engine::Vec2 GunnerTank::getLifePoint(const std::string& tankId) const {
    engine::Vec2 offset = kDefaultLifePoint;
    const nlohmann::json& third = tankCfg::listEntry(tankId, "posList", 3);
    const nlohmann::json& fourth = tankCfg::listEntry(tankId, "posList", 4);
    if (third.is_number() && fourth.is_number()) offset = {third.get<double>(), fourth.get<double>()};
    if (direction_ < 0) offset.x = -offset.x;
    return {contentSize().width / 2 + offset.x, contentSize().height / 2 + offset.y};
}

// Returns true when the hit sinks the ship: 50 damage against a life of 50 does, 30 leaves 20.
// Taking the ship off the field is left to the caller.
bool GunnerTank::beAttack(double damage) {
    if (life_ - damage <= 0) {
        life_ = 0;
        playDeath();
        return true;
    }
    life_ -= damage;
    return false;
}

void GunnerTank::playDeath() {
    // The animation belongs to the field because the ship itself is removed right after the hit.
    // If the field is already gone, nothing is played.
    auto field = field_.lock();
    if (!field) return;
    const int deathKind = getRandomInt(1, 2) == 2 ? 2 : 1;
    const std::string pattern = "die" + std::to_string(deathKind) + "_%d.png";
    std::vector<std::string> frames;
    // The two deaths have their own frame counts, taken by deathKind - 1; the names count from 1.
    for (int n = 1; n <= kDieFrameCount[deathKind - 1]; ++n)
        frames.push_back("die" + std::to_string(deathKind) + "_" + std::to_string(n) + ".png");
    auto death = engine::Sprite::create(frames.front());
    death->setName("tankDeath");
    death->setScale(kDieScale);
    death->setPosition(position());
    death->runAction(std::make_shared<engine::Sequence>(
        engine::FiniteActions{std::make_shared<engine::Animate>(std::move(frames), kDieFrameSeconds),
                              std::make_shared<engine::RemoveSelf>()}));
    field->addChild(death, kDieOrder);
}

void GunnerTank::fastTick(double) {
    // A life of 30 out of 120 shows as 25 percent.
    if (bar_) bar_->setPercent(life_ / lifeMax_ * 100);
}

void GunnerTank::onEnter() {
    engine::Panel::onEnter();
    base().addNeedRefresh(std::static_pointer_cast<GunnerTank>(shared_from_this()));
}

void GunnerTank::onExit() {
    // Leaves the refresh list before the base class handles the exit, the reverse of the order in
    // onEnter.
    base().removeFromNeedRefresh(this);
    engine::Panel::onExit();
}
