/*
 * Shows the parts of one kind, lets the player pick one and sends its composition to the server. A
 * box tap leads through selectKind to buildList, which fills the strip and hands the first part to
 * showPart; a cell tap goes to showPart directly. The state they share is selectedType_, partId_,
 * the raw cell pointers in cells_ and cell_, and the panel. The frame tick compares the model's
 * part count with the one last recorded and rebuilds on a difference, so a composition reply only
 * has to refresh the panel.
 */
#include "app/ui/longMarch/RaidersOfArkDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrameCloseUiBase.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/FeatureGate.h"
#include "app/models/Medal.h"
#include "app/models/PartPiece.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/robPiece/RobNoPieceUi.h"
#include "app/ui/robPiece/RobPieceAssemblyUi.h"
#include "app/ui/robPiece/RobPieceSelectCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, RaidersOfArkDialog, std::optional<int>);

static const DevOpener devOpener{"RaidersOfArkDialog",
                                 {.arguments = {{"tabId", DevOpener::Kind::Number, true}}}};

namespace {

std::string boxName(int box) {
    return "CheckBox" + std::to_string(box);
}

// A kind the model has no list for counts as 0 parts, the same number buildList records for it.
std::size_t partCount(int kind) {
    const auto* parts = PartPiece::instance().getPartPieceByType(kind);
    return parts ? parts->size() : 0;
}

const nlohmann::json& recordOf(const std::string& partId) {
    return engine::member(PartPiece::instance().getPartPiece(), partId);
}

}  // namespace

RaidersOfArkDialog::RaidersOfArkDialog(std::optional<int> tabId)
    : BaseDialog(uiPath("longMarch", "RaidersOfArkDialog")), tabId_(tabId.value_or(1)) {
    FLEET_HANDLERS(RaidersOfArkDialog, ComposeButtonClick, ComposeAllButtonClick, illustrationButtonClick);
}

void RaidersOfArkDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(findField("commonDialogFrame1Ui")))
        frame->setTitle(getlocal("longMarch_robPiece"));
    if (auto* bar = dynamic_cast<CommonDialogFrameCloseUiBase*>(findField("CommonDialogFrame1CloseUi"))) {
        // The bar's close button and its main button share one callback, so both close this
        // dialog.
        auto closeMe = guarded([this] { close(); });
        bar->setCloseCallback(closeMe);
        bar->setHandler("mainButtonClick", closeMe);
    }
    if (auto* boxes = dynamic_cast<BaseUi*>(findField("RaidersOfArkCheckBox")))
        for (int box = 1; box <= kKinds; ++box)
            boxes->setLocalStringForLabel("checkBoxLabel" + std::to_string(box),
                                          "parts_type_" + std::to_string(box));
    setLocalStringForButton("ComposeAllButton", "paper_onekeycompose");
    setLocalStringForButton("ComposeButton", "paper_compose_tab");
    setLocalStringForLabel("noHaveParts", "robPiece_robLose");
    if (auto* help = field<engine::Button>("illustrationButton")) help->setContentSize({50, 35});
    setLocalStringForButton("illustrationButton", "description");
    if (auto* strip = findField("ItemList")) {
        listView_ = createListView(*strip, 2);
    }
    setBoxesHandler();
    // selectedType_ is still 0 here, so a tab from 1 to 5 counts as a change and builds the list.
    // This has to follow the creation of listView_, which buildList fills.
    selectKind(tabId_);
    setDelayEnabled(true);
}

void RaidersOfArkDialog::setBoxesHandler() {
    auto* boxes = dynamic_cast<BaseUi*>(findField("RaidersOfArkCheckBox"));
    if (!boxes) return;
    for (int box = 1; box <= kKinds; ++box)
        if (auto* check = boxes->field<engine::CheckBox>(boxName(box)))
            check->addEventListener(
                guarded([this, box](engine::CheckBox&, engine::CheckBox::EventType) { tapBox(box); }));
}

void RaidersOfArkDialog::tapBox(int box) {
    if (box == kMedalKind) {
        if (!FeatureGate::enter(
                {.levelKey = "medalNeedLevel", .absentLevel = 40, .levelRefusal = "longMarch_unLockTick"})) {
            // The tapped check box may already show itself as selected, so a refusal redraws all
            // the marks. With kind 2 current and box 5 refused, box 2 is marked again and box 5 is
            // cleared.
            markBoxes();
            return;
        }
    }
    selectKind(box);
}

void RaidersOfArkDialog::markBoxes() {
    auto* boxes = dynamic_cast<BaseUi*>(findField("RaidersOfArkCheckBox"));
    if (!boxes) return;
    for (int box = 1; box <= kKinds; ++box)
        if (auto* check = boxes->field<engine::CheckBox>(boxName(box))) {
            check->setSelected(box == selectedType_);
            // The current box takes no touch, so a second tap cannot unselect it and leave no kind
            // marked.
            check->setTouchEnabled(box != selectedType_);
        }
}

void RaidersOfArkDialog::selectKind(int kind) {
    // The old selection and panel go before the list is built, and selectedType_ is set first
    // because buildList reads it. Choosing the same kind again keeps the list and only redraws the
    // boxes.
    if (kind != selectedType_) {
        partId_.clear();
        cell_ = nullptr;
        selectedType_ = kind;
        if (auto* none = dynamic_cast<RobNoPieceUi*>(findField("RobNoPieceUi"))) none->setShowType(kind);
        if (panel_) panel_->removeFromParent();
        panel_.reset();
        buildList();
    }
    markBoxes();
}

