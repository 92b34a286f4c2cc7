/*
 * Stores one player's medals and derives from them a display order, three lists of unworn medals,
 * and names, experience and break-up returns. An update replaces the data, then sorts, then builds
 * the lists, each step relying on the one before. The order and the worn set are a snapshot of
 * that moment, while single look-ups read the stored data and the line-up directly. Subclasses
 * supply the wearer and the player level through two virtual methods.
 */
#include "app/models/MedalRecord.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/medalCfg.h"
#include "app/config/gameConfig/medalExpLineCfg.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

// The upgradeType of medals that have no experience line and are worth their upgradeValue instead.
constexpr double kExperienceMedal = 100;

long long field(const nlohmann::json& medal, const char* name, long long fallback) {
    return engine::wholeOr(engine::member(medal, name), fallback, name);
}

}  // namespace

// The header only forward-declares the JSON type, so the constructor and the destructor must be
// defined here, where it is complete.
MedalRecord::MedalRecord() : data_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
MedalRecord::~MedalRecord() = default;

void MedalRecord::update(const nlohmann::json& part) {
    // A part of the wrong shape leaves the old data, order and lists untouched.
    if (!part.is_object()) {
        engine::log("medals: the medal part is not a record; it is ignored");
        return;
    }
    *data_ = part;
    // The lists are filled from the sorted ids and the worn set, so the sort has to come first.
    sort();
    updateData();
}

void MedalRecord::clear() {
    *data_ = nlohmann::json::object();
}

void MedalRecord::reset() {
    clear();
    sorted_.clear();
    worn_.clear();
    forBreakUp_.clear();
    forRecovery_.clear();
    forUpgrade_.clear();
}

const nlohmann::json& MedalRecord::get(std::string_view key) const {
    return engine::member(*data_, key);
}

const nlohmann::json& MedalRecord::getAllMedals() const {
    return get("info");
}

const nlohmann::json& MedalRecord::getMedalByMedalId(std::string_view id) const {
    return engine::member(getAllMedals(), id);
}

// An unknown medal gives a static null, so the returned reference stays valid and the field reads
// fall back to their defaults.
const nlohmann::json& MedalRecord::typeRowOf(const std::string& id) const {
    auto type = idText(engine::member(getMedalByMedalId(id), "t"));
    static const nlohmann::json none;
    return type ? medalCfg::get(*type) : none;
}

long long MedalRecord::qualityOf(const std::string& id) const {
    return field(typeRowOf(id), "quality", 0);
}

MedalRecord::SortKey MedalRecord::sortKeyOf(const std::string& id) const {
    const auto& medal = getMedalByMedalId(id);
    return {id,
            wearerOf(id).has_value(),
            qualityOf(id),
            field(medal, "clv", 0),
            field(medal, "lv", 1),
            idText(engine::member(medal, "t")).value_or("")};
}

// Worn medals come first, then higher quality, remould level, level and type; the ascending id
// settles ties, so the order does not depend on the input. Types compare as text, which puts "9"
// before "10".
bool MedalRecord::before(const SortKey& a, const SortKey& b) {
    if (a.worn != b.worn) return a.worn;
    if (a.quality != b.quality) return a.quality > b.quality;
    if (a.clv != b.clv) return a.clv > b.clv;
    if (a.lv != b.lv) return a.lv > b.lv;
    if (a.type != b.type) return a.type > b.type;
    return a.id < b.id;
}

void MedalRecord::sort() {
    // Each medal's keys once: a comparison of two medals then costs no look-up.
    std::vector<SortKey> keys;
    for (const auto& [id, medal] : engine::objectOr(getAllMedals()).items())
        keys.push_back(sortKeyOf(id));
    std::sort(keys.begin(), keys.end(), &MedalRecord::before);
    ++sortGeneration_;
    sorted_.clear();
    worn_.clear();
    for (auto& key : keys) {
        // The id must be copied into the worn set before the next line moves it out of the key.
        if (key.worn) worn_.insert(key.id);
        sorted_.push_back(std::move(key.id));
    }
}

// Builds both keys afresh, so it follows the current line-up and may disagree with the stored
// order until the next sort.
bool MedalRecord::sortFunc(const std::string& a, const std::string& b) const {
    return before(sortKeyOf(a), sortKeyOf(b));
}

// Filters by the worn set of the last sort, not by the current line-up, and keeps the display
// order.
std::vector<std::string> MedalRecord::unworn() const {
    std::vector<std::string> ids;
    for (const auto& id : sorted_)
        if (!worn_.count(id)) ids.push_back(id);
    return ids;
}

// Quality splits the unworn medals between break-up (4 and up) and upgrade (3 and below). Recovery
// is tested separately, so a quality 5 medal at level 3 is in both the break-up and the recovery
// list.
void MedalRecord::updateData() {
    forBreakUp_.clear();
    forRecovery_.clear();
    forUpgrade_.clear();
    const auto free = unworn();
    for (const auto& id : free) {
        const auto& medal = getMedalByMedalId(id);
        if (qualityOf(id) >= 4) forBreakUp_.push_back(id);
        if (field(medal, "lv", 1) > 1 || field(medal, "clv", 0) > 0) forRecovery_.push_back(id);
    }
    // Walks backwards so that the lowest quality and least developed medals come first.
    for (auto it = free.rbegin(); it != free.rend(); ++it)
        if (qualityOf(*it) <= 3) forUpgrade_.push_back(*it);
}

std::string MedalRecord::getNameByType(const std::string& typeId) {
    return ModelServices::text("medal_name" + typeId);
}

