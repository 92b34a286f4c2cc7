#pragma once
// The map table of the cross-server peak war (WarMap), reply key "gcountrybattle". Its update stores the
// first element of `activeReward` as the pending peak-war result (an empty list leaves none), writes the
// week's start times to local storage once per run, and then calls the one update listener.

#include <functional>

#include "app/models/WarMap.h"

class ServerBattle : public WarMap {
  public:
    static ServerBattle& instance();

    void update(const nlohmann::json& part);
    // The camp the peak war assigned to the player: `myinfo.country`.
    const nlohmann::json& getMyCountry() const;
    const nlohmann::json& getlastrank() const;
    const nlohmann::json& getCountryInfo() const;
    // Sets the function that each update calls after its merge; an empty one removes it.
    void setModelUpdateListener(std::function<void()> listener) { listener_ = std::move(listener); }

    void resetForProcess();

  private:
    ServerBattle();

    std::function<void()> listener_;
};
