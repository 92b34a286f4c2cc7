/*
 * Makes the refit dialog by name or from the development driver and joins the shared paging of the
 * growth dialogs to the refit page. The base class holds the part on show, while this class
 * supplies a new page and fills it for a given part. A tap on the refit button goes to the camp
 * controller, whose callback runs stepDone, and that reloads the page on show.
 */
#include "app/ui/camp/CampPartChangeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/ui/camp/CampPartChangePageUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "engine/core/JsonRead.h"

namespace {

std::shared_ptr<BaseUi> makeDialog(std::string partId, CampPartText::Paging fromType,
                                   CampPartGrowthDialog::ChangeCallback callback) {
    return BaseUi::make<CampPartChangeDialog>(std::move(partId), fromType, std::move(callback));
}
const engine::ClassRegistrar<BaseUi, CampPartChangeDialog> registrar{"CampPartChangeDialog", &makeDialog};
const DevOpener devOpener{
    "CampPartChangeDialog",
    {.arguments = {{"partId", DevOpener::Kind::Text}, {"fromType", DevOpener::Kind::Number, true}},
     .sample = "9001",
     .make = [](const nlohmann::json& args) {
         // A missing fromType counts as 1. Only 2 selects the wearer's slots; 1, 3 or nothing page
         // through all parts.
         const bool slots = engine::wholeOr(listAt(args, 2), 1, "fromType") == 2;
         return makeDialog(engine::valueText(listAt(args, 1)),
                           slots ? CampPartText::Paging::WearerSlots : CampPartText::Paging::AllParts, {});
     }}};

}  // namespace

CampPartChangeDialog::CampPartChangeDialog(std::string partId, CampPartText::Paging fromType,
                                           ChangeCallback changeCallback)
    : CampPartGrowthDialog(uiPath("camp", "CampPartChangeDialog"), std::move(partId), fromType,
                           std::move(changeCallback)) {
    FLEET_HANDLERS(CampPartChangeDialog, partChangeButtonClick);
}

void CampPartChangeDialog::init() {
    CampPartGrowthDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("parts_change_title"));
    setLocalStringForButton("partChangeButton", "change");
    createPagesAndArrows();
}

std::shared_ptr<BaseUi> CampPartChangeDialog::newPage() {
    return BaseUi::make<CampPartChangePageUi>();
}

void CampPartChangeDialog::showOnPage(BaseUi& page, const std::string& partId) {
    if (auto* change = dynamic_cast<CampPartChangePageUi*>(&page)) change->updateView(partId);
}

CampPartChangePageUi* CampPartChangeDialog::page() const {
    return dynamic_cast<CampPartChangePageUi*>(curPartView());
}

void CampPartChangeDialog::partChangeButtonClick() {
    // partId() is read at the tap, while the callback looks up page() only when it runs, so if the
    // player has paged on meanwhile, the page then on show is reloaded.
    CampController::instance().partChange(engine::Lifetime::of(weak_from_this()), partId(), [this] {
        stepDone([this] {
            if (auto* shown = page()) shown->loadPartInfo();
        });
    });
    // Called outside the callback, so the guide does not wait for the controller's answer.
    setNextUserLead();
}
