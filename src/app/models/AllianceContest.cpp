/*
 * Merges the contest part key by key, puts the player's own side into `mainfo` and then sets the
 * badge. The phase comes from a list of seven ascending times: phase p runs from after time p-1 up
 * to and including time p, counted from 0. `nexttime` takes over when `time` is unusable or past
 * its last entry. All times pass through `table`, whose result is either empty or exactly seven
 * long, and the other methods index it on that promise.
 */
#include "app/models/AllianceContest.h"

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

// A user id compared as a number, whether it came as a number or as text.
std::optional<long long> uidOf(const nlohmann::json& value) {
    if (auto number = engine::numberOrTextOf(value)) return static_cast<long long>(*number);
    return std::nullopt;
}

std::optional<long long> ownUid() {
    const long long uid = Player::instance().uid();
    return uid == 0 ? std::nullopt : std::optional<long long>(uid);
}

bool holdsPlayer(const nlohmann::json& side, std::optional<long long> uid) {
    // Two empty optionals compare equal, so without this check a row whose id cannot be read would
    // count as the player while the own id is unknown.
    if (!uid) return false;
    const nlohmann::json& members = engine::member(side, "mem");
    if (!members.is_array()) return false;
    for (const auto& row : members)
        if (uidOf(listAt(row, 1)) == uid) return true;
    return false;
}

}  // namespace

AllianceContest& AllianceContest::instance() {
    static AllianceContest contest;
    return contest;
}

void AllianceContest::update(const nlohmann::json& serverData) {
    if (serverData.is_object())
        for (const auto& [key, value] : serverData.items())
            topabattle_[key] = value;
    // Needs the merged state, since a reply may bring only one of the two sides.
    setInfoData();
    ModelServices::redPoint(kRedPointKey, redPointByUpdate());
}

const nlohmann::json& AllianceContest::get(const std::string& key) const {
    static const nlohmann::json none;
    const nlohmann::json& value = engine::member(topabattle_, key);
    if (value.is_boolean() && !value.get<bool>()) return none;
    return value;
}

std::vector<long long> AllianceContest::table(const char* key) const {
    std::vector<long long> times;
    const nlohmann::json& list = get(key);
    if (!list.is_array()) return times;
    for (const auto& entry : list) {
        const auto value = engine::wholeOf(entry, "topabattleinfo time");
        // Reading stops at the first entry that is no whole number, so nothing behind a gap moves
        // into its place. Seven good times followed by a bad eighth are still a full table.
        if (!value) break;
        times.push_back(*value);
    }
    if (times.size() < 7) {
        // An empty list is dropped without a log line; only a list that is too short or broken is
        // reported.
        if (!list.empty()) engine::log(std::string("AllianceContest: ") + key + " holds no seven times");
        times.clear();
    }
    times.resize(std::min<std::size_t>(times.size(), 7));
    return times;
}

// With times 100, 200 and so on to 700, a `now` of 100 gives -1, 250 gives phase 2, and 701 moves
// on to `nexttime`. Phase 0 means that no table is usable or that the chosen one is over as well.
std::pair<int, std::vector<long long>> AllianceContest::getActionTime() const {
    const long long now = ModelServices::serverTime();
    std::vector<long long> active = table("time");
    if (active.empty() || now > active[6]) active = table("nexttime");
    if (active.empty()) return {0, active};
    if (now <= active[0]) return {-1, active};
    for (int p = 1; p <= 6; ++p)
        if (now <= active[p]) return {p, active};
    return {0, active};
}

// A date before the first time, a countdown during phase 1 (times 100 and 200 at 150 give 50
// seconds), nothing during phases 2 to 6, then the next contest's date. That last one may be an
// empty string, which is not the same as nothing.
std::optional<std::string> AllianceContest::getNextTime() const {
    const long long now = ModelServices::serverTime();
    const std::vector<long long> times = table("time");
    if (times.empty()) return std::nullopt;
    if (now <= times[0]) return formatDayStamp(static_cast<double>(times[0]));
    if (now <= times[1]) return formatSecond(static_cast<double>(times[1] - now));
    if (now <= times[6]) return std::nullopt;
    return getNextTimeDay();
}

std::string AllianceContest::getNextTimeDay() const {
    const long long now = ModelServices::serverTime();
    const std::vector<long long> times = table("time");
    if (!times.empty() && now < times[0]) return formatDayStamp(static_cast<double>(times[0]));
    // Also reached while the contest runs, so the answer is then the start of the following one.
    const std::vector<long long> next = table("nexttime");
    return next.empty() ? std::string() : formatDayStamp(static_cast<double>(next[0]));
}

bool AllianceContest::getMyJoin() const {
    const auto uid = ownUid();
    return holdsPlayer(get("mainfo"), uid) || holdsPlayer(get("tainfo"), uid);
}

void AllianceContest::setInfoData() {
    // After the swap the player is no longer in `tainfo`, so a later reply without either side
    // does not swap them back.
    if (!holdsPlayer(get("tainfo"), ownUid())) return;
    // Indexing creates a missing side as null, which then ends up in `tainfo`.
    std::swap(topabattle_["mainfo"], topabattle_["tainfo"]);
}

bool AllianceContest::redPointByUpdate() const {
    if (Player::instance().mygid() <= 0) return false;
    const int phase = getActionTime().first;
    if (phase < 1) return false;
    // Only phase 1 looks at these two fields: a `bet` without a `join` turns the badge off, and a
    // false value counts as missing for both.
    if (phase == 1 && get("join").is_null() && !get("bet").is_null()) return false;
    return true;
}

void AllianceContest::clear() {
    topabattle_ = nlohmann::json::object();
}

// Also restores the two flags, which `clear` alone leaves untouched.
void AllianceContest::reset() {
    clear();
    battleEnd_ = false;
    redVis_ = 1;
}

const nlohmann::json& AllianceContest::entryOf(const nlohmann::json& list, int slot) {
    static const nlohmann::json none;
    // Tested before the form of the list is known, so an outside slot reaches neither the array
    // nor the object, where slot 3 is the key "3".
    if (slot < 1 || slot > kSlots) return none;
    if (list.is_array()) return listAt(list, slot);
    return engine::member(list, std::to_string(slot));
}

const nlohmann::json& AllianceContest::element(const nlohmann::json& entry, int index) {
    return listAt(entry, index);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "AllianceContest",
    .dataKey = "topabattleinfo",
    .update = [](const nlohmann::json& part) { AllianceContest::instance().update(part); },
    // Kept at logout: the contest's screens fetch the state when they open.
    .reads = {"Player"},
});
const engine::ResetRegistry::Entry kReset{"AllianceContest", engine::ResetRegistry::Layer::Game,
                                          [] { AllianceContest::instance().reset(); }};
}  // namespace
