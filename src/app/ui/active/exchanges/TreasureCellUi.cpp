/*
 * Runs one exchange from its needed items to the granted reward. Needs, reward and limit come from
 * the configuration row under key_, the number already taken from the activity state's `hadget`,
 * and the items held from Storage. Binding draws the slots and the rewards; fastTick then works
 * out holdsNeeds and the remaining count afresh, without tracking changes. A press repeats both
 * checks itself instead of relying on the last frame, and only then sends the request.
 */
#include "app/ui/active/exchanges/TreasureCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Storage.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/active/exchanges/TreasureUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, TreasureCellUi, std::string);
static const DevOpener devOpener{"TreasureCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

// The value of `num` that marks a row without a limit; remaining() turns it into an empty
// optional, so −1 does not reach the label as a count.
constexpr double kNoLimit = -1;

}  // namespace

std::string TreasureCellUi::filePath() {
    return uiPath("active", "TreasureCellUi");
}

TreasureCellUi::TreasureCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {
    FLEET_HANDLERS(TreasureCellUi, getButtonClick);
    setName("row " + key_);
}

const nlohmann::json& TreasureCellUi::row() const {
    return engine::member(engine::member(ActivityCfg::instance().getCfgByKey(TreasureUi::kKey), "rewards"),
                          key_);
}

// A limit of 10 with 3 under this key in `hadget` leaves 7, and no entry there leaves the full 10.
// A missing `num` reads as 0, which is a limit of none and not the lack of a limit.
std::optional<double> TreasureCellUi::remaining() const {
    const double num = engine::numberOrTextOf(engine::member(row(), "num")).value_or(0);
    if (num == kNoLimit) return std::nullopt;
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(TreasureUi::kKey);
    return num - engine::numberOrTextOf(engine::member(engine::member(state, "hadget"), key_)).value_or(0);
}

// One failed need is enough to refuse: 5 asked with 4 held gives false, 5 with 5 passes. A need
// without an item id fails the row, a missing count asks for 0, and an empty list of needs passes.
bool TreasureCellUi::holdsNeeds() const {
    for (const RewardRecord& need : parseReward(engine::textOr(engine::member(row(), "need"), "")))
        if (!need.rewardId || need.count.value_or(0) > Storage::instance().getItemNumById(*need.rewardId))
            return false;
    return true;
}

void TreasureCellUi::bindLocalString() {
    setLocalStringForButton("getButton", "paper_exchange_tab");
}

void TreasureCellUi::bindUiNode() {
    // All slots start hidden because a row can have fewer needs than slots. The signs stand
    // between slots, so there is one fewer of them and the last slot has none.
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string place = std::to_string(slot);
        setShown(field("spriteIcon" + place), false);
        setShown(field("spritequality" + place), false);
        setShown(field("itemNum" + place), false);
        if (slot < kSlots) setShown(field("plus" + place), false);
    }
    const RewardList needs = parseReward(engine::textOr(engine::member(row(), "need"), ""));
    // Needs count from 0 but field names from 1, and the sign before need j is "plus" j. Two needs
    // therefore show slots 1 and 2 with plus1 between them. Needs beyond the fifth have no slot to
    // be drawn in.
    for (std::size_t j = 0; j < needs.size() && j < static_cast<std::size_t>(kSlots); ++j) {
        const std::string place = std::to_string(j + 1);
        auto* icon = field<engine::Sprite>("spriteIcon" + place);
        auto* frame = field<engine::Sprite>("spritequality" + place);
        loadTextureForSprite(icon, needs[j].icon);
        loadTextureForSprite(frame, getQualityBg(TreasureUi::kFrameStyle, needs[j].quality));
        setShown(icon, true);
        setShown(frame, true);
        setStringForLabel("itemNum" + place, "X" + std::to_string(needs[j].count.value_or(0)));
        setShown(field("itemNum" + place), true);
        if (j > 0) setShown(field("plus" + std::to_string(j)), true);
    }
    if (auto* panel = field("rewardListView"))
        for (const std::string& item : Split(engine::textOr(engine::member(row(), "r"), ""), "|"))
            if (!item.empty())
                panel->addChild(BaseUi::make<CommonItemCellUi>(item, std::nullopt, std::nullopt, true));
    isCanGet_ = holdsNeeds();
    if (isCanGet_) setButtonDisable(field<engine::Button>("getButton"), false);
}

void TreasureCellUi::fastTick(double) {
    // The same result feeds the public isCanGet() and the button, so the two agree after each
    // frame.
    isCanGet_ = holdsNeeds();
    setButtonDisable(field<engine::Button>("getButton"), !isCanGet_);
    const auto left = remaining();
    // An empty optional picks the text without a number; 0 left is still a limit and is shown as a
    // number.
    setStringForLabel("acctitle1", left ? getlocal("treasureCell_need2", {engine::numberText(*left)})
                                        : getlocal("treasureCell_need1"));
}

void TreasureCellUi::getButtonClick() {
    // Only a row with a limit can run out, so an empty optional skips this refusal and goes on to
    // the item check.
    if (const auto left = remaining(); left && *left == 0) {
        CommonDialogTool::tips(getlocal("error_arena_buyTime_notEnough"));
        return;
    }
    if (!holdsNeeds()) {
        CommonDialogTool::tips(getlocal("treasure_erro"));
        return;
    }
    // The reward text is read before sending and copied into the handler, which uses nothing of
    // the row when the reply comes.
    GameRequests::unguarded().activeTreasure(
        key_, [granted = engine::textOr(engine::member(row(), "r"), "")](const engine::Reply& reply) {
            if (!base().checkServerData(reply).first) {
                CommonDialogTool::tips(getlocal("paper_exchange_fail"));
                return;
            }
            BaseUi::make<CommonRewardNewUi>(granted)->show();
            CommonDialogTool::tips(getlocal("paper_exchange_success"));
        });
}
