#pragma once
// One sailing task as the screens show it: the record that `OfflineTask` holds under a task id, joined with
// its definition in `offlinerewardbasecfg`, and what follows from them at a server time. A record is
// {`qid`: the quest id, `ships`: the ship instance ids on the voyage (empty while offered and once
// claimed), `st`: the voyage's start (0 while offered), `claimed`: 1 once the rewards were collected}; the
// voyage ends at `st` + `time_need`.
//
// A record without `ships`, or whose quest has no definition, is unusable: the screens show it as not
// open, and it is logged once a process.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "app/config/gameConfig/offlinerewardCfg.h"

class BaseUi;

class SailingTask {
  public:
    enum class State { Unusable, Offered, UnderWay, Finished, Claimed };
    // One requirement: an attribute type and the value it asks for.
    using Requirement = offlinerewardbasecfg::Requirement;

    // The task `id` of the model now; unusable when the model has no such record.
    static SailingTask of(const std::string& id);
    SailingTask(std::string id, const nlohmann::json& record);

    const std::string& id() const { return id_; }
    bool usable() const { return usable_; }
    State state(long long now) const;
    const std::vector<std::string>& ships() const { return ships_; }
    const nlohmann::json& definition() const { return definition_; }

    std::string name() const;
    std::string description() const;
    int quality() const;
    long long duration() const { return duration_; }
    // The voyage's end; 0 while offered.
    long long end() const;
    // Seconds until the end, never below 0.
    long long secondsLeft(long long now) const;
    // The share of the voyage passed, 0 to 100: a start in the future counts nothing passed, a voyage of
    // no length is full.
    double percentPassed(long long now) const;
    // The gems that end the voyage at once: the hours left times `quickbackcostmodulus`, rounded up.
    long long completeCost(long long now) const;
    // The fleet places: one per requirement group that asks for anything, group order, each its pairs.
    std::vector<std::vector<Requirement>> places() const;

  private:
    std::string id_;
    std::string questId_;
    nlohmann::json definition_;
    std::vector<std::string> ships_;
    long long start_ = 0;
    long long duration_ = 0;
    bool claimed_ = false;
    bool usable_ = false;
};

namespace sailing {

// The task ids of the model in task-id order (by number where both read as one).
std::vector<std::string> taskIds();
// Seconds from `now` to the next renewal of the offered tasks: the first of the day's start plus each
// `autorefreshtime` moment, or the next day's start, that lies after `now`.
long long secondsToRenewal(long long now);
// While a free refresh is left; otherwise a refresh costs `refreshcost` gems.
bool refreshIsFree();
long long refreshCost();
// `maxcompletetimes` less the model's `tasknum`, never below 0.
long long dispatchesLeft();
// Sets a label's text only when it differs, so that the per-second pass redraws nothing that stayed.
void showText(BaseUi& screen, const char* label, const std::string& text);
// Asks whether to pay `gems` (the question of `questionKey`, filled with the price) and runs `pay` on yes;
// with fewer gems the recharge screen opens instead and nothing is paid. `pay` runs only while `owner`
// lives.
void confirmGems(BaseUi& owner, long long gems, const std::string& questionKey, std::function<void()> pay);
// Shows the rewards of a claim reply's `reward` text, when it holds any.
void showClaimedRewards(const nlohmann::json& data);

}  // namespace sailing