std::string MedalRecord::getNameById(const std::string& id) const {
    return getNameByType(idText(engine::member(getMedalByMedalId(id), "t")).value_or(""));
}

std::string MedalRecord::getNameWithChangeById(const std::string& id) const {
    const long long clv = field(getMedalByMedalId(id), "clv", 0);
    return getNameById(id) + (clv > 0 ? "+" + std::to_string(clv) : "");
}

std::string MedalRecord::getMedalNameWithChange(const std::string& id) const {
    if (getMedalByMedalId(id).is_null()) return "**";
    return getNameWithChangeById(id);
}

std::string MedalRecord::getIconById(const std::string& id) const {
    return getImageById(engine::member(getMedalByMedalId(id), "t"));
}

std::string MedalRecord::getImageById(const nlohmann::json& typeId) {
    return medalCfg::iconOf(typeId);
}

// The limit itself is included: with q 4, medals of quality 4 are listed too.
std::vector<std::string> MedalRecord::getMedalKeysHighQuanlityThan(long long q) const {
    std::vector<std::string> ids;
    for (const auto& id : unworn())
        if (qualityOf(id) >= q) ids.push_back(id);
    return ids;
}

std::vector<std::string> MedalRecord::getMedalKeysLowQuanlityThan(long long q) const {
    std::vector<std::string> ids;
    const auto free = unworn();
    for (auto it = free.rbegin(); it != free.rend(); ++it)
        if (qualityOf(*it) <= q) ids.push_back(*it);
    return ids;
}

std::vector<std::string> MedalRecord::getUpgradeOrTrainedMedal() const {
    std::vector<std::string> ids;
    for (const auto& id : unworn()) {
        const auto& medal = getMedalByMedalId(id);
        if (field(medal, "lv", 1) > 1 || field(medal, "clv", 0) > 0) ids.push_back(id);
    }
    return ids;
}

// A medal whose type has no positive expLine has no experience rows at all, which callers see as
// nothing.
std::optional<double> MedalRecord::lineExperience(const std::string& id, long long level) const {
    const long long line = field(typeRowOf(id), "expLine", 0);
    if (line <= 0) return std::nullopt;
    return medalExpLineCfg::experience(line, level);
}

// With rows of 0, 100 and 150 for levels 1 to 3, a level 3 medal with 20 ep is worth 270. Without
// a line, only an experience medal has a base worth; ep is added in both cases.
double MedalRecord::getMedalWorthExp(const std::string& id) const {
    const auto& medal = getMedalByMedalId(id);
    const auto& row = typeRowOf(id);
    double worth = 0;
    if (field(row, "expLine", 0) == 0) {
        if (engine::numberOf(engine::member(row, "upgradeType")) == kExperienceMedal)
            worth = engine::numberOr(engine::member(row, "upgradeValue"), 0);
    } else {
        for (long long r = 1; r <= field(medal, "lv", 1); ++r)
            worth += lineExperience(id, r).value_or(0);
    }
    return worth + engine::numberOr(engine::member(medal, "ep"), 0);
}

double MedalRecord::getMedalCurExp(const std::string& id) const {
    const auto& medal = getMedalByMedalId(id);
    return engine::numberOr(engine::member(medal, "ep"), 0) +
           lineExperience(id, field(medal, "lv", 1)).value_or(0);
}

std::optional<double> MedalRecord::getNextUpgradeExp(const std::string& id) const {
    return lineExperience(id, field(getMedalByMedalId(id), "lv", 1) + 1);
}

// Pays level by level from the current one: with 300 experience at level 1 and costs of 100, 150
// and 200, it reaches level 3 and the remaining 50 are dropped. An exact match pays for the level.
// The medal's stored ep is not added here, only the amount passed in counts.
long long MedalRecord::getMedalLvByThisExp(const std::string& id, double experience) const {
    long long level = field(getMedalByMedalId(id), "lv", 1);
    // The walk ends at the line's last row: no row, no level to pay.
    while (auto cost = lineExperience(id, level + 1)) {
        if (*cost > experience) break;
        experience -= *cost;
        ++level;
    }
    return level;
}

// The whole-number division must come first so that the cap moves in steps of 5: player level 47
// gives 20, whereas multiplying first would give 23.
long long MedalRecord::getMaxLevelCanReached() const {
    return playerLevel() / 10 * 5;
}

// Ids are compared as text, and slots or medal lists that are not arrays are passed over.
std::optional<std::string> MedalRecord::wearerIn(const nlohmann::json& slots, const std::string& medalId) {
    for (const auto& slot : engine::arrayOr(slots))
        for (const auto& worn : engine::arrayOr(engine::member(slot, "medal")))
            if (idText(worn) == medalId) return idText(engine::member(slot, "id"));
    return std::nullopt;
}

// Restoring gives back the full remould points and the worth above the level 1 row. Breaking up
// gives 80 per cent of both plus the type's break value: a worth of 270, 30 remould points and a
// break value of 50 return 216 experience and 74 honour.
MedalRecord::Returns MedalRecord::returnsOf(const std::string& id, bool restore) const {
    const auto& row = typeRowOf(id);
    double remould = 0;
    const long long clv = field(getMedalByMedalId(id), "clv", 0);
    // Sums the cost of each remould step taken, from 1 to clv; a step without an entry adds 0.
    for (long long step = 1; step <= clv; ++step)
        remould += engine::numberOr(listAt(engine::member(row, "remouldCostPoint"), step), 0);
    if (restore) return {getMedalWorthExp(id) - lineExperience(id, 1).value_or(0), remould};
    return {getMedalWorthExp(id) * 0.8, engine::numberOr(engine::member(row, "break"), 0) + 0.8 * remould};
}
