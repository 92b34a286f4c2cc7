/*
 * Holds the war map record and answers questions about it against the server clock: where a troop
 * stands, how long it must wait, which event runs on a node. update merges replies into mapInfo_,
 * and the getters compute from it at each call, with durations taken from the variant's base
 * table. The start times of activities are also written to local storage, once until
 * resetForProcess.
 */
#include "app/models/WarMap.h"

#include <algorithm>
#include <cmath>

#include "app/config/gameConfig/GameTable.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/storage/KeyValueStore.h"

namespace {

double now() {
    return static_cast<double>(ModelServices::serverTime());
}

// Node ids arrive as text or as whole numbers; both become text, so 12 and "12" name the same
// node.
std::optional<std::string> nodeText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (auto whole = engine::wholeOf(value, "node id")) return std::to_string(*whole);
    return std::nullopt;
}

}  // namespace

void WarMap::update(const nlohmann::json& part) {
    if (!part.is_object()) return;
    // Merges by top-level key: keys the reply lacks stay, but a key it has is replaced whole, so a
    // new "myinfo" must bring both troops and ways.
    for (const auto& [key, value] : part.items())
        mapInfo_[key] = value;
}

void WarMap::clear() {
    mapInfo_ = nlohmann::json::object();
}

// Also lowers the flag that clear leaves up, so that recordStartTimes can write again.
void WarMap::resetForProcess() {
    clear();
    activistRecord_ = false;
}

// Changes the owner of a node the map already has; an unknown node is not added and gives false.
bool WarMap::setNodeOwner(const std::string& node, long long camp) {
    auto map = mapInfo_.find("map");
    if (map == mapInfo_.end() || !map->is_object()) return false;
    auto entry = map->find(node);
    if (entry == map->end() || !entry->is_object()) return false;
    (*entry)["c"] = camp;
    return true;
}

const nlohmann::json& WarMap::troop(int number) const {
    const nlohmann::json& troops = engine::member(engine::member(mapInfo_, "myinfo"), "troops");
    return listAt(troops, number);
}

// A usable way has at least two nodes as entry 1 and a numeric start time as entry 2. The pointer
// leads into mapInfo_, so don't keep it across update or clear.
const nlohmann::json* WarMap::way(int number) const {
    const nlohmann::json& record = listAt(engine::member(engine::member(mapInfo_, "myinfo"), "way"), number);
    const nlohmann::json& nodes = listAt(record, 1);
    if (!nodes.is_array() || nodes.size() < 2 || !engine::numberOf(listAt(record, 2))) return nullptr;
    return &record;
}

double WarMap::timer(std::string_view key) const {
    return engine::numberOr(variant_.mapBase().get(key), 0);
}

double WarMap::getWalkCdTime(int troopNumber) const {
    const double w = timer("walktime");
    if (w <= 0) return 0;
    const double t = now();
    if (const nlohmann::json* record = way(troopNumber)) {
        const double start = engine::numberOr(listAt(*record, 2), 0);
        // Four nodes, a step of 10 and a start at 100 give a stop at 130. At 112, 18 remain and
        // the step ends in 8; at 110 the remainder is 0, which means a full step of 10 is just
        // beginning.
        const double stop = start + static_cast<double>(listAt(*record, 1).size() - 1) * w;
        if (t >= stop) return 0;
        const double left = std::fmod(stop - t, w);
        return left == 0 ? w : left;
    }
    const auto walked = engine::numberOf(engine::member(troop(troopNumber), "walkt"));
    if (!walked) return 0;
    const double moved = t - *walked;
    if (moved >= w) return 0;
    // The walk time lies ahead of the server clock; the variant decides whether that counts as a
    // full wait or none.
    if (moved < 0) return variant_.timesAheadCount ? w : 0;
    return w - moved;
}

bool WarMap::isWalking(int troopNumber) const {
    const double w = timer("walktime");
    const nlohmann::json* record = way(troopNumber);
    if (!record || w <= 0) return false;
    const double start = engine::numberOr(listAt(*record, 2), 0);
    const double stop = start + static_cast<double>(listAt(*record, 1).size() - 1) * w;
    // Ends one step before the stop: with the numbers above, at 120, when getMyPosition already
    // gives the last node, though getWalkCdTime runs on to 130.
    return now() < stop - w;
}

