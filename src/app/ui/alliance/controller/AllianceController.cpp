/*
 * Sends the alliance requests and turns their replies into toasts, red points, caller callbacks
 * and screen reloads. Operations that read the changed flag only from a successful reply describe
 * their reactions in an `Outcome`, which `handle` turns into the reply callback. The upgrade,
 * founding and search have handlers of their own, and the state fetch and the withdrawal of an
 * application go through `onSuccess`. The reply handlers capture the caller's callback by value
 * and no controller state, so they depend only on what that callback itself refers to.
 */
#include "app/ui/alliance/controller/AllianceController.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Alliance.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"
#include "app/ui/allianceBadge/AllianceBadges.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

enum class Changed { Absent, Yes, Other };

// Sorts the flag into three cases because a missing flag and a flag other than 1 lead to different
// paths in `handle`. A value that yields no number ends up in `Other`, since an empty optional
// never equals 1.0.
Changed changedFlag(const nlohmann::json& envelope) {
    const nlohmann::json& flag = engine::member(engine::member(envelope, "data"), "alliance_update");
    if (flag.is_null()) return Changed::Absent;
    return engine::numberOf(flag) == 1.0 ? Changed::Yes : Changed::Other;
}

void toast(const std::string& key) {
    CommonDialogTool::tips(getlocal(key));
}

// Callers may pass an empty callback; calling an empty `std::function` would throw, so it is
// tested first.
void run(const AllianceController::Callback& callback) {
    if (callback) callback();
}

void reloadJoinList() {
    AllianceRefreshTarget::refreshPanel("AllianceJoinCardUi");
}
void reloadLog() {
    AllianceRefreshTarget::refreshPanel("AllianceMyAllianceCardUi");
}
void reloadAudit() {
    AllianceRefreshTarget::refreshPanel("AllianceCheckCardUi");
}
// The management screen is a dialog, so it is looked up among the open dialogs; the three reloads
// above look among the showing panels.
void reloadManagement() {
    AllianceRefreshTarget::refreshDialog("AllianceManageDialog");
}

// The reply handling of the operations that read the flag only from a successful reply: success toast
// and callback, or on flag 1 the data-changed toast; `after` (the screen's reload) runs after both paths
// and after any other value of the flag, `onChanged` only on flag 1.
struct Outcome {
    // An empty toast key means that no toast is shown, so an operation names only the reactions it
    // needs.
    std::string successToast = {};
    AllianceController::Callback callback = {};
    std::function<void()> after = {};
    std::function<void()> onChanged = {};
    // Shown in addition to the error text that `checkServerData` already gives for a refused
    // reply.
    std::string refusalToast = {};
};

// The outcome is moved into the returned callback, which may run long after the operation has
// returned. Take a kick: without a flag it shows the success toast, runs the callback and reloads
// the log; with flag 1 it shows the changed toast and reloads; with flag 0 it only reloads;
// refused, it does none of these.
engine::ReplyCallback handle(Outcome outcome) {
    return [outcome = std::move(outcome)](const engine::Reply& reply) {
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            if (!outcome.refusalToast.empty()) toast(outcome.refusalToast);
            return;
        }
        switch (changedFlag(envelope)) {
            case Changed::Absent:
                if (!outcome.successToast.empty()) toast(outcome.successToast);
                run(outcome.callback);
                break;
            case Changed::Yes:
                toast("alliance_data_changed");
                if (outcome.onChanged) outcome.onChanged();
                break;
            case Changed::Other:
                break;
        }
        // Comes last so that the callback has finished its own changes before the concerned screen
        // rebuilds.
        if (outcome.after) outcome.after();
    };
}

}  // namespace

AllianceController& AllianceController::instance() {
    static AllianceController controller;
    return controller;
}

// A successful reply writes both red points, and a missing `redflag` or `aredflag` counts as
// false, so a point left over from an earlier fetch is cleared. They are set before the callback
// runs, so whatever it opens finds them up to date.
void AllianceController::initAlliance(Callback successCallback) {
    GameRequests::unguarded().initAlliance(
        onSuccess([callback = std::move(successCallback)](const nlohmann::json& data) {
            const bool bossOn = SwitchRecord::instance().isOn("funABoss", true);
            RedPointCenter::instance().set("REDPOINT_ALLIANCE_BOSS",
                                           bossOn && engine::boolOr(engine::member(data, "redflag"), false));
            RedPointCenter::instance().set("REDPOINT_ALLIANCE_IMPEACH",
                                           engine::boolOr(engine::member(data, "aredflag"), false));
            run(callback);
        }));
}

void AllianceController::enterOwnAlliance() {
    initAlliance([] {
        // The fetch can succeed for a player who has no alliance; an empty own record then opens
        // nothing.
        if (!Alliance::instance().getAlianceMe().empty()) SceneDialogs::open("AllianceMyAllianceDialog");
    });
}

// With an empty text the callback never runs, so a caller must not wait for it. Unlike the other
// operations this one hands over the whole reply, because the result is read by the caller.
void AllianceController::searchAlliance(const std::string& search, ReplyCallback successCallback) {
    if (search.empty()) return;
    GameRequests::unguarded().searchAlliance(
        search, [callback = std::move(successCallback)](const engine::Reply& reply) {
            if (!base().checkServerData(reply).first) return;
            if (callback) callback(reply);
        });
}

