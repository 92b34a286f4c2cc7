#pragma once
// The peak war's countdown panel, which both heads-up bars nest in their `detailsPanel`: the time left of
// the running peak war, its camp line and the tip on the final minutes' doubled output.
//
// What other screens ask of it, on the class: where the server time stands against the peak war's windows
// (the peak-war map's start times in list order, each lasting `activelast` of globalCountryMapActiveCfg;
// both ends of a window count).

#include <string>

#include "app/core/ui/BaseUi.h"

class CountryBattleCountdownUi : public BaseUi {
  public:
    CountryBattleCountdownUi();

    std::string className() const override { return "CountryBattleCountdownUi"; }

    // Running mode (`entrance` false): the seconds left of the first running window, 0 when none runs
    // (its last second included), -1 without start times. Entrance mode: 0 while a window runs, the
    // seconds to a start at most 600 s away, else -1; the first start in list order that matches decides.
    static double checkPeakWarTime(bool entrance = false);

    static constexpr double kLeadSeconds = 600;
};
