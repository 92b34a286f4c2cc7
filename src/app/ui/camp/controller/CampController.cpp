/*
 * Carries the camp's actions on ships and parts: most of them check the models and tables first,
 * show a toast and send nothing when a check fails, then send a request and report its result by
 * toast, sound and callback. Callbacks pass through held(), so a closed dialog is not called.
 * Repeating upgrades keep their state in tankRun_ and partRun_, where stop() cancels the timer and
 * outdates replies on their way; skill retries use skillTimer_ and isAutoUpgrade_. These outlive a
 * dialog, so the caller has to stop them, and reset() ends them all.
 */
#include "app/ui/camp/controller/CampController.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/partUpgradeCfg.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/gameConfig/tankUpgradeCfg.h"
#include "app/config/gameConfig/trainCfg.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/managers/AudioManger.h"
#include "app/models/Formation.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/models/TankPaper.h"
#include "app/models/TankPart.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Director.h"

namespace {

using Callback = CampController::Callback;

void tips(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

// The one toast of a missing item: its name, then "not enough".
void tipsNotEnough(const std::string& nameKey) {
    CommonDialogTool::tips(getlocal(nameKey) + getlocal("not_enough"));
}

void sound(const char* name) {
    AudioManger::instance().playSound(name);
}

// The caller's callback while the caller lives; nothing once it is gone, or when it passed none.
template <class... Args>
std::function<void(Args...)> held(const engine::Lifetime& caller, std::function<void(Args...)> callback) {
    // Gives back something callable even for no callback, because calling an empty std::function
    // throws; the reply handlers can then call it without a test.
    if (!callback) return [](Args...) {};
    return caller.guard(std::move(callback));
}

// The reply's `data` when the reply succeeded (the models hold its state by then), else nothing; the
// failure has been shown.
std::optional<nlohmann::json> succeeded(const engine::Reply& reply) {
    // checkServerData alone decides success. The data is returned as a copy, so references taken
    // into it hold as long as the handler's own `data`.
    auto [ok, envelope] = base().checkServerData(reply);
    if (!ok) return std::nullopt;
    return engine::member(envelope, "data");
}

const nlohmann::json& playerLevelRow() {
    return levelCfg::row(Player::instance().level());
}

// A key the record lacks reads as 0.
long long shipValue(const nlohmann::json& ship, const char* key) {
    return engine::wholeOr(engine::member(ship, key), 0, key);
}

std::string shipType(const nlohmann::json& ship) {
    return engine::valueText(engine::member(ship, "tanktype"));
}

// The ship may rise a level: below the player's ship cap, and the gold for it at hand. The cap is tested
// first; a cost that the table lacks counts as the cap.
bool canUpgradeShip(const nlohmann::json* ship) {
    const auto cap = engine::wholeOf(engine::member(playerLevelRow(), "tankLv"), "tankLv");
    // The null test stands before the level is read. The cap itself is already too high to rise
    // from: with a cap of 40 a ship at 39 passes and one at 40 is refused. A player level without
    // a cap refuses as well.
    if (!ship || !cap || shipValue(*ship, "level") >= *cap) {
        tips("error_already_max_level");
        return false;
    }
    const auto quality = tankCfg::quality(shipType(*ship));
    const auto cost =
        quality ? tankUpgradeCfg::upgradeGold(*quality, shipValue(*ship, "level")) : std::nullopt;
    if (!cost) {
        tips("error_already_max_level");
        return false;
    }
    // Gold equal to the cost is enough.
    if (*cost > static_cast<double>(Player::instance().gold())) {
        tips("error_goldNotEnough");
        return false;
    }
    return true;
}

// The part may rise a level: below the player's part cap, and the gold for it at hand.
bool canUpgradePart(const nlohmann::json& part) {
    const long long level = engine::wholeOr(engine::member(part, "level"), 0, "level");
    const auto cap = engine::wholeOf(engine::member(playerLevelRow(), "partLv"), "partLv");
    // Level equal to the cap refuses, as does a part that is not a record or a player level
    // without a cap.
    if (!part.is_object() || !cap || *cap <= level) {
        tips("camp_lineup_partUpgrade_max_level");
        return false;
    }
    const nlohmann::json& row = partsCfg::get(engine::valueText(engine::member(part, "parttype")));
    const long long quality = engine::wholeOr(engine::member(row, "quality"), 0, "quality");
    const long long slot = engine::wholeOr(engine::member(row, "type"), 0, "type");
    // The price depends on three things: the quality and type from the part's config row, and its
    // present level. No price means there is no further level.
    const auto cost = partUpgradeCfg::upgradeGold(quality, slot, level);
    if (!cost) {
        tips("camp_lineup_partUpgrade_max_level");
        return false;
    }
    if (static_cast<double>(Player::instance().gold()) < *cost) {
        tips("error_goldNotEnough");
        return false;
    }
    return true;
}

// Keeps the order of the reply and leaves out entries that are not whole numbers; anything that is
// not a list gives no gains.
std::vector<long long> levelGains(const nlohmann::json& uplevels) {
    std::vector<long long> gains;
    for (const auto& gain : engine::arrayOr(uplevels))
        if (auto value = engine::wholeOf(gain, "uplevels")) gains.push_back(*value);
    return gains;
}

}  // namespace

CampController& CampController::instance() {
    static CampController controller;
    return controller;
}

// Ends both upgrade runs and the skill retries, so that no timer set in one game session sends a
// request in the next.
void CampController::reset() {
    stop(tankRun_);
    stop(partRun_);
    SetAutoUpgrade(false);
}

void CampController::stop(Run& run) {
    if (run.timer != 0) engine::Director::instance().scheduler().unschedule(run.timer);
    run.timer = 0;
    // Cancelling the timer is not enough, since a request may be on its way with no timer set. Its
    // reply compares the number it started with to this one, finds them different and plans no
    // further step.
    ++run.number;
}

// Holds at most one pending step per run: a new one replaces the old. The timer refers to `run`
// itself, so it must outlive the wait; the runs passed here are members of the single controller.
void CampController::repeatAfter(Run& run, double seconds, std::function<void()> step) {
    auto& scheduler = engine::Director::instance().scheduler();
    if (run.timer != 0) scheduler.unschedule(run.timer);
    run.timer = scheduler.scheduleOnce(
        [&run, step = std::move(step)](double) {
            // Cleared before the step, because the step may end up planning another one, and the
            // id of a fired timer must not be taken for a pending one.
            run.timer = 0;
            step();
        },
        seconds);
}

// A position of 0 asks for the first free place: with 1 and 2 taken and 3 empty, the ship goes to
// 3. If all are taken it returns without a request, a toast or a callback.
void CampController::changeTank(const engine::Lifetime& caller, const std::string& tankId, int positionIndex,
                                Callback successCallback, Callback failCallback) {
    int position = positionIndex;
    if (position == 0) {
        const nlohmann::json& lineup = Formation::instance().getFormationData();
        // Positions count from 1, which leaves 0 free to mean "not found yet" and to end the loop
        // at the first hit.
        for (int i = 1; i <= Formation::positionCount && position == 0; ++i)
            if (engine::valueText(engine::member(listAt(lineup, i), "id")).empty()) position = i;
        if (position == 0) return;
    }
    auto done = held(caller, std::move(successCallback));
    auto failed = held(caller, std::move(failCallback));
    GameRequests::unguarded().lineupSet(tankId, position, [done, failed](const engine::Reply& reply) {
        if (!succeeded(reply)) {
            tips("camp_lineupset_fail");
            // The second toast is held back while getLeadData() is 100.
            if (Misc::instance().getLeadData() != 100) tips("camp_lineupset_data_change_log");
            failed();
            return;
        }
        tips("camp_lineupset_success");
        // The caller is told before the selection dialog, if one is open, is closed.
        done();
        if (auto select = BaseDialog::getDialogForName("CampTankSelectDialog")) select->close();
    });
}

// Nothing is checked here first; the server decides, and the caller hears of a success only.
void CampController::setLeader(const engine::Lifetime& caller, int positionIndex, Callback successCallback) {
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().lineupSetLeader(positionIndex, [done](const engine::Reply& reply) {
        if (!succeeded(reply)) {
            tips("camp_lineup_setLeader_fail");
            return;
        }
        tips("camp_lineup_setLeader_success");
        done();
    });
}

void CampController::addParts(const engine::Lifetime& caller, int positionIndex, const std::string& partsId,
                              Callback successCallback) {
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().lineupAddParts(positionIndex, partsId, [done](const engine::Reply& reply) {
        auto data = succeeded(reply);
        if (!data) {
            tips("camp_lineup_addParts_fail");
            return;
        }
        sound("partsUpgrade");
        tipsChangeAttr(engine::member(*data, "changeattr"));
        done();
        // The tutorial step moves on just when the selection dialog is open, and before it closes.
        if (auto select = BaseDialog::getDialogForName("CampPartSelectDialog")) {
            setNextUserLead();
            select->close();
        }
    });
}

void CampController::autoAddParts(const engine::Lifetime& caller, int positionIndex, Callback callback) {
    auto done = held(caller, std::move(callback));
    GameRequests::unguarded().lineupAuToAddParts(positionIndex, [done](const engine::Reply& reply) {
        auto data = succeeded(reply);
        if (!data) {
            tips("camp_lineupset_fail");
            return;
        }
        // The caller's callback comes first, then the toasts. It runs on any successful reply,
        // even when no part has changed.
        done();
        const nlohmann::json& changes = engine::member(*data, "changeattr");
        double sum = 0;
        for (const auto& change : engine::arrayOr(changes))
            sum += engine::numberOr(change, 0);
        // The sum decides whether there is news: 120, 0, -20, 0 adds up to 100 and shows "+120"
        // and "-20", while a list that adds up to 0 gives the "no change" toast.
        if (changes.is_array() && sum > 0) {
            sound("partsUpgrade");
            tipsChangeAttr(changes);
        } else {
            tips("camp_part_change_none");
        }
    });
}

// The request wants a position and a slot, so the part is first looked up in the line-up. A part
// that no ship carries gets the failure toast and no request.
void CampController::lineupDownParts(const engine::Lifetime& caller, const std::string& partId,
                                     Callback successCallback) {
    const nlohmann::json& lineup = Formation::instance().getFormationData();
    int position = 0, slot = 0;
    for (int i = 1; i <= Formation::positionCount && position == 0; ++i) {
        const nlohmann::json& parts = engine::member(listAt(lineup, i), "parts");
        for (int s = 1; s <= 4 && position == 0; ++s)
            if (!partId.empty() && Formation::partIdOf(listAt(parts, s)) == partId) {
                position = i;
                slot = s;
            }
    }
    if (position == 0) {
        tips("camp_lineupdown_fail");
        return;
    }
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().lineupDownParts(position, slot, [done](const engine::Reply& reply) {
        auto data = succeeded(reply);
        if (!data) {
            tips("camp_lineupdown_fail");
            return;
        }
        tipsChangeAttr(engine::member(*data, "changeattr"));
        done();
    });
}

// isFree is handed on unchanged; the controller neither reads nor checks it.
void CampController::tankRetire(const engine::Lifetime& caller, const std::string& tankId,
                                const nlohmann::json& isFree, Callback successCallback) {
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().tankRetire(tankId, isFree, [done](const engine::Reply& reply) {
        if (!succeeded(reply)) {
            tips("camp_retire_fail");
            return;
        }
        tips("camp_retire_success");
        done();
    });
}

// One level up, and with autoRepeat the start of a run: each success plans the next call after
// kUpgradeRepeatSeconds. The stop callback runs when a check refuses or a request fails, which is
// how a run ends by itself. stopAutoTankUpgrade ends it without that callback.
void CampController::tankUpgrade(const engine::Lifetime& caller, const std::string& tankId, bool autoRepeat,
                                 Callback stopCallback, Callback successCallback) {
    // Takes a copy and does not move, because the plain callback is needed again for the next
    // step.
    auto stopped = held(caller, stopCallback);
    if (!canUpgradeShip(Tank::instance().getTankById(tankId))) {
        stopped();
        return;
    }
    auto done = held(caller, std::move(successCallback));
    // The run's number as the request leaves; the reply uses it to see whether stop() was called
    // meanwhile.
    const unsigned run = tankRun_.number;
    GameRequests::unguarded().tankUpgrade(
        tankId, false,
        [this, caller, tankId, autoRepeat, stopCallback, stopped, done, run](const engine::Reply& reply) {
            if (!succeeded(reply)) {
                tips("camp_lineup_tankUpgrade_fail");
                stopped();
                return;
            }
            tips("camp_lineup_tankUpgrade_success");
            done();
            if (autoRepeat && run == tankRun_.number)
                repeatAfter(tankRun_, kUpgradeRepeatSeconds, [this, caller, tankId, stopCallback] {
                    // The caller may have gone during the wait. Without this test the upgrades
                    // would go on spending gold with nobody watching.
                    if (caller.isOver()) return;
                    tankUpgrade(caller, tankId, true, stopCallback, {});
                });
            sound("tankUpgrade");
        });
}

// A single request in which the server raises several levels; the checks here cover the first of
// them. A refusal shows its toast and does not run the callback.
void CampController::tankUpgradeAuto(const engine::Lifetime& caller, const std::string& tankId,
                                     AddLevelCallback successCallback) {
    if (!canUpgradeShip(Tank::instance().getTankById(tankId))) return;
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().tankUpgrade(tankId, true, [done](const engine::Reply& reply) {
        auto data = succeeded(reply);
        if (!data) {
            tips("camp_lineup_tankUpgrade_fail");
            return;
        }
        tips("camp_lineup_tankUpgrade_success");
        // Passes on how many levels were gained, 0 if the reply does not say.
        done(engine::wholeOr(engine::member(*data, "addlevel"), 0, "addlevel"));
        sound("tankUpgrade");
    });
}

// A request already sent is not taken back: its success is still shown and its callback still
// runs, but no further step follows.
void CampController::stopAutoTankUpgrade() {
    stop(tankRun_);
}

// Checks a refit in the order level, gold, spare ships, and for the step beyond the usual top also
// paper and item. The first check that fails gives its toast and ends the call, so a player sees
// one reason at a time.
void CampController::tankChange(const engine::Lifetime& caller, const std::string& tankId,
                                Callback successCallback) {
    const nlohmann::json* ship = Tank::instance().getTankById(tankId);
    const long long top =
        engine::wholeOr(gameCfg::get("maxTankChangeLevelForCfg"), 0, "maxTankChangeLevelForCfg");
    const std::string type = ship ? shipType(*ship) : std::string();
    // An unknown ship is given a level above the top, so the next test turns it away and the code
    // below it can rely on a real ship.
    const long long change = ship ? shipValue(*ship, "change") : top + 1;
    const long long quality = tankCfg::quality(type).value_or(0);
    const bool evolutionOpen =
        engine::wholeOr(SwitchRecord::instance().get("funRedtank"), 0, "funRedtank") == 1;
    // Below the top anyone may go on. At the top one more step is open to quality 5 and above
    // while the switch is 1. With a top of 10, such a ship at 10 passes and at 11 is refused; a
    // quality 4 ship is refused at 10.
    if (change >= top && (quality < 5 || change >= top + 1 || !evolutionOpen)) {
        tips("camp_change_to_max_level");
        return;
    }
    // Gold is asked for the steps below the top; the step from the top is paid in paper and items
    // further down.
    if (change < top) {
        const auto gold = engine::numberOf(tankCfg::listEntry(type, "changeGold", change + 1));
        if (!gold) {
            tips("camp_change_to_max_level");
            return;
        }
        if (*gold > static_cast<double>(Player::instance().gold())) {
            tips("error_goldNotEnough");
            return;
        }
    }
    // The lists start at 1, so the step away from refit level 0 reads entry 1. No entry means no
    // such step, at the top as well.
    const auto fodderNeeded = engine::wholeOf(tankCfg::listEntry(type, "paperNum", change + 1), "paperNum");
    if (!fodderNeeded) {
        tips("camp_change_to_max_level");
        return;
    }
    // Exactly the needed number of ships is enough.
    if (static_cast<long long>(Tank::instance().getInitialShips(tankId).size()) < *fodderNeeded) {
        tipsNotEnough("tank" + type);
        return;
    }
    // Extra costs of the step from the top: the paper count is tested before the evolution item,
    // and each has its own toast.
    if (change == top) {
        if (tankCfg::number(type, "allPaperNum") >
            TankPaper::instance().getUniversalPaperCountByPaperType(1)) {
            tips("camp_lineup_not_enough_commonPaperOrange");
            return;
        }
        if (tankCfg::number(type, "itemNum") >
            static_cast<double>(Storage::instance().getItemNumById(kEvolutionItem))) {
            tipsNotEnough(std::string("item_") + kEvolutionItem);
            return;
        }
    }
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().tankChange(tankId, [done](const engine::Reply& reply) {
        if (!succeeded(reply)) {
            tips("camp_lineup_tankChange_fail");
            return;
        }
        tips("camp_lineup_tankChange_success");
        done();
    });
}

void CampController::tankTrain(const engine::Lifetime& caller, const std::string& tankId, int trainType,
                               Callback successCallback) {
    train(caller, tankId, trainType, 1, std::move(successCallback));
}

void CampController::tankTenTrain(const engine::Lifetime& caller, const std::string& tankId, int trainType,
                                  Callback successCallback) {
    train(caller, tankId, trainType, 10, std::move(successCallback));
}

// Both kinds of training share these checks; `times` multiplies every price. A mode that asks 2
// items needs 20 for ten trainings, and with 19 the call is refused whole, not cut down to nine.
void CampController::train(const engine::Lifetime& caller, const std::string& tankId, int trainType,
                           int times, Callback successCallback) {
    const nlohmann::json& mode = trainCfg::row(trainType);
    const nlohmann::json* ship = Tank::instance().getTankById(tankId);
    if (!mode.is_object() || !ship) {
        tips("camp_lineup_tankTrain_full");
        return;
    }
    const double gems = engine::numberOr(engine::member(mode, "gem"), 0) * times;
    // Too few gems opens the recharge offer in place of a toast. Gems are tested first, so this
    // comes before any word about gold or items.
    if (static_cast<double>(Player::instance().gem()) < gems) {
        RechargeOffer::show();
        return;
    }
    if (static_cast<double>(Player::instance().gold()) <
        engine::numberOr(engine::member(mode, "gold"), 0) * times) {
        tips("error_goldNotEnough");
        return;
    }
    const std::string item = engine::valueText(engine::member(mode, "item"));
    if (static_cast<double>(Storage::instance().getItemNumById(item)) <
        engine::numberOr(engine::member(mode, "itemnum"), 0) * times) {
        tipsNotEnough("item_" + item);
        return;
    }
    const double level = static_cast<double>(shipValue(*ship, "level"));
    const nlohmann::json& trained = engine::member(*ship, "train");
    // Training is refused only when all four attributes have reached their cap for the ship's
    // level; one of them a single point below is enough to go on. The names stand in the order of
    // the `train` list, which counts from 1.
    bool full = true;
    int place = 1;
    for (const char* attribute : {"hp", "dm", "df1", "df2"})
        if (engine::numberOr(listAt(trained, place++), 0) < gameCfg::trainCap(attribute, level)) full = false;
    if (full) {
        tips("camp_lineup_tankTrain_full");
        return;
    }
    auto done = held(caller, std::move(successCallback));
    // One reply handler for both requests. A success shows no toast, just the sound and the
    // callback.
    auto answered = [done](const engine::Reply& reply) {
        if (!succeeded(reply)) {
            tips("camp_lineup_tankTrain_fail");
            return;
        }
        sound("tankTrain");
        done();
    };
    // Ten trainings are one request of their own and not ten single ones.
    if (times == 1)
        GameRequests::unguarded().tankTrain(tankId, trainType, answered);
    else
        GameRequests::unguarded().tankTenTrain(tankId, trainType, answered);
}

// No check for a pending result is made here; a save that the server refuses gives the failure
// toast.
void CampController::tankSaveTrain(const engine::Lifetime& caller, const std::string& tankId,
                                   Callback successCallback) {
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().tankSaveTrain(tankId, [done](const engine::Reply& reply) {
        if (!succeeded(reply)) {
            tips("camp_lineup_tankTrainSave_fail");
            return;
        }
        tips("camp_lineup_tankTrainSave_success");
        done();
    });
}

// Works like tankUpgrade but on partRun_, so a run for a part and one for a ship can go on side by
// side, and stopping one leaves the other alone.
void CampController::partUpgrade(const engine::Lifetime& caller, const std::string& partId, bool autoRepeat,
                                 Callback stopCallback, Callback successCallback) {
    auto stopped = held(caller, stopCallback);
    if (!canUpgradePart(TankPart::instance().getPartByPartId(partId))) {
        stopped();
        return;
    }
    auto done = held(caller, std::move(successCallback));
    const unsigned run = partRun_.number;
    GameRequests::unguarded().partsUpgrade(
        partId, false,
        [this, caller, partId, autoRepeat, stopCallback, stopped, done, run](const engine::Reply& reply) {
            auto data = succeeded(reply);
            if (!data) {
                tips("camp_lineup_partUpgrade_fail");
                // The tutorial step moves on after a failed reply as well as after a success,
                // though not after a refusal by the checks above.
                setNextUserLead();
                // A failed step ends the run here as it does for ships, so the caller's run does not stay
                // "running" with nothing pending.
                stopped();
                return;
            }
            tipsUpgrade(engine::member(*data, "uplevels"));
            done();
            // Goes on only if nobody has stopped the run since this request left.
            if (autoRepeat && run == partRun_.number)
                repeatAfter(partRun_, kUpgradeRepeatSeconds, [this, caller, partId, stopCallback] {
                    if (caller.isOver()) return;
                    partUpgrade(caller, partId, true, stopCallback, {});
                });
            sound("partsUpgrade");
            setNextUserLead();
        });
}

void CampController::partUpgradeAuto(const engine::Lifetime& caller, const std::string& partId,
                                     UpLevelsCallback successCallback) {
    if (!canUpgradePart(TankPart::instance().getPartByPartId(partId))) return;
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().partsUpgrade(partId, true, [done](const engine::Reply& reply) {
        auto data = succeeded(reply);
        if (!data) {
            tips("camp_lineup_partUpgrade_fail");
            return;
        }
        // Hands the gains to the caller and shows no toast for them, unlike the single upgrade.
        done(levelGains(engine::member(*data, "uplevels")));
        sound("partsUpgrade");
    });
}

void CampController::stopAutoPartUpgrade() {
    stop(partRun_);
}

// A refit is paid in one kind of item, named by the game config, in an amount taken from the
// part's own list.
void CampController::partChange(const engine::Lifetime& caller, const std::string& partId,
                                Callback successCallback) {
    const nlohmann::json& part = TankPart::instance().getPartByPartId(partId);
    const long long change = engine::wholeOr(engine::member(part, "change"), 0, "change");
    const long long top =
        engine::wholeOr(gameCfg::get("maxPartChangeLevelForCfg"), 0, "maxPartChangeLevelForCfg");
    if (!part.is_object() || change >= top) {
        tips("camp_change_to_max_level");
        return;
    }
    const nlohmann::json& row = partsCfg::get(engine::valueText(engine::member(part, "parttype")));
    // The list starts at 1: a part at refit level 0 pays entry 1. A missing entry is treated as
    // the top level.
    const auto cost = engine::numberOf(listAt(engine::member(row, "remouldCost"), change + 1));
    if (!cost) {
        tips("camp_change_to_max_level");
        return;
    }
    const std::string item = engine::valueText(gameCfg::get("partRemouldItem"));
    if (static_cast<double>(Storage::instance().getItemNumById(item)) < *cost) {
        tipsNotEnough("item_" + item);
        return;
    }
    auto done = held(caller, std::move(successCallback));
    GameRequests::unguarded().partsChange(partId, [done](const engine::Reply& reply) {
        if (!succeeded(reply)) {
            tips("camp_lineup_partChange_fail");
            return;
        }
        tips("camp_lineup_partChange_success");
        done();
    });
}

// Tries to raise one skill. A successful reply can still mean that the try itself failed; with
// autoRetry it is then repeated after a wait, as long as SetAutoUpgrade(true) is in force. The
// force stop callback runs when a check refuses or the request fails, and the success callback
// when the skill has risen.
void CampController::TankSkillUpgrade(const engine::Lifetime& caller, const std::string& tankId, int sId,
                                      bool autoRetry, Callback forceStopCallback, Callback successCallback) {
    auto forceStopped = held(caller, forceStopCallback);
    const nlohmann::json* ship = Tank::instance().getTankById(tankId);
    // Static, so that the references taken below still point at something when there is no ship.
    static const nlohmann::json noSkills;
    const nlohmann::json& slot = listAt(ship ? engine::member(*ship, "skill") : noSkills, sId);
    // A skill slot is either a list whose first entry is the skill id or the id itself; both forms
    // are accepted.
    const nlohmann::json& row = skillCfg::get(engine::valueText(slot.is_array() ? listAt(slot, 1) : slot));
    const auto next = engine::wholeOf(engine::member(row, "nextSkill"), "nextSkill");
    // -1 marks a skill that cannot be raised and -2, tested next, one at its highest level; each
    // has its own toast.
    if (!row.is_object() || !next || *next == -1) {
        tips("camp_skill_cant_upgrade");
        forceStopped();
        return;
    }
    if (*next == -2) {
        tips("camp_skill_already_max_level");
        forceStopped();
        return;
    }
    const std::string item = engine::valueText(engine::member(row, "upgradeCostItem"));
    if (static_cast<double>(Storage::instance().getItemNumById(item)) <
        engine::numberOr(engine::member(row, "upgradeCostCount"), 0)) {
        tipsNotEnough("item_" + item);
        forceStopped();
        return;
    }
    // Copied and not moved, because a retry passes the plain callbacks on again.
    auto done = held(caller, successCallback);
    GameRequests::unguarded().TankSkillUpgrade(
        tankId, sId, autoRetry,
        [this, caller, tankId, sId, autoRetry, forceStopCallback, successCallback, forceStopped,
         done](const engine::Reply& reply) {
            auto data = succeeded(reply);
            if (!data) {
                forceStopped();
                return;
            }
            const nlohmann::json& success = engine::member(*data, "success");
            // `success` may come as a boolean or as a number, where anything but 0 counts as true;
            // a missing value is a failed try.
            if (success.is_boolean() ? success.get<bool>() : engine::numberOr(success, 0) != 0) {
                tips("camp_skill_upgrade_success");
                done();
                return;
            }
            CommonDialogTool::tips(getlocal("camp_skill_upgrade_fail", {engine::member(*data, "randprof")}));
            // Both are needed: autoRetry belongs to this call, while isAutoUpgrade_ can be
            // switched off during the request. Ending here calls neither callback.
            if (!autoRetry || !isAutoUpgrade_) return;
            auto& scheduler = engine::Director::instance().scheduler();
            // Keeps a single retry pending, even if two calls overlap.
            if (skillTimer_ != 0) scheduler.unschedule(skillTimer_);
            skillTimer_ = scheduler.scheduleOnce(
                [this, caller, tankId, sId, forceStopCallback, successCallback](double) {
                    skillTimer_ = 0;
                    // Ends the chain once the caller is gone, before another item is spent. Each
                    // retry goes through all the checks again, so it also ends when the items run
                    // out.
                    if (caller.isOver()) return;
                    TankSkillUpgrade(caller, tankId, sId, true, forceStopCallback, successCallback);
                },
                kSkillRetrySeconds);
        });
}

// Switching off also cancels a waiting retry; the flag covers a request still on its way, whose
// reply will then not plan one. Switching on starts nothing by itself.
void CampController::SetAutoUpgrade(bool autoUpgrade) {
    isAutoUpgrade_ = autoUpgrade;
    if (!autoUpgrade && skillTimer_ != 0) {
        engine::Director::instance().scheduler().unschedule(skillTimer_);
        skillTimer_ = 0;
    }
}

// One toast for each attribute that changed, in the fixed order of the keys. The list counts from
// 1 and the array from 0, hence place - 1. A plus is added for gains, while a loss brings its own
// minus.
void CampController::tipsChangeAttr(const nlohmann::json& changeattr) {
    static constexpr const char* keys[] = {"hp", "attack", "tank_add_type_5", "tank_add_type_7"};
    for (int place = 1; place <= 4; ++place) {
        const auto value = engine::numberOf(listAt(changeattr, place));
        if (!value || *value == 0) continue;
        CommonDialogTool::tips(getlocal(keys[place - 1]) + (*value > 0 ? "+" : "") +
                               engine::numberText(*value));
    }
}

// One toast per entry: gains of 1 and 3 show the plain success first, then the text that names the
// 3.
void CampController::tipsUpgrade(const nlohmann::json& uplevels) {
    for (long long gain : levelGains(uplevels)) {
        if (gain == 1)
            tips("upgrade_success");
        else
            CommonDialogTool::tips(getlocal("upgrade_success_bomb", {gain}));
    }
}

namespace {
// Registers at program start, so a reset of the Game layer also ends whatever the controller has
// pending.
const engine::ResetRegistry::Entry kReset{"CampController", engine::ResetRegistry::Layer::Game,
                                          [] { CampController::instance().reset(); }};
}  // namespace
