/*
 * Runs the military rank panel. Binding the nodes builds one row per rank and scrolls to the
 * player's own, while the header, the day's gems and the claim button are kept current by the
 * frame tick, which compares the rank state with what it last drew. The button handlers change no
 * labels themselves: a claim goes to the server, and the tick redraws once the model's state
 * differs.
 */
#include "app/ui/militaryRank/MilitaryRankUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/FeatureGate.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/militaryRank/MilitaryRankCellUi.h"
#include "app/ui/militaryRank/MilitaryRankListDialog.h"
#include "app/ui/militaryRank/MilitaryRankRules.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, MilitaryRankUi);

MilitaryRankUi::MilitaryRankUi() : BaseUi(uiPath("militaryRank", "MilitaryRankUi")) {
    FLEET_HANDLERS(MilitaryRankUi, homeButtonClick, closeButtonClick, infoButtonClick, descriptionButtonClick,
                   captureButtonClick);
}

void MilitaryRankUi::bindLocalString() {
    setLocalStringForLabel("honorLabel", "militaryRank_Honour");
    setLocalStringForLabel("todayInfoLabel", "militaryRank_Today");
    setLocalStringForButton("infoButton", "description");
    setLocalStringForButton("descriptionButton", "militaryRank_PrivilegeTitle");
    setLocalStringForButton("captureButton", "militaryRank_Claim");
}

void MilitaryRankUi::bindUiNode() {
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("militaryRank_InfoTitle"));
    auto* panel = field("contentListPanel");
    if (!panel) return;
    // The list needs the row size before any cell exists, so it is read from the layout rather
    // than from a made cell.
    const engine::Size row =
        BaseUi::getStaticSize("MilitaryRankCellUi", uiPath("militaryRank", "MilitaryRankCellUi"));
    listView_ = ListView::create(*panel, row.width, row.height, 1);
    const long long top = MilitaryRankRules::topRank();
    for (long long rank = 1; rank <= top; ++rank) {
        auto cell = BaseUi::make<MilitaryRankCellUi>(rank);
        // Cells are keyed by rank, starting at 1, and the map is published under "allCells" only
        // after the loop has filled it.
        allCells_[static_cast<int>(rank)] = cell;
        listView_->addCell(cell);
    }
    setUserField("allCells", allCells_);
    // A single rank would divide by zero. Otherwise the first rank maps to 0 and the last to 100:
    // level 3 of 11 gives 100 * 2 / 10 = 20 percent.
    if (top > 1)
        listView_->jumpToPercentVertical(100.0 * static_cast<double>(MilitaryRankRules::level() - 1) /
                                         static_cast<double>(top - 1));
}

bool MilitaryRankUi::checkOpen() {
    return FeatureGate::enter({.levelKey = "militaryNeedLevel",
                               .absentLevel = 0,
                               .zeroCloses = true,
                               .switchKey = "funMili",
                               .absentSwitchIsOn = true,
                               .levelRefusal = "buildingOpenlevelUnlock"});
}

void MilitaryRankUi::homeButtonClick() {
    BaseDialog::closeAllDialog();
}

void MilitaryRankUi::closeButtonClick() {
    // The panel is content inside a dialog, so it climbs its parents to the nearest one. Returning
    // after that close leaves dialogs further out open and does not touch the node chain again.
    for (engine::Node* node = parent(); node; node = node->parent())
        if (auto* dialog = dynamic_cast<BaseDialog*>(node)) {
            dialog->close();
            return;
        }
}

void MilitaryRankUi::infoButtonClick() {
    CommonDescDialog(getlocal("militaryRank_InfoTitle"), getlocal("militaryRank_Info"));
}

void MilitaryRankUi::descriptionButtonClick() {
    MilitaryRankListDialog::showList();
}

void MilitaryRankUi::captureButtonClick() {
    // The rule is asked again at the click, so a press that arrives when nothing can be claimed
    // sends no request. The toast waits for the successful answer.
    if (!MilitaryRankRules::canClaim()) return;
    requests().reqMilitaryRankDayReward(onSuccess(
        [](const nlohmann::json&) { CommonDialogTool::tips(getlocal("militaryRank_getSuccess")); }));
}

void MilitaryRankUi::fastTick(double) {
    using namespace MilitaryRankRules;
    const long long rank = level();
    const bool claim = canClaim();
    // The labels are rewritten only when this triple changes. The claim flag belongs in it because
    // taking the reward can leave rank and honour as they were; the gems need no entry since they
    // follow from the rank.
    onValueChange("state", nlohmann::json::array({rank, honour(), claim}), [&] {
        if (auto* icon = field<engine::Sprite>("RankIconSprite")) loadTextureForSprite(icon, rankImage(rank));
        setStringForLabel("RankLabel", rankName(rank));
        // The cast drops the fraction, so 1234.9 shows as 1234 and the display does not round up
        // to a threshold not yet reached.
        setStringForLabel("honorNum", std::to_string(static_cast<long long>(honour())));
        setStringForLabel("buttomTitleLabel", getlocal("militaryRank_DayGems", {std::to_string(gems(rank))}));
        // Today's amount falls to 0 when there is nothing to claim, while the line above still
        // names the rank's daily gems.
        setStringForLabel("todayInfoLabelValue", std::to_string(claim ? gems(rank) : 0));
        if (auto* button = field<engine::Button>("captureButton")) {
            button->setEnabled(claim);
            button->setBright(claim);
        }
    });
}
