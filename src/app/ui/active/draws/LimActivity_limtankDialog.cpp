/*
 * Dresses the pop-in form of the limited-ship draw and leaves the draws, the points and the
 * closing to LimTankDrawDialog. init() runs the shared set-up, writes the ship's name and the
 * window text, then asks for the ranking, whose reply the base class turns into the player's
 * place. From then on the inherited fastTick() reads state() and passes it to showTimeLeft() here.
 */
#include "app/ui/active/draws/LimActivity_limtankDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/models/ActivityCfg.h"
#include "app/models/LimActivity.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/LimtankLankingDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, LimActivity_limtankDialog);

LimActivity_limtankDialog::LimActivity_limtankDialog()
    : LimTankDrawDialog(uiPath("active", "LimActivity_limtankDialog")) {
    FLEET_HANDLERS(LimActivity_limtankDialog, rankingButtonClick);
}

const nlohmann::json& LimActivity_limtankDialog::state() const {
    return LimActivity::instance().getLimTank();
}

std::string LimActivity_limtankDialog::featuredPaper() const {
    return idText(engine::member(ActivityCfg::instance().getCfgByKey(kKey), "paperId"))
        .value_or(kDefaultPaper);
}

void LimActivity_limtankDialog::bindLocalString() {
    LimTankDrawDialog::bindLocalString();
    setLocalStringForButton("rankingButton", "ranktitle");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("activeinfo1", "limtankinfodes3");
    setLocalStringForLabel("activeinfo4", "limtankpicepaper");
    setLocalStringForLabel("activeinfo2", "limtankpiecedes");
    setStringForLabel("rankingnumLable", "");
}

void LimActivity_limtankDialog::init() {
    LimTankDrawDialog::init();
    setShown(findField("Image_12"), false);
    // dynamic_cast gives null for a missing field as well as for a node of another type, so either
    // case skips both the title and the floor.
    if (auto* frame = dynamic_cast<CommonDialogFrame3Ui*>(findField("commonDialogFrame3Ui"))) {
        frame->setTitle(getlocal("limActivity_limtank"));
        // The pop-in frame has no panel of its own for a backdrop: the floor goes on its box's tile.
        loadTextureForImage(frame->field<engine::ImageView>("TileSpriteBg"), kFloor);
    }
    const std::string name = shipName();
    setStringForLabel("activeinfo3", name);
    setStringForLabel("tankNameLable", name);
    // The name is put into activeinfo3 before the three labels are set in a row with a gap of 10,
    // so the row is laid out around the final text.
    activityPage::labelsInARow(*this, {"activeinfo1", "activeinfo3", "activeinfo4"}, kInfoGap);
    const nlohmann::json& limtank = state();
    if (limtank.is_object()) setStringForLabel("activetimedes", activityPage::windowText(limtank));
    getRanking();
}

// The seconds left that the base class works out go unused, because refreshCountdown() is handed
// the state itself.
void LimActivity_limtankDialog::showTimeLeft(const nlohmann::json& limtank, double) {
    activityPage::refreshCountdown(*this, limtank, true);
}

void LimActivity_limtankDialog::rankingButtonClick() {
    BaseUi::make<LimtankLankingDialog>()->show();
}
