/*
 * Turns a stamp into a short age text by splitting the elapsed seconds and naming the largest
 * whole unit that is not zero.
 */
#include "app/ui/awardCenter/AwardAge.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"

namespace awardAge {

LeftTime getLeftTime(long long seconds) {
    // 100000 seconds give 1 day, and the remaining 13600 give 3 hours.
    return {seconds / 86400, seconds % 86400 / 3600};
}

std::string ageText(const nlohmann::json& stamp) {
    const auto sent = engine::wholeOf(stamp, "stamp");
    if (!sent) return "";
    const LeftTime left = getLeftTime(std::max(0LL, static_cast<long long>(base().serverTime) - *sent));
    if (left.day > 0) return std::to_string(left.day) + getlocal("systemRewardTime_day");
    if (left.hours > 0) return std::to_string(left.hours) + getlocal("systemRewardTime_hour");
    return getlocal("systemRewardTime_now");
}

}  // namespace awardAge
