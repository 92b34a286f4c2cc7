/*
 * Runs the crew roster window: a list of heads, a switch between the owned list (1) and the pieces
 * list (2), and two tabs that describe the selected head. The selection and list type live in the
 * dialog, and both tabs pull them through a shared callback instead of holding copies.
 * updateListView rebuilds the heads, resets the selection to the first id and refreshes the open
 * tab; a tap goes through select, which only moves the mark and refreshes. A successful compose,
 * or an unload reported by the attributes tab, returns through refreshAfterChange, which leaves
 * the pieces list once it is empty.
 */
#include "app/ui/crew/CrewMemberDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/crewBaseCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Crew.h"
#include "app/models/FeatureGate.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/crew/CrewIconHeadCell.h"
#include "app/ui/crew/CrewMemberAttributeUi.h"
#include "app/ui/crew/CrewMemberSpecialtyUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, CrewMemberDialog);

namespace {

// Nothing in the game opens the roster; the development opener applies the gate an opener owes.
const DevOpener devOpener{
    "CrewMemberDialog", {.request = [](const nlohmann::json&, DevOpener::Ready ready) {
        ready(FeatureGate::enter(Gate{
            .levelKey = "crewNeedLevel", .switchKey = "funCrew", .levelRefusal = "buildingOpenlevelUnlock"}));
    }}};

// Looks only at whether the piece map has an entry, not at the counts in it, so an entry with
// count 0 still lets the pieces list open.
bool hasPieces() {
    return !engine::objectOr(Crew::instance().getPinfo()).empty();
}

}  // namespace

CrewMemberDialog::CrewMemberDialog() : BaseDialog(uiPath("crew", "CrewMemberDialog")) {
    // Adds the crew resources before any head is built; close() removes them again, so the two
    // calls must stay paired.
    if (resCfg::isLoaded()) resCfg::instance().addAllCrewRes();
    FLEET_HANDLERS(CrewMemberDialog, switchButtonClick, infoButtonClick);
}

// Defined here because the header only forward-declares TabViewComponent, and destroying the
// unique_ptr needs the complete type.
CrewMemberDialog::~CrewMemberDialog() = default;

void CrewMemberDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("crew_MemberTitle"));
    setLocalStringForButton("tab1Button", "crew_MemberAttribute");
    setLocalStringForButton("tab2Button", "crew_MemberSpecialty");

    auto* tabs = field("tabPanel");
    auto* content = field("tabContentPanel");
    if (tabs && content) {
        tabViewComponent_ = std::make_unique<TabViewComponent>(*tabs, *content);
        std::weak_ptr<engine::Node> weak = weak_from_this();
        // The tabs call this whenever they redraw. Once the dialog is gone the weak pointer fails
        // to lock, and they get an empty id and type 0 instead of reading a dead object.
        auto source = [this, weak] { return weak.lock() ? getSaveData() : std::pair<std::string, int>{}; };
        tabViewComponent_->bindTabAndView("tab1Button", [this, source]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<CrewMemberAttributeUi>(source,
                                                       [this](int backType) { composeMemberChip(backType); });
        });
        tabViewComponent_->bindTabAndView("tab2Button", [source]() -> std::shared_ptr<engine::Node> {
            // The two flags hide the page's own background and show its specialty item counter.
            return BaseUi::make<CrewMemberSpecialtyUi>(source, false, true);
        });
        tabViewComponent_->resizeButton();
        tabViewComponent_->switchTab("tab1Button");
    }

    if (auto* panel = field("contentPanel")) {
        // A head made from default parameters serves only to measure the cell size for the list.
        const engine::Size cell = CrewIconHeadCell::create({})->contentSize();
        listView_ = ListView::create(*panel, cell.width, cell.height, 1, kRowCells);
    }
    // Runs after the tabs and the list exist, so the first selection reaches both. It also turns
    // switchTag_ from 1 to 2, which makes the first press of the switch ask for the pieces list.
    updateListView(pDefaultTag);
}

void CrewMemberDialog::close() {
    BaseDialog::close();
    if (resCfg::isLoaded()) resCfg::instance().removeAllCrewRes();
}

std::vector<std::string> CrewMemberDialog::getTableHeadSort(int curType) const {
    // Only 2 gives the pieces order; any other value falls back to the owned members.
    return curType == 2 ? Crew::instance().getSortPinfo() : Crew::instance().getSortInfo();
}

CrewIconHeadCell* CrewMemberDialog::headCell(const std::string& id) const {
    // The map holds weak references and does not keep cells alive, so an id whose cell was not
    // built or has been destroyed gives nullptr.
    auto it = pHeadListData_.find(id);
    return it == pHeadListData_.end() ? nullptr : it->second.lock().get();
}

