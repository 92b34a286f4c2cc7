#pragma once
// The map table of one country war as the server last sent it: each map part a reply carries is merged
// in key by key (a key's value replaced whole, keys the part lacks kept). The camp battle of the own
// server (CountryBattle) and the cross-server peak war (ServerBattle) each keep one. No reply part fills
// them yet, so a table stays empty until the war map names its part; the logout empties both.

#include <nlohmann/json.hpp>
#include <vector>

class WarMap {
  public:
    void update(const nlohmann::json& part);
    void clear();

    // The map table itself; fields read: `countrystart` (the time from which the camp battle of this
    // server runs), `activest` (the week's battle start times, in the server's order).
    const nlohmann::json& getMapInfo() const { return mapInfo_; }
    // `activest`, or null before a map part carried it.
    const nlohmann::json& getActiveStart() const;
    // The start times in list order; an entry that is not a number counts as 0 (a window long past).
    std::vector<double> startTimes() const;

  protected:
    WarMap() = default;

  private:
    nlohmann::json mapInfo_ = nlohmann::json::object();
};
