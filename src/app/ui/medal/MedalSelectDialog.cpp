/*
 * Offers the medals that can go into one line-up slot and sends the player's choice. The position
 * and slot given at construction stay fixed and go out with the request. A row's button calls
 * choose, which checks both numbers before sending, and the dialog stays open until a success
 * arrives. refresh runs each frame, so a medal put on elsewhere drops out of the rows once the
 * model has a new order.
 */
#include "app/ui/medal/MedalSelectDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Medal.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/medal/MedalText.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, MedalSelectDialog, int, int);
// The sample "1,3" opens the dialog for position 1 and slot 3, in the constructor's order.
static const DevOpener devOpener{
    "MedalSelectDialog",
    {.arguments = {{"position", DevOpener::Kind::Number}, {"slot", DevOpener::Kind::Number}},
     .sample = "1,3"}};

namespace {
constexpr double kMargin = 10;
}

MedalSelectDialog::MedalSelectDialog(int position, int slot)
    : BaseDialog(uiPath("medal", "MedalSelectDialog")),
      position_(position),
      slot_(slot),
      rows_(*this, MedalCellUi::kSelect, &MedalSelectDialog::candidates) {
    FLEET_HANDLERS(MedalSelectDialog, getMoreButtonClick);
}

std::vector<std::string> MedalSelectDialog::candidates() {
    const Medal& medals = Medal::instance();
    std::vector<std::string> ids;
    // Filtering the sorted keys keeps their order, which MedalRows relies on when it compares the
    // new ids with those shown.
    for (const std::string& id : medals.getSortedMedalKeys())
        if (!medals.getLoadForByMedalId(id) && !MedalText::isExpMedal(MedalText::typeOf(medals, id)))
            ids.push_back(id);
    return ids;
}

void MedalSelectDialog::init() {
    BaseDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("medal_lineup"));
    setLocalStringForButton("getMoreButton", "getMore");
    if (auto* more = field<engine::Button>("getMoreButton"); more && field("dialogPanel")) {
        const engine::Size body = field("dialogPanel")->contentSize();
        const engine::Size size = more->contentSize();
        // The position is the button's centre, hence the half sizes: in a body 600 wide, a button
        // of 100 by 40 goes to x 540 and y 30, leaving the margin of 10 at both edges.
        more->setPosition(body.width - size.width / 2 - kMargin, size.height / 2 + kMargin);
    }
    MedalCellUi::Callbacks callbacks;
    callbacks.select = guarded([this](const std::string& medalId) { choose(medalId); });
    rows_.setCallbacks(std::move(callbacks));
    rows_.attach(field("listViewPanel"));
}

void MedalSelectDialog::choose(const std::string& medalId) {
    // The check comes at the choice and not at opening, so a dialog with a bad position or slot
    // still lists medals but only logs when one is picked.
    if (!MedalText::validPosition(position_) || !MedalText::validSlot(slot_)) {
        engine::log("MedalSelectDialog: position ", position_, " slot ", slot_, " takes no medal");
        return;
    }
    requests().addMedal(position_, medalId, slot_, onSuccess([this](const nlohmann::json&) {
                            // The replaced dialog is held weakly because it may have closed in the
                            // meantime. It closes first, while this dialog's members are still
                            // needed to reach it.
                            if (auto replaced = replacedFrom_.lock()) replaced->close();
                            close();
                        }));
}

void MedalSelectDialog::getMoreButtonClick() {
    MedalText::openStore();
}

void MedalSelectDialog::fastTick(double) {
    rows_.refresh();
}
