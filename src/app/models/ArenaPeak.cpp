/*
 * Keeps the contest record and derives the contest state, the enrolment and two badges from it.
 * Each server part is merged first and the badges are then set from the merged result. The state
 * itself is not stored: it is worked out from the six times and the server clock on every call,
 * and the enrolment is looked up under the first of those times.
 */
#include "app/models/ArenaPeak.h"

#include <cstddef>
#include <optional>

#include "app/models/FeatureGate.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

constexpr std::size_t kTimes = 6;

Gate peakGate() {
    Gate gate;
    gate.levelKey = "extrarenaNeedLevel";
    gate.switchKey = "funArenaPeak";
    return gate;
}

// All or nothing: a short list or one unreadable time gives an empty list, which the callers take
// as no schedule. Entries past the sixth are ignored.
std::vector<long long> timesOf(const nlohmann::json& allTime) {
    if (!allTime.is_array() || allTime.size() < kTimes) return {};
    std::vector<long long> times;
    for (std::size_t i = 0; i < kTimes; ++i) {
        const auto time = engine::wholeOf(allTime[i], "allTime");
        if (!time) return {};
        times.push_back(*time);
    }
    return times;
}

}  // namespace

ArenaPeak& ArenaPeak::instance() {
    static ArenaPeak peak;
    return peak;
}

void ArenaPeak::updateArenaPeak(const nlohmann::json& serverData) {
    for (const auto& [key, value] : engine::objectOr(serverData).items())
        record_[key] = value;
    // Tested after the merge, because getTimeData reads the record and not the part, and only for
    // a part that brings `allTime`, so other parts do not repeat the log line.
    if (serverData.contains("allTime") && getTimeData().empty())
        engine::log("ArenaPeak: allTime is not six times; the contest stays closed");
    setBadges();
}

void ArenaPeak::setBadges() const {
    const bool open = FeatureGate::check(peakGate()).open();
    ModelServices::redPoint(kLogBadge, open && engine::numberOr(get("redtip"), 0) == 1);
    ModelServices::redPoint(kEnrolBadge, open && getShowState() == 1 && getEnrollState() == -1);
}

const nlohmann::json& ArenaPeak::get(const std::string& key) const {
    return engine::member(record_, key);
}

std::vector<long long> ArenaPeak::getTimeData() const {
    return timesOf(get("allTime"));
}

int ArenaPeak::getShowState() const {
    return showStateAt(getTimeData(), ModelServices::serverTime());
}

// The bounds are tested in rising order, so each window needs only its upper end; T1 and T5 bound
// nothing. With T2 at 100000 and T6 at 500000, a time of 600000 fails the whole first pass, then
// lies before T2 plus a week, 704800, and gives 1.
int ArenaPeak::showStateAt(const std::vector<long long>& times, long long serverTime) {
    if (times.size() != kTimes) return 0;
    for (long long shift : {0LL, kWeek}) {
        const auto at = [&](std::size_t i) { return times[i] + shift; };
        if (serverTime <= at(1)) return 1;
        if (serverTime <= at(2)) return 4;
        if (serverTime <= at(3)) return 2;
        if (serverTime <= at(5)) return 3;
    }
    return 0;
}

long long ArenaPeak::getEnrollState() const {
    const auto times = getTimeData();
    if (times.empty()) return -1;
    // A new week's `allTime` changes the key, so an older week's entry in `info` no longer counts
    // and the result falls back to -1.
    const nlohmann::json& week = engine::member(get("info"), std::to_string(times[0]));
    return engine::wholeOr(engine::member(week, "sReward"), -1, "sReward");
}

const nlohmann::json& ArenaPeak::topPlayers() const {
    return engine::arrayOr(engine::member(get("rankList"), "c"));
}

std::optional<long long> ArenaPeak::contestNumber() const {
    return engine::wholeOf(engine::member(get("rankList"), "version"), "version");
}

void ArenaPeak::clear() {
    record_ = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "ArenaPeak",
    .dataKey = "extrarena",
    .update = [](const nlohmann::json& part) { ArenaPeak::instance().updateArenaPeak(part); },
    // The record outlives the logout's clear, but the next account must not see this one's enrolment.
    .accountReset = [] { ArenaPeak::instance().clear(); },
    .reads = {"Player", "SwitchRecord"},
});
const engine::ResetRegistry::Entry kReset{"ArenaPeak", engine::ResetRegistry::Layer::Game,
                                          [] { ArenaPeak::instance().clear(); }};
}  // namespace
