/*
 * Turns the supply record, the server clock and the player's standing into the supply figures and
 * the badge. A fill replaces the record first and then decides the badge from it, while the
 * figures are calculated by `centerCfg` on request. An empty record is treated apart from one with
 * zero counts, because only the latter has a meaningful base time.
 */
#include "app/models/CommandCenter.h"

#include <utility>

#include "app/models/MilitaryRank.h"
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

// A missing or unreadable field counts as 0; the field name also serves as the label of the read.
long long CommandCenter::recordNumber(const char* field) const {
    return engine::wholeOr(engine::member(commanderdata_, field), 0, field);
}

Gate CommandCenter::gate(std::string levelRefusal) {
    return {.levelKey = "centerNeedLevel", .absentLevel = 0, .levelRefusal = std::move(levelRefusal)};
}

void CommandCenter::updateRedPoint() const {
    constexpr const char* kKey = "REDPOINT_COMMANDCENTER_NORMAL";
    // The gate comes first, so a locked centre stays dark even with supplies stored.
    if (!FeatureGate::check(gate()).open()) {
        ModelServices::redPoint(kKey, false);
        return;
    }
    if (recordNumber("sn") > 0) {
        ModelServices::redPoint(kKey, true);
        return;
    }
    const long long interval = engine::wholeOr(centerCfg::get("recovertime"), 0, "recovertime");
    const long long elapsed = ModelServices::serverTime() - recordNumber("sdt");
    if (interval <= 0 || elapsed > interval) {
        // A table without an interval regenerates nothing, so nothing comes later either.
        ModelServices::redPoint(kKey, interval > 0);
        return;
    }
    // Dark now, lit later: with `recovertime` 3600 and `sdt` 1000 seconds ago, the badge turns on
    // in 2600 seconds.
    ModelServices::redPoint(kKey, false);
    // At `sdt` + interval, when the first base supply has come back.
    ModelServices::redPointLater(kKey, true, static_cast<double>(interval - elapsed));
}

centerCfg::Supplies CommandCenter::baseSupplies() const {
    auto supplies =
        centerCfg::baseSupplies(recordNumber("sn"), recordNumber("sdt"), ModelServices::serverTime());
    // Without a record nothing can be taken: a time base of 0 would count every interval since 1970.
    if (commanderdata_.empty())
        supplies = {.available = 0, .capacity = supplies.capacity, .secondsToNext = 0};
    return supplies;
}

centerCfg::AdvancedSupplies CommandCenter::vipSupplies() const {
    auto supplies = centerCfg::advancedSupplies(Player::instance().vip(), recordNumber("vipSn"));
    // The remaining fields still come from the table, so a panel can show them before the first
    // fill.
    if (commanderdata_.empty()) supplies.left = 0;
    return supplies;
}

centerCfg::SupplyGold CommandCenter::supplyGold() const {
    auto gold = centerCfg::supplyGold(Player::instance().level(), Player::instance().vip());
    // The rank bonus is worked out from the base gold, so `base` must be filled before this step.
    gold.military = static_cast<double>(
        MilitaryRank::instance().getPrivilegeAddValue(MilitaryRank::CommanderCenterGold, gold.base, true));
    return gold;
}

void CommandCenter::clear() {
    commanderdata_ = nlohmann::json::object();
}

namespace {
// Names `Player` as read because the VIP and supply gold figures depend on its level and VIP
// level.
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
