#include "app/models/GoldMine.h"

#include <optional>

#include "app/config/gameConfig/goldOreCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

constexpr long long kSecondsPerMinute = 60;
constexpr long long kGatherCd = 14400;

std::optional<long long> timeOf(const nlohmann::json& value) {
    const std::optional<double> time = engine::numberOrTextOf(value);
    if (!time) return std::nullopt;
    return engine::wholeNumber(*time);
}

// The shared timer rule: no source 0, at and after the end -1, else the seconds left.
long long timer(bool hasSource, std::optional<long long> end) {
    if (!hasSource) return 0;
    const long long left = end.value_or(0) - ModelServices::serverTime();
    return left <= 0 ? -1 : left;
}

}  // namespace

GoldMine& GoldMine::instance() {
    static GoldMine goldMine;
    return goldMine;
}

void GoldMine::update(const nlohmann::json& serverData) {
    if (!serverData.is_object()) {
        engine::log("GoldMine: a gold-mine record that is no object was ignored");
        return;
    }
    goldMineData = serverData;
}

const nlohmann::json& GoldMine::get(std::string_view key) const {
    static const nlohmann::json none;
    const nlohmann::json& value = engine::member(goldMineData, key);
    return value.is_boolean() && !value.get<bool>() ? none : value;
}

const nlohmann::json& GoldMine::get(long long key) const {
    return get(std::to_string(key));
}

long long GoldMine::checkCollect() const {
    const nlohmann::json& info = engine::member(goldMineData, "info");
    const std::optional<long long> last = timeOf(engine::member(info, "gettime"));
    return timer(!info.is_null(), last.value_or(0) + goldOreCfg::number("gatherCd", kGatherCd));
}

long long GoldMine::checkRobTime() const {
    const nlohmann::json& info = engine::member(goldMineData, "info");
    return timer(!info.is_null(), timeOf(engine::member(info, "atime")));
}

long long GoldMine::checkAegisTime() const {
    const nlohmann::json& protection = engine::member(goldMineData, "uat");
    return timer(!protection.is_null(), timeOf(protection));
}

long long GoldMine::level() const {
    return engine::wholeOr(engine::member(goldMineData, "level"), 0, "level");
}

long long GoldMine::triesLeft() const {
    return engine::wholeOr(engine::member(engine::member(goldMineData, "info"), "num"), 0, "num");
}

long long GoldMine::storedGold(long long now) const {
    const nlohmann::json& info = engine::member(goldMineData, "info");
    const long long start = timeOf(engine::member(info, "st")).value_or(0);
    const long long held = engine::wholeOr(engine::member(info, "totalGoldNum"), 0, "totalGoldNum");
    const long long perMinute = goldOreCfg::oreValue(level(), "gold").value_or(0);
    const long long elapsed = now - start;
    // Whole minutes only, also for a start that lies ahead of the clock.
    const long long minutes = elapsed >= 0 ? elapsed / kSecondsPerMinute
                                           : -((-elapsed + kSecondsPerMinute - 1) / kSecondsPerMinute);
    return perMinute * minutes + held;
}

long long GoldMine::storedGold() const {
    return storedGold(ModelServices::serverTime());
}

bool GoldMine::isFull() const {
    const std::optional<long long> content = goldOreCfg::oreValue(level(), "content");
    return content && *content <= storedGold();
}

std::string GoldMine::getGoldMineImg(long long) {
    return "ccs/UiImages/icon/MineBuildingLv1.png";
}

void GoldMine::clear() {
    goldMineData = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "GoldMine",
    .dataKey = "minegold",
    .update = [](const nlohmann::json& part) { GoldMine::instance().update(part); },
    .clear = [] { GoldMine::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"GoldMine", engine::ResetRegistry::Layer::Game,
                                          [] { GoldMine::instance().clear(); }};
}  // namespace
