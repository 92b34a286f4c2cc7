/*
 * Fills one list panel with rewards in one of three layouts, picked by an index into a fixed
 * table. Construction only stores the index; `bindUiNode` resolves it, creates the list with the
 * cell size that layout needs and hands over to one of the add methods. Those methods read
 * configuration and use `listView_` unchecked, so the list has to exist before they run.
 */
#include "app/ui/active/rankings/LimTankRankingRewardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/activityPrizeLists.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/rankings/LimTankRankingRewardCellUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonMsgLvBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, LimTankRankingRewardUi, std::optional<int>);

static const DevOpener devOpener{"LimTankRankingRewardUi",
                                 {.arguments = {{"index", DevOpener::Kind::Number, true}}}};

namespace {

std::shared_ptr<engine::Node> prizeCell(const std::string& reward) {
    return BaseUi::make<CommonItemCellUi>(reward, true, std::nullopt, true);
}

}  // namespace

const std::vector<LimTankRankingRewardUi::Kind>& LimTankRankingRewardUi::kinds() {
    // The position in this table is the public index, so inserting or reordering entries changes
    // what callers get: 3 is the "luckyturn" `pointsReward` table, 4 is prize set "2" and 5 is
    // prize set "1".
    static const std::vector<Kind> table = {
        {Source::RankRewards, "limtank", "rankRewards"},
        {Source::RankRewards, "secretlab", "rankRewards"},
        {Source::SecretLabPool, "secretlab", ""},
        {Source::RankRewards, "luckyturn", "pointsReward"},
        {Source::LuckyTurnSet, "2", ""},
        {Source::LuckyTurnSet, "1", ""},
        {Source::RankRewards, "paintingslot", "rankRewards"},
        {Source::RankRewards, "limofficer", "rankRewards"},
    };
    return table;
}

const LimTankRankingRewardUi::Kind* LimTankRankingRewardUi::kindOf(int index) {
    // With eight entries 0 to 7 are valid, while -1 and 8 give null. The negative test has to come
    // before the cast below, which would turn -1 into a huge offset.
    if (index < 0 || index >= static_cast<int>(kinds().size())) return nullptr;
    return &kinds()[static_cast<std::size_t>(index)];
}

void LimTankRankingRewardUi::showLimTankRewards() {
    // Made without an index, so the constructor falls back to 0, the "limtank" entry.
    std::shared_ptr<engine::Node> content = BaseUi::make<LimTankRankingRewardUi>();
    BaseUi::make<CommonMsgLvBoxDialog>(getlocal("defenseOilRewardBtn"),
                                       CommonMsgLvBoxDialog::Content{content})
        ->show();
}

LimTankRankingRewardUi::LimTankRankingRewardUi(std::optional<int> index)
    : BaseUi(uiPath("active", "LimTankRankingRewardUi")), index_(index.value_or(0)) {}

void LimTankRankingRewardUi::bindUiNode() {
    const Kind* kind = kindOf(index_);
    auto* panel = field("listviewPanel");
    if (!kind || !panel) return;
    if (kind->source == Source::RankRewards) {
        // The row size comes from the cell's layout because the list is created before any row
        // exists.
        const engine::Size row =
            BaseUi::getStaticSize("LimTankRankingRewardCellUi", LimTankRankingRewardCellUi::filePath());
        listView_ = ListView::create(*panel, row.width, row.height, 1);
        addRanges(*kind);
        return;
    }
    listView_ = ListView::create(*panel, kGridWidth, kGridHeight, 1, kGridColumns);
    if (kind->source == Source::SecretLabPool) {
        addPool();
        return;
    }
    listView_->setQuickRelease(true);
    addPrizeSet(*kind);
}

void LimTankRankingRewardUi::addRanges(const Kind& kind) {
    const nlohmann::json& ranges = engine::member(ActivityCfg::instance().getCfgByKey(kind.key), kind.table);
    const long long count = walkedCount(ranges);
    for (long long i = 1; i <= count; ++i) {
        // Each record is copied into its factory, which can then build the row after this loop has
        // ended.
        nlohmann::json record = engine::member(ranges, std::to_string(i));
        listView_->addCell([record]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<LimTankRankingRewardCellUi>(record);
        });
    }
}

void LimTankRankingRewardUi::addPool() {
    const nlohmann::json& pool = activesecretlabrandcfg::poolFor(Activity::instance().getSecretlab());
    for (const std::string& key : prizeLists::poolOrder(pool)) {
        const nlohmann::json& slot = engine::member(pool, key);
        // Joins the slot into the underscore form of a reward string: type 2, count 10 and item 5
        // become "2_10_5".
        listView_->addCell(prizeCell(engine::valueText(engine::member(slot, "type")) + "_" +
                                     engine::valueText(engine::member(slot, "count")) + "_" +
                                     engine::valueText(engine::member(slot, "item"))));
    }
}

void LimTankRankingRewardUi::addPrizeSet(const Kind& kind) {
    for (const std::string& reward :
         prizeLists::rewards(activeluckyturngiftcfg::get(kind.key), prizeLists::Order::SortedByNumber))
        listView_->addCell([reward]() { return prizeCell(reward); });
}
