/*
 * Holds a player's parts as JSON records keyed by instance id and turns them into ordered id
 * lists, display names and reward strings. The owning model loads the map with set(), then calls
 * copyUnused() to snapshot the unworn parts, because nothing here keeps that snapshot in step by
 * itself. Numeric readings come from two places: the record gives change and level, while rowOf()
 * leads through `parttype` to the config row that gives quality, kind and equipfor. Sorting,
 * breaking up and restoring are all built on those readings.
 */
#include "app/models/PartRecords.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace {
std::string remouldItem() {
    return engine::valueText(gameCfg::get("partRemouldItem"));
}

// The first entry of the part's `use`, the gold spent on it.
double goldSpent(const nlohmann::json& part) {
    // listAt() counts from 1 here, so index 1 is the first entry.
    return engine::numberOr(listAt(engine::member(part, "use"), 1), 0);
}

// Writes one reward entry as type_count or type_count_id: item(3, 80) gives "3_80", and item(2, 1,
// "12") gives "2_1_12".
std::string item(int type, double count, const std::string& id = {}) {
    std::string text = std::to_string(type) + "_" + engine::numberText(count);
    return id.empty() ? text : text + "_" + id;
}

// Puts "|" between entries but not before the first, then hands the whole text to merge_rewards(),
// so callers may list the same item several times.
std::string joined(const std::vector<std::string>& items) {
    std::string text;
    for (const auto& entry : items)
        text += (text.empty() ? "" : "|") + entry;
    return merge_rewards(text);
}
}  // namespace

// Both maps start as empty objects, so the pointers can be dereferenced before the first set().
PartRecords::PartRecords(Wearer wearer)
    : wearer_(std::move(wearer)),
      allParts_(std::make_unique<nlohmann::json>(nlohmann::json::object())),
      allUnusedParts_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

// Defined here because the header only forward-declares the JSON type, and unique_ptr needs the
// complete type to delete it.
PartRecords::~PartRecords() = default;

// Replaces the whole map, so a reference got earlier from get() must not be used afterwards. The
// unworn copy still shows the old parts until copyUnused() runs.
void PartRecords::set(const nlohmann::json& info) {
    *allParts_ = engine::objectOr(info);
}

void PartRecords::clear() {
    *allParts_ = nlohmann::json::object();
}

void PartRecords::reset() {
    *allParts_ = nlohmann::json::object();
    *allUnusedParts_ = nlohmann::json::object();
}

void PartRecords::copyUnused(const std::function<bool(const std::string&)>& worn) {
    *allUnusedParts_ = nlohmann::json::object();
    for (auto it = allParts_->begin(); it != allParts_->end(); ++it)
        if (!worn(it.key())) (*allUnusedParts_)[it.key()] = it.value();
}

const nlohmann::json& PartRecords::get(const std::string& id) const {
    return engine::member(*allParts_, id);
}

const nlohmann::json& PartRecords::rowOf(const nlohmann::json& part) {
    // Static because it is returned by reference and must outlive the call.
    static const nlohmann::json none;
    auto type = idText(engine::member(part, "parttype"));
    return type ? partsCfg::get(*type) : none;
}

std::string PartRecords::bigPicture(const std::string& partType) {
    if (!isPlainId(partType)) return {};
    return "ccs/BigImages/equip/parts_" + partType + ".webp";
}

double PartRecords::quality(const nlohmann::json& part) {
    return engine::numberOr(engine::member(rowOf(part), "quality"), 0);
}

// This is the config row's `type`, which is not the record's `parttype` that typeNumber() reads.
double PartRecords::kind(const nlohmann::json& part) {
    return engine::numberOr(engine::member(rowOf(part), "type"), 0);
}

double PartRecords::equipfor(const nlohmann::json& part) {
    return engine::numberOr(engine::member(rowOf(part), "equipfor"), 0);
}

double PartRecords::typeNumber(const nlohmann::json& part) {
    return engine::numberOrTextOf(engine::member(part, "parttype")).value_or(0);
}

double PartRecords::change(const nlohmann::json& part) {
    return engine::numberOr(engine::member(part, "change"), 0);
}

double PartRecords::level(const nlohmann::json& part) {
    return engine::numberOr(engine::member(part, "level"), 0);
}