double WarMap::coolDown(int troopNumber, std::string_view field, std::string_view length) const {
    if (!engine::member(mapInfo_, "myinfo").is_object()) return 0;
    const auto at = engine::numberOf(engine::member(troop(troopNumber), field));
    if (!at) return 0;
    const double full = timer(length);
    const double passed = now() - *at;
    if (passed < 0) return variant_.timesAheadCount ? full : 0;
    // A full length of 60 from 100 leaves 30 at 130, and 0 from 160 on.
    return std::max(0.0, full - passed);
}

double WarMap::getDeathCdTime(int troopNumber) const {
    return coolDown(troopNumber, "deatht", "relifetime");
}

double WarMap::getAttackCdTime(int troopNumber) const {
    return coolDown(troopNumber, "attackt", "waittime");
}

std::optional<std::string> WarMap::getMyPosition(int troopNumber) const {
    const double w = timer("walktime");
    if (const nlohmann::json* record = way(troopNumber); record && w > 0) {
        const nlohmann::json& nodes = listAt(*record, 1);
        const double walked = std::max(now() - engine::numberOr(listAt(*record, 2), 0), 0.0);
        // A troop counts as being on the node it is heading for, so the walk starts at node 2. At
        // 112 with a start at 100 and a step of 10, floor(1.2) + 2 gives node 3; the cap holds it
        // on the last node afterwards.
        const auto place = std::min<double>(std::floor(walked / w) + 2, static_cast<double>(nodes.size()));
        return nodeText(listAt(nodes, static_cast<long long>(place)));
    }
    return getTroopPosition(troopNumber);
}

std::optional<std::string> WarMap::getTroopPosition(int troopNumber) const {
    return nodeText(engine::member(troop(troopNumber), "position"));
}

const nlohmann::json* WarMap::eventRecord(std::string_view node) const {
    const nlohmann::json& record = engine::member(engine::member(mapInfo_, "event"), node);
    if (!record.is_array() || record.size() < 5) return nullptr;
    return &record;
}

std::optional<std::string> WarMap::getEventById(std::string_view node) const {
    const nlohmann::json* record = eventRecord(node);
    if (!record) return std::nullopt;
    const auto start = engine::numberOf(listAt(*record, 2));
    const auto end = engine::numberOf(listAt(*record, 3));
    const double left = engine::numberOr(listAt(*record, 4), 0);
    const double t = now();
    // Both ends are exclusive: an event from 100 to 200 does not run at exactly 100 or 200. It
    // also needs something left in entry 4.
    if (!start || !end || !(*start < t && t < *end) || left <= 0) return std::nullopt;
    return engine::textOf(listAt(*record, 5));
}

const nlohmann::json& WarMap::getActive() const {
    return engine::member(mapInfo_, "active");
}

const nlohmann::json& WarMap::getLastActive() const {
    return engine::member(mapInfo_, "lastactive");
}

const nlohmann::json& WarMap::getActiveStart() const {
    return engine::member(mapInfo_, "activest");
}

std::vector<double> WarMap::startTimes() const {
    std::vector<double> times;
    // Entries that are not numbers are skipped and the rest close up, so positions here can differ
    // from those in "activest".
    for (const auto& entry : engine::arrayOr(getActiveStart()))
        if (auto time = engine::numberOf(entry)) times.push_back(*time);
    return times;
}

void WarMap::recordStartTimes() {
    // Waits until a reply has brought "activest", then writes once; the flag blocks later calls.
    if (getActiveStart().is_null() || activistRecord_) return;
    activistRecord_ = true;
    auto& storage = engine::KeyValueStore::current();
    const std::string prefix = variant_.storagePrefix;
    const std::vector<double> times = startTimes();
    for (std::size_t i = 0; i < times.size(); ++i)
        storage.setInteger(prefix + std::to_string(i + 1),
                           engine::wholeNumber(times[i], "activest").value_or(0));
    // Two times are stored under the prefix plus "1" and "2", with a count of 2. Higher numbers
    // from an earlier, longer list are not removed, so readers must go by the count.
    storage.setInteger(prefix + "_count", static_cast<long long>(times.size()));
    storage.flush();
}
