#pragma once
// The one place through which the features start every fight but a campaign stage: one operation per kind
// of fight. An operation makes the few checks that belong to the fight itself, sends the mode's fight
// command, checks the reply and, on success, in this order: records the ship types and skills of the
// report, marks the player away from the main screen, writes the mode's auto-open mark (the screen the
// main scene reopens), does the mode's own steps and hands the reply text, exactly as it arrived, to the
// battle entry with the battle parameters {type, bid}. A refused reply ends with the reply check's own
// message, except where an operation says otherwise.
//
// A reply flag (`worldflag`, `allianceFlag`, `mapflag`, `abattleflag`, `killFlag`) counts as set when
// `data` carries it with any value but false or null; 0 and "" count as set.
//
// Replays in place: a fight asked for again from a result dialog (the re-fight mark of Misc set) is
// replayed in the running battle scene, whose door closes over the old fight and then closes the result
// dialogs. The mark is cleared by every oil-defence reply, so a failed re-fight never swallows the next
// fight; a marked reply that finds no battle scene running (the player has left it) enters afresh, since
// the server has fought it.
//
// The screens whose state a fight reads or changes (the robbing screen, the gold mine's screens, the
// world boss's waiting dialog, the alliance screen, the campaign's gate dialogs) are found by class name
// when open and skipped when not.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

// What the controller reads of the robbing screen ("RaidersOfArkDialog") when it is open.
class RobbingTabSource {
  public:
    virtual ~RobbingTabSource() = default;
    // The part-type tab selected, 1 to 5.
    virtual int selectedType() const = 0;
};

// What the controller asks of the gold mine's main screen ("GoldMineMainDialog") when it is open.
class GoldUserSearch {
  public:
    virtual ~GoldUserSearch() = default;
    // A fresh opponent search; `refresh` as the screen's own search passes it.
    virtual void searchGoldUser(std::optional<bool> refresh) = 0;
};

class AttackController {
  public:
    // Ship types from this number on are not recorded for the battle's pictures.
    static constexpr long long kShipTypeBound = 101101;
    static constexpr int kPirateTiers = 6;

    static AttackController& instance();
    // Forgets the robbing target: a fresh process.
    void reset();

    // Told whether the server accepted the request.
    using Outcome = std::function<void(bool accepted)>;

