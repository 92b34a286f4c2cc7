/*
 * Holds the gold mine record and answers its fields, with false and absent both read as null.
 */
#include "app/models/GoldMine.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

GoldMine& GoldMine::instance() {
    static GoldMine goldMine;
    return goldMine;
}

void GoldMine::update(const nlohmann::json& serverData) {
    // A part that is no object empties the record instead of keeping the old one.
    goldMineData = serverData.is_object() ? serverData : nlohmann::json::object();
}

const nlohmann::json& GoldMine::get(const std::string& key) const {
    static const nlohmann::json none;
    const auto& value = engine::member(goldMineData, key);
    // Callers thus need a single test for "not there"; a stored 0 or true passes unchanged.
    return value.is_boolean() && !value.get<bool>() ? none : value;
}

long long GoldMine::triesLeft() const {
    // Without an `info` record the lookup runs on null and ends in the default 0.
    return engine::wholeOr(engine::member(get("info"), "num"), 0, "minegold info.num");
}

void GoldMine::clear() {
    goldMineData = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "GoldMine",
    .dataKey = "minegold",
    .update = [](const nlohmann::json& part) { GoldMine::instance().update(part); },
    .accountReset = [] { GoldMine::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"GoldMine", engine::ResetRegistry::Layer::Game,
                                          [] { GoldMine::instance().clear(); }};
}  // namespace
