/*
 * Sends the country wars' requests and acts on the server's replies and pushes. A reply can carry
 * `mapflag`, on which the walk and the event reward fetch the map again; the walk then tries once
 * more. Pushes reach the controller through the handlers that installChatHook sets, so that call
 * has to come first. A node change goes to the map view, together with the step that updates the
 * model, and then to the node dialog if it is open on that node. Dialogs are looked up by name
 * when needed, not held.
 */
#include "app/ui/countryBattle/controller/CountryBattleController.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapBaseCfg.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/CountryBattle.h"
#include "app/models/ServerBattle.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

constexpr const char* kMapDialog = "CountryBattleDialog";
constexpr const char* kNodeDialog = "CountryBattleBattleInfoDialog";
constexpr const char* kPushCommand = "countrybattle.push";
// A start time plus a week is the same battle one week on.
constexpr double kWeek = 604800;

void tips(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

// Reads a reply field as a flag whatever its type: false, 0, an empty text and null mean unset,
// while a list or an object is set even when empty.
bool isSet(const nlohmann::json& data, const char* key) {
    const nlohmann::json& value = engine::member(data, key);
    if (value.is_boolean()) return value.get<bool>();
    if (auto number = engine::numberOf(value)) return *number != 0;
    if (value.is_string()) return !value.get<std::string>().empty();
    return !value.is_null();
}

bool isOne(const nlohmann::json& data, const char* key) {
    return engine::numberOr(engine::member(data, key), 0) == 1;
}

// The caller's holder keeps the dialog alive while the raw pointer is in use, so it must outlive
// that pointer. The result is null when no such dialog is open or it is of another class.
CountryBattleNodeDialog* openNodeDialog(std::shared_ptr<BaseDialog>& holder) {
    holder = BaseDialog::getDialogForName(kNodeDialog);
    return dynamic_cast<CountryBattleNodeDialog*>(holder.get());
}

// A node id as the map's text key: a text as it stands, a whole number in decimal.
std::optional<std::string> nodeKey(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (auto whole = engine::wholeOf(value, "node id")) return std::to_string(*whole);
    return std::nullopt;
}

}  // namespace

CountryBattleController& CountryBattleController::instance() {
    static CountryBattleController controller;
    return controller;
}

// Any type but 1 yields the peak war's model, so there is a reference to return for every number;
// CountryBattleUtil instead treats unknown types as having no model.
WarMap& CountryBattleController::getCountryBattleModel(int type) {
    if (type == 1) return CountryBattle::instance();
    return ServerBattle::instance();
}

const GameTable& CountryBattleController::getMapBaseCfg(int type) {
    if (type == 1) return countryMapBaseCfg::table();
    return globalCountryMapBaseCfg::table();
}

void CountryBattleController::getMapInfo(int type, std::function<void()> success) {
    GameRequests::unguarded().countryBattleGetMapInfo(type, onSuccess([success](const nlohmann::json& data) {
                                                          if (success) success();
                                                          if (isSet(data, "countryFlag"))
                                                              SceneDialogs::open("ContestAllotCampDialog");
                                                      }));
}

void CountryBattleController::walkMap(int type, const std::string& toNode) {
    sendWalk(type, toNode, false);
}

// Sends one walk and at most one repeat. On `mapflag` the first try fetches the map and calls this
// again with `retried` set, which reads the troop's position anew; a second `mapflag` ends in a
// tip, so the two steps cannot call each other without end. A first try that fails the reply check
// adds no tip of its own here.
void CountryBattleController::sendWalk(int type, const std::string& toNode, bool retried) {
    const auto start = getCountryBattleModel(countryType).getTroopPosition(1);
    if (!start) {
        engine::log("countryBattle: troop 1 stands nowhere the map knows; the walk to ", toNode,
                    " is not sent");
        return;
    }
    GameRequests::unguarded().countryBattleWalkMap(
        type, 1, *start, toNode, [this, type, toNode, retried](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (!ok) {
                if (retried) tips("countryBattle_move_fail");
                return;
            }
            const nlohmann::json& data = engine::member(envelope, "data");
            if (isSet(data, "mapflag")) {
                if (retried) {
                    tips("countryBattle_move_fail");
                    return;
                }
                getMapInfo(type, [this, type, toNode] { sendWalk(type, toNode, true); });
                return;
            }
            if (isOne(data, "noreach"))
                tips("countryBattle_cannot_move_for_road");
            else if (isOne(data, "nodefull"))
                tips("countryBattle_cannot_move_for_full");
        });
}

void CountryBattleController::stopWalk(int type, int troop) {
    GameRequests::unguarded().countryBattleStopWalk(
        type, troop, [](const engine::Reply& reply) { base().checkServerData(reply); });
}

