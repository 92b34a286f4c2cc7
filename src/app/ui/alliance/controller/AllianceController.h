#pragma once
// The alliance commands that several screens share. Each operation sends its request, checks the reply
// (a refusal shows its error text), shows the outcome's toast, runs the caller's callback and reloads the
// alliance screen that the outcome concerns, looked up by class name when the reply arrives. By the time
// a reply is handled its alliance part is in the Alliance model, so the reloaded screens read the new
// state.
//
// The data-changed flag: a reply whose `alliance_update` is 1 says the alliance changed on the server
// meanwhile. Where an operation reads it, the toast "alliance_data_changed" takes the success toast's
// place, the callback does not run and the concerned screen reloads; any other value of the flag runs
// neither path (the upgrade takes it as success; kick, appoint, refuse and accept still reload). Only the
// upgrade reads the flag from a refused reply too.
//
// The requests outlive their callers: a caller that may leave first hands in a callback that checks it is
// still there. The operations also refresh screens that may be gone by then; those are skipped.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/net/SocketService.h"

class BaseUi;

class AllianceController {
  public:
    using Callback = std::function<void()>;
    using ReplyCallback = std::function<void(const engine::Reply& reply)>;

    static AllianceController& instance();

    // Sends "alliance.initalliance". On a successful reply sets REDPOINT_ALLIANCE_BOSS (never while the
    // switch "funABoss" is present and not 1) and REDPOINT_ALLIANCE_IMPEACH from the reply's `redflag` and
    // `aredflag`, then runs the callback; a refused reply runs nothing.
    void initAlliance(Callback successCallback);
    // What follows an admission or a founding: the state fetch, then the own-alliance dialog when the
    // player now belongs to an alliance (nothing on a refused fetch). It belongs to no screen, since the
    // reply that admits or founds closes the join dialog before its callers hear of it.
    void enterOwnAlliance();
    // An empty search text sends nothing; a successful reply hands the reply to the callback.
    void searchAlliance(const std::string& search, ReplyCallback successCallback);
    void applyAlliance(const nlohmann::json& allianceId, Callback successCallback);
    // The outcome by the reply's `nameflag`: 0 founded (toast and callback), 1 to 4 a refused name (its
    // toast), anything else nothing.
    void createAlliance(const std::string& allianceName, const nlohmann::json& alliancePic,
                        Callback successCallback);
    void upgradeAlliance(Callback successCallback);
    void modifyAlliance(const std::string& intr, const nlohmann::json& pic, const nlohmann::json& atype,
                        Callback successCallback);
    void kickAlliance(const nlohmann::json& auid, Callback successCallback);
    void appointAlliance(const nlohmann::json& auid, const nlohmann::json& po, Callback successCallback);
    // Refuses an application.
    void resuseAlliance(const nlohmann::json& auid, Callback successCallback);
    // Accepts an application.
    void agreeAlliance(const nlohmann::json& auid, Callback successCallback);
    void cancelApplyAlliance(const nlohmann::json& allianceId, Callback successCallback);

    // Leaves the panel as it is: the badge of a panel shows no animation.
    void setBadgeShowUi(BaseUi* panel, const nlohmann::json& id, const nlohmann::json& isShow);
    // A new animated badge of class "AllianceBadge<id>Ui", shown when `isShow` is exactly true. The id is
    // a whole number from 1 (a number or its text); above 15 it counts round again, so 16 is 1 and 30 is
    // 15. Anything else, or a class not registered, gives nullptr (with a log line).
    std::shared_ptr<BaseUi> getAllianceBadgeUi(const nlohmann::json& id, const nlohmann::json& isShow);

  private:
    AllianceController() = default;
};
