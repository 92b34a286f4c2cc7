/*
 * Keeps a list of reward rows in step with the SystemReward model. init makes the empty list, and
 * the first fastTick fills it through updateShowView. A row's button leads to seeRewardButtonClick
 * with its key, the button below to rewardAllButtonClick, and both end in collect. No row is
 * removed there; the list changes once the model's count does.
 */
#include "app/ui/awardCenter/AwardCenterUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/models/SystemReward.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/awardCenter/AwardCenterCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, AwardCenterUi, std::optional<double>);

static const DevOpener devOpener{"AwardCenterUi",
                                 {.arguments = {{"percent", DevOpener::Kind::Number, true}}}};

AwardCenterUi::AwardCenterUi(std::optional<double> percent)
    : AwardCenterTabView(uiPath("awardCenter", "AwardCenterUi")), percent_(percent.value_or(0)) {
    FLEET_HANDLERS(AwardCenterUi, rewardAllButtonClick);
    setDelayEnabled(true);
}

void AwardCenterUi::init() {
    AwardCenterTabView::init();
    setUpFrame("awardCenter_TabTitle1");
    if (auto* panel = field("rewardListPanel")) {
        const engine::Size row =
            BaseUi::getStaticSize("AwardCenterCellUi", uiPath("awardCenter", "AwardCenterCellUi"));
        listView_ = ListView::create(*panel, row.width, row.height, 1);
        listView_->setQuickRelease(true);
        listView_->setEmptyMessage(std::string());
    }
}

void AwardCenterUi::bindLocalString() {
    setLocalStringForLabel("rewardInfoLabel", "awardCenter_ReceiveTip");
    setLocalStringForButton("rewardAllButton", "awardCenter_RwardReceive");
    setLocalStringForLabel("labelNoInfo", "awardCenter_noReward");
    // Hidden until the first updateShowView knows whether there are records.
    setShown(findField("labelNoInfo"), false);
}

void AwardCenterUi::fastTick(double) {
    // shownCount_ starts at -1, which no amount equals, so the first frame lists even when there
    // are no records.
    if (static_cast<long long>(SystemReward::instance().getAmount()) != shownCount_) updateShowView();
}

void AwardCenterUi::updateShowView() {
    // The count is stored before the list is checked, so a layout without the panel does not
    // repeat this work every frame.
    shownCount_ = static_cast<long long>(SystemReward::instance().getAmount());
    if (!listView_) return;
    listView_->clear();
    const bool any = shownCount_ > 0;
    setShown(findField("labelNoInfo"), !any);
    if (auto* all = field<engine::Button>("rewardAllButton")) {
        all->setEnabled(any);
        all->setBright(any);
    }
    if (!any) return;
    // Keys are positions in the model's list, counted from 1, so the rows are cleared and made
    // anew instead of being removed singly.
    for (long long key = 1; key <= shownCount_; ++key) {
        auto see = guarded([this, key] { seeRewardButtonClick(key); });
        // The maker runs later, when its row scrolls into view, so it holds copies of the key and
        // the handler.
        listView_->addCell([key, see]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<AwardCenterCellUi>(key, see);
        });
    }
    if (percent_ > 0) {
        // The layout is done first because the jump needs the height of the content. Setting
        // percent_ to 0 keeps later rebuilds from jumping; an empty list returns above and so
        // saves the jump for the first one with records.
        listView_->doLayout();
        listView_->jumpToPercentVertical(percent_);
        percent_ = 0;
    }
}

void AwardCenterUi::seeRewardButtonClick(long long keyId) {
    // The id is looked up by position at the moment of the press; if the record or its id is gone,
    // nothing is sent.
    const nlohmann::json& sysId = SystemReward::instance().getRewardData(keyId, 7);
    if (sysId.is_null()) return;
    collect(sysId);
}

void AwardCenterUi::rewardAllButtonClick() {
    if (shownCount_ <= 0) return;
    collect("all");
}

void AwardCenterUi::collect(const nlohmann::json& sysId) {
    // The handler captures nothing of the view, so the reply can arrive after it has closed.
    requests().getSystemReward(sysId, onSuccess([](const nlohmann::json&) {
                                   CommonDialogTool::tips(getlocal("GetSuccess"));
                                   AudioManger::instance().playSound("getreward");
                               }));
}
