#pragma once
// The clock and name questions that the country wars' screens share, asked of the class itself: whether a
// war runs, when the next starts, how long the running one lasts, the countdown before a start, the level
// that places the player in a peak-war bracket and a node's display name. Type 1 (the default) is the camp
// battle (CountryBattle, countryMapActiveCfg), 2 the peak war (ServerBattle, globalCountryMapActiveCfg);
// any other type has no start times and a length of 0. Times are server seconds.
//
// Readers differ on whether the second at a window's end still counts; each passes its own rule to
// `windowHolds`, the one window test of the wars' screens.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class CountryBattleUtil {
  public:
    static constexpr double kWeek = 604800;
    static constexpr double kEntranceLead = 600;

    // Whether the window that opens at `start` and lasts `length` holds `now`: from the start on, up to
    // and with the end when `endIncluded`, else up to the second before it.
    static bool windowHolds(double start, double length, double now, bool endIncluded);

    // The start times of the type, or nothing for a type without a model or a model without a list.
    static std::optional<std::vector<double>> getActiveStart(int countryType = 1);
    static double getActiveLastTime(int countryType = 1);
    // True while a war of the type runs, both ends of the window included.
    static bool checkActiveIsOpen(int countryType = 1);
    // 0 while a war runs (its end excluded), else the next start; after the week's last war the first
    // start one week on. Nothing without a start list, and nothing for a list more than a week old, which
    // would otherwise count as a war running at any time.
    static std::optional<double> getNextActiveOpenTime(int countryType = 1);
    // Seconds left of the running war (0 at its end), else 0; nothing without a start list.
    static std::optional<double> overTime(int countryType = 1);
    // For the last start s with s - 600 <= now <= s + length: s - now (600 at the entrance's opening,
    // negative while the war runs); else 0; nothing without a start list.
    static std::optional<double> showEntranceTime(int countryType = 1);
    // The player's level, or the peak war's `countryinfo.glevel` when that is there and not 0.
    static long long getServerBattlePlayerLevel();
    // The text of "countryMap_<id>" for type 1, "serverMap_<id>" for 2, nothing for any other type or an
    // id that is neither a whole number nor a text.
    static std::optional<std::string> getNodeNameByID(int countryType, const nlohmann::json& nodeId);
};