namespace {
// The fields of the part order, read once per part rather than once per comparison.
struct OrderKey {
    bool worn;
    double quality, kind, equipfor, type, change, level;
};

// Compares field by field, and the first difference decides: an unworn part of quality 5 and kind
// 2 comes before an unworn one of quality 4 and kind 1. Equal keys give false both ways, as
// std::sort requires.
bool before(const OrderKey& a, const OrderKey& b) {
    if (a.worn != b.worn) return a.worn;
    if (a.quality != b.quality) return a.quality > b.quality;
    if (a.kind != b.kind) return a.kind < b.kind;
    // The kinds are equal by this point, so testing one side is enough.
    if (a.kind == 1 && a.equipfor != b.equipfor) return a.equipfor > b.equipfor;
    if (a.type != b.type) return a.type > b.type;
    if (a.change != b.change) return a.change > b.change;
    return a.level > b.level;
}

// An id without a record reads as unworn or worn by the wearer function alone, with 0 in the
// number fields.
OrderKey orderKey(const PartRecords& records, const std::string& id) {
    const auto& part = records.get(id);
    return {records.wearer(id).has_value(), PartRecords::quality(part),    PartRecords::kind(part),
            PartRecords::equipfor(part),    PartRecords::typeNumber(part), PartRecords::change(part),
            PartRecords::level(part)};
}
}  // namespace

bool PartRecords::sortFunc(const std::string& a, const std::string& b) const {
    return before(orderKey(*this, a), orderKey(*this, b));
}

std::vector<std::string> PartRecords::sorted(std::vector<std::string> ids) const {
    std::vector<std::pair<OrderKey, std::string>> keyed;
    keyed.reserve(ids.size());
    // Braced initialisers are evaluated left to right, so the key is read through the id before
    // the id is moved away.
    for (auto& id : ids)
        keyed.push_back({orderKey(*this, id), std::move(id)});
    // std::sort is not stable, so parts with equal keys may come out in either order.
    std::sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return before(a.first, b.first); });
    ids.clear();
    for (auto& [key, id] : keyed)
        ids.push_back(std::move(id));
    return ids;
}

std::vector<std::string> PartRecords::allIds() const {
    std::vector<std::string> ids;
    for (auto it = allParts_->begin(); it != allParts_->end(); ++it)
        ids.push_back(it.key());
    return sorted(std::move(ids));
}

std::vector<std::string> PartRecords::unusedIds() const {
    std::vector<std::string> ids;
    for (auto it = allUnusedParts_->begin(); it != allUnusedParts_->end(); ++it)
        ids.push_back(it.key());
    return sorted(std::move(ids));
}

// Returns copies of the records, so the result outlives a later set(). A part without a config row
// has kind 0 and would be found by byKind(0).
nlohmann::json PartRecords::byKind(long long wanted) const {
    nlohmann::json parts = nlohmann::json::object();
    for (auto it = allParts_->begin(); it != allParts_->end(); ++it)
        if (kind(it.value()) == static_cast<double>(wanted)) parts[it.key()] = it.value();
    return parts;
}

std::string PartRecords::nameWithChange(const std::string& id) const {
    const auto& part = get(id);
    if (!part.is_object()) return "**";
    // The name is looked up by part type, so `parttype` 12 uses the text key "parts12"; with
    // `change` 3, "+3" is appended to that text.
    std::string name = ModelServices::text("parts" + engine::valueText(engine::member(part, "parttype")));
    if (change(part) != 0) name += "+" + engine::numberText(change(part));
    return name;
}

std::string PartRecords::breakItems(const std::vector<std::string>& ids) const {
    std::vector<std::string> items;
    for (const auto& id : ids) {
        const auto& part = get(id);
        auto change = engine::wholeOr(engine::member(part, "change"), 0, "change");
        // The `break` list starts with the entry for an unremoulded part, hence the + 1: `change`
        // 0 reads entry 1 and `change` 2 reads entry 3.
        double count = engine::numberOr(listAt(engine::member(rowOf(part), "break"), change + 1), 0);
        if (count > 0) items.push_back(item(1, count, remouldItem()));
        // Rounding up happens per part, before merging: two parts with 3 gold spent give 3 each, 6
        // together, where rounding the sum of 4.8 would give 5.
        double gold = std::ceil(goldSpent(part) * 0.8);
        if (gold > 0) items.push_back(item(3, gold));
    }
    return joined(items);
}

std::string PartRecords::restoreItems(const std::vector<std::string>& ids) const {
    std::vector<std::string> items;
    for (const auto& id : ids) {
        const auto& part = get(id);
        // Without this check an unknown id would still add the part entry below, which depends on
        // no count.
        if (!part.is_object()) continue;
        const auto& costs = engine::member(rowOf(part), "remouldCost");
        auto change = engine::wholeOr(engine::member(part, "change"), 0, "change");
        double count = 0;
        // Adds up the cost of each remould level reached: with costs 2, 4, 6 and `change` 2 the
        // sum is 6. With `change` 0 the loop does not run and no remould items are returned.
        for (long long level = 1; level <= change; ++level)
            count += engine::numberOr(listAt(costs, level), 0);
        if (count != 0) items.push_back(item(1, count, remouldItem()));
        double gold = std::ceil(goldSpent(part));
        if (gold > 0) items.push_back(item(3, gold));
        items.push_back(item(2, 1, engine::valueText(engine::member(part, "parttype"))));
    }
    return joined(items);
}
