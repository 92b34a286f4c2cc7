#pragma once
// The contest's bracket of 32 slots and five steps, drawn once from the information reply: each slot's
// alliance (badge, name, server, bet mark, plate by standing), the lit lines of the steps it won, the match
// buttons up to the highest step reached, and the attack panel on the player's current match. Every frame
// it counts down the running phase, follows the bet mark of the model and closes its dialog when the phase
// changes. A match button fetches its match and opens the fight screen on it.
//
// The alliance in slot k plays its step-s match number ceil(k / 2^s); a match is named "s_m".

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class BaseDialog;

class AllianceContestBattleInfoUI : public BaseListViewCellUi {
  public:
    static constexpr double kBadgeScale = 0.62;
    static constexpr double kBadgeX = 10;
    static constexpr double kEmptyNameX = 137;

    AllianceContestBattleInfoUI(nlohmann::json reply, std::weak_ptr<BaseDialog> dialog);

    // The match of slot `slot` in step `step`: ceil(slot / 2^step).
    static int matchOf(int slot, int step);
    static std::string pairingId(int step, int match) {
        return std::to_string(step) + "_" + std::to_string(match);
    }
    // The countdown text and whether it is the short form (below an hour, yellow).
    static std::pair<std::string, bool> countdown(long long seconds);

    int highestStep() const { return highestStep_; }
    int attackStep() const { return attackStep_; }
    int attackMatch() const { return attackMatch_; }

    void fastTick(double dt) override;
    // Fetches the match and opens the fight screen on it: mode 2 (watch and bet) for a player without a slot
    // in the bets, else mode 3.
    void openMatch(const std::string& pairingId);

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void drawSlot(int slot, const nlohmann::json& entry);

    nlohmann::json info_;
    std::weak_ptr<BaseDialog> dialog_;
    int builtPhase_ = 0;
    int highestStep_ = 1;
    int attackStep_ = 0;
    int attackMatch_ = 0;
};
