/*
 * Lists the reward tiers of the campaign challenge under a header with the player's count.
 * Building the page fixes the tier order and fills the list; after that, each frame refreshes the
 * header and compares the claims with those last seen. A change there lists the rows again from
 * the stored order, so the rows need not report a claim to the page.
 */
#include "app/ui/active/milestones/ChallengenpcUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/ChallengenpcCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, ChallengenpcUi);

namespace {

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(ChallengenpcUi::kKey);
}

}  // namespace

ChallengenpcUi::ChallengenpcUi() : BaseUi(uiPath("active", "ChallengenpcUi")) {
    FLEET_HANDLERS(ChallengenpcUi, chargeButtonClick);
}

// With tiers 1, 2 and 3 of which 1 is claimed, the result is 2, 3, 1. A tier counts as claimed
// only when its entry is 1, so with no claims at all the plain number order remains.
std::vector<std::string> ChallengenpcUi::sortedTiers(const nlohmann::json& config,
                                                     const nlohmann::json& state) {
    std::vector<std::string> keys = activityPage::stepKeys(config);
    const nlohmann::json& claimed = engine::member(state, "hadget");
    // Number order within each group stays from the sort above.
    std::stable_partition(keys.begin(), keys.end(), [&](const std::string& key) {
        return engine::numberOrTextOf(engine::member(claimed, key)).value_or(0) != 1;
    });
    return keys;
}

void ChallengenpcUi::bindLocalString() {
    setLocalStringForLabel("activityDescLabel", "challengenpc_Des");
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForButton("chargeButton", "challengenpc_Button");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("rankTitle", "challengenpc_frequency");
}

void ChallengenpcUi::init() {
    // The base comes first, since initLoading looks up nodes of the page by name.
    BaseUi::init();
    initLoading();
}

void ChallengenpcUi::initLoading() {
    if (auto* panel = field("Listview")) {
        const engine::Size row =
            BaseUi::getStaticSize("ChallengenpcCellUi", uiPath("active", "ChallengenpcCellUi"));
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
    // The only place where the order is worked out. It has to precede updateRewardUi, which reads
    // the stored keys.
    pSortLvRewardData_ = sortedTiers(ActivityCfg::instance().getCfgByKey(kKey), state());
    initLoadTitle();
    updateRewardUi();
    claimedSeen_.reset();
    // The result is dropped on purpose: the call records the present claims, so the first frame
    // does not list the rows just added a second time.
    activityPage::claimedCountMoved(engine::member(state(), "hadget"), claimedSeen_);
}

void ChallengenpcUi::initLoadTitle() {
    activityPage::titleInPlaceOf(*this, "activetitleLabel", "limActivity_challengenpc");
}

void ChallengenpcUi::updateRewardUi() {
    // Without the layout's "Listview" node no list was created; the page then still shows its
    // title and header.
    if (!list_) return;
    list_->clear();
    for (const std::string& key : pSortLvRewardData_)
        list_->addCell([key]() -> std::shared_ptr<engine::Node> {
            // The list gets a function that makes the row, which holds its own copy of the key
            // because the loop variable is only a reference. The row's callback is empty, as
            // fastTick notices claims from the state.
            return BaseUi::make<ChallengenpcCellUi>(key, [] {});
        });
}

void ChallengenpcUi::fastTick(double) {
    const nlohmann::json& current = state();
    if (!current.is_object()) return;
    if (activityPage::claimedCountMoved(engine::member(current, "hadget"), claimedSeen_)) updateRewardUi();
    activityPage::refreshHeader(*this, current, true);
    setStringForLabel("ranknumLable",
                      getlocal("challengenpc_num_frequency",
                               {engine::numberOrTextOf(engine::member(current, "num")).value_or(0)}));
}

void ChallengenpcUi::chargeButtonClick() {
    BaseDialog::openDialogUi("ChallengeDialog");
}
