/*
 * Shows the summed bonuses of the active bonds and fills a list with one cell for each bond.
 * `init` draws the summary, creates the list and then starts the fill. The fill first settles the
 * whole order and the kind of each cell in `order_`, and then adds cells one by one, each
 * scheduling the next.
 */
#include "app/ui/handBook/EntanglementDialog.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListTouchView.h"
#include "app/models/BondFunc.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/handBook/EntanglementCellUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/ui/ListView.h"

REGISTER_CLASS(BaseUi, EntanglementDialog);

EntanglementDialog::EntanglementDialog() : BaseDialog(uiPath("handBook", "EntanglementDialog")) {
    FLEET_HANDLERS(EntanglementDialog, infoButtonClick);
}

void EntanglementDialog::bindLocalString() {
    setLocalStringForLabel("desLabel", "entanglementDes");
    setLocalStringForLabel("titleLabel", "entanglementTilep");
}

void EntanglementDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("CommonNewUi"))) {
        frame->setTitle(getlocal("entanglementTile"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    // The list has to exist before the fill starts: `addCell` returns at once without it, and
    // nothing would start the chain again.
    showproperty();
    initListView();
    loadEntanglementInfo();
}

void EntanglementDialog::showproperty() {
    const std::map<int, double> totals = BondFunc::activeTotals();
    int slot = 0;
    // Walks the types in slot order: type 1 goes to `addLabel1` and type 17 to `addLabel6`. A type
    // that no active bond raises is still shown, with a total of 0.
    for (int type : kPropertyType) {
        const std::string label = "addLabel" + std::to_string(++slot);
        auto it = totals.find(type);
        setStringForLabel(label, BondFunc::totalText(type, it == totals.end() ? 0 : it->second));
        setStringForLabel(label + "Title", getlocal("tank_add_type_" + std::to_string(type)) + ":");
    }
}

void EntanglementDialog::initListView() {
    auto* panel = field("listviewPanel");
    if (!panel) return;
    // A drag of more than 10 px is no tap on the ships inside the list.
    auto list = std::make_shared<ListTouchView<engine::ListView>>();
    list->setDirection(engine::ScrollView::Direction::Vertical);
    list->setContentSize(panel->contentSize());
    list->setBounceEnabled(true);
    list->setAnchorPoint({0, 0});
    list->setPosition(0, 0);
    panel->addChild(list);
    // Kept beside the panel's own reference, because the fill goes on adding cells over later
    // frames.
    listView_ = list;
}

void EntanglementDialog::loadEntanglementInfo() {
    if (listView_) listView_->removeAllItems();
    order_.clear();
    bool inactiveHeader = false;
    bool activeHeader = false;
    for (const std::string& id : BondFunc::catalogueOrder()) {
        // A reference to the flag of the bond's own group, so setting it below marks only that
        // group as having its header. Two inactive bonds followed by two active ones get the kinds
        // 1, 2, 1, 2.
        bool& header = BondFunc::isActive(id) ? activeHeader : inactiveHeader;
        order_.emplace_back(id, header ? kInGroup : kFirstOfGroup);
        header = true;
    }
    addCell(0);
}

void EntanglementDialog::addCell(std::size_t place) {
    // Also covers an empty catalogue, where the first call already finds place 0 past the end.
    if (!listView_ || place >= order_.size()) return;
    const auto& [id, kind] = order_[place];
    auto cell = BaseUi::make<EntanglementCellUi>(BondFunc::isActive(id), id, kind);
    listView_->pushBackCustomItem(cell);
    listView_->doLayout();
    if (place + 1 >= order_.size()) return;
    // Bound to the cell: a dialog that closed takes the cell, and the rest of the fill, with it.
    cell->scheduleOnce(guarded([this, place](double) { addCell(place + 1); }), 0);
}

void EntanglementDialog::infoButtonClick() {
    auto content =
        BaseUi::make<CommonExplainUi>(getlocal("entanglementTitleInfo"), getlocal("entanglementDesInfo"));
    // The box gets an empty button list and shows the explanation as its content node.
    BaseUi::make<CommonMsgBoxDialog>(getlocal("entanglementTitleInfo"),
                                     std::vector<CommonMsgBoxDialog::Button>{},
                                     std::static_pointer_cast<engine::Node>(content))
        ->show();
}
