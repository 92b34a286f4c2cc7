#include "app/models/CommandCenter.h"

#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/centerCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

CommandCenter& CommandCenter::instance() {
    static CommandCenter center;
    return center;
}

void CommandCenter::update(const nlohmann::json& data) {
    const auto& info = engine::member(data, "info");
    commanderdata_ = info.is_object() ? info : nlohmann::json::object();
    updateRedPoint();
}

void CommandCenter::updateRedPoint() const {
    constexpr const char* kKey = "REDPOINT_COMMANDCENTER_NORMAL";
    const double level = engine::numberOr(Player::instance().get("level"), 0);
    if (level < bigSwitchCfg::needLevel("centerNeedLevel").value_or(0)) {
        ModelServices::redPoint(kKey, false);
        return;
    }
    if (engine::wholeOr(engine::member(commanderdata_, "sn"), 0, "sn") > 0) {
        ModelServices::redPoint(kKey, true);
        return;
    }
    const long long interval = engine::wholeOr(centerCfg::get("recovertime"), 0, "recovertime");
    const long long since = engine::wholeOr(engine::member(commanderdata_, "sdt"), 0, "sdt");
    const long long left = since + interval - ModelServices::serverTime();
    if (interval <= 0 || left < 0) {
        // A table without an interval regenerates nothing, so nothing comes later either.
        ModelServices::redPoint(kKey, interval > 0);
        return;
    }
    ModelServices::redPoint(kKey, false);
    ModelServices::redPointLater(kKey, true, static_cast<double>(left + 1));
}

void CommandCenter::clear() {
    commanderdata_ = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "CommandCenter",
    .dataKey = "commandcenter",
    .update = [](const nlohmann::json& part) { CommandCenter::instance().update(part); },
    .clear = [] { CommandCenter::instance().clear(); },
    .reads = {"Player"},
});
const engine::ResetRegistry::Entry kReset{"CommandCenter", engine::ResetRegistry::Layer::Game,
                                          [] { CommandCenter::instance().clear(); }};
}  // namespace
