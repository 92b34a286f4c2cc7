/*
 * Writes a rank range and its gift into two labels of a list row. Both texts come from static
 * functions that depend only on their arguments and the game's tables, and bindUiNode() puts them
 * in place once, when the row is built. The record is the row's own copy.
 */
#include "app/ui/active/rankings/SecretLabRinkingRewardCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, SecretLabRinkingRewardCellUi, std::string, nlohmann::json);
static const DevOpener devOpener{
    "SecretLabRinkingRewardCellUi",
    {.arguments = {{"key", DevOpener::Kind::Text}, {"record", DevOpener::Kind::Json}},
     .sample = R"(1,{"rankUp":1,"rankDown":1,"gift":"7_10_4|1_2_1009"})"}};

std::string SecretLabRinkingRewardCellUi::filePath() {
    return uiPath("active", "SecretLabRinkingRewardCellUi");
}

std::string SecretLabRinkingRewardCellUi::rankText(const nlohmann::json& record) {
    const nlohmann::json& up = engine::member(record, "rankUp");
    const nlohmann::json& down = engine::member(record, "rankDown");
    // The open end is tested first and must be above 9999, so a range ending at exactly 9999 still
    // shows both numbers. A missing `rankDown` counts as 0 here. Ranks 1 and 1 give the
    // single-rank text, 4 and 10 the text with two numbers.
    if (engine::numberOrTextOf(down).value_or(0) > kOpenEnd) return getlocal("rankEndFont", {LocalValue(up)});
    if (engine::valueText(up) == engine::valueText(down))
        return getlocal("limtankrankingnum", {LocalValue(up)});
    return getlocal("limtankrankingnums", {LocalValue(up), LocalValue(down)});
}

// Cuts the gift at each '|' and takes the title and count of the first record parsed from each
// piece. For "7_10_4|1_2_1009" the pieces start at 0 and 7, and start then becomes 16, past the
// length of 15, which ends the loop. An empty gift passes through once with an empty piece, and a
// piece that yields no record adds nothing.
std::string SecretLabRinkingRewardCellUi::rewardText(const std::string& gift) {
    std::string text;
    std::size_t start = 0;
    while (start <= gift.size()) {
        const std::size_t end = std::min(gift.find('|', start), gift.size());
        const RewardList records = parseReward(std::string_view(gift).substr(start, end - start));
        if (!records.empty()) {
            const RewardRecord& first = records.front();
            text += first.title + " X" + (first.count ? std::to_string(*first.count) : "") + "   ";
        }
        start = end + 1;
    }
    return text;
}

SecretLabRinkingRewardCellUi::SecretLabRinkingRewardCellUi(std::string key, nlohmann::json record)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), record_(std::move(record)) {}

void SecretLabRinkingRewardCellUi::bindUiNode() {
    setStringForLabel("rankLab", rankText(record_));
    setStringForLabel("rewardLab", rewardText(engine::textOr(engine::member(record_, "gift"))));
    // Sets the size in code, replacing whatever the layout gives these two labels.
    for (const char* name : {"rankLab", "rewardLab"})
        if (auto* label = field<engine::Label>(name)) label->setFontSize(kFontSize);
}
