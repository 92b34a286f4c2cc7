/*
 * Keeps the picker's whole result in `marked_`; the cells ask `toggle` and show its answer. The
 * list is given one builder for each ship off the line-up, and a builder looks into `marked_` when
 * it runs, so a cell made late by scrolling still opens with the current mark. Confirming passes
 * `marked_` to the callback and then closes the dialog.
 */
#include "app/ui/sailing/SailingChooseShipDialog.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/models/Tank.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/sailing/SailingChooseShipUnit.h"
#include "app/ui/sailing/SailingDev.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

// Made by name (the development driver): a picker of that many places whose choice goes to the log.
const engine::ClassRegistrar<BaseUi> registrar{
    "SailingChooseShipDialog", [](const nlohmann::json& args) {
        const int places = static_cast<int>(engine::wholeOr(sailing::firstArgument(args), 2, "places"));
        return BaseUi::make<SailingChooseShipDialog>(places, std::vector<std::string>{},
                                                     [](const std::vector<std::string>& ships) {
                                                         std::string list;
                                                         for (const auto& id : ships)
                                                             list += " " + id;
                                                         engine::log("sailing picker chose:", list);
                                                     });
    }};
const DevOpener devOpener{"SailingChooseShipDialog",
                          {.arguments = {{"places", DevOpener::Kind::Number}}, .sample = "2"}};

}  // namespace

SailingChooseShipDialog::SailingChooseShipDialog(int places, std::vector<std::string> chosen,
                                                 Handback handback)
    : BaseDialog(uiPath("sailing", "SailingChooseShipDialog")),
      places_(std::max(0, places)),
      handback_(std::move(handback)) {
    // Empty ids are skipped and the rest is cut to the number of places: with two places, "", "a",
    // "b", "c" leaves "a" and "b". A negative number of places was raised to 0, so nothing can
    // then be marked.
    for (auto& id : chosen)
        if (!id.empty() && static_cast<int>(marked_.size()) < places_) marked_.push_back(std::move(id));
    FLEET_HANDLERS(SailingChooseShipDialog, btnConfirmClick);
}

void SailingChooseShipDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonNewUi*>(findField("commonNewUi"))) {
        frame->setTitle(getlocal("sailing_choose_title"));
        frame->setCloseCallback(guarded([this] { close(); }));
    }
    if (auto* panel = field("contentPanel")) listView_ = ListView::create(*panel, 210, 230, 1, 3);
    loadList();
}

void SailingChooseShipDialog::loadList() {
    shipCells_.clear();
    // The user field is set again after each change to `shipCells_`, here and in the builder, to
    // keep the two in step.
    setUserField(kCellsField, shipCells_);
    if (!listView_) return;
    listView_->clear();
    int place = 0;
    for (const std::string& id : Tank::instance().getAllTankIdsForSort()) {
        // An index of -1 means that the ship is not in the formation; the others are left out.
        if (Formation::instance().getPositionIndex(id) != -1) continue;
        // Numbers the listed ships from 1, without gaps for those left out: if the second of three
        // is in the line-up, the others get 1 and 2. The builder captures the number, so the key
        // does not depend on when the cell is built.
        const int index = ++place;
        listView_->addCell(guarded([this, id, index]() -> std::shared_ptr<engine::Node> {
            const bool marked = std::find(marked_.begin(), marked_.end(), id) != marked_.end();
            auto toggle = [this](const std::string& ship) { return this->toggle(ship); };
            auto cell = BaseUi::make<SailingChooseShipUnit>(id, marked, toggle);
            shipCells_[index] = cell;
            setUserField(kCellsField, shipCells_);
            return cell;
        }));
    }
}

// Unmarking comes before the check for room, so a marked ship can be taken out even when every
// place is filled. Marks keep their order: removing "b" from "a", "b", "c" and marking it again
// gives "a", "c", "b".
bool SailingChooseShipDialog::toggle(const std::string& shipId) {
    auto it = std::find(marked_.begin(), marked_.end(), shipId);
    if (it != marked_.end()) {
        marked_.erase(it);
        return false;
    }
    if (static_cast<int>(marked_.size()) >= places_) {
        CommonDialogTool::tips(getlocal("sailing_places_full"));
        return false;
    }
    marked_.push_back(shipId);
    return true;
}

void SailingChooseShipDialog::btnConfirmClick() {
    // Keeps the dialog alive through the callback, which runs the host's code, so that `close`
    // still has an object to work on.
    auto keep = shared_from_this();
    if (handback_) handback_(marked_);
    close();
}

void SailingChooseShipDialog::bindLocalString() {
    setLocalStringForButton("btnConfirm", "confirm");
}
