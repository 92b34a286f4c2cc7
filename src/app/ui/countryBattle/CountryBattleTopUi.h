#pragma once
// The country-war top bar. What the main screen asks of it, on the class: whether a battle window of a
// war runs now.

class CountryBattleTopUi {
  public:
    // True while the server time lies inside a window of the war (1 the camp battle, 2 the peak war):
    // s <= now <= s + `activelast` of countryMapActiveCfg for a start time s of the war's map; false
    // without start times.
    static bool checkActiveIsOpen(int countryType = 1);
};
