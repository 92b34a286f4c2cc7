/*
 * Draws the troop card from the war's map model and turns its presses into calls on the map view
 * and the controller. On each tick fastTick looks up the player's own record, writes the texts,
 * lets shiftValues make room for a long fatigue text and then sets which controls show. The card
 * keeps no troop data of its own: the values are read anew from the model picked in the
 * constructor, so a changed model shows on the next tick. A stop goes out through the controller,
 * while the ship only moves the view.
 */
#include "app/ui/countryBattle/CountryBattleTroopUi.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/globalCountryMapBuffCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/WarMap.h"
#include "app/ui/countryBattle/controller/CountryBattleController.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, CountryBattleTroopUi, int);
static const DevOpener devOpener{"CountryBattleTroopUi",
                                 {.arguments = {{"war", DevOpener::Kind::Number}},
                                  .sample = "1",
                                  .request = [](const nlohmann::json&, DevOpener::Ready ready) {
                                      CountryBattleController::instance().getMapInfo(
                                          1, [ready] { ready(true); });
                                  }}};

namespace {

// The anchor is the share of the width that lies left of the position, so the rest lies to its
// right: at x 100 with anchor 0.5, width 40 and scale 1 the edge is 120.
double rightEdge(const engine::Node& node) {
    return node.position().x + (1 - node.anchorPoint().x) * node.contentSize().width * node.scaleX();
}

// Places the node so that its right edge lies at `x`.
void endAt(engine::Node* node, double x) {
    if (!node) return;
    node->setPosition(x - (1 - node->anchorPoint().x) * node->contentSize().width * node->scaleX(),
                      node->position().y);
}

// Places the node so that its left edge lies at `x`.
void startAt(engine::Node* node, double x) {
    if (!node) return;
    node->setPosition(x + node->anchorPoint().x * node->contentSize().width * node->scaleX(),
                      node->position().y);
}

}  // namespace

// The model is bound as a reference for the card's whole life, so one card serves one war and the
// other war needs a new card.
CountryBattleTroopUi::CountryBattleTroopUi(int countryType)
    : BaseUi(uiPath("countryBattle", "CountryBattleTroopUi")),
      countryType_(countryType),
      countryBattleModel_(CountryBattleController::getCountryBattleModel(countryType)) {
    FLEET_HANDLERS(CountryBattleTroopUi, mainButtonClick, stopButtonClick);
}

void CountryBattleTroopUi::init() {
    BaseUi::init();
    setShown(findField("tiredDescPanel"), false);
    setShown(findField("bufPanel"), countryType_ == 2);
}

void CountryBattleTroopUi::bindLocalString() {
    setLocalStringForLabel("tiredTitleLabel", "tired");
    setLocalStringForLabel("powerTitleLabel", "countryBattlePower");
    if (findField("bufLabel")) setLocalStringForLabel("bufLabel", "countryBattleTroop_buffPlaceholder");
}

void CountryBattleTroopUi::bindUiEvent() {
    auto* area = dynamic_cast<engine::Widget*>(findField("tiredTouchPanel"));
    if (!area) return;
    area->setTouchEnabled(true);
    area->setSwallowTouches(true);
    // A cancelled touch counts as a release; otherwise the bubble would stay open when the touch
    // is taken away.
    area->addTouchEventListener([this](engine::Widget&, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Began) pressTired(true);
        if (type == engine::TouchEventType::Ended || type == engine::TouchEventType::Canceled)
            pressTired(false);
    });
}

// Gives a reference into the map data, not a copy, so read it at once instead of keeping it across
// a map refresh.
const nlohmann::json& CountryBattleTroopUi::troopRecord() const {
    const nlohmann::json& mine = engine::member(countryBattleModel_.getMapInfo(), "myinfo");
    return listAt(engine::member(mine, "troops"), troop);
}

