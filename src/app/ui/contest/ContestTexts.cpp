/*
 * Composes the contest panels' lines from start times and config tables by filling localized
 * formats. The functions hold no state and return finished text, so a panel can call them again at
 * will and compare the results.
 */
#include "app/ui/contest/ContestTexts.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "engine/core/JsonRead.h"

namespace ContestTexts {

// The empty check has to come first, because back() on an empty vector is undefined.
std::string lastClock(const std::vector<double>& starts) {
    return starts.empty() ? kNoTime : plainClockText(starts.back());
}

// With starts at local hours 0, 12 and 20 this gives the clock of the 12 o'clock one; if all fall
// in hour 0, the last start is used.
std::string firstClockOutsideMidnight(const std::vector<double>& starts) {
    for (double start : starts)
        if (localHour(start) != 0) return plainClockText(start);
    return lastClock(starts);
}

// Rounds to six decimals to drop binary noise: 0.07 * 100 is 7.000000000000001 and comes out as 7.
double percentOf(const nlohmann::json& fraction) {
    return std::round(engine::numberOr(fraction, 0) * 100 * 1e6) / 1e6;
}

std::string peakSchedule(const std::vector<double>& starts) {
    return getlocal("openLable_font", {weekdaysText(starts), lastClock(starts)});
}

std::string peakPrize(const std::string& formatKey, const std::string& nodeName) {
    const RewardList rewards = parseReward(engine::textOr(globalCountryMapActiveCfg::get("specialrewards")));
    if (rewards.empty()) return getlocal(formatKey, {nodeName, "", ""});
    const RewardRecord& first = rewards.front();
    // A reward without a count leaves that value blank but still shows its title.
    return getlocal(
        formatKey,
        {nodeName, first.count ? engine::numberText(static_cast<double>(*first.count)) : "", first.title});
}

std::string campRewardLine() {
    const nlohmann::json& shares = globalCountryMapActiveCfg::get("countryrewards");
    return getlocal("serverInfoLableFont",
                    {percentOf(engine::member(shares, "1")), percentOf(engine::member(shares, "2"))});
}

std::string buffLine() {
    const nlohmann::json& first = listAt(countryMapActiveCfg::get("buff"), 1);
    return getlocal("buffInfoLable_font", {getlocal("buff1", {percentOf(engine::member(first, "v"))})});
}

}  // namespace ContestTexts
