#pragma once
// The one way by which the fleet screens change the line-up, the ships, their skills and the parts on the
// game server. Every operation checks the models and tables in a fixed order; a refusal is a toast (and a
// call of the caller's stop callback where it passed one) and sends nothing; otherwise it sends exactly one
// request and, on the reply, shows its toasts, plays its sound and calls the caller back. The models hold
// the reply's state by then, so callers redraw from them.
//
// The ship and part upgrades repeat one step a second while the caller asks for it, the ship-skill upgrade
// retries every half second while its auto flag stays set; each repeat is a one-shot global timer started
// from the reply of the step before, so at most one of each kind is pending. A stop ends the whole run:
// the pending timer goes and a reply still outstanding starts no further step.
//
// Callers pass their lifetime: a reply that comes after the calling screen has gone still shows its
// toasts, but calls none of the screen's callbacks.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Lifetime.h"
#include "engine/core/Scheduler.h"

class CampController {
  public:
    using Callback = std::function<void()>;
    using AddLevelCallback = std::function<void(long long addlevel)>;
    using UpLevelsCallback = std::function<void(const std::vector<long long>& uplevels)>;

    static constexpr double kUpgradeRepeatSeconds = 1;
    static constexpr double kSkillRetrySeconds = 0.5;
    // The item that the evolution of a ship consumes besides blueprints.
    static constexpr const char* kEvolutionItem = "1246";

    static CampController& instance();
    // No repeat pending and the skill flag unset, as at the start of the app.
    void reset();

    // Puts the ship on the position; position 0 is the first one without a ship (nothing happens when
    // every position holds one). A refused reply calls `failCallback`.
    void changeTank(const engine::Lifetime& caller, const std::string& tankId, int positionIndex,
                    Callback successCallback, Callback failCallback = {});
    void setLeader(const engine::Lifetime& caller, int positionIndex, Callback successCallback);
    void addParts(const engine::Lifetime& caller, int positionIndex, const std::string& partsId,
                  Callback successCallback);
    void autoAddParts(const engine::Lifetime& caller, int positionIndex, Callback callback);
    // Takes the part off the line-up ship that wears it.
    void lineupDownParts(const engine::Lifetime& caller, const std::string& partId, Callback successCallback);
    void tankRetire(const engine::Lifetime& caller, const std::string& tankId, const nlohmann::json& isFree,
                    Callback successCallback);

    // One level; with `autoRepeat` the next step follows a second after each successful one, until a
    // refusal, a failure or `stopAutoTankUpgrade`.
    void tankUpgrade(const engine::Lifetime& caller, const std::string& tankId, bool autoRepeat,
                     Callback stopCallback, Callback successCallback);
    // The server's own automatic upgrade, which reports the levels gained.
    void tankUpgradeAuto(const engine::Lifetime& caller, const std::string& tankId,
                         AddLevelCallback successCallback);
    void stopAutoTankUpgrade();
    // A refit level, or at the top refit level of a quality-5 ship while evolution is open, the evolution.
    void tankChange(const engine::Lifetime& caller, const std::string& tankId, Callback successCallback);
    // One (or ten) trainings of mode 1 to 3.
    void tankTrain(const engine::Lifetime& caller, const std::string& tankId, int trainType,
                   Callback successCallback);
    void tankTenTrain(const engine::Lifetime& caller, const std::string& tankId, int trainType,
                      Callback successCallback);
    void tankSaveTrain(const engine::Lifetime& caller, const std::string& tankId, Callback successCallback);

    void partUpgrade(const engine::Lifetime& caller, const std::string& partId, bool autoRepeat,
                     Callback stopCallback, Callback successCallback);
    void partUpgradeAuto(const engine::Lifetime& caller, const std::string& partId,
                         UpLevelsCallback successCallback);
    void stopAutoPartUpgrade();
    void partChange(const engine::Lifetime& caller, const std::string& partId, Callback successCallback);

    // One attempt at the skill of slot 1 to 3; a miss with `autoRetry` and the auto flag set tries again
    // half a second later.
    void TankSkillUpgrade(const engine::Lifetime& caller, const std::string& tankId, int sId, bool autoRetry,
                          Callback forceStopCallback, Callback successCallback);
    // The skill repeat's flag; false also cancels a pending retry, and a reply still outstanding then
    // starts none.
    void SetAutoUpgrade(bool autoUpgrade);

    // A toast per changed attribute (hp, attack, the two defences), in that order, "+" before a gain.
    static void tipsChangeAttr(const nlohmann::json& changeattr);
    // A toast per upgrade step: a plain step, or a critical one with its gain.
    static void tipsUpgrade(const nlohmann::json& uplevels);

    bool isAutoUpgrade() const { return isAutoUpgrade_; }
    bool hasPendingTankRepeat() const { return tankRun_.timer != 0; }
    bool hasPendingPartRepeat() const { return partRun_.timer != 0; }
    bool hasPendingSkillRetry() const { return skillTimer_ != 0; }

  private:
    // A run of repeated steps: the pending timer and the run's number, which a stop moves on so that a
    // reply of the stopped run starts nothing.
    struct Run {
        engine::Scheduler::TimerId timer = 0;
        unsigned number = 0;
    };

    CampController() = default;
    void train(const engine::Lifetime& caller, const std::string& tankId, int trainType, int times,
               Callback successCallback);
    static void stop(Run& run);
    static void repeatAfter(Run& run, double seconds, std::function<void()> step);

    Run tankRun_;
    Run partRun_;
    engine::Scheduler::TimerId skillTimer_ = 0;
    bool isAutoUpgrade_ = false;
};