void CountryBattleController::getEventReward(int type, const std::string& nodeId) {
    // Without an event record on the node nothing is asked of the server. The record is also
    // needed for the request itself, which carries its entry 2.
    const nlohmann::json* record = getCountryBattleModel(type).eventRecord(nodeId);
    if (!record) {
        tips("countryBattle_node_no_event");
        return;
    }
    GameRequests::unguarded().countryBattleGetEventReward(
        type, nodeId, listAt(*record, 2), onSuccess([this, type](const nlohmann::json& data) {
            if (isSet(data, "mapflag")) {
                tips("attackTipsfont");
                getMapInfo(type);
                return;
            }
            BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"),
                                                engine::textOr(engine::member(data, "rewards")), 1)
                ->show();
        }));
}

void CountryBattleController::countryBattlePush(const nlohmann::json& push) {
    const nlohmann::json& data = engine::member(push, "data");
    if (isSet(data, "nodefull"))
        nodefullPush();
    else if (isSet(data, "isdeath"))
        diePush();
}

void CountryBattleController::nodefullPush() {
    if (BaseDialog::getDialogForName(kMapDialog)) tips("countryBattle_cannot_move_for_full");
}

void CountryBattleController::diePush() {
    std::shared_ptr<BaseDialog> holder;
    if (openNodeDialog(holder)) {
        getMapInfo(countryType, [] {
            // The dialog is looked up again, because it may have been closed while the map was
            // being fetched.
            std::shared_ptr<BaseDialog> stillOpen;
            if (CountryBattleNodeDialog* dialog = openNodeDialog(stillOpen)) dialog->refreshButtonClick();
        });
        return;
    }
    if (BaseDialog::getDialogForName(kMapDialog)) getMapInfo(countryType);
}

void CountryBattleController::countryBattleChatPush(long long sender, const nlohmann::json& param) {
    if (sender != kNodeChangeSender) return;
    const auto view = countryBattleBottomUi();
    if (!view) return;
    const auto camp = engine::wholeOf(listAt(param, 1), "camp");
    const auto node = nodeKey(listAt(param, 3));
    // A bad camp or node id drops the whole change before the view, the model or the dialog is
    // touched.
    if (!param.is_array() || param.size() < 3 || !camp || *camp < 0 || *camp > 3 || !node) {
        engine::log("countryBattle: a node change without a camp 0-3 and a node id; ignored");
        return;
    }
    const long long owner = *camp;
    const std::string changed = *node;
    // The type is copied for the callback, so that a later change of `countryType` cannot send the
    // new owner to the other war's model.
    const int shown = countryType;
    // The owner is written by the callback handed to the effect, not on this line. A false result
    // means that the map does not show the node, and the dialog is then left alone too.
    const bool playing = view->effectChangeTo(changed, owner, [shown, changed, owner] {
        getCountryBattleModel(shown).setNodeOwner(changed, owner);
    });
    if (!playing) {
        engine::log("countryBattle: a node change for node ", changed,
                    ", which the map does not show; ignored");
        return;
    }
    std::shared_ptr<BaseDialog> holder;
    if (CountryBattleNodeDialog* dialog = openNodeDialog(holder); dialog && dialog->nodeId() == changed)
        dialog->playChangeTo(owner);
}

CountryBattleController::OpenTime CountryBattleController::getActiveOfOpenTime(int type) const {
    const WarMap& model = getCountryBattleModel(type);
    const std::vector<double> starts = model.startTimes();
    if (starts.empty()) return {};
    const double length = engine::numberOr(globalCountryMapActiveCfg::get("activelast"), 0);
    const double week = kWeek;
    const double t = static_cast<double>(base().serverTime);
    // Once the first battle's window a week on has ended, the list is too old to give a next
    // start, and the default result is returned.
    if (t >= starts.front() + week + length) return {};
    double next = 0;
    if (t < starts.front() + length) {
        next = t >= starts.front() ? 0 : starts.front();
    } else {
        // Each pass covers the span from one battle's end to the end of the next, the last pass
        // wrapping to the first start a week on; a 0 in `next` stands for a battle running now.
        // With starts 1000 and 5000 and length 60, time 1060 gives 5000, time 5030 gives 0 and
        // time 5060 gives 605800.
        for (std::size_t i = 0; i < starts.size(); ++i) {
            const double end = starts[i] + length;
            if (i + 1 < starts.size()) {
                if (end <= t && t < starts[i + 1] + length) next = t >= starts[i + 1] ? 0 : starts[i + 1];
            } else if (end <= t && t < week + starts.front() + length) {
                next = week + starts.front();
            }
        }
    }
    if (next == 0) return {true, 0};
    return {false, next};
}

void CountryBattleController::installChatHook() {
    // Both handlers capture nothing and ask for the instance on each push, so they hold no pointer
    // that could go stale.
    ChatController::setCountryBattlePush([](long long sender, const nlohmann::json& param) {
        instance().countryBattleChatPush(sender, param);
    });
    SocketHelper::instance().setPushHandler(
        kPushCommand, [](const engine::Reply& push) { instance().countryBattlePush(push.value); });
}
