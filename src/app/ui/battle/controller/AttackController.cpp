/*
 * Sends the fight and fight-log requests of the game's modes and turns their replies into battles.
 * Most methods follow one path: send, let `checkServerData` judge the reply, handle a mode's own
 * refusal flag, then hand over to `succeed`. That records ship types, skills and the mode's return
 * mark, runs the mode's extra steps and starts the battle. The guide fight, the world boss and the
 * country battle leave this path and finish by themselves. The only state kept between calls is
 * the last robbing target, which fight again needs.
 */
#include "app/ui/battle/controller/AttackController.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/pirateCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/FeatureGate.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/scenes/BattleEntry.h"
#include "app/scenes/SceneDialogs.h"
#include "app/scenes/battle/BattleScene.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"

namespace {

constexpr const char* kAwayMark = "1-1";
constexpr long long kGoldMineRefused = -110;

// The result refers into the envelope and is good only as long as the envelope lives; code that
// runs later has to copy what it needs.
const nlohmann::json& dataOf(const nlohmann::json& envelope) {
    return engine::member(envelope, "data");
}

const nlohmann::json& battleOf(const nlohmann::json& envelope) {
    return engine::member(dataOf(envelope), "battle");
}

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

void closeIfOpen(const std::string& className) {
    if (auto dialog = BaseDialog::getDialogForName(className)) dialog->close();
}

// Reaches an open dialog through an interface instead of its class. Null means that the dialog is
// not open or does not implement the interface. The pointer owns nothing, so use it at once and do
// not keep it.
template <class Interface>
Interface* openAs(const std::string& className) {
    return dynamic_cast<Interface*>(BaseDialog::getDialogForName(className).get());
}

nlohmann::json param(const std::string& type, const nlohmann::json& bid) {
    return {{"type", type}, {"bid", bid}};
}

// The refused reply's `ret`, or nothing.
std::optional<long long> retOf(const nlohmann::json& envelope) {
    const auto& ret = engine::member(envelope, "ret");
    // A `ret` that is not a number gives nothing, which compares as unequal to every code.
    if (!ret.is_number()) return std::nullopt;
    return engine::wholeOr(ret, 0, "ret");
}

const engine::ResetRegistry::Entry kReset{"AttackController", engine::ResetRegistry::Layer::Game,
                                          [] { AttackController::instance().reset(); }};

}  // namespace

AttackController& AttackController::instance() {
    static AttackController controller;
    return controller;
}

// Forgets the robbing target; until a new one is stored, `attackRobPieceAgain` sends nothing.
void AttackController::reset() {
    robAuid_.reset();
    robType_.reset();
    robPiecesId_.reset();
}

// Tests for presence rather than truth: a missing key, null and false are not set, while any other
// value is, including 0 and an empty text.
bool AttackController::flagSet(const nlohmann::json& data, const char* key) {
    if (!data.is_object()) return false;
    auto it = data.find(key);
    if (it == data.end() || it->is_null()) return false;
    return !(it->is_boolean() && !it->get<bool>());
}

// Collects each ship type of both fleets once, the defender's first, in the order in which they
// are met. The type is the first element of a slot; empty slots and types that cannot be read as a
// number are passed over.
nlohmann::json AttackController::shipTypes(const nlohmann::json& definfo, const nlohmann::json& attinfo,
                                           std::optional<long long> bound) {
    nlohmann::json types = nlohmann::json::array();
    std::vector<std::string> seen;
    for (const nlohmann::json* fleet : {&definfo, &attinfo}) {
        for (const nlohmann::json& slot : engine::arrayOr(*fleet)) {
            if (!slot.is_array() || slot.empty()) continue;
            const nlohmann::json& type = slot[0];
            auto number = engine::numberOrTextOf(type);
            if (!number) continue;
            // The bound itself is excluded: with a bound of 100, type 99 is kept and type 100 is
            // dropped. No bound keeps them all.
            if (bound && *number >= static_cast<double>(*bound)) continue;
            // One id written as a number on one side and as text on the other is still one ship type.
            const std::string key = engine::numberText(*number);
            if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
            seen.push_back(key);
            // The value is stored as it was first met: 10001 in the defender's fleet and "10001"
            // in the attacker's leave just the number.
            types.push_back(type);
        }
    }
    return types;
}

