/*
 * Fills one row of the recharge list from its gemCfg row: gems and title, a bonus or card line,
 * the price, the picture and the sparkles. The constructor stores the key and the callback,
 * `bindUiNode` saves the layout's text colour and does the first fill, and `setInfo` can run again
 * later for the same key or another. `fastTick` watches the shop's pay entry for the key and
 * refills on a change. A tap goes to the callback, so the row holds no purchase logic.
 */
#include "app/ui/charge/ChargeCellUi.h"

#include <nlohmann/json.hpp>

#include <map>
#include <optional>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gemCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Shop.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

// Made by name with its product key (a row without a purchase behind it).
const engine::ClassRegistrar<BaseUi> registrar{
    "ChargeCellUi", [](const nlohmann::json& args) {
        // Arguments that are no array, or an empty one, give an empty key; the empty callback
        // makes a tap on such a row do nothing.
        const std::string key = args.is_array() && !args.empty() ? engine::valueText(args[0]) : "";
        return BaseUi::make<ChargeCellUi>(key, std::function<void()>{});
    }};
const DevOpener devOpener{"ChargeCellUi",
                          {.arguments = {{"productKey", DevOpener::Kind::Text}}, .sample = "g3"}};

}  // namespace

ChargeCellUi::ChargeCellUi(std::string productKey, std::function<void()> callback)
    : BaseListViewCellUi(uiPath("charge", "ChargeCellUi")),
      productKey_(std::move(productKey)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(ChargeCellUi, buyButtonClick);
    setName("product " + productKey_);
}

std::vector<engine::Vec2> ChargeCellUi::starsCfg(const std::string& productKey) {
    // Points lie in the coordinates of the node `addStar` adds the sparkles to. A key such as "g3"
    // has two; a product without an entry plays none.
    static const std::map<std::string, std::vector<engine::Vec2>, std::less<>> kStars = {
        {"g1", {{122, 114}}},
        {"g2", {{86, 126}}},
        {"g3", {{100, 136}, {154, 96}}},
        {"g4", {{120, 124}, {135, 66}}},
        {"g5", {{114, 144}, {73, 109}}},
        {"g6", {{127, 72}, {111, 186}}},
        {"g7", {{118, 127}, {150, 100}}},
        {"g8", {{108, 153}, {144, 103}}},
    };
    auto found = kStars.find(productKey);
    return found == kStars.end() ? std::vector<engine::Vec2>{} : found->second;
}

void ChargeCellUi::bindUiNode() {
    // Saved before the first fill, since `setInfo` may turn this label green and starts each fill
    // from the layout's own colour.
    if (auto* info = field("infoLabel")) defaultColor_ = info->color();
    setInfo(productKey_);
}

void ChargeCellUi::setInfo(const std::string& productKey) {
    productKey_ = productKey;
    const nlohmann::json& row = gemCfg::get(productKey);
    auto number = [&row](const char* name) { return engine::member(row, name); };
    const long long dayCount = engine::wholeOr(number("dayCount"), 0, "dayCount");
    const std::string language = getPlatLanguage();

    auto* count = field<engine::Label>("titleValueLabelVal");
    auto* title = field<engine::Label>("titleValueLabel");
    if (count) count->setString(engine::valueText(number("cash")));
    // The title follows the gem count, so the count's text must be set before its width is read.
    // With the count at x 100, 60 wide, anchor 0.5 and scale 1, the right edge is 130; a title
    // anchored at 0 then starts at 135.
    if (count && title) {
        const double right =
            count->position().x + count->contentSize().width * (1 - count->anchorPoint().x) * count->scaleX();
        title->setPosition(
            {right + 5 + title->contentSize().width * title->anchorPoint().x, title->position().y});
    }
    setStringForLabel("titleValueLabel", getlocal("charge_" + productKey + "_cell_title"));

    auto* info = field<engine::Label>("infoLabel");
    auto* second = field<engine::Label>("info1Label");
    std::string text;
    engine::Color3B colour = defaultColor_;
    std::optional<std::string> secondText;
    // The sign of `dayCount` decides before the edition and the purchase history do: above 0 is a
    // monthly card, below 0 a permanent one, 0 or missing a plain pack. Cards therefore never turn
    // green.
    if (dayCount > 0) {
        text = getlocal("charge_monthCard", {number("cash"), number("dayGet")});
        secondText = getlocal("charge_monthCardTip");
    } else if (dayCount < 0) {
        text = getlocal("charge_permanentCard", {number("cash"), number("dayGet")});
        secondText = "";
    } else if (language == "tw") {
        text = getlocal("charge_info" + productKey);
    } else if (!Shop::instance().payEntry(productKey).is_null()) {
        text = getlocal("charge_default", {number("firstGet")});
        colour = kBoughtColor;
    } else {
        text = getlocal("charge_first", {number("firstGet")});
    }
    if (info) {
        info->setString(text);
        info->setColor(colour);
        if (language == "jp") info->setFontSize(18);
    }
    // Comes after the first line's text and font size, because it hangs below by half of both
    // heights: under a line at y 60, heights of 24 and 20 put it at 60 - 12 - 10 = 38.
    if (second) {
        second->setVisible(secondText.has_value());
        if (secondText) second->setString(*secondText);
        if (info)
            second->setPosition({second->position().x, info->position().y - info->contentSize().height / 2 -
                                                           second->contentSize().height / 2});
    }

    const std::string sale = engine::valueText(number("sale"));
    setStringForLabel("priceLabel", language == "tw" ? getlocal("unit_money") + " " + sale
                                                     : sale + " " + getlocal("unit_money"));
    if (auto* icon = dynamic_cast<engine::Sprite*>(field("iconImage")))
        loadTextureForSprite(icon, "ccs/UiImages/mall/Diamond_" + productKey + ".png");
    if (auto* hot = field("hotSellIcon")) hot->setVisible(false);
    // Refills skip this, or each would lay another set of emitters over the first.
    if (!filled_) addStar(productKey);
    filled_ = true;
}

void ChargeCellUi::addStar(const std::string& productKey) {
    engine::Node* root = findField("rootPanel");
    if (!root) root = uiRootNode();
    if (!root) return;
    for (const engine::Vec2& point : starsCfg(productKey)) {
        auto sparkle = engine::ParticleSystem::create(kSparkle);
        sparkle->setPosition(point);
        root->addChild(sparkle);
    }
}

void ChargeCellUi::fastTick(double) {
    if (onValueChange("payState", Shop::instance().payEntry(productKey_))) setInfo(productKey_);
}

void ChargeCellUi::buyButtonClick() {
    if (callback_) callback_();
}
