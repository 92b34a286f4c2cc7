/*
 * Lets the player refit or evolve one ship per page, on top of the paging and frame handling of
 * the growth dialog base. The base asks for pages through newPage and fills them through
 * showOnPage, which also sets the action button's title for that ship. A tap hands the current
 * ship to CampController, and the success callback then brings the title, the page, the opener and
 * the paging lock up to date in turn.
 */
#include "app/ui/camp/CampTankChangeDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/dev/DevOpener.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankBigUi.h"
#include "app/ui/camp/CampTankChangePageUi.h"
#include "app/ui/camp/controller/CampController.h"
#include "engine/core/JsonRead.h"

namespace {

// The detail dialog creates this class by name with a string, a bool and a GrowthCallback, so
// these parameter types must stay in step with that call.
std::shared_ptr<BaseUi> makeDialog(std::string tankId, bool isLineup,
                                   CampTankGrowthDialog::GrowthCallback callback) {
    return BaseUi::make<CampTankChangeDialog>(std::move(tankId), isLineup, std::move(callback));
}
const engine::ClassRegistrar<BaseUi, CampTankChangeDialog> registrar{"CampTankChangeDialog", &makeDialog};
// The ship is an instance id, a text on the command line; 1 pages through the line-up.
const DevOpener devOpener{
    "CampTankChangeDialog",
    {.arguments = {{"tankId", DevOpener::Kind::Text}, {"isLineup", DevOpener::Kind::Number, true}},
     .sample = "2001",
     .make = [](const nlohmann::json& args) {
         return makeDialog(engine::valueText(listAt(args, 1)),
                           engine::wholeOr(listAt(args, 2), 0, "isLineup") == 1, {});
     }}};

}  // namespace

CampTankChangeDialog::CampTankChangeDialog(std::string tankId, bool isLineup, GrowthCallback changeCallBack)
    : CampTankGrowthDialog(uiPath("camp", "CampTankUpgradeDialog"), std::move(tankId), isLineup,
                           std::move(changeCallBack)) {
    FLEET_HANDLERS(CampTankChangeDialog, autoUpgradeButtonClick);
}

// The base runs first, since the frame and the fields used below come from it. The button's x
// allows for its anchor: in a strip 640 wide, a button 200 wide with anchor 0 lands at 320 - 100 =
// 220 and covers 220 to 420.
void CampTankChangeDialog::init() {
    CampTankGrowthDialog::init();
    if (auto* frame = dynamic_cast<CommonDialogFrame1Ui*>(frameUi())) {
        frame->setTitle(getlocal("camp_ship_change"));
        frame->setBackGroundVisible(true);
    }
    // The borrowed upgrade layout has two action buttons, and this dialog needs one.
    setShown(field("upgradeButton"), false);
    // The strip spans the screen's width, so its middle is the screen's.
    if (auto* action = field("autoUpgradeButton"); action && action->parent())
        action->setPosition(action->parent()->contentSize().width / 2 +
                                (action->anchorPoint().x - 0.5) * action->contentSize().width,
                            action->position().y);
    setLocalStringForButton("autoUpgradeButton", "change");
    createPager();
}

std::shared_ptr<BaseUi> CampTankChangeDialog::newPage() {
    return BaseUi::make<CampTankChangePageUi>();
}

void CampTankChangeDialog::showOnPage(BaseUi& page, const std::string& tankId) {
    if (auto* change = dynamic_cast<CampTankChangePageUi*>(&page)) change->updateView(tankId);
    refreshPaparInfo(tankId);
}

CampTankChangePageUi* CampTankChangeDialog::page() const {
    return dynamic_cast<CampTankChangePageUi*>(curPartView());
}

void CampTankChangeDialog::refreshPaparInfo(const std::string& tankId) {
    const nlohmann::json* ship = Tank::instance().getTankById(tankId);
    if (!ship) return;
    const std::string type = engine::valueText(engine::member(*ship, "tanktype"));
    // All conditions must hold at once: with a top level of 5, a quality-5 ship at level 5 reads
    // "evolve" while the switch is 1, and "change" at level 4 or with the switch at 0.
    const bool evolution =
        engine::wholeOr(engine::member(*ship, "change"), 0, "change") ==
            engine::wholeOr(gameCfg::get("maxTankChangeLevelForCfg"), 0, "maxTankChangeLevelForCfg") &&
        tankCfg::quality(type).value_or(0) == 5 &&
        engine::wholeOr(SwitchRecord::instance().get("funRedtank"), 0, "funRedtank") == 1;
    setLocalStringForButton("autoUpgradeButton", evolution ? "evolve" : "change");
}

void CampTankChangeDialog::autoUpgradeButtonClick() {
    // The callback uses this, so the dialog's lifetime is handed over with it. The ship id is read
    // again inside, and the page is redrawn in place because it still shows the same ship.
    CampController::instance().tankChange(engine::Lifetime::of(weak_from_this()), tankId(), [this] {
        refreshPaparInfo(tankId());
        if (auto* shown = page()) {
            if (auto* card = shown->card()) card->playAnim();
            shown->loadTankInfo();
        }
        callBack();
        refreshPagingLock();
    });
    // Outside the callback, so the guide step moves on with the tap and does not depend on the
    // refit's success.
    setNextUserLead();
}
