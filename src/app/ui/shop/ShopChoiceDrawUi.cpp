/*
 * Shows a single draw and its ten-draw counterpart side by side and sends whichever the player
 * picks. Opening runs one shared filling routine twice, each time with a different node finder,
 * because the two panels use the same node names. `ShopDrawKind` supplies the figures, and both
 * buttons end in `draw`, which hands the request to `ShopDrawRequest` and opens the result
 * matching the kind that was sent.
 */
#include "app/ui/shop/ShopChoiceDrawUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/dev/DevOpener.h"
#include "app/network/base.h"
#include "app/ui/shop/ShopDrawKind.h"
#include "app/ui/shop/ShopDrawRequest.h"
#include "app/ui/shop/ShopDrawTenUi.h"
#include "app/ui/shop/ShopDrawUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ShopChoiceDrawUi, int);
static const DevOpener devOpener{"ShopChoiceDrawUi",
                                 {.arguments = {{"kind", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

void setText(engine::Node* node, const std::string& text) {
    if (auto* label = dynamic_cast<engine::Label*>(node)) label->setString(text);
}

std::string cardPicture(int kind) {
    return "ccs/UiImages/mall/mall_card_" + std::to_string(kind) + ".png";
}

}  // namespace

ShopChoiceDrawUi::ShopChoiceDrawUi(int kind) : BaseDialog(uiPath("shop", "ShopChoiceDrawUi")), kind_(kind) {
    FLEET_HANDLERS(ShopChoiceDrawUi, itemButton1Click, itemButton2Click);
}

// Searches `labelPanel1` before `choicePanel1` and returns the first match, so a name found in
// both comes from the label panel. Null when neither has it, which callers have to allow for.
engine::Node* ShopChoiceDrawUi::upperNode(const std::string& name) const {
    for (const char* holder : {"labelPanel1", "choicePanel1"})
        if (auto* panel = findField(holder))
            if (auto* node = FieldPath::namedDescendant(*panel, name)) return node;
    return nullptr;
}

void ShopChoiceDrawUi::init() {
    BaseDialog::init();
    // The upper panel is found by descending into it, the lower one through the plain fields. With
    // kind 1 the upper choice is filled from kind 1 and the lower from kind 6; kind 4 has no
    // counterpart, so its lower choice is blanked.
    fill([this](const std::string& name) { return upperNode(name); }, kind_, true);
    if (const auto ten = ShopDrawKind(kind_).tenKind())
        fill([this](const std::string& name) { return findField(name); }, *ten, false);
    else
        showNoTenDraw();
    for (const char* name : {"sprite5", "sprite6", "sprite7"})
        setShown(findField(name), false);
    setShown(upperNode("sprite6"), false);
    if (auto* back = field<engine::ImageView>("backButton")) {
        back->setTouchEnabled(true);
        // A press enlarges the image and a move leaves it so. Any other event restores the size,
        // but only Ended, a release, closes the dialog; a cancelled touch just shrinks it back.
        back->addTouchEventListener([tapped = guarded([this] { backButtonClick(); })](
                                        engine::Widget& image, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Began) {
                image.setScale(kBackPressedScale);
                return;
            }
            if (type == engine::TouchEventType::Moved) return;
            image.setScale(1);
            if (type != engine::TouchEventType::Ended) return;
            tapped();
        });
    }
}

template <class Find>
void ShopChoiceDrawUi::fill(Find find, int kind, bool single) {
    const ShopDrawKind draw(kind);
    setText(find("Label1"), draw.qualityText(kNoRange));
    loadTextureForSprite(dynamic_cast<engine::Sprite*>(find("sprite4")), draw.itemIcon());
    // Only the single draw can be free. Kind 2 shows the free text once its cool-down is over and
    // "x1" before that, while its ten-draw kind 7 shows "x10".
    const bool free = single && draw.isFree(base().serverTime);
    setText(find("Label4"), free ? getlocal("shop_free") : "x" + std::to_string(draw.consumed()));
    setText(find("Label5"), getlocal("own") + " " + engine::numberText(static_cast<double>(draw.held())));
    // The card picture follows the dialog's own `kind_`, not the `kind` passed in: for kind 3 both
    // choices show card 3, although the lower is filled from kind 5.
    loadTextureForSprite(dynamic_cast<engine::Sprite*>(find("sprite1")), cardPicture(kind_));
}

// Used when the kind has no ten-draw: the texts become dashes, the token icon is hidden and the
// button is disabled.
void ShopChoiceDrawUi::showNoTenDraw() {
    for (const char* name : {"Label1", "Label4", "Label5"})
        setText(findField(name), kNone);
    setShown(findField("sprite4"), false);
    if (auto* button = field<engine::Button>("itemButton2")) button->setEnabled(false);
}

void ShopChoiceDrawUi::itemButton1Click() {
    draw(kind_);
}

void ShopChoiceDrawUi::itemButton2Click() {
    // The lookup is repeated here, so a call for kind 4 sends nothing even if it does not come
    // through the button.
    if (const auto ten = ShopDrawKind(kind_).tenKind()) draw(*ten);
}

void ShopChoiceDrawUi::backButtonClick() {
    close();
}

// `kind` is the kind actually sent, 7 rather than 2 for a ten-draw, and the callback keeps its own
// copy to choose the result dialog. When the request is refused for lack of tokens the callback
// never runs and the choice stays open.
void ShopChoiceDrawUi::draw(int kind) {
    ShopDrawRequest::send(*this, kind, [this, kind](std::vector<ShopDrawResult> results) {
        // The choice closes first: guide 1 goes on to its next step as the result comes up.
        close();
        std::shared_ptr<BaseDialog> result;
        if (ShopDrawKind(kind).isTenDraw())
            result = BaseUi::make<ShopDrawTenUi>(kind, std::move(results));
        else
            result = BaseUi::make<ShopDrawUi>(kind, std::move(results));
        result->show();
    });
}

void ShopChoiceDrawUi::bindLocalString() {
    for (const char* choice : {"choicePanel1", "choicePanel2"}) {
        engine::Node* panel = findField(choice);
        if (!panel) continue;
        // Both panels hold a `Label2` and a `Label3`, so each is looked up inside its own panel.
        for (const auto& [name, key] : {std::pair{"Label2", "class"}, std::pair{"Label3", "cost"}})
            if (auto* label = dynamic_cast<engine::Label*>(FieldPath::namedDescendant(*panel, name)))
                label->setString(getlocal(key));
    }
}