void RaidersOfArkDialog::buildList() {
    // The pointers are dropped before the list removes its items, since cells_ and cell_ do not
    // own the cells and would otherwise point at destroyed ones.
    cells_.clear();
    cell_ = nullptr;
    if (listView_) listView_->removeAllItems();
    const auto* parts = PartPiece::instance().getPartPieceByType(selectedType_);
    const bool any = parts && !parts->empty();
    setShown(findField("RobNoPieceUi"), !any);
    setShown(findField("noHaveParts"), !any);
    setShown(findField("CenterPanel"), any);
    setShown(findField("LeftButton"), any);
    setShown(findField("RightButton"), any);
    // Records the count under the key that fastTick compares, so the next tick does not rebuild
    // the same list. With 3 parts recorded, a tick that finds 4 rebuilds once and 4 becomes the
    // recorded count.
    onValueChange("partCount", static_cast<long long>(any ? parts->size() : 0));
    if (!any) {
        partId_.clear();
        if (panel_) panel_->removeFromParent();
        panel_.reset();
        return;
    }
    for (const std::string& id : *parts) {
        auto cell = BaseUi::make<RobPieceSelectCellUi>(
            "2_1_" + id, guarded([this, id](RobPieceSelectCellUi& tapped) { showPart(id, &tapped); }));
        cells_[id] = cell.get();
        if (listView_) cell->addToListView(*listView_);
    }
    // After a rebuild the first part becomes the current one, whichever was chosen before.
    const std::string first = parts->front();
    showPart(first, cells_[first]);
}

void RaidersOfArkDialog::showPart(const std::string& partId, RobPieceSelectCellUi* cell) {
    // The mark moves only when another part was current and a cell was given. For the first part
    // of a fresh kind partId_ is empty, and the next tick sets the mark. The composition reply
    // passes no cell, as it only wants a new panel for the same part.
    if (!partId_.empty() && partId_ != partId && cell) {
        if (cell_) cell_->setSelect(false);
        cell->setSelect(true);
    }
    cell_ = cell;
    if (partId.empty()) return;
    partId_ = partId;
    if (panel_) panel_->removeFromParent();
    // A tap on the part picture changes nothing on this screen.
    panel_ = RobPieceAssemblyUi::create(partId, recordOf(partId), [] {});
    if (panel_)
        if (auto* slot = findField("pieceListViewPanel"))
            slot->addChild(panel_, 1, RobPieceAssemblyUi::kPanelTag);
}

void RaidersOfArkDialog::fastTick(double) {
    // Nothing is updated while the panel animates: a changed part count would rebuild the list and
    // remove the panel in mid-animation. The change is picked up on the first tick after it.
    if (panel_ && panel_->isplaying) return;
    onValueChange("partCount", static_cast<long long>(partCount(selectedType_)), [this] { buildList(); });
    if (!cells_.empty()) {
        // Looks the cell up by part id each tick, which restores cell_ after a composition reply
        // has set it to null.
        const auto found = cells_.find(partId_);
        cell_ = found == cells_.end() ? nullptr : found->second;
        if (cell_) cell_->setSelect(true);
    }
    const auto& most = engine::member(gameCfg::get("rob"), "maxrob");
    // The limit falls back to 20 when maxrob is absent, so 3 tokens then read 3/20.
    setStringForLabel("ItemLabel", std::to_string(Player::instance().getRobCount()) + "/" +
                                       std::to_string(engine::wholeOr(most, 20, "maxrob")));
}

bool RaidersOfArkDialog::composeGuards() const {
    if (!PartPiece::instance().getIsCanCompose(partId_)) {
        CommonDialogTool::tips(getlocal("robPiece_less_material"));
        return false;
    }
    // The kind comes from the part's own configuration, not from the chosen box, and only medals
    // have an ownership limit. A count equal to the limit is refused: at a limit of 50, 49 medals
    // pass and 50 do not.
    const long long kind = engine::wholeOr(engine::member(partsCfg::get(partId_), "type"), 0, "type");
    if (kind == kMedalKind) {
        const auto& owned = Medal::instance().get("info");
        const long long count =
            owned.is_object() || owned.is_array() ? static_cast<long long>(owned.size()) : 0;
        if (count >= Medal::getMedalsUpperLimit()) {
            CommonDialogTool::tips(getlocal("buyMedalMax_error"));
            return false;
        }
    }
    return true;
}

void RaidersOfArkDialog::compose(bool all) {
    if (panel_ && panel_->isplaying) return;
    if (!composeGuards()) return;
    AudioManger::instance().playSound("partsUpgrade");
    auto done = onSuccess([this](const nlohmann::json&) {
        CommonDialogTool::tips(getlocal("robPiece_compose_success"));
        setNextUserLead();
        // The panel is replaced before it plays, so the animation runs on the one built from the
        // current record. In the other order showPart would remove the playing panel.
        showPart(partId_, nullptr);
        if (panel_) panel_->play();
    });
    if (all)
        requests().partsAllCompose(partId_, done);
    else
        requests().partsCompose(partId_, done);
}

void RaidersOfArkDialog::ComposeButtonClick() {
    compose(false);
}

void RaidersOfArkDialog::ComposeAllButtonClick() {
    compose(true);
}

void RaidersOfArkDialog::illustrationButtonClick() {
    CommonDescDialog(getlocal("explainTitle_RobArms"), getlocal("explainDesc_RobArms"));
}
