#pragma once
// The camp battle's activity panel. What the main screen asks of it, on the class: the countdowns of the
// camp battle's windows, from the first three start times of the camp-battle map (a missing one counts
// as 0) and `activelast` of countryMapActiveCfg. Nothing stands for the panel's 0: no countdown.

#include <optional>
#include <string>

class CountryBattleActiveUi {
  public:
    // The time left of the running window (the first with s <= now <= s + activelast), as formatSecond.
    static std::optional<std::string> overTime();
    // The time to the next start while it is at most 600 s away (s - 600 <= now <= s), as formatSecond.
    static std::optional<std::string> ShowTime();

    static constexpr double kLeadSeconds = 600;
};