void AllianceController::applyAlliance(const nlohmann::json& allianceId, Callback successCallback) {
    // Admitted at once, the player has an own alliance and no join list to reload.
    auto callback = [callback = std::move(successCallback)] {
        if (Alliance::instance().getAlianceMe().empty()) reloadJoinList();
        run(callback);
    };
    // Success has no toast here, so feedback is left to the callback. The list reload sits in the
    // wrapped callback instead of `after`, because it depends on whether the player was admitted.
    // Flag 1 skips that callback, so `onChanged` has to reload the list itself.
    GameRequests::unguarded().applyAlliance(allianceId, handle({.callback = std::move(callback),
                                                                .onChanged = &reloadJoinList,
                                                                .refusalToast = "alliance_apply_sendFail"}));
}

void AllianceController::createAlliance(const std::string& allianceName, const nlohmann::json& alliancePic,
                                        Callback successCallback) {
    GameRequests::unguarded().createAlliance(
        allianceName, alliancePic, [callback = std::move(successCallback)](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (!ok) {
                toast("alliance_create_fail");
                return;
            }
            // Stays empty when `nameflag` is missing or no number; an empty optional equals none
            // of the values below, so such a reply shows nothing and does not run the callback.
            const std::optional<double> nameflag =
                engine::numberOf(engine::member(engine::member(envelope, "data"), "nameflag"));
            if (nameflag == 0.0) {
                toast("alliance_create_success");
                run(callback);
            } else if (nameflag == 2.0) {
                toast("alliance_longNot");
            } else if (nameflag == 1.0 || nameflag == 3.0 || nameflag == 4.0) {
                // The conversion to a whole number shapes the text key: 3.0 becomes
                // "checkNameError_3", whereas `std::to_string` on the double would give
                // "checkNameError_3.000000".
                toast("checkNameError_" + std::to_string(engine::wholeNumber(*nameflag).value_or(0)));
            }
        });
}

// Cannot use `handle`, which returns on a refusal before it looks at the flag. Here a refused
// reply with flag 1 still shows the changed toast and reloads the management dialog, while a
// successful one with flag 0 counts as a success.
void AllianceController::upgradeAlliance(Callback successCallback) {
    GameRequests::unguarded().allianceUpgrade(
        [callback = std::move(successCallback)](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            // The flag counts on a refused reply too: the alliance may have risen meanwhile.
            if (changedFlag(envelope) == Changed::Yes) {
                toast("alliance_data_changed");
                reloadManagement();
                return;
            }
            if (!ok) return;
            toast("alliance_upgrade_sendSuccess");
            run(callback);
        });
}

// No reload is passed, so redrawing after a successful change is up to the callback.
void AllianceController::modifyAlliance(const std::string& intr, const nlohmann::json& pic,
                                        const nlohmann::json& atype, Callback successCallback) {
    GameRequests::unguarded().allianceModify(
        intr, pic, atype,
        handle({.successToast = "alliance_modify_sendSuccess", .callback = std::move(successCallback)}));
}

// The log reload follows the callback and also runs when the flag reports a change, so the panel
// shows the current state in either case.
void AllianceController::kickAlliance(const nlohmann::json& auid, Callback successCallback) {
    GameRequests::unguarded().allianceKick(auid, handle({.successToast = "alliance_tick_success",
                                                         .callback = std::move(successCallback),
                                                         .after = &reloadLog}));
}

void AllianceController::appointAlliance(const nlohmann::json& auid, const nlohmann::json& po,
                                         Callback successCallback) {
    GameRequests::unguarded().allianceAppoint(auid, po,
                                              handle({.successToast = "alliance_appoint_success",
                                                      .callback = std::move(successCallback),
                                                      .after = &reloadLog}));
}

// Reloading the audit tab makes it fetch the applications again, so its list comes from the server
// instead of being edited here.
void AllianceController::resuseAlliance(const nlohmann::json& auid, Callback successCallback) {
    GameRequests::unguarded().allianceResuse(auid, handle({.successToast = "alliance_refuse_success",
                                                           .callback = std::move(successCallback),
                                                           .after = &reloadAudit}));
}

void AllianceController::agreeAlliance(const nlohmann::json& auid, Callback successCallback) {
    GameRequests::unguarded().allianceAccept(auid, handle({.successToast = "alliance_agree_success",
                                                           .callback = std::move(successCallback),
                                                           .after = &reloadAudit}));
}

// Does not read the changed flag. The join list reloads before the callback, the reverse of the
// order in `handle`.
void AllianceController::cancelApplyAlliance(const nlohmann::json& allianceId, Callback successCallback) {
    GameRequests::unguarded().cancelApplyAlliance(
        allianceId, onSuccess([callback = std::move(successCallback)](const nlohmann::json&) {
            reloadJoinList();
            run(callback);
        }));
}

void AllianceController::setBadgeShowUi(BaseUi*, const nlohmann::json&, const nlohmann::json&) {}

std::shared_ptr<BaseUi> AllianceController::getAllianceBadgeUi(const nlohmann::json& id,
                                                               const nlohmann::json& isShow) {
    const std::optional<double> number = engine::numberOrTextOf(id);
    // The floor comparison rejects fractions and also NaN, which is unequal to itself. The upper
    // limit rejects infinity and keeps the conversion to `long long` below in range.
    if (!number || *number != std::floor(*number) || *number < 1 || *number > engine::kWholeNumberLimit) {
        engine::log("AllianceController: no badge for the id ", engine::valueText(id));
        return nullptr;
    }
    // Shifting to a zero base before the remainder keeps 15 from turning into 0: 15 gives 14 % 15
    // + 1 = 15, 16 gives 15 % 15 + 1 = 1.
    const long long badge = (engine::wholeNumber(*number).value_or(1) - 1) % AllianceBadges::kCount + 1;
    // The type test must come first, since `get<bool>` throws on a value that is not a boolean; 1
    // or "true" therefore leaves the badge off.
    return AllianceBadges::make(badge, isShow.is_boolean() && isShow.get<bool>());
}