    // --- Operations
    // "expedition.defenseoil"; mark 7 "1-1"; "defenseOil", 0, in place when the re-fight mark is set.
    // `refused` runs when the server refuses the fight, so that the screen that froze for it comes back.
    void attackDefenseOil(std::function<void()> refused = {});
    // Stores the robbing target that fight again repeats.
    void setAttackRobPieceData(const nlohmann::json& auid, const nlohmann::json& robtype,
                               const nlohmann::json& partsPiecesId);
    // "expedition.robpieces"; mark 6 the robbing screen's tab (once); "robPiece" + kind, the piece id.
    void attackRobPiece(const nlohmann::json& auid, const nlohmann::json& robtype,
                        const nlohmann::json& partsPiecesId);
    // The stored target again, replayed in place; with no plunder attempt left the robbing-item dialog
    // opens instead, and with no stored target nothing is sent.
    void attackRobPieceAgain();
    // "expedition.pirate" for tiers 1 to 6 (a number or its text); others are ignored. Refused with a toast
    // below the tier's level, and with a toast and the oil dialog below its oil.
    void attackPirate(const nlohmann::json& tier);
    // "arena.arenachallenge"; `rivalKind` (2 a computer rival) becomes the bid.
    void attackArenaRank(const nlohmann::json& rank, const nlohmann::json& rivalKind);
    // Creates the character: "user.newbieguide" with {step 1, nickname, pic, randFlag}. On success `outcome`
    // hears true first, then the login art is freed before the away mark and the tutorial's first battle
    // ("challenge", "100101", newBie true) is entered; on a refusal `outcome` hears false.
    void attackNewbieGuide(const std::string& nickname, int pic, bool randFlag, Outcome outcome = {});
    // "expedition.attackworldnpc". A set `worldflag` goes to `callback` and no battle follows; otherwise,
    // `delay` seconds later and only while the same scene still runs, the waiting dialog closes when the boss
    // was killed, `callback` hears 0 and "worldnpc" is entered.
    void attackworldnpc(std::function<void(const nlohmann::json&)> callback, double delay);
    // "alliance.attackboss". `alliance_update` 1 (also on a refused reply) toasts, closes the alliance
    // screen and stops; a set `allianceFlag` toasts; else "allianceBoss" is entered.
    void attackboss(const nlohmann::json& bossKey);
    // "arena.getarenafightlog"; mark 8; "arenaReplace", 1. A refusal adds its own toast.
    void attackArenaLog(const nlohmann::json& fightKey);
    // Records the ship types of both fleets of a report (the first element of each slot of `definfo`, then
    // of `attinfo`; slots without one, and types from kShipTypeBound on, left out; each type once) and the
    // skills it uses, for the battle to free their pictures when it ends.
    void setTankAndSkillTypes(const nlohmann::json& definfo, const nlohmann::json& attinfo,
                              const nlohmann::json& useskill);
    // "countrybattle.attacknode" ("g" in front for type 2). No battle: a set `mapflag` toasts and calls
    // `failure`; else the report dialog opens and `success` is called. A refusal calls neither. `handled`,
    // when given, is called last on every reply, whatever it said.
    void attackCountryBattle(const nlohmann::json& type, const nlohmann::json& lead,
                             const nlohmann::json& pos, const nlohmann::json& key, const nlohmann::json& id,
                             std::function<void()> success, std::function<void()> failure,
                             std::function<void()> handled = {});
    // "minegold.plundergold"; mark 8; closes the attack and log dialogs; "goldmine", 2 with a revenge key,
    // else a fresh search of the open main screen and "goldmine", 1. A refusal with -110 toasts and, for
    // a plunder from the attack dialog, closes it and searches afresh.
    void attackGoldMine(const nlohmann::json& defenseUserId, const nlohmann::json& defenseServerId,
                        const std::optional<nlohmann::json>& revengeKey = std::nullopt);
    // "minegold.getminegoldvideo"; mark 8; "goldmine", 3.
    void attackGoldMineLog(const nlohmann::json& fightKey);
    // "alliancebattle.abattleattack"; a set `abattleflag` toasts and refreshes the battle's state; else
    // mark 8, "allianceBattle", 1.
    void abattleattack(const nlohmann::json& memberId, const nlohmann::json& serverId,
                       const nlohmann::json& allianceId);
    // "alliancebattle.getmyabattlevideo"; mark 8; "allianceBattle", 2.
    void abattleattackLog(const nlohmann::json& fightKey);
    // "topalliancebattle.abattleattack"; as abattleattack, its refresh that of the pairing `lookId`;
    // "allianceContest", 1.
    void topabattleattack(const nlohmann::json& memberId, const nlohmann::json& serverId,
                          const nlohmann::json& allianceId, const nlohmann::json& lookId);
    // "topalliancebattle.getmyabattlevideo"; mark 8; "allianceContest", 2.
    void TopAbattleattackLog(const nlohmann::json& fightKey);
    // "craft.gethaixuanfightlog"; mark 8; "craft", 2.
    void gethaixuanfightlog(const nlohmann::json& fightKey);
    // The success steps at once on a reply the caller fetched; mark 8; "serverArena", 1.
    void attackServerArenaRank(const nlohmann::json& decoded, const std::string& replyText);

    // The distinct ship types of both fleets' slots, `definfo` first, those from `bound` on left out.
    static nlohmann::json shipTypes(const nlohmann::json& definfo, const nlohmann::json& attinfo,
                                    std::optional<long long> bound);
    // A flag of a reply's `data` as the fight starters read it.
    static bool flagSet(const nlohmann::json& data, const char* key);
    // Hands a fight reply to the running battle scene (`clear`, then `replay`), whose door-closed callback
    // closes the result dialogs; false, with nothing done, when no battle scene runs.
    static bool replayInPlace(const std::string& replyText, const nlohmann::json& param);

  private:
    AttackController() = default;

    // The shared success steps from the ship types on; `mark` {type, value} when the mode writes one.
    void succeed(const std::string& replyText, const nlohmann::json& envelope,
                 std::optional<std::pair<int, std::string>> mark, const std::function<void()>& modeSteps,
                 const nlohmann::json& param, bool inPlace = false);
    // The robbing fight's own steps after the away mark.
    static void robbingSteps(const nlohmann::json& data);

    std::optional<nlohmann::json> robAuid_;
    std::optional<nlohmann::json> robType_;
    std::optional<nlohmann::json> robPiecesId_;
};
