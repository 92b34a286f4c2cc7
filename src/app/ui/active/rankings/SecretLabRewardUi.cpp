/*
 * Fills one scrolling list from the source that an index selects in a fixed table. bindUiNode()
 * looks up the entry, creates the ListView with a cell size that suits the source, then calls one
 * of three fillers, for prizes, rank ranges or bonus rows. The fillers use listView_ without a
 * check, so it must be created first. They add factories rather than finished cells, and each
 * factory owns a copy of its data because it can run after the filler has returned. An unknown
 * index or a layout without the panel leaves listView_ null.
 */
#include "app/ui/active/rankings/SecretLabRewardUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/activityPrizeLists.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/LucktoturnRewardCellUi.h"
#include "app/ui/active/rankings/SecretLabRinkingRewardCellUi.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, SecretLabRewardUi, int);

static const DevOpener devOpener{"SecretLabRewardUi",
                                 {.arguments = {{"index", DevOpener::Kind::Number}}, .sample = "0"}};

namespace {

const nlohmann::json& secretLab() {
    return ActivityCfg::instance().getCfgByKey("secretlab");
}

std::vector<std::string> setRewards(const nlohmann::json& set) {
    return prizeLists::rewards(set, prizeLists::Order::SortedByNumber);
}

}  // namespace

// The position in this table is the index that SecretLabInfoDialog's tabs pass, so moving an entry
// changes what a tab shows: index 5, for example, is set "4" of the gunner game. The set is a key
// into the gift configuration and stays empty for the two sources that read none.
const std::vector<SecretLabRewardUi::Kind>& SecretLabRewardUi::kinds() {
    static const std::vector<Kind> table = {
        {Source::SecretLabPrizes, "1", false}, {Source::SecretLabRanks, "", false},
        {Source::GunnerSet, "1", true},        {Source::GunnerSet, "2", true},
        {Source::GunnerSet, "3", true},        {Source::GunnerSet, "4", true},
        {Source::LuckyTurnBonus, "", false},   {Source::LuckyTurnSet, "1", true},
        {Source::LuckyTurnSet, "2", true},
    };
    return table;
}

// Accepts 0 to 8; the sign is tested before the cast to an unsigned index, and everything else
// gives null.
const SecretLabRewardUi::Kind* SecretLabRewardUi::kindOf(int index) {
    if (index < 0 || index >= static_cast<int>(kinds().size())) return nullptr;
    return &kinds()[static_cast<std::size_t>(index)];
}

SecretLabRewardUi::SecretLabRewardUi(int index)
    : BaseUi(uiPath("active", "SecretLabRewardUi")), index_(index) {}

void SecretLabRewardUi::bindUiNode() {
    const Kind* kind = kindOf(index_);
    auto* panel = field("infoPanel");
    if (!kind || !panel) return;
    // The two sources with full-width rows build their list and return inside the switch; the
    // others go on to the shared grid code below.
    switch (kind->source) {
        case Source::SecretLabRanks: {
            const engine::Size row = BaseUi::getStaticSize("SecretLabRinkingRewardCellUi",
                                                           SecretLabRinkingRewardCellUi::filePath());
            listView_ = ListView::create(*panel, row.width, row.height, 1);
            addRanks();
            return;
        }
        case Source::LuckyTurnBonus: {
            const engine::Size row =
                BaseUi::getStaticSize("LucktoturnRewardCellUi", LucktoturnRewardCellUi::filePath());
            // Each row gets 1.3 times its layout height, so a layout 100 high takes up 130 in the
            // list.
            listView_ = ListView::create(*panel, row.width, row.height * kBonusRowFactor, 1);
            addBonusRows();
            return;
        }
        default:
            break;
    }
    // Six columns of 125 make a grid 750 wide.
    listView_ = ListView::create(*panel, kGridWidth, kGridHeight, 1, kGridColumns);
    listView_->setQuickRelease(kind->quickRelease);
    if (kind->source == Source::SecretLabPrizes) {
        // The blueprint's piece is written in the same reward notation as the others: a `paperId`
        // of 12 gives "7_1_12". It is put in before the sorted set is appended, so sorting cannot
        // move it from the first place.
        std::vector<std::string> rewards{"7_1_" + engine::valueText(engine::member(secretLab(), "paperId"))};
        for (std::string& reward : setRewards(activesecretlabgiftcfg::get(kind->set)))
            rewards.push_back(std::move(reward));
        addPrizes(rewards);
    } else if (kind->source == Source::GunnerSet) {
        addPrizes(setRewards(activegunnergiftcfg::get(kind->set)));
    } else {
        // Only LuckyTurnSet can arrive here, since the ranks and the bonus table have returned
        // above.
        addPrizes(setRewards(activeluckyturngiftcfg::get(kind->set)));
    }
}

void SecretLabRewardUi::addPrizes(const std::vector<std::string>& rewards) {
    // The reward is captured by value because the vector belongs to bindUiNode() and is gone by
    // the time a later cell is built.
    for (const std::string& reward : rewards)
        listView_->addCell([reward]() -> std::shared_ptr<engine::Node> {
            return CommonItemCell::create(kCellType, reward, {}, true);
        });
}

void SecretLabRewardUi::addRanks() {
    const nlohmann::json& ranges = engine::member(secretLab(), "rankRewards");
    // Rows follow the order that sortedMarks() gives the keys, not the order in the configuration.
    // Each record copies just the three fields that the row reads, so a cell built later does not
    // depend on the configuration object.
    for (const std::string& key : activityPage::sortedMarks(ranges)) {
        nlohmann::json record = {{"rankUp", engine::member(engine::member(ranges, key), "rankUp")},
                                 {"rankDown", engine::member(engine::member(ranges, key), "rankDown")},
                                 {"gift", engine::member(engine::member(ranges, key), "gift")}};
        listView_->addCell([key, record]() -> std::shared_ptr<engine::Node> {
            return BaseUi::make<SecretLabRinkingRewardCellUi>(key, record);
        });
    }
}

void SecretLabRewardUi::addBonusRows() {
    // Rows count from 1, as LucktoturnRewardCellUi expects; the capture by value gives each
    // factory its own number while the loop variable moves on.
    for (int row = 1; row <= LucktoturnRewardCellUi::kRows; ++row)
        listView_->addCell(
            [row]() -> std::shared_ptr<engine::Node> { return BaseUi::make<LucktoturnRewardCellUi>(row); });
}
