/*
 * Shows the first-recharge rewards and lets the player claim them once the server's record allows
 * it. bindUiNode builds the icons into cells_ and leaves the claim button disabled; fastTick then
 * watches the record, enables the button and writes the gem amount onto the second icon. That
 * amount is kept in gem_, which the claim later puts into the reward text. The captions are
 * rich-text lines laid over emptied labels of the layout.
 */
#include "app/ui/active/recharge/TwFirstRechargeUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/lead/LeadMarks.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RichText.h"

REGISTER_CLASS(BaseUi, TwFirstRechargeUi);

namespace {

constexpr int kShowType = 1;

// The type is checked before the comparison, so a missing record, a missing field or a text "1"
// all count as not claimable.
bool claimable(const nlohmann::json& record) {
    const nlohmann::json& f = engine::member(record, "f");
    return f.is_number() && f == 1;
}

}  // namespace

// With gems at 50, a record of type 3, count 2 and id 7 followed by the type-99 record gives
// "3_2_7|4_50". The placeholder's own count and id are dropped, and a record without a count is
// written with 0.
std::string TwFirstRechargeUi::claimText(const std::string& rewards, long long gems) {
    std::string text;
    for (const RewardRecord& record : parseReward(rewards)) {
        if (!text.empty()) text += "|";
        if (record.rewardType == kFirstRechargeGems) {
            text += std::to_string(RewardType::Gems) + "_" + std::to_string(gems);
            continue;
        }
        text += std::to_string(record.rewardType) + "_" + std::to_string(record.count.value_or(0));
        if (record.rewardId) text += "_" + *record.rewardId;
    }
    return text;
}

TwFirstRechargeUi::TwFirstRechargeUi() : BaseUi(uiPath("active", "TwFirstRechargeUi")) {
    FLEET_HANDLERS(TwFirstRechargeUi, GoToChargeButtonClick, GetButtonClick);
}

void TwFirstRechargeUi::bindUiNode() {
    if (auto* panel = field("rewardPanel")) {
        // This sprite is never added to the page: it is made only to measure the frame, whose size
        // becomes the list's slot size.
        auto frame = engine::Sprite::create(kCellFrame);
        const engine::Size cell = frame->contentSize();
        list_ = ListView::create(*panel, cell.width, cell.height, 2);
        for (const std::string& item : Split(engine::textOr(gameCfg::get("firstcharge"), ""), "|")) {
            // Empty parts and items that yield no icon are left out, so positions in cells_ count
            // the icons really made, not the configured entries.
            if (item.empty()) continue;
            auto icon = CommonItemCell::create(kShowType, item, {}, true);
            if (!icon) continue;
            list_->addCell(icon);
            cells_.push_back(icon);
        }
        // The second limit keeps this within cells_ when fewer than two icons were made.
        for (std::size_t i = 0; i < cells_.size() && i < 2; ++i)
            addLights(*cells_[i]);
    }
    // fastTick is what enables the button, on the first frame the record is claimable.
    setButtonDisable(field<engine::Button>("GetButton"), true);
}

// The steps are relative and add up to zero, so each light ends where it began. In a cell of 100
// by 80 the first goes from (0,0) by (100,0), (100,80) and (0,80) back to (0,0), while the second
// starts at (100,80) and runs the same way round. With equal speeds they stay at opposite points
// of the frame.
void TwFirstRechargeUi::addLights(engine::Node& cell) {
    const engine::Size size = cell.contentSize();
    const double w = size.width, h = size.height;
    auto first = engine::ParticleSystem::create(LeadMarks::kSparks);
    first->setName("neonLights1");
    cell.addChild(first);
    LeadMarks::runRound(*first, {0, 0}, {{w, 0}, {0, h}, {-w, 0}, {0, -h}}, kLightSpeed);
    auto second = engine::ParticleSystem::create(LeadMarks::kSparks);
    second->setName("neonLights2");
    cell.addChild(second);
    LeadMarks::runRound(*second, {w, h}, {{-w, 0}, {0, -h}, {w, 0}, {0, h}}, kLightSpeed);
}

void TwFirstRechargeUi::bindLocalString() {
    for (const char* name : {"desc1Label", "desc2Label", "desc3Label"})
        setStringForLabel(name, "");
    setLocalStringForButton("GoToChargeButton", "GrowthPlanGoToChage");
    setLocalStringForButton("GetButton", "GrowthPlanCellGet");
    setLocalStringForLabel("leftTimeTitleLabel", "limtankalltime");
    setLocalStringForLabel("leftTimeLabel", "lastforver");
    activityPage::placeEndlessTimeLine(*this);
    placeDescriptions();
}

// The layout's labels serve only as place marks: each line takes over its label's anchor, position
// and parent. A label that is missing or has no parent is passed over. Every call adds new lines,
// so this should run once a page.
void TwFirstRechargeUi::placeDescriptions() {
    const char* labels[] = {"desc1Label", "desc2Label", "desc3Label"};
    const char* texts[] = {"firstRechargestr1", "firstRechargestr2", "firstRechargestr3"};
    for (int i = 0; i < 3; ++i) {
        auto* place = field(labels[i]);
        if (!place || !place->parent()) continue;
        auto line = engine::RichText::create();
        line->setName(std::string(labels[i]) + "Rich");
        RichTextNode::addRichTextAllString(*line, getlocal(texts[i]));
        line->formatText();
        line->setAnchorPoint(place->anchorPoint());
        line->setPosition(place->position());
        place->parent()->addChild(line);
    }
}

void TwFirstRechargeUi::fastTick(double) {
    const nlohmann::json& record = Activity::instance().getActivityDataByKey(kKey);
    if (!claimable(record)) return;
    // The flag limits the enabling to one call, on the first claimable frame.
    if (!enabled_) {
        enabled_ = true;
        setButtonDisable(field<engine::Button>("GetButton"), false);
    }
    // The gem icon is picked by position, as the second one made, whereas claimText finds the gems
    // by type. The configured order has to keep the two in step.
    if (cells_.size() < 2) return;
    gem_ = engine::wholeOr(engine::member(record, "gem"), 0, "gem");
    CommonItemCell& second = *cells_[1];
    if (auto* name = second.nameLabel()) name->setString(getlocal("gem"));
    if (auto* count = second.numLabel()) {
        count->setString(std::to_string(gem_));
        count->setVisible(true);
    }
}

void TwFirstRechargeUi::GoToChargeButtonClick() {
    activityPage::openRecharge();
}

void TwFirstRechargeUi::GetButtonClick() {
    if (!claimable(Activity::instance().getActivityDataByKey(kKey))) return;
    // The text is built before sending and captured by value, so the reply needs nothing from the
    // page. A reply that fails the server check shows a toast and no rewards.
    const std::string rewards = claimText(engine::textOr(gameCfg::get("firstcharge"), ""), gem_);
    GameRequests::unguarded().activeTWFirstCharge([rewards](const engine::Reply& reply) {
        if (!base().checkServerData(reply).first) {
            CommonDialogTool::tips(getlocal("shop_buyFail"));
            return;
        }
        BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), rewards, 1)->show();
    });
}
