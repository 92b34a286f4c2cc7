/*
 * Builds a ship's picture, name plate and label once, then keeps the own ship's label current from
 * the frame tick. Callers go through create, which hands the route record to build after
 * construction. Entering the scene registers the ship with base() for ticks and leaving it takes
 * the ship out again, with inTick_ remembering which of the two holds. An NPC ship is registered
 * too, but its tick does nothing.
 */
#include "app/ui/countryBattle/CountryBattleMapTankUi.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/models/Player.h"
#include "app/models/WarMap.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleMapLook.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {
constexpr const char* kPlate = "ccs/UiImages/mainUiFeeling/mainui_bg.png";
constexpr double kPointerRise = 30;
constexpr double kPointerSeconds = 0.4;
}  // namespace

std::shared_ptr<CountryBattleMapTankUi> CountryBattleMapTankUi::create(int mapTankType, std::string id,
                                                                       const nlohmann::json& record) {
    auto ship = std::make_shared<CountryBattleMapTankUi>(mapTankType, std::move(id));
    ship->build(record);
    return ship;
}

// The war type is read once here; countryType_ is declared before the model reference, so it is
// set when the model is looked up.
CountryBattleMapTankUi::CountryBattleMapTankUi(int mapTankType, std::string id)
    : mapTankType_(mapTankType),
      id_(std::move(id)),
      countryType_(CountryBattleController::instance().countryType),
      countryBattleModel_(CountryBattleController::getCountryBattleModel(countryType_)) {}

CountryBattleMapTankUi::~CountryBattleMapTankUi() {
    // Covers a ship destroyed while still registered; after a normal onExit the flag is already
    // false.
    if (inTick_) base().removeFromNeedRefresh(this);
}

void CountryBattleMapTankUi::build(const nlohmann::json& record) {
    setName(mapTankType_ == 1 ? "myShip" : "npcShip" + id_);
    const nlohmann::json& unit = listAt(record, 1);
    country_ = mapTankType_ == 1 ? countryBattleLook::myCountry(countryType_)
                                 : countryBattleLook::whole(listAt(unit, 6));

    if (mapTankType_ == 1) {
        auto pointer = engine::Sprite::create("ccs/UiImages/common/commonPanelBg_img_level3.png");
        pointer->setName("pointer");
        pointer->setRotation(90);
        pointer->setPosition(0, 80);
        // The two moves cancel out, so the pointer is back at height 80 every 0.8 seconds and does
        // not drift.
        pointer->runAction(std::make_shared<engine::RepeatForever>(engine::sequence(
            std::make_shared<engine::MoveBy>(kPointerSeconds, engine::Vec2{0, kPointerRise}),
            std::make_shared<engine::MoveBy>(kPointerSeconds, engine::Vec2{0, -kPointerRise}))));
        addChild(pointer);
    }
    auto ship =
        engine::Sprite::create(std::string(countryBattleLook::kPictures) + "countrybattle_img_ship.png");
    ship->setName("shipSprite");
    ship_ = ship.get();
    addChild(ship);

    std::string text;
    if (mapTankType_ == 1) {
        text = Player::instance().nickname();
    } else if (const nlohmann::json& npc = listAt(unit, 2); !npc.is_null()) {
        text = getlocal("countryNpc_" + engine::valueText(npc));
    }
    auto plate = engine::Sprite::create(kPlate);
    plate->setName("namePlate");
    plate->setPosition(0, 50);
    auto label = engine::Label::create(text, getFont(1), 25);
    label->setName("nameLabel");
    name_ = label.get();
    addChild(plate);
    addChild(label);
    label->setPosition(0, 50);
    // Stretched once: the countdown that replaces the name later may be wider or narrower.
    const double plateWidth = plate->contentSize().width;
    // A label 100 wide on a plate 60 wide gives (100 + 20) / 60 = 2; the check avoids dividing by
    // zero.
    if (plateWidth > 0) plate->setScaleX((label->contentSize().width + 20) / plateWidth);
    showName(text, countryBattleLook::nameColour(country_));
}

void CountryBattleMapTankUi::showName(const std::string& text, engine::Color3B colour) {
    // shownName_ starts without a value, so even an empty first name reaches the label; later
    // frames set the text only when it differs.
    if (shownName_ != text) {
        shownName_ = text;
        name_->setString(text);
    }
    name_->setTextColor({colour.r, colour.g, colour.b, 255});
}

void CountryBattleMapTankUi::lookDirection(int direction) {
    if (direction_ == direction) return;
    direction_ = direction;
    ship_->setFlippedX(direction != 1);
}

void CountryBattleMapTankUi::onEnter() {
    engine::Panel::onEnter();
    // Refreshable is a base beside the panel, hence the cast; shared_from_this needs a shared_ptr
    // that owns the ship, which create provides.
    if (!inTick_) base().addNeedRefresh(std::dynamic_pointer_cast<Refreshable>(shared_from_this()));
    inTick_ = true;
}

void CountryBattleMapTankUi::onExit() {
    if (inTick_) base().removeFromNeedRefresh(this);
    inTick_ = false;
    engine::Panel::onExit();
}

void CountryBattleMapTankUi::fastTick(double) {
    if (mapTankType_ != 1) return;
    // Rounded up below, 2.3 seconds left show as 3 and 0.2 as 1, so the countdown does not show 0
    // before the name returns.
    const double left = countryBattleModel_.getDeathCdTime(1);
    if (left == 0)
        showName(Player::instance().nickname(), countryBattleLook::nameColour(country_));
    else
        showName(getlocal("countryBattle_death_time", {static_cast<long long>(std::ceil(left))}),
                 countryBattleLook::white());
}
