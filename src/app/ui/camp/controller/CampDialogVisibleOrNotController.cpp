/*
 * Decides which parts of the camp dialog are shown, usable and where they stand. The models, the
 * switch record and the level table are first reduced to a set of flags, and the dialog is then
 * set from those flags alone. Each pass writes both the shown and the hidden state, so it can be
 * repeated after any change without undoing the previous one.
 */
#include "app/ui/camp/controller/CampDialogVisibleOrNotController.h"

#include <initializer_list>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Widget.h"

namespace {

// A name the screen has no field for is skipped, so the lists may name nodes that a layout lacks.
void visible(BaseUi& screen, std::initializer_list<const char*> names, bool shown) {
    for (const char* name : names)
        if (auto* node = screen.findField(name)) node->setVisible(shown);
}

// Enabled state and brightness change together, so a button that takes no touches also looks
// dimmed. A missing field or a node that is no Widget fails the cast and is left alone.
void usable(BaseUi& screen, const char* name, bool on) {
    if (auto* widget = dynamic_cast<engine::Widget*>(screen.findField(name))) {
        widget->setEnabled(on);
        widget->setBright(on);
    }
}

// The positions in front of the line-up.
constexpr int kFirstPrePosition = 9;
constexpr int kLastPrePosition = 10;

}  // namespace

CampDialogVisibleOrNotController::Flags CampDialogVisibleOrNotController::flagsOf(const Screen& screen) {
    const CampModels& models = screen.models;
    Flags flags;
    flags.hasTank = screen.tankId && models.getTankById(*screen.tankId) != nullptr;
    flags.lineupShow = screen.listType == 1;
    flags.meShow = !models.isOtherLineup();
    flags.officerShow = screen.officerCampUi != nullptr;
    flags.medalShow = screen.medalCampUi != nullptr;
    // Without a ship the position is -1, which matches neither position 9 nor 10, so isPreTank
    // stays false.
    const int position = screen.tankId ? models.getPositionIndex(*screen.tankId) : -1;
    flags.isLeader = engine::boolOr(engine::member(models.entry(position), "leader"), false);
    flags.isPreTank = position == kFirstPrePosition || position == kLastPrePosition;
    flags.officerSwitch = engine::numberOf(SwitchRecord::instance().get("funOfficer")) == 1.0;
    // A table without this level sets no limit; otherwise the owner's level must reach it, so with
    // a need of 30, level 30 passes and 29 does not.
    const auto need = bigSwitchCfg::needLevel("officerNeedLevel");
    flags.officerLevelOk = !need || static_cast<double>(models.ownerLevel()) >= *need;
    return flags;
}

void CampDialogVisibleOrNotController::fastTickVisible(BaseUi& campDialog, const Screen& screen) {
    fastTickVisible(campDialog, flagsOf(screen));
}

void CampDialogVisibleOrNotController::fastTickVisible(BaseUi& campDialog, const Flags& f) {
    visible(campDialog, {"changeTankButton"}, f.meShow && f.lineupShow);
    visible(campDialog, {"autoAddPartsButton"}, f.meShow && f.lineupShow && !f.officerShow);
    visible(campDialog, {"upgradeButton", "changeButton", "trainButton", "buttonBGImage"},
            f.meShow && f.hasTank && !f.officerShow);
    visible(campDialog, {"setLeaderButton"},
            f.meShow && f.lineupShow && !f.isLeader && !f.officerShow && !f.medalShow && !f.isPreTank);
    visible(campDialog, {"isLeaderSprite"}, f.isLeader && !f.medalShow && !f.isPreTank);
    visible(campDialog, {"retireButton", "retireSeniorButton"}, f.meShow && !f.lineupShow && f.hasTank);
    visible(campDialog, {"skillPanel"}, f.hasTank && !f.officerShow);
    visible(campDialog,
            {"infoButton", "attrPanel", "tankSprite", "tankLVLabel", "tankNameLabel", "tankNameAddLabel"},
            f.hasTank);
    visible(campDialog, {"partsPanel"}, f.lineupShow && !f.officerShow);
    visible(campDialog, {"officerPanel"},
            f.officerSwitch && f.lineupShow && !f.officerShow && !f.medalShow && f.officerLevelOk);
    // The two list buttons work as tabs: the one for the list on display is disabled, and its
    // EnablePanel is the one shown.
    usable(campDialog, "lineupButton", !f.lineupShow);
    visible(campDialog, {"lineupButtonEnablePanel"}, f.lineupShow);
    visible(campDialog, {"lineupButtonDisablePanel"}, !f.lineupShow);
    usable(campDialog, "notlineupButton", f.lineupShow);
    visible(campDialog, {"notlineupButtonEnablePanel"}, !f.lineupShow);
    visible(campDialog, {"notlineupButtonDisablePanel"}, f.lineupShow);
    visible(campDialog, {"officerAddSprite", "touchAddOfficerLabel"}, f.meShow);

    // Only x moves and each node keeps its y; without the officer screen, a dialog 1000 wide puts
    // them at 500.
    const double x = campDialog.contentSize().width * (f.officerShow ? kOfficerPlace : 0.5);
    for (const char* name : {"standPanel", "attrPanel", "tankTopInfoPanel", "tankBigButton"})
        if (auto* node = campDialog.findField(name)) node->setPosition(x, node->position().y);
}
