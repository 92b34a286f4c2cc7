#pragma once
// The starter of campaign fights (`attackChallengeController`): a normal or elite stage, fight again, the
// next stage and the sweep of a three-star stage (settled by the server without a battle). It checks the
// stage's requirement, the oil, the attacks left today and, for a sweep, the sweeps left and the stars;
// each refusal is a toast (the oil dialog first where oil is short) and sends nothing. It records the
// campaign's progress marks in Misc and enters the battle, or replays it in place.
//
// Fight again and next stage from a result dialog come with the re-fight mark of Misc set: the reply is
// replayed in the running battle scene, whose door closes over the old fight and then closes the result
// dialogs. Every stage reply clears the mark, so a failed re-fight never swallows the next fight, and a
// marked reply that finds no battle scene running enters afresh, since the server has fought it.
//
// `challengeId` and `isElite` hold the stage last attacked past its requirement checks, also when its oil
// or attacks left refused it, until `dispose` (the result dialogs' close, a boss fight's end).

#include <nlohmann/json_fwd.hpp>
#include <string>

class AttackChallengeController {
  public:
    static AttackChallengeController& instance();

    // "challenge.attacksnpc" (elite) or "challenge.attacknpc" {cid}, after the checks in order.
    void attack(const std::string& stageId, bool isElite);
    // The stage after the one last attacked (itself after the campaign's last stage), after the same
    // checks, each refusal clearing the re-fight mark; after an elite stage the next elite stage, recorded
    // as the last elite stage attacked.
    void attackNext();
    // The stage last attacked, again.
    void attackAgain(const nlohmann::json& param);
    // "challenge.mopupsnpc" / "challenge.mopupnpc" {cid, num}; the sweep's rewards dialog on success.
    void sweepChallenge(const std::string& stageId, long long count, bool isElite);
    // Records every ship type of both fleets (no bound) and the skills used.
    void setTankAndSkillTypes(const nlohmann::json& definfo, const nlohmann::json& attinfo,
                              const nlohmann::json& useskill);
    void dispose();
    bool getIsElite() const { return isElite_; }
    const std::string& getChallengeId() const { return challengeId_; }

  private:
    AttackChallengeController() = default;
    void attackNextElite();

    std::string challengeId_;
    bool isElite_ = false;
};

inline AttackChallengeController& attackChallengeController() {
    return AttackChallengeController::instance();
}
