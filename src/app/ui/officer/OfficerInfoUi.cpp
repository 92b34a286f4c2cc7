/*
 * Shows one officer compactly and keeps itself current by polling. redraw writes the whole panel;
 * binding calls it once, and fastTick calls it again when the watched state changes. The buttons
 * open dialogs without handing them a callback, so whatever those dialogs change reaches the panel
 * through the polling.
 */
#include "app/ui/officer/OfficerInfoUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Officer.h"
#include "app/ui/officer/OfficerDetailedDialog.h"
#include "app/ui/officer/OfficerNurturanceDialog.h"
#include "app/ui/officer/OfficerText.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

namespace {

std::shared_ptr<BaseUi> makePanel(const nlohmann::json& args) {
    return BaseUi::make<OfficerInfoUi>(engine::valueText(listAt(args, 1)));
}
const engine::ClassRegistrar<BaseUi, OfficerInfoUi> registrar{"OfficerInfoUi", &makePanel};
// Without an id the panel shows the first officer of the roster.
const DevOpener devOpener{"OfficerInfoUi",
                          {.arguments = {{"officerId", DevOpener::Kind::Text, true}},
                           .make = [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                               std::string id = engine::valueText(listAt(args, 1));
                               const auto& order = Officer::instance().getSortTb();
                               // With an empty roster the id stays empty and the panel is made
                               // without an officer.
                               if (id.empty() && !order.empty()) id = order.front();
                               return BaseUi::make<OfficerInfoUi>(id);
                           }}};

}  // namespace

OfficerInfoUi::OfficerInfoUi(std::string officerId)
    : BaseUi(uiPath("officer", "OfficerInfoUi")), officerId_(std::move(officerId)) {
    FLEET_HANDLERS(OfficerInfoUi, infoButtonClick, changeButtonClick, upLevelButtonClick);
}

void OfficerInfoUi::bindUiNode() {
    redraw();
}

void OfficerInfoUi::bindLocalString() {
    int row = 1;
    // Titles title1, title2 and so on pair with cont1, cont2 in redraw, which walks the same
    // attribute list.
    for (const auto& attribute : officerText::attributes())
        setLocalStringForLabel("title" + std::to_string(row++), attribute.titleKey);
    setLocalStringForButton("changeButton", "officer_promote");
    setLocalStringForButton("upLevelButton", "upgrade");
}

// Compares level, promotion step and whether a promotion is possible with the values last seen
// under "state". A level going from 12 to 13 redraws the panel, and so does gaining the last piece
// that makes a promotion possible. An attribute that changes for some other reason does not
// trigger a redraw by itself.
void OfficerInfoUi::fastTick(double) {
    const auto& record = Officer::instance().getById(officerId_);
    if (onValueChange(
            "state", nlohmann::json::array({engine::member(record, "level"), engine::member(record, "change"),
                                            Officer::instance().getChanger(officerId_)})))
        redraw();
}

void OfficerInfoUi::redraw() {
    const bool known = officerText::known(officerId_);
    setShown(field("mainSprite"), known);
    // For an unknown officer the portrait, stars and badge are hidden and the name becomes a
    // placeholder, and the return skips the stats lookup.
    if (!known) {
        setStringForLabel("nameLabel", "**");
        for (int i = 1; i <= 5; ++i)
            setShown(field("star" + std::to_string(i)), false);
        setShown(field("ChangerRedPoint"), false);
        return;
    }
    const auto stats = Officer::instance().getArt(officerId_);
    loadTextureForSprite(field<engine::Sprite>("mainSprite"),
                         "ccs/UiImages/officerIcon/officerHead_" + officerId_ + ".png");
    loadTextureForSprite(field<engine::Sprite>("qualityBg"), Officer::getOfficerScene(officerId_));
    setStringForLabel("nameLabel", officerText::name(officerId_));
    setStringForLabel("MilltaryLabel", stats.military);
    // Every star is set each time, shown or hidden: quality 3 shows star1 to star3 and hides star4
    // and star5.
    for (int i = 1; i <= 5; ++i)
        setShown(field("star" + std::to_string(i)), i <= stats.Quality);
    int row = 1;
    for (const auto& attribute : officerText::attributes())
        setStringForLabel("cont" + std::to_string(row++), engine::numberText(stats.*attribute.value));
    // The same test is part of the watched state in fastTick, so the badge follows it without a
    // separate check.
    setShown(field("ChangerRedPoint"), Officer::instance().getChanger(officerId_));
}

void OfficerInfoUi::infoButtonClick() {
    if (auto dialog =
            std::dynamic_pointer_cast<BaseDialog>(OfficerDetailedDialog::create(officerId_, 1, 0, {})))
        dialog->show();
}

void OfficerInfoUi::changeButtonClick() {
    // Promotion and level-up share one dialog and differ only in the page it starts on.
    BaseUi::make<OfficerNurturanceDialog>(officerId_, OfficerNurturanceDialog::kPromotionPage)->show();
}

void OfficerInfoUi::upLevelButtonClick() {
    BaseUi::make<OfficerNurturanceDialog>(officerId_, OfficerNurturanceDialog::kLevelUpPage)->show();
}
