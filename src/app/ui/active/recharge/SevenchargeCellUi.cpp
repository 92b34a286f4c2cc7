/*
 * Draws one day of a recharge activity: its title, its reward icons and a claim button. The day's
 * key links everything, as it selects the rewards in the configuration, the mark in the activity
 * state and the reward to request. Title and icons are built once, while fastTick() sets the
 * button from the state every frame. A tap goes through claimRow(), which is given the rewards,
 * the request to send and a follow-up that passes the key to the owner's callback.
 */
#include "app/ui/active/recharge/SevenchargeCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, SevenchargeCellUi, std::string);
static const DevOpener devOpener{"SevenchargeCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

constexpr double kTitleGap = 26;
constexpr int kPlaces = 4;

// Looks up `gemRewards` of the activity by day key. A missing entry gives an empty string, so the
// row then shows no icons.
std::string dayRewards(const std::string& activityKey, const std::string& key) {
    return engine::textOr(
        engine::member(engine::member(ActivityCfg::instance().getCfgByKey(activityKey), "gemRewards"), key),
        "");
}

}  // namespace

SevenchargeCellUi::SevenchargeCellUi(std::string key, Callback callback)
    : SevenchargeCellUi(uiPath("active", "SevenchargeCellUi"), "sevencharge", std::move(key),
                        std::move(callback)) {}

// Takes the layout and the activity key as arguments, so the same row logic can serve another
// activity; the public form above fixes both for "sevencharge".
SevenchargeCellUi::SevenchargeCellUi(std::string layout, std::string activityKey, std::string key,
                                     Callback callback)
    : BaseListViewCellUi(std::move(layout)),
      activityKey_(std::move(activityKey)),
      key_(std::move(key)),
      callback_(std::move(callback)) {
    FLEET_HANDLERS(SevenchargeCellUi, getButtonClick);
    // The name carries the key, "day 1" for example, so that a row can be told apart from its
    // siblings.
    setName("day " + key_);
}

void SevenchargeCellUi::bindLocalString() {
    setLocalStringForButton("getButton", "GrowthPlanCellGet");
}

void SevenchargeCellUi::bindUiNode() {
    setStringForLabel("acctitle1", getlocal("sevenchargecelldes1", {key_}));
    setLocalStringForLabel("acctitle2", "sevenchargecelldes2");
    auto* first = field<engine::Label>("acctitle1");
    auto* second = field("acctitle2");
    if (first && second) {
        second->setAnchorPoint({0, second->anchorPoint().y});
        // Places the second title 26 to the right of the first one's right edge, whatever its
        // anchor. With x 100, anchor 0.5 and width 80, the edge is at 140 and the second title
        // starts at 166. This needs the first text to be set already, since its width depends on
        // it.
        second->setPosition(
            first->position().x + (1 - first->anchorPoint().x) * first->contentSize().width + kTitleGap,
            second->position().y);
    }
    if (auto* area = field("rewardListView")) {
        // The area is divided into four equal places: a width of 480 puts the icons at 0, 120, 240
        // and 360. Empty pieces are skipped before the place is counted, so they leave no gap.
        const double step = area->contentSize().width / kPlaces;
        int place = 0;
        for (const std::string& item : Split(dayRewards(activityKey_, key_), "|")) {
            if (item.empty()) continue;
            auto icon = BaseUi::make<CommonItemCellUi>(item, false, std::nullopt, true);
            icon->setPosition(step * place++, 0);
            area->addChild(icon);
        }
    }
}

void SevenchargeCellUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(activityKey_);
    if (!state.is_object()) return;
    using activityPage::MarkState;
    // Reached is tested before claimed, so a day that is not reached shows as such whatever its
    // claim mark says. Only a reached and unclaimed day is claimable.
    const MarkState mark = !activityMarks::isReached(state, key_)  ? MarkState::NotReached
                           : activityMarks::isClaimed(state, key_) ? MarkState::Claimed
                                                                   : MarkState::Claimable;
    activityPage::showMarkButton(*this, "getButton", mark);
}

void SevenchargeCellUi::getButtonClick() {
    activityPage::claimRow(
        *this, "getButton", dayRewards(activityKey_, key_),
        [this](engine::ReplyCallback done) { sendClaim(std::move(done)); },
        [this] {
            // The callback is optional; a row made without one still sends its claim and just
            // tells nobody.
            if (callback_) callback_(key_);
        });
}

void SevenchargeCellUi::sendClaim(engine::ReplyCallback done) {
    GameRequests::unguarded().getSevenChargeReward(key_, std::move(done));
}