void AttackController::setTankAndSkillTypes(const nlohmann::json& definfo, const nlohmann::json& attinfo,
                                            const nlohmann::json& useskill) {
    auto& misc = Misc::instance();
    misc.setBattleTankTypes(shipTypes(definfo, attinfo, kShipTypeBound));
    misc.setBattleSkillTypes(useskill);
}

bool AttackController::replayInPlace(const std::string& replyText, const nlohmann::json& fightParam) {
    auto battle = std::dynamic_pointer_cast<BattleScene>(engine::Director::instance().runningScene());
    // False tells the caller that nothing was started and that it must enter the battle itself.
    if (!battle) return false;
    battle->clear();
    // The result dialogs are closed by this callback, which the battle scene runs during the
    // replay, and not at once.
    battle->replay(replyText, fightParam, [] {
        closeIfOpen("BattleResultDialog");
        closeIfOpen("BattleChallengeLoseDialog");
    });
    return true;
}

// The shared end of an accepted fight. `mark` is optional, and without it the auto-open state
// stays untouched; `modeSteps` may be empty. `inPlace` only asks for a replay, so a fight still
// starts when no battle scene is running.
void AttackController::succeed(const std::string& replyText, const nlohmann::json& envelope,
                               std::optional<std::pair<int, std::string>> mark,
                               const std::function<void()>& modeSteps, const nlohmann::json& fightParam,
                               bool inPlace) {
    const auto& battle = battleOf(envelope);
    setTankAndSkillTypes(engine::member(battle, "definfo"), engine::member(battle, "attinfo"),
                         engine::member(battle, "useskill"));
    auto& misc = Misc::instance();
    misc.setIsHome(false);
    if (mark) misc.setAutoOpen(mark->first, mark->second);
    // Run before the battle starts, because these steps look up or close dialogs that are open
    // now.
    if (modeSteps) modeSteps();
    if (inPlace && replayInPlace(replyText, fightParam)) return;
    enterBattle(replyText, fightParam);
}

void AttackController::attackDefenseOil(std::function<void()> refused) {
    GameRequests::unguarded().expeditionDefense([refused = std::move(refused)](const engine::Reply& reply) {
        auto& misc = Misc::instance();
        // Read and cleared before the reply is judged, so that a refused fight does not leave the
        // mark to the next one.
        const bool reFight = misc.getIsReFight();
        misc.setIsReFight(false);
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            if (refused) refused();
            return;
        }
        // The re-fight mark decides whether the running battle scene is reused.
        instance().succeed(reply.text, envelope, std::pair{7, std::string(kAwayMark)}, {},
                           param("defenseOil", 0), reFight);
    });
}

// Only stores the target and sends nothing. `attackRobPiece` does not store its own arguments, so
// fight again depends on this call having been made.
void AttackController::setAttackRobPieceData(const nlohmann::json& auid, const nlohmann::json& robtype,
                                             const nlohmann::json& partsPiecesId) {
    robAuid_ = auid;
    robType_ = robtype;
    robPiecesId_ = partsPiecesId;
}

void AttackController::robbingSteps(const nlohmann::json& data) {
    auto& misc = Misc::instance();
    // A mark that is already there is kept. Otherwise the tab selected in the open robbing dialog
    // is taken, or 1 when that dialog is not open.
    if (misc.getAutoOpen(6).is_null()) {
        const auto* robbing = openAs<RobbingTabSource>("RaidersOfArkDialog");
        misc.setAutoOpen(6, robbing ? robbing->selectedType() : 1);
    }
    const auto& robbed = engine::member(data, "isrobreward");
    // Both tests want a real boolean: a reply without `isrobreward` does not count as false, and
    // one without `robsuccess` does not count as true.
    if (robbed.is_boolean() && !robbed.get<bool>()) misc.setIsPieceRobed(true);
    const auto& success = engine::member(data, "robsuccess");
    if (success.is_boolean() && success.get<bool>()) misc.setIsNeedCloseRobRival(true);
}

void AttackController::attackRobPiece(const nlohmann::json& auid, const nlohmann::json& robtype,
                                      const nlohmann::json& partsPiecesId) {
    // The kind of robbery becomes part of the type: a `robtype` of 2 gives "robPiece2".
    const nlohmann::json fightParam = param("robPiece" + engine::valueText(robtype), partsPiecesId);
    GameRequests::unguarded().robPieces(
        auid, robtype, partsPiecesId, [fightParam](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (!ok) return;
            const nlohmann::json data = dataOf(envelope);
            instance().succeed(
                reply.text, envelope, std::nullopt, [data] { robbingSteps(data); }, fightParam);
        });
}