void CountryBattleTroopUi::fastTick(double dt) {
    BaseUi::fastTick(dt);
    const nlohmann::json& mine = engine::member(countryBattleModel_.getMapInfo(), "myinfo");
    if (!mine.is_object()) return;
    const nlohmann::json& record = troopRecord();
    setStringForLabel("powerLabel", engine::valueText(engine::member(record, "morale")));
    setStringForLabel("tiredLabel", engine::valueText(engine::member(record, "fatigue")) + "%");
    // Must come after the fatigue text is set, because the check measures that label's current
    // width.
    shiftValues();
    // Whole seconds are shown, rounded down: 3.7 reads 3s, and 0.8 becomes 0, which hides the
    // panel although a fraction is still left.
    const double coolDown = std::floor(countryBattleModel_.getWalkCdTime(troop));
    setStringForLabel("cdTimeLabel", engine::numberText(coolDown) + "s");
    setShown(findField("moveCdPanel"), coolDown != 0);
    setShown(findField("stopButton"), countryBattleModel_.isWalking(troop));
    if (countryType_ == 2) setStringForLabel("bufLabel", buffText());
}

void CountryBattleTroopUi::shiftValues() {
    // Once moved, the column stays: a value that narrows again does not bring it back.
    if (shifted_) return;
    auto* card = findField("mainPanel");
    auto* fatigue = findField("tiredLabel");
    if (!card || !fatigue) return;
    const double width = card->contentSize().width;
    // With a card 200 wide the limit is 193. A fatigue text 40 wide that ends at 196 is moved to
    // end at 190, so at scale 1 it starts at 150; the morale value then starts at 150 too, and
    // both titles end at 144.
    if (rightEdge(*fatigue) <= width - kValueRoom) return;
    shifted_ = true;
    endAt(fatigue, width - kValueInset);
    const double left = fatigue->position().x - fatigue->anchorPoint().x * fatigue->contentSize().width;
    startAt(findField("powerLabel"), left);
    endAt(findField("powerTitleLabel"), left - kTitleGap);
    endAt(findField("tiredTitleLabel"), left - kTitleGap);
}

std::string CountryBattleTroopUi::buffText() {
    const nlohmann::json& info =
        engine::member(engine::member(countryBattleModel_.getMapInfo(), "myinfo"), "info");
    const long long buff = engine::wholeOr(engine::member(info, "buff"), 0, "buff");
    if (buff == 0) return getlocal("serverBattleBuff0");
    const nlohmann::json& row = globalCountryMapBuffCfg::get(std::to_string(buff));
    if (!row.is_object()) {
        // This is asked on every tick of the peak war, so the last reported id is remembered to
        // keep the log short; a different missing id is logged again.
        if (missingBuff_ != buff)
            engine::log("CountryBattleTroopUi: no buff ", buff, " in globalCountryMapBuffCfg");
        missingBuff_ = buff;
        return getlocal("serverBattleBuff0");
    }
    // Ten-thousandths as a percentage; divided once, so 1000 shows as 10 exactly.
    const double percent = engine::numberOr(engine::member(row, "value"), 0) / 100;
    return getlocal("serverBattleBuff" + std::to_string(buff), {percent});
}

void CountryBattleTroopUi::pressTired(bool down) {
    auto* bubble = findField("tiredDescPanel");
    if (!down) {
        setShown(bubble, false);
        return;
    }
    const nlohmann::json& mine = engine::member(countryBattleModel_.getMapInfo(), "myinfo");
    // Without the player's own record there is no fatigue to explain.
    if (!mine.is_object()) return;
    setStringForLabel(
        "tiredDescLabel",
        getlocal("countryBattle_tired_desc", {engine::valueText(engine::member(troopRecord(), "fatigue"))}));
    // The text has to be set before this, since the plate takes its width from the label: a text
    // 120 wide gives a plate of 150.
    auto* label = findField("tiredDescLabel");
    auto* plate = findField("tiredDescImage");
    if (label && plate)
        plate->setContentSize({label->contentSize().width + kBubbleMargin, plate->contentSize().height});
    setShown(bubble, true);
}

void CountryBattleTroopUi::mainButtonClick() {
    auto view = CountryBattleController::instance().countryBattleBottomUi();
    if (!view) return;
    if (auto position = countryBattleModel_.getMyPosition(troop)) view->focusNode(*position);
}

// Nothing changes on the card here; the button goes away once the model no longer reports the
// troop as walking.
void CountryBattleTroopUi::stopButtonClick() {
    CountryBattleController::instance().stopWalk(countryType_, troop);
}
