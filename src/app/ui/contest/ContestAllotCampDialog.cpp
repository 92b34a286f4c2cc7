/*
 * Composes a coloured notice and centres it in the dialog's panel. `init` asks `noticeText` for
 * the marked text once, so the war models must hold the player's camp before the dialog is made; a
 * later change does not reach the text on screen.
 */
#include "app/ui/contest/ContestAllotCampDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/dev/DevOpener.h"
#include "app/models/ServerBattle.h"
#include "app/network/GameRequests.h"
#include "app/ui/contest/ContestStandings.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, ContestAllotCampDialog);
// The war models first, as the hub's openers fetch them before the map's reply brings the notice.
static const DevOpener devOpener{
    "ContestAllotCampDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        GameRequests::unguarded().getmapindex(DevOpener::whenAnswered(std::move(ready)));
    }}};

ContestAllotCampDialog::ContestAllotCampDialog() : BaseDialog(uiPath("contest", "ContestAllotCampDialog")) {
    FLEET_HANDLERS(ContestAllotCampDialog, okButtonClick);
}

void ContestAllotCampDialog::bindLocalString() {
    setLocalStringForButton("okButton", "confirm");
}

std::string ContestAllotCampDialog::noticeText() {
    const commonCfg& colours = commonCfg::instance();
    const auto camp = engine::wholeOf(ServerBattle::instance().getMyCountry(), "country");
    std::string name = ContestStandings::kNoPlace;
    // A missing camp or one outside 1 to `kSlots` keeps the placeholder name, without colour
    // marks, and no text key is built from it.
    if (camp && *camp >= 1 && *camp <= ContestStandings::kSlots)
        name = "[color=" + colours.countryBattleColour0x(static_cast<int>(*camp)) + "]" +
               getlocal("country_name" + std::to_string(*camp)) + "[/color]";
    // The order of the arguments is fixed by the text: the colours of camps 1, 2 and 3, then the
    // player's camp.
    return getlocal("loe_gameplayIntroduce",
                    {colours.countryBattleColour0x(1), colours.countryBattleColour0x(2),
                     colours.countryBattleColour0x(3), name});
}

void ContestAllotCampDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame5Ui*>(findField("commonDialogFrame5Ui")))
        frame->setTitle(getlocal("loe_peakWar_AllotCamp"));
    auto* panel = field("infoPanel");
    if (!panel) return;
    const engine::Size size = panel->contentSize();
    // The node is made before it is placed because its position depends on `pHeight`, the height
    // of the finished text.
    auto text = RichTextNode::create(size, noticeText(), "", kFontSize);
    text->setName("noticeText");
    text->setAnchorPoint({0, 0});
    // The anchor is the bottom left, so half the text's height is taken off the panel's middle: a
    // panel 300 high and a text of 120 give 150 - 60 + 10 = 100.
    text->setPosition({kTextX, size.height / 2 - text->pHeight() / 2 + kTextLift});
    panel->addChild(text);
}

void ContestAllotCampDialog::okButtonClick() {
    close();
}