void AttackController::attackRobPieceAgain() {
    // Tested before the stored target, so a player with no attempts left gets the item dialog in
    // either case.
    if (Player::instance().getRobCount() <= 0) {
        SceneDialogs::open("RobPieceUseItemDialog", nlohmann::json::array({2}));
        return;
    }
    // All three parts are needed; they are unset until `setAttackRobPieceData` is called and again
    // after `reset`.
    if (!robAuid_ || !robType_ || !robPiecesId_) {
        engine::log(
            "AttackController: fight again of a robbing fight with no target stored; nothing is sent");
        return;
    }
    const nlohmann::json fightParam = param("robPiece" + engine::valueText(*robType_), *robPiecesId_);
    GameRequests::unguarded().robPieces(
        *robAuid_, *robType_, *robPiecesId_, [fightParam](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (!ok) return;
            const nlohmann::json data = dataOf(envelope);
            // Unlike the first robbing fight, this one asks for a replay in the running battle
            // scene.
            instance().succeed(
                reply.text, envelope, std::nullopt, [data] { robbingSteps(data); }, fightParam, true);
        });
}

void AttackController::attackPirate(const nlohmann::json& tier) {
    const auto number = engine::numberOrTextOf(tier);
    // A tier that is not a whole number from 1 to `kPirateTiers` is dropped without a toast: 0 and
    // 2.5 both end here. A number written as text is accepted.
    if (!number || *number != std::floor(*number) || *number < 1 || *number > kPirateTiers) return;
    const int row = static_cast<int>(engine::wholeNumber(*number).value_or(0));
    // A tier without a configured level counts as level 0, and one without an oil cost, below, as
    // free.
    if (!FeatureGate::enter(
            {.level = pirateCfg::level(row).value_or(0), .levelRefusal = "error_player_level_notEnough"}))
        return;
    if (Player::instance().getOil() < pirateCfg::costOil(row).value_or(0)) {
        toast("error_oilNotEnough");
        SceneDialogs::open("BuyOilDialog");
        return;
    }
    GameRequests::unguarded().attackPirate(row, [row](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        // The mark depends on the tier: up to 3 it is "1-1", from 4 on it is "1-2".
        instance().succeed(reply.text, envelope, std::pair{5, std::string(row <= 3 ? "1-1" : "1-2")}, {},
                           param("pirate", row));
    });
}

// The rank goes to the server only, and the kind of rival goes only into the fight parameter, as
// its `bid`.
void AttackController::attackArenaRank(const nlohmann::json& rank, const nlohmann::json& rivalKind) {
    GameRequests::unguarded().arenaChallenge(rank, [rivalKind](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, {},
                           param("arena", rivalKind));
    });
}

void AttackController::attackNewbieGuide(const std::string& nickname, int pic, bool randFlag,
                                         Outcome outcome) {
    GameRequests::unguarded().newbieGuide(
        nlohmann::json::array({1, nickname, pic, randFlag}), [outcome](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            // The caller hears of success and of refusal alike, and before the battle is entered.
            if (outcome) outcome(ok);
            if (!ok) return;
            const auto& battle = battleOf(envelope);
            instance().setTankAndSkillTypes(engine::member(battle, "definfo"),
                                            engine::member(battle, "attinfo"),
                                            engine::member(battle, "useskill"));
            // The login pictures are released only when the resource table has been loaded; the
            // fight goes on either way.
            if (resCfg::isLoaded()) {
                auto& res = resCfg::instance();
                res.cleanLoginAsset();
                res.cleanLoginHead();
                res.cleanLoginBigShipAsset();
            }
            Misc::instance().setIsHome(false);
            nlohmann::json fightParam = param("challenge", "100101");
            // This entry sets the guide fight apart from a plain campaign fight, which has the
            // same type.
            fightParam["newBie"] = true;
            enterBattle(reply.text, fightParam);
        });
}

