#pragma once
// The peak war's countdown panel. What the main screen asks of it, on the class: where the server time
// stands against the peak war's windows (the peak-war map's start times, each lasting `activelast` of
// countryMapActiveCfg; both ends of a window count).

class CountryBattleCountdownUi {
  public:
    // Running mode (`entrance` false): the seconds left of the first running window, 0 when none runs,
    // -1 without start times. Entrance mode: 0 while a window runs, the seconds to a start at most 600 s
    // away, else -1; the first start in list order that matches decides.
    static double checkPeakWarTime(bool entrance = false);

    static constexpr double kLeadSeconds = 600;
};
