#include "app/ui/alliance/controller/AllianceController.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/SwitchRecord.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"

AllianceController& AllianceController::instance() {
    static AllianceController controller;
    return controller;
}

void AllianceController::initAlliance(std::function<void()> successCallback) {
    GameRequests::unguarded().initAlliance(
        [callback = std::move(successCallback)](const engine::Reply& reply) {
            auto [ok, envelope] = base().checkServerData(reply);
            if (!ok) return;
            const nlohmann::json& data = engine::member(envelope, "data");
            const bool bossOn = SwitchRecord::instance().isOn("funABoss", true);
            RedPointCenter::instance().set("REDPOINT_ALLIANCE_BOSS",
                                           bossOn && engine::boolOr(engine::member(data, "redflag"), false));
            RedPointCenter::instance().set("REDPOINT_ALLIANCE_IMPEACH",
                                           engine::boolOr(engine::member(data, "aredflag"), false));
            if (callback) callback();
        });
}
