/*
 * Fills the page once when it is bound, then keeps the points, the header and the end check
 * current from the activity state on each frame. The configuration supplies the list of rewards;
 * each list row is a BuyOfficerCellUi that is given only its mark and handles its own exchange.
 * The page does not change the state itself, so an exchange shows here on the next frame after the
 * model changes.
 */
#include "app/ui/active/exchanges/BuyOfficerUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/FeatureGate.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/exchanges/BuyOfficerCellUi.h"
#include "app/ui/shop/ShopNewUiDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, BuyOfficerUi);

namespace {

// The level to demand when officerNeedLevel is absent from the configuration.
constexpr double kOfficerNeedLevel = 50;

}  // namespace

BuyOfficerUi::BuyOfficerUi() : BaseUi(uiPath("active", "BuyOfficerUi")) {
    FLEET_HANDLERS(BuyOfficerUi, recruitButtonClick);
}

void BuyOfficerUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("IntegralLabel", "limtankrank");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setStringForLabel("active_time", "");
    setStringForLabel("alltimeLable", "");
    setStringForLabel("IntegralNumLabel", "");
    setLocalStringForButton("recruitButton", "buyofficer_goto_shop");
    const nlohmann::json& points = engine::member(ActivityCfg::instance().getCfgByKey(kKey), "points");
    setStringForLabel("activityDescLabel",
                      getlocal("buyofficerexplain",
                               {engine::member(points, "gemRnd2"), engine::member(points, "gemRnd3")}));
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
}

// The order matters: updateLevelRewardUi returns at once without the list that initLoading makes.
void BuyOfficerUi::bindUiNode() {
    initLoading();
    updateLevelRewardUi();
}

void BuyOfficerUi::initLoading() {
    if (auto* panel = field("infoPanel")) {
        const engine::Size row = BaseUi::getStaticSize("BuyOfficerCellUi", BuyOfficerCellUi::filePath());
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
    activityPage::titleInPlaceOf(*this, "TitleLable", "limActivity_buyofficer");
}

void BuyOfficerUi::updateLevelRewardUi() {
    if (!list_) return;
    list_->clear();
    const nlohmann::json& rewards = engine::member(ActivityCfg::instance().getCfgByKey(kKey), "rewards");
    if (!rewards.is_object()) return;
    // Each factory copies the mark, because the loop's variable is gone if the list builds the row
    // later.
    for (const auto& [mark, entry] : rewards.items())
        list_->addCell([mark]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<BuyOfficerCellUi>(mark, BuyOfficerCellUi::Callback{});
        });
}

void BuyOfficerUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getBuyOfficer();
    // Runs ahead of the object check, so the label follows the state even when there is none. The
    // closing below needs a real state: a missing one is not taken for an ended activity.
    setStringForLabel("IntegralNumLabel", engine::valueText(engine::member(state, "point")));
    if (!state.is_object()) return;
    activityPage::refreshHeader(*this, state, false);
    if (activityPage::secondsLeft(state) <= 0) closeAtEnd();
}

// The dialog close applied to the page: it leaves the hub's content area (the hub then finds no page of
// its own to take out), the global button lock clears and a waiting tutorial step goes on.
void BuyOfficerUi::closeAtEnd() {
    // fastTick may call this again while the time stays at 0, so closed_ makes sure that the lock
    // and the tutorial step are handled once.
    if (closed_) return;
    closed_ = true;
    // removeFromParent may drop the last reference to the page; keep holds it alive until the
    // method returns.
    auto keep = shared_from_this();
    buttonGlobalDisable = false;
    removeFromParent();
    setNextUserLead();
}

// A false result from the gate ends the click here and the shop stays closed.
void BuyOfficerUi::recruitButtonClick() {
    if (!FeatureGate::enter({.levelKey = "officerNeedLevel",
                             .absentLevel = kOfficerNeedLevel,
                             .switchKey = "funOfficer",
                             .switchRefusal = "unopened2",
                             .levelRefusal = "longMarch_unLockTick",
                             .levelFirst = true}))
        return;
    SceneDialogs::open("ShopNewUiDialog", nlohmann::json::array({ShopNewUiDialog::kRecruitTab}));
}
