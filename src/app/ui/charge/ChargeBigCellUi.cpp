/*
 * Shows one gem product as a large shop cell and hands a tap on its buy button to the owner's
 * callback. The product comes from the constructor or later through setShowInfo, and both ways
 * lead to setInfo, which rewrites the texts, colour and icon from the product's table row.
 * fastTick calls setInfo again when the product's payment record changes, and separately keeps the
 * days left on the month card up to date. The turning light is started once and survives every
 * later setInfo.
 */
#include "app/ui/charge/ChargeBigCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gemCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Shop.h"
#include "app/network/base.h"
#include "app/ui/charge/ChargeCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// Seconds in a day, the unit in which the card's end and the server time are compared.
constexpr long long kDay = 86400;
constexpr double kTurn = 6.1;
constexpr double kSwell = 3;
constexpr double kPause = 0.1;

// Made by name with an optional product key; the development driver shows the monthly card.
const engine::ClassRegistrar<BaseUi> registrar{"ChargeBigCellUi", [](const nlohmann::json& args) {
                                                   std::optional<std::string> key;
                                                   // Without a key the cell is built empty and waits
                                                   // for setShowInfo. The callback is empty too, so the
                                                   // buy button does nothing until one is set.
                                                   if (args.is_array() && !args.empty() && !args[0].is_null())
                                                       key = engine::valueText(args[0]);
                                                   return BaseUi::make<ChargeBigCellUi>(
                                                       key, std::function<void()>{});
                                               }};
const DevOpener devOpener{"ChargeBigCellUi", {.arguments = {{"productKey", DevOpener::Kind::Text, true}}}};

}  // namespace

ChargeBigCellUi::ChargeBigCellUi(std::optional<std::string> productKey, std::function<void()> callback)
    : BaseListViewCellUi(uiPath("charge", "ChargeBigCellUi")),
      productKey_(std::move(productKey)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(ChargeBigCellUi, buyButtonClick);
}

void ChargeBigCellUi::bindUiNode() {
    // The layout's colour has to be saved before setInfo runs, because setInfo may paint the label
    // and later needs the original to go back to.
    if (auto* info = field("infoLabel")) defaultColor_ = info->color();
    if (productKey_) setInfo(*productKey_);
}

void ChargeBigCellUi::bindLocalString() {
    setStringForLabel("surplusDaysLabel", "");
}

// The callback is replaced along with the product, so a cell that changes product cannot run the
// former product's purchase.
void ChargeBigCellUi::setShowInfo(const std::string& productKey, std::function<void()> callback) {
    productKey_ = productKey;
    callback_ = std::move(callback);
    setInfo(productKey);
}

void ChargeBigCellUi::setInfo(const std::string& productKey) {
    const nlohmann::json& row = gemCfg::get(productKey);
    auto number = [&row](const char* name) { return engine::member(row, name); };
    auto* info = field<engine::Label>("infoLabel");
    auto* second = field<engine::Label>("info1Label");
    std::string text;
    // Starting from the saved colour resets a label that an earlier product left in the bought
    // colour.
    engine::Color3B colour = defaultColor_;
    // A positive dayCount marks a card, and this is tested before the payment record: a card
    // already paid for keeps its card text and does not turn into a bought product.
    const bool card = engine::wholeOr(number("dayCount"), 0, "dayCount") > 0;
    if (card) {
        text = getlocal("charge_monthCard", {number("dayCount"), number("dayGet")});
    } else if (!Shop::instance().payEntry(productKey).is_null()) {
        text = getlocal("charge_default", {number("firstGet")});
        colour = ChargeCellUi::kBoughtColor;
    } else {
        text = getlocal("charge_first", {number("firstGet")});
    }
    if (info) {
        info->setString(text);
        info->setColor(colour);
    }
    if (second) {
        // Set both ways, so that the card's tip disappears when the cell changes from a card to
        // another product.
        second->setVisible(card);
        if (card) second->setString(getlocal("charge_monthCardTip"));
    }
    setStringForLabel("priceLabel", engine::valueText(number("sale")) + " " + getlocal("unit_money"));
    setStringForLabel("titleLabel", engine::valueText(number("cash")));
    if (auto* icon = dynamic_cast<engine::Sprite*>(field("iconImage")))
        loadTextureForSprite(icon, "ccs/UiImages/vipPay/Diamond_" + productKey + ".png");
    startLight();
}

void ChargeBigCellUi::startLight() {
    // setInfo comes here on every refresh; without the flag each call would add another pair of
    // endless actions to the same node.
    if (lightRunning_) return;
    engine::Node* light = field("iconBgImage");
    if (!light) return;
    // Set only once the node is found, so a call that finds none leaves a later one free to try
    // again.
    lightRunning_ = true;
    light->runAction(std::make_shared<engine::RepeatForever>(std::make_shared<engine::RotateBy>(kTurn, 360)));
    // One swell lasts 3 + 0.1 + 3 = 6.1 s, as long as one full turn, so the two stay in step. The
    // scales are absolute targets, so repeating them does not drift.
    light->runAction(std::make_shared<engine::RepeatForever>(engine::sequence(
        std::make_shared<engine::ScaleTo>(kSwell, 0.85), std::make_shared<engine::DelayTime>(kPause),
        std::make_shared<engine::ScaleTo>(kSwell, 1.25))));
}

void ChargeBigCellUi::hideDaysLeft() {
    setStringForLabel("surplusDaysLabel", "");
    if (auto* days = field("surplusDaysLabel")) days->setVisible(false);
}

void ChargeBigCellUi::fastTick(double) {
    // The record is compared first, so the table and labels are worked through again only after a
    // change such as a completed payment.
    if (productKey_ && onValueChange("payState", Shop::instance().payEntry(*productKey_)))
        setInfo(*productKey_);
    const long long end = Shop::instance().monthCardEnd();
    const long long now = base().serverTime;
    if (end < now) {
        hideDaysLeft();
        return;
    }
    // Rounds up to whole days: 1 second left gives 1, 86400 give 1 and 86401 give 2. Zero comes
    // out only when the end is exactly now, since an earlier end has already returned.
    const long long days = (end - now + kDay - 1) / kDay;
    // The day count changes at most once a day in the normal run of the clock, so the label is
    // left alone in the frames between.
    onValueChange("monthcardState", days, [this, days] {
        if (days == 0) {
            hideDaysLeft();
            return;
        }
        setStringForLabel("surplusDaysLabel", getlocal("charge_monthDays", {days}));
        if (auto* label = field("surplusDaysLabel")) label->setVisible(true);
    });
}

void ChargeBigCellUi::buyButtonClick() {
    // Calling an empty std::function throws, so a cell without a callback has to ignore the tap.
    if (callback_) callback_();
}