// The callback has two uses: it gets the server's `worldflag` when there is no fight, or 0 just
// before the battle is entered. A refused reply, or a scene left during the delay, does not call
// it.
void AttackController::attackworldnpc(std::function<void(const nlohmann::json&)> callback, double delay) {
    GameRequests::unguarded().attackworldnpc([callback, delay](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        const auto& data = dataOf(envelope);
        if (flagSet(data, "worldflag")) {
            if (callback) callback(data.at("worldflag"));
            return;
        }
        const auto& battle = battleOf(envelope);
        instance().setTankAndSkillTypes(engine::member(battle, "definfo"), engine::member(battle, "attinfo"),
                                        engine::member(battle, "useskill"));
        // Taken as a plain bool because the envelope is gone by the time the delayed step runs;
        // the reply text is copied for the same reason.
        const bool killed = flagSet(data, "killFlag");
        auto& director = engine::Director::instance();
        // The entry waits for the boss screen's own animation; a player who has left that scene by then
        // is not taken into the fight.
        std::weak_ptr<engine::Scene> scene = director.runningScene();
        // A negative delay is raised to 0. The weak pointer does not keep the old scene alive, and
        // once that scene is destroyed it locks to null, which never equals a running scene.
        director.scheduler().scheduleOnce(
            [scene, killed, callback, text = reply.text](double) {
                auto running = engine::Director::instance().runningScene();
                if (!running || running != scene.lock()) {
                    engine::log("AttackController: the world boss's scene has left; its fight is not shown");
                    return;
                }
                if (killed) closeIfOpen("WorldNpcWaitDialog");
                Misc::instance().setIsHome(false);
                if (callback) callback(0);
                enterBattle(text, param("worldnpc", "100101"));
            },
            std::max(0.0, delay));
    });
}

void AttackController::attackboss(const nlohmann::json& bossKey) {
    GameRequests::unguarded().attackboss(bossKey, [](const engine::Reply& reply) {
        // Looks at the raw reply ahead of `checkServerData`, so a changed alliance is answered
        // with its own toast and a closed dialog, and the usual check is skipped.
        if (engine::numberOr(engine::member(engine::member(reply.value, "data"), "alliance_update"), 0) ==
            1) {
            toast("alliance_data_changed");
            closeIfOpen("AllianceMyAllianceDialog");
            return;
        }
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        // The reply was accepted but holds no fight to show, so only the toast follows.
        if (flagSet(dataOf(envelope), "allianceFlag")) {
            toast("alliance_BossAttackTip2");
            return;
        }
        instance().succeed(reply.text, envelope, std::nullopt, {}, param("allianceBoss", "100101"));
    });
}

void AttackController::attackArenaLog(const nlohmann::json& fightKey) {
    GameRequests::unguarded().arenafightlog(fightKey, [](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        // Every refusal adds this toast, whatever its code; the other log replays leave refusals
        // to `checkServerData`.
        if (!ok) {
            toast("awardCenter_Battlefield_no");
            return;
        }
        instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, {},
                           param("arenaReplace", 1));
    });
}

// Opens a dialog with the whole envelope instead of entering a battle. `failure` stands for an
// accepted reply with `mapflag` set, not for a refused one.
void AttackController::attackCountryBattle(const nlohmann::json& type, const nlohmann::json& lead,
                                           const nlohmann::json& pos, const nlohmann::json& key,
                                           const nlohmann::json& id, std::function<void()> success,
                                           std::function<void()> failure, std::function<void()> handled) {
    GameRequests::unguarded().countryBattleAttackNode(
        type, lead, pos, key, id, [success, failure, handled](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (ok && flagSet(dataOf(envelope), "mapflag")) {
                toast("attackTipsfont");
                if (failure) failure();
            } else if (ok) {
                Misc::instance().setIsHome(false);
                SceneDialogs::open("CountryBattleBattleShowDialog", nlohmann::json::array({envelope}));
                if (success) success();
            }
            // Runs last after all three outcomes; for a refused reply it is the only callback that
            // runs.
            if (handled) handled();
        });
}

