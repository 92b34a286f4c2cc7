/*
 * Turns one rank-range record into a row with its rank text, item icons and named reward lines.
 * The record is kept from construction and read once in bindUiNode, which gets the range from
 * rankText and the items from parseReward. One loop serves both icons and lines, with the lines
 * stopping earlier.
 */
#include "app/ui/active/rankings/LimTankRankingRewardCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/storage/StorageBoxTenContentUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LimTankRankingRewardCellUi, nlohmann::json);
static const DevOpener devOpener{"LimTankRankingRewardCellUi",
                                 {.arguments = {{"record", DevOpener::Kind::Json}},
                                  .sample = R"({"rankUp":1,"rankDown":1,"gift":"26_2_13000|1_2_1009"})"}};

std::string LimTankRankingRewardCellUi::filePath() {
    return uiPath("active", "LimTankRankingRewardCellUi");
}

// The ends are compared as text: 1 and 1 give the one-place wording, 4 and 10 the range with both
// numbers.
std::string LimTankRankingRewardCellUi::rankText(const nlohmann::json& record) {
    const nlohmann::json& up = engine::member(record, "rankUp");
    const nlohmann::json& down = engine::member(record, "rankDown");
    if (engine::valueText(up) == engine::valueText(down))
        return getlocal("limtankrankingnum", {LocalValue(up)});
    return getlocal("limtankrankingnums", {LocalValue(up), LocalValue(down)});
}

LimTankRankingRewardCellUi::LimTankRankingRewardCellUi(nlohmann::json record)
    : BaseListViewCellUi(filePath()), record_(std::move(record)) {}

void LimTankRankingRewardCellUi::bindUiNode() {
    const std::string rank = rankText(record_);
    setStringForLabel("rankingReward", rank);
    setStringForLabel("rankingNewReward", rank);
    // Both lines start hidden and are shown again only when filled, so a gift of one item leaves
    // the second line out.
    for (int i = 1; i <= kShownItems; ++i)
        setShown(findField("rankingReward" + std::to_string(i)), false);

    const RewardList records = parseReward(engine::textOr(engine::member(record_, "gift")));
    // The surplus is only logged; the loop's own limit does the cutting.
    if (records.size() > kSlots)
        engine::log("LimTankRankingRewardCellUi: a gift of ", records.size(), " items shows its first ",
                    kSlots);
    // A gift of six items gets icons for items 1 to 4 and named lines for items 1 and 2.
    for (std::size_t i = 0; i < records.size() && i < kSlots; ++i) {
        const RewardRecord& record = records[i];
        const std::string place = std::to_string(i + 1);
        if (i < kShownItems) {
            auto* line = field<engine::Label>("rankingReward" + place);
            if (line) {
                // A record titled "Oil" with count 5 reads "Oilx5"; without a count the text ends
                // at the "x".
                line->setString(record.title + "x" + (record.count ? std::to_string(*record.count) : ""));
                line->setVisible(true);
                // The label keeps its layout colour while the common configuration is not loaded
                // or has no colour for this quality. Quality 3 looks up "colorQuality3".
                if (commonCfg::isLoaded())
                    if (auto rgb =
                            commonCfg::instance().colour("colorQuality" + std::to_string(record.quality)))
                        line->setTextColor({rgb->r, rgb->g, rgb->b, 255});
            }
        }
        auto* slot = findField("rankingRewardPanel" + place);
        // A missing slot skips only its own icon; the text line above is already set and later
        // items go on.
        if (!slot) continue;
        auto icon = BaseUi::make<CommonItemCellIconUi>();
        icon->setFromRewardData(record);
        // The tap handler copies the record, because the parsed list is gone once this method
        // returns.
        icon->setItemClick([record] { StorageBoxTenContentUi::showDetail(record); });
        // Half the slot's width and height puts the icon at its middle: a slot of 80 by 80 gives
        // (40, 40).
        icon->setPosition(slot->contentSize().width / 2, slot->contentSize().height / 2);
        slot->addChild(icon);
    }
}
