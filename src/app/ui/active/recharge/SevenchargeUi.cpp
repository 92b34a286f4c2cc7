/*
 * Shows the seven-day recharge with rows built from the configured days and one special reward
 * claimed by its own button. bindUiNode makes the list and fills it; from then on fastTick
 * rebuilds the rows when the configuration or the number of claimed marks changes, and sets the
 * special button from the state. initLoading has to come before updateRewardUi, which reads the
 * list and the sorted keys it leaves behind.
 */
#include "app/ui/active/recharge/SevenchargeUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/recharge/SevenchargeCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, SevenchargeUi);

namespace {

constexpr double kShipScale = 0.8;

const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(SevenchargeUi::kKey);
}

// Here the special reward is one text, not a set of texts by day. It is empty while the
// configuration is missing.
std::string specialRewards() {
    return engine::textOr(engine::member(config(), "specialRewards"), "");
}

}  // namespace

SevenchargeUi::SevenchargeUi() : BaseUi(uiPath("active", "SevenchargeUi")) {
    FLEET_HANDLERS(SevenchargeUi, chargeButtonClick, getPaperButtonClick);
}

void SevenchargeUi::bindUiNode() {
    if (auto* ship = findField("tankimg")) ship->setScale(kShipScale);
    initLoading();
    updateRewardUi();
    if (auto* plate = field("Sprite"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "limActivity_sevencharge");
}

void SevenchargeUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("activityDescLabel", "accchargeDes");
    setLocalStringForLabel("chargenumtitle", "sevenchargeTitle");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("getPaperButton", "sevenchargegetpaper");
    setLocalStringForButton("chargeButton", "GrowthPlanGoToChage");
    setLocalStringForLabel("tanknameLable", "defense_oil_name_79");
}

// Safe to repeat: the list is created once, when its panel is found, while the day keys and the
// ship's caption are read again from the current configuration.
void SevenchargeUi::initLoading() {
    if (!pLevelListView_)
        if (auto* panel = field("Listview")) {
            // The rows are 200 high: each takes a slot of its own size.
            const engine::Size row =
                BaseUi::getStaticSize("SevenchargeCellUi", uiPath("active", "SevenchargeCellUi"));
            pLevelListView_ = ListView::create(*panel, row.width, row.height, 1);
        }
    pSortLvRewardData_ = activityPage::sortedMarks(engine::member(config(), "gemRewards"));
    const std::string special = specialRewards();
    if (!special.empty()) {
        // The third field is the ship's id: a text such as "5_1_20" splits into "5", "1" and "20",
        // and the caption is looked up as "tank20". The size test guards against shorter texts,
        // and an empty one leaves the label untouched.
        const auto fields = Split(special, "_");
        setStringForLabel("shipNameLabel",
                          getlocal("tank" + (fields.size() > 2 ? fields[2] : std::string())));
    }
}

void SevenchargeUi::updateRewardUi() {
    // There is no list if the layout lacks the panel, and then there are no rows to fill. Clearing
    // first lets this run again without doubling the rows.
    if (!pLevelListView_) return;
    pLevelListView_->clear();
    const auto back = guarded([this](const std::string& day) { onTouchBack(day); });
    for (const std::string& key : pSortLvRewardData_)
        pLevelListView_->addCell([key, back]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<SevenchargeCellUi>(key, back);
        });
}

void SevenchargeUi::onTouchBack(const std::string&) {}

void SevenchargeUi::fastTick(double) {
    // A configuration that came after the page was built.
    if (onValueChange("config", config())) {
        initLoading();
        updateRewardUi();
    }
    const nlohmann::json& state = Activity::instance().getSevenCharge();
    if (!state.is_object()) return;
    // The comparison is on the count alone, so a mark swapped for another would not rebuild the
    // rows. A missing entry counts as 0.
    if (onValueChange("hadget", engine::member(state, "hadget").size())) updateRewardUi();
    activityPage::refreshHeader(*this, state, true);
    using activityPage::MarkState;
    // Reaching is tested first, so a claimed mark counts only once the reward is also reached.
    // Claimable is what remains: reached and not yet claimed.
    const MarkState special = !activityMarks::isReached(state, kSpecial)  ? MarkState::NotReached
                              : activityMarks::isClaimed(state, kSpecial) ? MarkState::Claimed
                                                                          : MarkState::Claimable;
    activityPage::showMarkButton(*this, "getPaperButton", special);
}

void SevenchargeUi::chargeButtonClick() {
    activityPage::openRecharge();
}

void SevenchargeUi::getPaperButtonClick() {
    const std::string rewards = specialRewards();
    // Only the disabling of the button touches the page, so only that part is wrapped in guarded.
    // The popup and the toast work from the captured copy of the reward text and do not need the
    // page when the reply comes.
    GameRequests::unguarded().getSevenChargeReward(
        kSpecial, onSuccess([disableButton = guarded(
                                 [this] { setButtonDisable(field<engine::Button>("getPaperButton"), true); }),
                             rewards](const nlohmann::json&) {
            disableButton();
            BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), rewards, 1)->show();
            CommonDialogTool::tips(getlocal("GetSuccess"));
            setNextUserLead();
        }));
}
