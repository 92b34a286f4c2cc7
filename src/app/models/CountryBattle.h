#pragma once
// The map table of the camp battle of the player's own server (WarMap), reply key "countrybattle". Its
// update also lights the fight-log and event red points against the signs kept in Misc, and writes the
// week's start times to local storage once per run of the app.

#include "app/models/WarMap.h"

class CountryBattle : public WarMap {
  public:
    static CountryBattle& instance();

    static constexpr const char* kBattleLogRedPoint = "REDPOINT_COUNTRYBATTLE_BATTLELOG";
    static constexpr const char* kEventRedPoint = "REDPOINT_COUNTRYBATTLE_EVENT";

    void update(const nlohmann::json& part);
    // The player's camp: `country` of the player's own record.
    long long getMyCountry() const;
    // The start time of the latest camp battle that has already ended (the week's third start minus a
    // week before the first one ends); nothing without start times.
    std::optional<double> getLastActiveStartTime() const;

    using WarMap::resetForProcess;

  private:
    CountryBattle();
};
