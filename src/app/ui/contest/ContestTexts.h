#pragma once
// The texts that the hub's panels build alike. The schedule comes from the start times (server seconds)
// in the device's local time zone: the weekdays as the texts of "week" + the weekday digit (0 Sunday to 6
// Saturday) joined by ",", and a start's hour and minute as plain numbers joined by ":" (20:30, and 9:05
// as 9:5).

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace ContestTexts {

// Shown for a time when there are no start times.
inline constexpr const char* kNoTime = "\u2014--";

// The clock of the last start.
std::string lastClock(const std::vector<double>& starts);
// The clock of the first start whose local hour is not 0, else of the last start.
std::string firstClockOutsideMidnight(const std::vector<double>& starts);

// A share of the tables (0.15) as the percentage the texts show (15, not 15.000000000000002); 0 for
// anything but a number.
double percentOf(const nlohmann::json& fraction);
// The peak war's schedule line: "openLable_font" with the weekdays of the starts and the last start's
// clock.
std::string peakSchedule(const std::vector<double>& starts);
// The peak war's prize line: the text of `formatKey` with the node's name, then the count and the title of
// the first reward of `specialrewards`; empty values where the table has none.
std::string peakPrize(const std::string& formatKey, const std::string& nodeName);
// The camps' extra reward line: "serverInfoLableFont" with the shares of the first and second camp.
std::string campRewardLine();

// The camp battle's buff line: "buffInfoLable_font" with "buff1" of the first buff's share.
std::string buffLine();

}  // namespace ContestTexts
