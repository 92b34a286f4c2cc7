#pragma once
// The one place through which the features start a fight: it sends the fight command, checks the reply,
// records what the battle needs and hands the reply to the battle entry (BattleEntry). One process-wide
// object without state of its own.
//
// For now it starts one kind of fight, the tutorial's first, which also creates the new player's
// character.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

class AttackController {
  public:
    // Ship types from this number on are not recorded for the battle's pictures.
    static constexpr long long kShipTypeBound = 101101;

    static AttackController& instance();

    // Told whether the server accepted the request.
    using Outcome = std::function<void(bool accepted)>;

    // Creates the character: "user.newbieguide" with {step 1, nickname, pic, randFlag}. On a reply that
    // `checkServerData` accepts, in this order: `outcome` hears true; the ship types and skills of the
    // reply's `data.battle` are recorded; the login sprite sheets, the twelve portraits and the login
    // background art are freed; the player is marked away from the main screen; the battle entry gets the
    // reply with {type "challenge", bid "100101", newBie true}, the tutorial's first battle. On a refused
    // reply (after the check's own message) `outcome` hears false and nothing else happens.
    void attackNewbieGuide(const std::string& nickname, int pic, bool randFlag, Outcome outcome = {});

    // Records the ship types of both fleets of a report (the first element of each slot of `definfo`, then
    // of `attinfo`; slots without one, and types from kShipTypeBound on, left out; each type once) and the
    // skills it uses, for the battle to free their pictures when it ends.
    void setTankAndSkillTypes(const nlohmann::json& definfo, const nlohmann::json& attinfo,
                              const nlohmann::json& useskill);

  private:
    AttackController() = default;
};