void AttackController::attackGoldMine(const nlohmann::json& defenseUserId,
                                      const nlohmann::json& defenseServerId,
                                      const std::optional<nlohmann::json>& revengeKey) {
    nlohmann::json attackData = {{"defenseUserId", defenseUserId}, {"defenseServerId", defenseServerId}};
    if (revengeKey) attackData["revengeKey"] = *revengeKey;
    // Reduced to a bool for the reply, which arrives after the caller's key may be gone. A key
    // makes the fight a revenge: it gets `bid` 2 instead of 1 and starts no new search.
    const bool revenge = revengeKey.has_value();
    GameRequests::unguarded().GlodMineplundergold(attackData, [revenge](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            // Any other code, or none, ends here without a further toast.
            if (retOf(envelope) != kGoldMineRefused) return;
            toast("goldNoAttack");
            if (revenge) return;
            // A refused plunder closes the attack dialog and searches for another player. If that
            // dialog is no longer open, no search is started.
            if (auto attack = BaseDialog::getDialogForName("GoldMineAttackDialog")) {
                attack->close();
                if (auto* main = openAs<GoldUserSearch>("GoldMineMainDialog"))
                    main->searchGoldUser(std::nullopt);
            }
            return;
        }
        // Runs inside `succeed`, before the battle starts. A plunder also has the main dialog
        // search again, this time with true instead of no value.
        auto steps = [revenge] {
            closeIfOpen("GoldMineAttackDialog");
            closeIfOpen("GoldMineLogDialog");
            if (!revenge)
                if (auto* main = openAs<GoldUserSearch>("GoldMineMainDialog")) main->searchGoldUser(true);
        };
        instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, steps,
                           param("goldmine", revenge ? 2 : 1));
    });
}

void AttackController::attackGoldMineLog(const nlohmann::json& fightKey) {
    GameRequests::unguarded().getminegoldvideo(fightKey, [](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        // `bid` 3 tells a replayed log from a plunder (1) and a revenge (2).
        instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, {},
                           param("goldmine", 3));
    });
}

void AttackController::abattleattack(const nlohmann::json& memberId, const nlohmann::json& serverId,
                                     const nlohmann::json& allianceId) {
    GameRequests::unguarded().abattleattack(memberId, serverId, allianceId, [](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        // The server took the request but reports that the alliance data is out of date. No fight
        // starts; the battle information is fetched again, and its reply only has to pass through
        // `checkServerData`.
        if (flagSet(dataOf(envelope), "abattleflag")) {
            toast("alliance_data_changed");
            GameRequests::unguarded().reqAllianceBattleAbattleinfo(
                [](const engine::Reply& refresh) { base().checkServerData(refresh); });
            return;
        }
        instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, {},
                           param("allianceBattle", 1));
    });
}

void AttackController::abattleattackLog(const nlohmann::json& fightKey) {
    GameRequests::unguarded().getmyabattlevideo(fightKey, [](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        // Shares its type with the attack and differs by `bid` 2, which marks a replay.
        instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, {},
                           param("allianceBattle", 2));
    });
}

// `lookId` is not part of the attack; it is kept for the refresh that follows when `abattleflag`
// is set.
void AttackController::topabattleattack(const nlohmann::json& memberId, const nlohmann::json& serverId,
                                        const nlohmann::json& allianceId, const nlohmann::json& lookId) {
    GameRequests::unguarded().topabattleattack(
        memberId, serverId, allianceId, [lookId](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (!ok) return;
            if (flagSet(dataOf(envelope), "abattleflag")) {
                toast("alliance_data_changed");
                GameRequests::unguarded().getbattleinfo(
                    lookId, [](const engine::Reply& refresh) { base().checkServerData(refresh); });
                return;
            }
            // From here on it runs like the alliance battle's attack, under a type of its own.
            instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, {},
                               param("allianceContest", 1));
        });
}

void AttackController::TopAbattleattackLog(const nlohmann::json& fightKey) {
    GameRequests::unguarded().getTopAbattlevideo(fightKey, [](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, {},
                           param("allianceContest", 2));
    });
}

void AttackController::gethaixuanfightlog(const nlohmann::json& fightKey) {
    GameRequests::unguarded().gethaixuanfightlog(fightKey, [](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) return;
        // The battle is built from the log's reply just as from a fresh fight, so the ship types
        // and skills are recorded here too.
        instance().succeed(reply.text, envelope, std::pair{8, std::string(kAwayMark)}, {}, param("craft", 2));
    });
}

// Sends nothing and does not judge the reply: the caller passes an envelope that it has already
// decoded and accepted, together with the text it came from, which the battle is built from.
void AttackController::attackServerArenaRank(const nlohmann::json& decoded, const std::string& replyText) {
    succeed(replyText, decoded, std::pair{8, std::string(kAwayMark)}, {}, param("serverArena", 1));
}
