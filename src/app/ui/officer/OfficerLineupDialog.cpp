/*
 * Offers the owned officers for one line-up position and sends the chosen one to the server. The
 * static create looks up the ship on the position and refuses to build a dialog without one, so
 * the constructor can rely on a ship id. bindUiNode takes the sorted officers once and adds a cell
 * maker for each; a row's button comes back through the shared callback into assign. assign
 * compares with the formation as it is at that moment, sends the request, and on success closes
 * the dialog before calling the opener.
 */
#include "app/ui/officer/OfficerLineupDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "app/models/Officer.h"
#include "app/models/Tank.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/officer/OfficerLineupCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

const engine::ClassRegistrar<BaseUi, OfficerLineupDialog> registrar{"OfficerLineupDialog",
                                                                    &OfficerLineupDialog::create};
// The position argument is optional: left out or 0, it becomes the first open position. Without
// any ship that is 0 too, and create then returns nullptr.
const DevOpener devOpener{
    "OfficerLineupDialog",
    {.arguments = {{"positionIndex", DevOpener::Kind::Number, true}}, .make = [](const nlohmann::json& args) {
         const auto given = engine::wholeOr(listAt(args, 1), 0, "positionIndex");
         return OfficerLineupDialog::create(
             static_cast<int>(given != 0 ? given : OfficerLineupDialog::firstOpenPosition()), {});
     }}};

// Positions count from 1. One outside the range gives a null value instead of reaching into the
// formation list, so the two readers below find no id in it.
const nlohmann::json& slotAt(int position) {
    static const nlohmann::json none;
    if (position < 1 || position > Formation::positionCount) return none;
    return listAt(Formation::instance().getFormationData(), position);
}

// The ship of the slot when the player holds it; empty otherwise.
std::string shipAt(int position) {
    // An id of "0" marks an empty slot just as a missing id does. A ship the tank model does not
    // hold is also treated as none.
    const std::string ship = idText(engine::member(slotAt(position), "id")).value_or("");
    return !ship.empty() && ship != "0" && Tank::instance().getTankById(ship) ? ship : std::string();
}

std::string officerAt(int position) {
    const std::string officer = idText(engine::member(slotAt(position), "officer")).value_or("");
    return officer == "0" ? std::string() : officer;
}

}  // namespace

std::shared_ptr<BaseUi> OfficerLineupDialog::create(int positionIndex, std::function<void()> onSuccess) {
    std::string ship = shipAt(positionIndex);
    if (ship.empty()) {
        engine::log("OfficerLineupDialog: position ", positionIndex, " holds no ship; no dialog");
        return nullptr;
    }
    return BaseUi::make<OfficerLineupDialog>(positionIndex, std::move(ship), std::move(onSuccess));
}

// With ships on 2, 3 and 5 and officers on 2 and 3, the result is 5. With officers on all three it
// is 2, the first ship met, which was kept while the loop went on looking for a free one.
int OfficerLineupDialog::firstOpenPosition() {
    int firstShip = 0;
    for (int position = 1; position <= Formation::positionCount; ++position) {
        if (shipAt(position).empty()) continue;
        if (officerAt(position).empty()) return position;
        if (firstShip == 0) firstShip = position;
    }
    return firstShip;
}

// ticked_ is read from the formation here, before any row exists, since bindUiNode compares each
// candidate with it.
OfficerLineupDialog::OfficerLineupDialog(int positionIndex, std::string shipId,
                                         std::function<void()> onSuccess)
    : BaseDialog(uiPath("officer", "OfficerLineupDialog")),
      positionIndex_(positionIndex),
      shipId_(std::move(shipId)),
      onSuccess_(std::move(onSuccess)),
      ticked_(officerAt(positionIndex)) {
    FLEET_HANDLERS(OfficerLineupDialog, lineupButtonClick, getMoreButtonClick);
}

void OfficerLineupDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("officer_lineup_title"));
}

void OfficerLineupDialog::bindUiNode() {
    candidates_ = Officer::instance().getSortTb();
    setShown(field("nogenerallabe"), candidates_.empty());
    setStringForLabel("officerNumLabel",
                      getlocal("officer_lineup_count", {static_cast<long long>(candidates_.size())}));
    auto* panel = field("listViewPanel");
    // Without the panel there are no rows and list_ stays null, so users of list() must check it.
    // The count and the empty notice are already set by then.
    if (!panel) return;
    list_ = ListView::create(*panel, OfficerLineupCellUi::kWidth, OfficerLineupCellUi::kHeight, 1).get();
    const auto pick = guarded([this](const std::string& id) { assign(id); });
    for (const std::string& id : candidates_) {
        const bool seated = id == ticked_;
        const std::string ship = shipId_;
        // The maker captures copies of the id and the ship, so it does not depend on the loop
        // variable or on the dialog's members when it runs.
        list_->addCell([id, ship, seated, pick]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<OfficerLineupCellUi>(id, ship, seated, pick);
        });
    }
}

void OfficerLineupDialog::bindLocalString() {
    setLocalStringForLabel("nogenerallabe", "officer_none");
    setLocalStringForButton("lineupButton", "officer_lineup_assign");
    setLocalStringForButton("getMoreButton", "officer_get_more");
}

void OfficerLineupDialog::lineupButtonClick() {
    assign(ticked_);
}

void OfficerLineupDialog::getMoreButtonClick() {
    SceneDialogs::open("ShopNewUiDialog", nlohmann::json::array({"recruitButton"}));
}

// Both ways of seating an officer, the row button and lineupButton, pass through here. An empty
// id, as when the position had no officer at opening, sends nothing.
void OfficerLineupDialog::assign(const std::string& officerId) {
    // Seating the officer the position already has changes nothing: nothing to send.
    if (officerId.empty() || officerId == officerAt(positionIndex_)) return;
    requests().addOfficer(positionIndex_, officerId, onSuccess([this](const nlohmann::json&) {
                              // The callback is copied out before close(), so calling it
                              // afterwards does not rely on a member of a dialog that may be going
                              // away.
                              auto done = onSuccess_;
                              close();
                              if (done) done();
                          }));
}
