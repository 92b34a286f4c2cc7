#pragma once
// When the harbour bar's four timed entries show and what their countdowns read, at a server time: the world
// boss (from `showadvance` before its start to `lastt` after it, counting down to the start), the camp battle
// (during a battle period, or counting down through the 600 s before one), the peak war (the same by its own
// list, from its level) and the next-day gift (while not taken, counting down to its start, then to its end).
// Each reads the server time of `base`.

#include <optional>
#include <string>

struct TimedEntry {
    bool visible = false;
    // The countdown under the title; none hides it and its plate.
    std::optional<std::string> countdown;
};

namespace MainBarEventRules {

TimedEntry worldBoss();
TimedEntry campBattle();
TimedEntry peakWar();
TimedEntry tomorrowGift();

// "%02d:%02d" of minutes and seconds; "%02d:%02d:%02d" with hours that may take more than two digits.
std::string minutesSeconds(long long minutes, long long seconds);
std::string hoursMinutesSeconds(long long seconds);

}  // namespace MainBarEventRules
