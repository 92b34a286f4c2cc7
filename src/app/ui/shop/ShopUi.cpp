/*
 * Fills the four draw cards and keeps their texts in step with the draw models. Pictures and token
 * icons are loaded once when the nodes are bound, while fastTick works out each card's three texts
 * anew and hands them to onValueChange, which redraws the labels when a text differs. Nodes inside
 * a strip are reached through stripNode, because the four strips reuse the same names. The card
 * taps end in openChoice, with the card number serving as the draw kind.
 */
#include "app/ui/shop/ShopUi.h"

#include <array>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/network/base.h"
#include "app/ui/shop/ShopChoiceDrawUi.h"
#include "app/ui/shop/ShopDrawKind.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ShopUi);

namespace {

// The basic, intermediate, advanced and super draw pictures, cards 1 to 4.
constexpr std::array<const char*, ShopUi::kCards> kCardPictures = {"chujitegong", "zhongjitegong",
                                                                   "gaojitegong", "chaojitegong"};

// A null node or one that is no label is skipped, since the cast gives null for both.
void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) label->setString(text);
}

}  // namespace

ShopUi::ShopUi() : BaseUi(uiPath("shop", "ShopUi")) {
    FLEET_HANDLERS(ShopUi, Button1Click, Button2Click, Button3Click, Button4Click, shopleadButtonClick,
                   shop3ButtonClick);
}

// A card outside 1 to 4 gives an empty path, which also keeps the array index in range. Card 1
// reads entry 0, so its path ends in "mall_img_chujitegong_1.png".
std::string ShopUi::cardPicture(int card) {
    if (card < 1 || card > kCards) return {};
    return "languageRes/" + getPlatLanguage() + "/shop/mall_img_" +
           kCardPictures[static_cast<std::size_t>(card - 1)] + "_1.png";
}

// Null when the card's panel is missing, so callers must accept a null node.
engine::Node* ShopUi::stripNode(int card, const std::string& name) const {
    auto* strip = findField("Panel" + std::to_string(card));
    return strip ? FieldPath::namedDescendant(*strip, name) : nullptr;
}

void ShopUi::bindUiNode() {
    for (int card = 1; card <= kCards; ++card) {
        loadTextureForSprite(dynamic_cast<engine::Sprite*>(findField("bgSprite" + std::to_string(card))),
                             cardPicture(card));
        loadTextureForSprite(dynamic_cast<engine::Sprite*>(stripNode(card, "itemSprite")),
                             ShopDrawKind(card).itemIcon());
        setShown(stripNode(card, "labelSprite"), false);
    }
    // The screen base loops every timeline from its build; the cards slide in once and rest.
    playSlideIn();
    // Fills the labels at once, so that they do not wait for the first frame.
    fastTick(0);
}

void ShopUi::onEnter() {
    BaseUi::onEnter();
    // Binding the nodes started the slide already; starting it here as well makes a page that is
    // entered again slide in anew.
    playSlideIn();
}

void ShopUi::playSlideIn() {
    playCCSAction(0, kSlideInEnd, false);
}

void ShopUi::fastTick(double) {
    for (int card = 1; card <= kCards; ++card)
        showCard(card);
}

void ShopUi::showCard(int card) {
    const ShopDrawKind kind(card);
    // Judged by server time, so a card can turn free while the page stays open, without any change
    // in the tokens held.
    const bool free = kind.isFree(base().serverTime);
    const std::string range = kind.qualityText(ShopChoiceDrawUi::kNoRange);
    const std::string cost = free ? getlocal("shop_free") : "X" + std::to_string(kind.consumed());
    const std::string held = getlocal("own") + " " + engine::numberText(static_cast<double>(kind.held()));
    // The key holds the card number ("card1" to "card4"), so each card is compared with its own
    // last texts and not with those of another card.
    onValueChange("card" + std::to_string(card), {range, cost, held}, [this, card, range, cost, held] {
        setText(stripNode(card, "label1"), range);
        setText(stripNode(card, "label4"), cost);
        setText(stripNode(card, "label5"), held);
    });
}

void ShopUi::openChoice(int kind) {
    BaseUi::make<ShopChoiceDrawUi>(kind)->show();
}

void ShopUi::Button1Click() {
    openChoice(1);
}

void ShopUi::Button2Click() {
    openChoice(2);
}

void ShopUi::Button3Click() {
    openChoice(3);
}

void ShopUi::Button4Click() {
    openChoice(4);
}

// The choice opens before the guide moves on, so the next step starts with the dialog already
// shown.
void ShopUi::shopleadButtonClick() {
    Button2Click();
    setNextUserLead();
}

void ShopUi::shop3ButtonClick() {
    Button3Click();
}

void ShopUi::bindLocalString() {
    for (int card = 1; card <= kCards; ++card) {
        setText(stripNode(card, "label2"), getlocal("class"));
        setText(stripNode(card, "label3"), getlocal("cost"));
    }
}
