/*
 * Draws one officer card and sends the request behind its button. The mode fixed at construction
 * decides which panel shows, what the button says and which request goes out. Binding fills the
 * parts common to both modes first, then either the piece counts or the price. The page's callback
 * runs only from the success handler.
 */
#include "app/ui/officer/OfficerGeneralACellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/config/gameConfig/officerChargeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Officer.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace {

// Indexed by currency type: type 2 takes the second image and every other type the first.
constexpr const char* kCurrencyImages[] = {"ccs/UiImages/officer/TheSoulOrange.png",
                                           "ccs/UiImages/officer/TheSoulViolet.png"};

}  // namespace

OfficerGeneralACellUi::OfficerGeneralACellUi(std::string officerId, int mode, std::function<void()> onDone)
    : BaseListViewCellUi(uiPath("officer", "OfficerGeneralACellUi")),
      officerId_(std::move(officerId)),
      mode_(mode == kSynthesis ? kSynthesis : kExchange),
      onDone_(std::move(onDone)) {
    FLEET_HANDLERS(OfficerGeneralACellUi, iconButtonClick, reqButtonClick);
}

void OfficerGeneralACellUi::bindUiNode() {
    const bool synthesis = mode_ == kSynthesis;
    setShown(field("synPanel"), synthesis);
    setShown(field("excPanel"), !synthesis);
    setShown(field("spritePiece"), synthesis);
    // An unknown id leaves no table data to draw, so the card shows a placeholder name, turns its
    // request button off and stops before the lookups below.
    if (!officerText::known(officerId_)) {
        setStringForLabel("labelName", "**");
        setButtonDisable(field<engine::Button>("reqButton"), true);
        return;
    }
    const long long quality = officerText::quality(officerId_);
    loadTextureForSprite(field<engine::Sprite>("spriteBg"),
                         "ccs/UiImages/qualityBg/qualityBg" + std::to_string(quality) + "_1.png");
    loadTextureForSprite(field<engine::Sprite>("spriteIcon"),
                         "ccs/UiImages/officerIcon/officerHead_" + officerId_ + ".png");
    if (auto* stars = field("starPanel")) {
        // Emptied first so that binding again does not stack a second row of stars on the old one.
        stars->removeAllChildren();
        auto row = Officer::setShowStar(quality, 0.5);
        row->setPosition(stars->contentSize().width / 2, stars->contentSize().height / 2);
        stars->addChild(row);
    }
    loadTextureForSprite(
        field<engine::Sprite>("spriteCountry"),
        "ccs/BigImages/challenge/country_" + std::to_string(officerText::country(officerId_)) + ".png");
    setStringForLabel("labelName", officerText::name(officerId_));
    setStringForLabel("labelSpecialityDesc", officerText::goodAtText(officerId_));
    if (synthesis) {
        const double held = officerText::piecesHeld(officerId_);
        const double need = engine::numberOr(engine::member(officerCfg::get(officerId_), "pieceNum"), 0);
        setStringForLabel("synLabel1", engine::numberText(held));
        // The slash belongs to the second label: 12 pieces held of 30 needed show as "12" and
        // "/30".
        setStringForLabel("synLabel2", "/" + engine::numberText(need));
        // officerText decides whether the officer can be composed; the two numbers above are for
        // display only.
        setButtonDisable(field<engine::Button>("reqButton"), !officerText::composable(officerId_));
        // Ends here because the price below belongs to the exchange mode.
        return;
    }
    const auto& price = officerChargeCfg::get(officerId_);
    // A price row without a type is treated as type 1 and gets the first image.
    const long long currency = engine::wholeOr(engine::member(price, "type"), 1, "type");
    loadTextureForSprite(field<engine::Sprite>("spriteItem"), kCurrencyImages[currency == 2 ? 1 : 0]);
    setStringForLabel("labelItemNum", engine::numberText(engine::numberOr(engine::member(price, "num"), 0)));
}

void OfficerGeneralACellUi::bindLocalString() {
    setLocalStringForLabel("synLabelTitle", "officer_pieces_caption");
    setLocalStringForLabel("labelSpecialityTitle", "officer_good_at");
    setLocalStringForButton("reqButton", mode_ == kSynthesis ? "officer_compose" : "officer_redeem");
    setStringForButton("iconButton", "");
}

void OfficerGeneralACellUi::iconButtonClick() {
    auto made =
        engine::ClassRegistry::instance().createWith<BaseUi, std::string, int, int, std::function<void()>>(
            "OfficerDetailedDialog", officerId_, 1, 0, {});
    // The cast yields null when no dialog was made, and then the tap does nothing.
    if (auto dialog = std::dynamic_pointer_cast<BaseDialog>(made)) dialog->show();
}

void OfficerGeneralACellUi::reqButtonClick() {
    auto answered = onSuccess([this](const nlohmann::json&) {
        // The callback is optional and defaults to empty, so it is tested before the call.
        if (onDone_) onDone_();
    });
    if (mode_ == kSynthesis)
        requests().reqOfficerCompose(officerId_, std::move(answered));
    else
        requests().reqOfficerExchange(officerId_, std::move(answered));
}