void CrewMemberDialog::updateListView(int tag, bool changeTag) {
    // Refuses before anything is touched, so the current list, selection and switch captions stay
    // as they were.
    if (tag != 1 && !hasPieces()) {
        CommonDialogTool::tips(getlocal("crew_MemberFragment"));
        return;
    }
    const std::vector<std::string> ids = getTableHeadSort(tag);
    pHeadListData_.clear();
    if (listView_) {
        listView_->clear();
        listView_->jumpToTop();
        std::weak_ptr<engine::Node> weak = weak_from_this();
        for (const std::string& id : ids)
            listView_->addCell([this, weak, id, tag]() -> std::shared_ptr<engine::Node> {
                if (!weak.lock()) return nullptr;
                CrewIconHeadCell::Params params;
                // The cell type is one above the list type: 2 for an owned member, 3 for a member
                // held as pieces.
                params.type = tag + 1;
                params.id = id;
                auto cell = CrewIconHeadCell::create(params, guarded([this, id] { select(id); }));
                // Compares with pCurSelectId_ as it is when the builder runs, not as it was when
                // the builder was added, so a cell built late still shows the current selection.
                cell->setSelected(id == pCurSelectId_);
                pHeadListData_[id] = cell;
                return cell;
            });
    }
    // A rebuild does not keep the earlier selection: the first id wins, and an empty list leaves
    // an empty id for the tabs to handle.
    pCurSelectId_ = ids.empty() ? std::string() : ids.front();
    if (changeTag) {
        // switchTag_ is the list the button leads to, the opposite of the one shown. With the
        // owned list open it is 2, so the button reads crew_MemberSwitchName2 and the label
        // crew_MemberSwitchName1; 3 - 2 turns it back to 1.
        switchTag_ = 3 - switchTag_;
        setStringForButton("switchButton", getlocal("crew_MemberSwitchName" + std::to_string(switchTag_)));
        setStringForLabel("showLabel", getlocal("crew_MemberSwitchName" + std::to_string(3 - switchTag_)));
    }
    updateTabViewShow();
}

void CrewMemberDialog::select(const std::string& id) {
    if (id == pCurSelectId_) return;
    // The old head must be unmarked before pCurSelectId_ is overwritten, since that id is the only
    // way to find it.
    if (auto* previous = headCell(pCurSelectId_)) previous->setSelected(false);
    if (auto* cell = headCell(id)) cell->setSelected(true);
    pCurSelectId_ = id;
    updateTabViewShow();
}

void CrewMemberDialog::updateTabViewShow() {
    // Refreshes just the open tab. A page that was hidden during a change has to catch up in its
    // own onTabShow.
    if (!tabViewComponent_ || !tabViewComponent_->getCurrentTabName()) return;
    engine::Node* view = tabViewComponent_->getTab(*tabViewComponent_->getCurrentTabName());
    if (auto* attributes = dynamic_cast<CrewMemberAttributeUi*>(view)) attributes->updateShow();
    if (auto* specialties = dynamic_cast<CrewMemberSpecialtyUi*>(view)) specialties->updateShow();
}

void CrewMemberDialog::switchButtonClick() {
    if (switchTag_ == 2 && !hasPieces()) {
        CommonDialogTool::tips(getlocal("crew_MemberFragment"));
        return;
    }
    // Set before the rebuild, because updateListView ends by refreshing the tab, which reads the
    // list type through getSaveData.
    pListType_ = switchTag_;
    updateListView(pListType_);
}

void CrewMemberDialog::composeMemberChip(int backType) {
    // An unload needs no request from here, only a rebuild. Any other value sends the compose
    // request for the selected id, and the list stays untouched unless the reply succeeds.
    if (backType == 2) {
        refreshAfterChange();
        return;
    }
    requests().reqCrewCompose(pCurSelectId_,
                              onSuccess([this](const nlohmann::json&) { refreshAfterChange(); }));
}

void CrewMemberDialog::refreshAfterChange() {
    // Composing can use up the last pieces entry. switchTag_ is 1 while the pieces list is open,
    // so the simulated press goes to the owned list and flips the captions with it.
    if (pListType_ == 2 && !hasPieces()) {
        CommonDialogTool::tips(getlocal("crew_MemberFragment"));
        switchButtonClick();
        return;
    }
    // Passing false rebuilds the same list without flipping switchTag_, which would otherwise
    // point at the list already shown.
    updateListView(pListType_, false);
}

void CrewMemberDialog::infoButtonClick() {
    // A missing table value is shown as 0 rather than blocking the explanation.
    const double unlock = bigSwitchCfg::needLevel("crewNeedLevel").value_or(0);
    const double rank = engine::numberOr(crewBaseCfg::get("rankNeedLv"), 0);
    CommonDescDialog(getlocal("explainTitle_Crew"), getlocal("explainDesc_Crew", {unlock, rank}));
}

void CrewMemberDialog::fastTick(double) {
    if (!tabViewComponent_) return;
    const std::string tab = tabViewComponent_->getCurrentTabName().value_or("");
    // The info button belongs to the attributes tab alone, and its visibility is touched only when
    // the tab name changes. The callback captures tab by reference, so it must run within this
    // call.
    onValueChange("currentTab", tab,
                  [this, &tab] { setShown(findField("infoButton"), tab == "tab1Button"); });
}
