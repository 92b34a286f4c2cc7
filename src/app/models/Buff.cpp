#include "app/models/Buff.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Buff& Buff::instance() {
    static Buff buff;
    return buff;
}

void Buff::update(const nlohmann::json& part) {
    const nlohmann::json& first = engine::member(part, "countryBattle1");
    const nlohmann::json& second = engine::member(part, "countryBattle2");
    // Each buff a part carries replaces its own: a part with both once left the second (the arena's
    // bonus) as it was.
    if (!first.is_null()) countryBattle1_ = first.is_object() ? first : nlohmann::json::object();
    if (!second.is_null()) countryBattle2_ = second.is_object() ? second : nlohmann::json::object();
}

void Buff::clear() {
    countryBattle1_ = nlohmann::json::object();
    countryBattle2_ = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Buff",
    .dataKey = "buff",
    .update = [](const nlohmann::json& part) { Buff::instance().update(part); },
    .clear = [] { Buff::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"Buff", engine::ResetRegistry::Layer::Game,
                                          [] { Buff::instance().clear(); }};
}  // namespace
