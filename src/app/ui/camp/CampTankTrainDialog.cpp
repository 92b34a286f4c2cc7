/*
 * Trains a ship once or ten times and saves the result as a separate step. The base class supplies
 * the ship id and the paging, while this class supplies the pages through newPage and showOnPage.
 * The train buttons send the mode chosen on the current page to CampController, and its reply
 * refreshes the page that is current by then. fastTick shows a hint on the save button for as long
 * as hasAllGainResult holds for the ship.
 */
#include "app/ui/camp/CampTankTrainDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankTrainPageUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"

namespace {

// Shared by the registrar and the development opener, so both build the dialog the same way.
std::shared_ptr<BaseUi> makeDialog(std::string tankId, bool isLineup,
                                   CampTankGrowthDialog::GrowthCallback callback) {
    return BaseUi::make<CampTankTrainDialog>(std::move(tankId), isLineup, std::move(callback));
}
const engine::ClassRegistrar<BaseUi, CampTankTrainDialog> registrar{"CampTankTrainDialog", &makeDialog};
// The ship is an instance id, a text on the command line; 1 pages through the line-up.
const DevOpener devOpener{
    "CampTankTrainDialog",
    {.arguments = {{"tankId", DevOpener::Kind::Text}, {"isLineup", DevOpener::Kind::Number, true}},
     .sample = "2001",
     .make = [](const nlohmann::json& args) {
         // The arguments count from 1. With "2001" alone, the second is missing and reads as 0, so
         // the dialog shows that ship without paging through the line-up.
         return makeDialog(engine::valueText(listAt(args, 1)),
                           engine::wholeOr(listAt(args, 2), 0, "isLineup") == 1, {});
     }}};

}  // namespace

CampTankTrainDialog::CampTankTrainDialog(std::string tankId, bool isLineup, GrowthCallback upgradeCallBack)
    : CampTankGrowthDialog(uiPath("camp", "CampTankTrainDialog"), std::move(tankId), isLineup,
                           std::move(upgradeCallBack)) {
    FLEET_HANDLERS(CampTankTrainDialog, trainButtonClick, trainTenButtonClick, saveButtonClick);
}

void CampTankTrainDialog::init() {
    CampTankGrowthDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi()))
        frame->setTitle(getlocal("camp_tank_train_title"));
    setLocalStringForButton("trainButton", "camp_tank_train_one");
    setLocalStringForButton("trainTenButton", "camp_tank_train_ten");
    setLocalStringForButton("saveButton", "save");
    createPager();
    // Raises the arrows and buttons above siblings of a lower order, so that the pages don't cover
    // them.
    for (const char* strip : {"leftRightArrowPanel", "buttonPanel"})
        if (auto* node = field(strip)) node->setLocalZOrder(2);
    addSaveHint();
}

void CampTankTrainDialog::addSaveHint() {
    auto* save = field("saveButton");
    if (!save) return;
    const engine::Size size = save->contentSize();
    // The hint becomes a child of the save button, so its position is measured in the button's own
    // space and it moves along with the button.
    saveHint_ = engine::Sprite::create(kSaveHint);
    saveHint_->setRotation(90);
    saveHint_->setScale(3);
    saveHint_->setPosition(size.width / 2, size.height * kHintLow);
    saveHint_->setVisible(false);
    save->addChild(saveHint_);
    // The sprite starts at kHintLow and each round ends there, so the endless swing repeats
    // without a jump. It runs while hidden too; fastTick changes only the visibility.
    saveHint_->runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::MoveTo>(
                             kHintSwingSeconds, engine::Vec2{size.width / 2, size.height * kHintHigh}),
                         std::make_shared<engine::MoveTo>(
                             kHintSwingSeconds, engine::Vec2{size.width / 2, size.height * kHintLow}))));
}

std::shared_ptr<BaseUi> CampTankTrainDialog::newPage() {
    return BaseUi::make<CampTankTrainPageUi>();
}

void CampTankTrainDialog::showOnPage(BaseUi& page, const std::string& tankId) {
    auto* train = dynamic_cast<CampTankTrainPageUi*>(&page);
    if (!train) return;
    // The mode chosen stays chosen on whichever page shows the next ship.
    if (auto* shown = this->page(); shown && shown != train)
        train->selectTrainType(shown->trainButtonCallBack());
    train->updateView(tankId);
}

CampTankTrainPageUi* CampTankTrainDialog::page() const {
    return dynamic_cast<CampTankTrainPageUi*>(curPartView());
}

void CampTankTrainDialog::fastTick(double dt) {
    CampTankGrowthDialog::fastTick(dt);
    // Asked anew each frame, so the hint follows training, saving and a change of ship without a
    // call from those places.
    if (saveHint_) saveHint_->setVisible(CampTankTrainPageUi::hasAllGainResult(tankId()));
}

void CampTankTrainDialog::trainButtonClick() {
    train(1);
}

void CampTankTrainDialog::trainTenButtonClick() {
    train(10);
}

void CampTankTrainDialog::train(int times) {
    const CampTankTrainPageUi* shown = page();
    // The mode is read at the tap and kept for the request, even if a question comes first.
    // Without a page it is 1.
    const int mode = shown ? shown->trainButtonCallBack() : 1;
    auto go = guarded([this, times, mode] {
        auto trained = [this] {
            // The page is fetched again when the reply arrives, because the current page may no
            // longer be the one seen at the tap. The paging lock is refreshed even if there is no
            // page.
            if (auto* current = page()) {
                current->trainSuccessCallback();
                current->loadTankInfo();
            }
            refreshPagingLock();
        };
        const engine::Lifetime lifetime = engine::Lifetime::of(weak_from_this());
        // The callers pass 1 or 10; anything but 1 takes the ten-fold request.
        if (times == 1)
            CampController::instance().tankTrain(lifetime, tankId(), mode, trained);
        else
            CampController::instance().tankTenTrain(lifetime, tankId(), mode, trained);
    });
    // An unsaved result of this kind makes the dialog ask first. Confirming closes the box and
    // then runs the same go as the direct path.
    if (CampTankTrainPageUi::hasAllGainResult(tankId())) {
        CommonDialogTool::dialog(getlocal("camp_tank_train_title"), getlocal("camp_tank_train_no_save"),
                                 [go](CommonDialog& box) {
                                     box.close();
                                     go();
                                 });
    } else {
        go();
    }
    // The guide moves on with the tap itself and waits for neither the question nor the reply.
    setNextUserLead();
}

void CampTankTrainDialog::saveButtonClick() {
    const nlohmann::json* ship = Tank::instance().getTankById(tankId());
    // Without a pending result there is nothing to save, so no request is sent.
    if (!ship || !CampTankTrainPageUi::pendingResult(*ship)) return;
    CampController::instance().tankSaveTrain(engine::Lifetime::of(weak_from_this()), tankId(), [this] {
        if (auto* current = page()) {
            current->saveSuccessCallback();
            current->loadTankInfo();
        }
        // Runs after the page has reloaded, and also when there is no current page.
        callBack();
    });
}
