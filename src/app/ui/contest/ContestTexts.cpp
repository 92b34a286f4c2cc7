#include "app/ui/contest/ContestTexts.h"

#include <cmath>
#include <ctime>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "engine/core/JsonRead.h"

namespace ContestTexts {

namespace {

std::tm localTimeOf(double seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&t, &local);
    return local;
}

}  // namespace

std::string weekdays(const std::vector<double>& starts) {
    std::string days;
    for (double start : starts) {
        if (!days.empty()) days += ",";
        days += getlocal("week" + std::to_string(localTimeOf(start).tm_wday));
    }
    return days;
}

std::string clock(double start) {
    const std::tm local = localTimeOf(start);
    return std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min);
}

std::string lastClock(const std::vector<double>& starts) {
    return starts.empty() ? kNoTime : clock(starts.back());
}

std::string firstClockOutsideMidnight(const std::vector<double>& starts) {
    for (double start : starts)
        if (localTimeOf(start).tm_hour != 0) return clock(start);
    return lastClock(starts);
}

double percentOf(const nlohmann::json& fraction) {
    return std::round(engine::numberOr(fraction, 0) * 100 * 1e6) / 1e6;
}

std::string peakSchedule(const std::vector<double>& starts) {
    return getlocal("openLable_font", {weekdays(starts), lastClock(starts)});
}

std::string peakPrize(const std::string& formatKey, const std::string& nodeName) {
    const RewardList rewards = parseReward(engine::textOr(globalCountryMapActiveCfg::get("specialrewards")));
    if (rewards.empty()) return getlocal(formatKey, {nodeName, "", ""});
    const RewardRecord& first = rewards.front();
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
