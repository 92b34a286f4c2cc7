/*
 * Keeps a scrolling list in step with the mailbox of SystemReward and reports the mail as read
 * when the player turns away from it. init builds the empty list, and fastTick fills it through
 * updateShowView as soon as the counts differ. Each row is described by its position from 1, which
 * the cell uses to fetch its own mail. Hiding the tab and leaving the screen both end in
 * readMainboxReq.
 */
#include "app/ui/awardCenter/AwardMailboxUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/dev/DevOpener.h"
#include "app/models/SystemReward.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/awardCenter/AwardMailboxCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AwardMailboxUi, std::optional<double>);

static const DevOpener devOpener{"AwardMailboxUi",
                                 {.arguments = {{"percent", DevOpener::Kind::Number, true}}}};

AwardMailboxUi::AwardMailboxUi(std::optional<double> percent)
    : AwardCenterTabView(uiPath("awardCenter", "AwardMailboxUi")), percent_(percent.value_or(0)) {}

void AwardMailboxUi::init() {
    AwardCenterTabView::init();
    setUpFrame("awardCenter_TabTitle2");
    if (auto* panel = field("viewPanel")) {
        const engine::Size row =
            BaseUi::getStaticSize("AwardMailboxCellUi", uiPath("awardCenter", "AwardMailboxCellUi"));
        // The row size comes from the cell's layout, so rows are measured without building one. If
        // the panel is missing, listView_ stays null, which the other methods check for.
        listView_ = ListView::create(*panel, row.width, row.height, 1);
        listView_->setQuickRelease(true);
        listView_->setEmptyMessage(getlocal("awardCenter_noMailbox"));
    }
}

void AwardMailboxUi::bindLocalString() {
    setStringForLabel("labelNoInfo", "");
}

void AwardMailboxUi::onEnter() {
    AwardCenterTabView::onEnter();
    // The opening percentage is used once: zeroing it keeps a later entry from jumping again.
    if (percent_ > 0 && listView_) {
        listView_->doLayout();
        listView_->jumpToPercentVertical(percent_);
        percent_ = 0;
    }
}

void AwardMailboxUi::onExit() {
    readMainboxReq();
    AwardCenterTabView::onExit();
}

void AwardMailboxUi::onTabHide() {
    readMainboxReq();
}

// shownCount_ starts at -1, which no count equals, so the first call lists the mail even when the
// box is empty.
void AwardMailboxUi::fastTick(double) {
    if (static_cast<long long>(SystemReward::instance().getMailboxAmount()) != shownCount_) updateShowView();
}

void AwardMailboxUi::updateShowView() {
    // Stored before the list is checked; otherwise a view without a list would come back here on
    // every frame.
    shownCount_ = static_cast<long long>(SystemReward::instance().getMailboxAmount());
    if (!listView_) return;
    listView_->clear();
    for (long long key = 1; key <= shownCount_; ++key) {
        auto remove = guarded([this, key] { deleteCellButton(key); });
        // The list runs this maker later, when it needs the row, so key and remove are captured by
        // value.
        listView_->addCell([key, remove]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<AwardMailboxCellUi>(key, remove);
        });
    }
}

void AwardMailboxUi::readMainboxReq() {
    // Both tab hiding and leaving the screen lead here, so the badge decides whether a request is
    // worth sending.
    if (!RedPointCenter::instance().get("REDPOINT_REWARD_MAILBOX")) return;
    requests().reqMailboxSelect([](const engine::Reply& reply) { base().checkServerData(reply); });
}

void AwardMailboxUi::deleteCellButton(long long keyId) {
    // The server is given the mail's slot 5, not its position in the list. A position with no such
    // value sends nothing.
    const nlohmann::json& mailId = SystemReward::instance().getMailboxRewardData(keyId, 5);
    if (mailId.is_null()) return;
    requests().reqMailboxDelete(mailId, [](const engine::Reply& reply) { base().checkServerData(reply); });
}
