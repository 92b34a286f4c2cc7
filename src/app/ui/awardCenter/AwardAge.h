#pragma once
// How long ago a reward was granted or a mail sent, as the reward centre's rows show it: whole days, else
// whole hours, else "now". The age runs on the server clock, since the stamps are the server's; a stamp
// ahead of it counts as no time passed.

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace awardAge {

struct LeftTime {
    long long day = 0;
    long long hours = 0;
};

// The whole days of `seconds`, and the whole hours of the rest below a day.
LeftTime getLeftTime(long long seconds);
// The age text of a stamp in server seconds: "<days>systemRewardTime_day", "<hours>systemRewardTime_hour"
// or "systemRewardTime_now"; empty for a stamp that is no number.
std::string ageText(const nlohmann::json& stamp);

}  // namespace awardAge
