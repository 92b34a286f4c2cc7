/*
 * Holds a fleet's ship records in one map and files copies of them by type quality and by whether
 * a line-up places them. After `replace` the filings are empty until the owner files each ship
 * again; later changes go through `add` and `remove`. None of these calls touches the order or the
 * type counts, which need `setOrder` and `countTypes`.
 */
#include "app/models/ShipRecords.h"

#include <utility>

#include "app/config/gameConfig/tankCfg.h"
#include "engine/core/JsonRead.h"

std::string ShipRecords::typeOf(const nlohmann::json& ship) {
    return engine::textOr(engine::member(ship, "tanktype"));
}

long long ShipRecords::changeOf(const nlohmann::json& ship) {
    return engine::wholeOr(engine::member(ship, "change"), 0, "change");
}

void ShipRecords::reset() {
    *this = ShipRecords{};
}

void ShipRecords::replace(nlohmann::json ships) {
    all_ = std::move(ships);
    offLineUp_ = nlohmann::json::object();
    for (auto& bucket : byQuality_)
        bucket = nlohmann::json::object();
}

const nlohmann::json* ShipRecords::get(const std::string& shipId) const {
    auto it = all_.find(shipId);
    return it == all_.end() ? nullptr : &*it;
}

// With a null `record` the quality comes from the held ship, so a call that takes a ship out has
// to come before its entry leaves `all_`. Buckets hold copies: a changed record must be filed
// again to show there.
void ShipRecords::file(const std::string& shipId, const nlohmann::json* record, bool placed) {
    if (const nlohmann::json* ship = record ? record : get(shipId)) {
        auto quality = tankCfg::quality(typeOf(*ship));
        if (quality && *quality >= 1 && *quality <= kQualities) {
            auto& bucket = byQuality_[static_cast<std::size_t>(*quality - 1)];
            if (record)
                bucket[shipId] = *record;
            else
                bucket.erase(shipId);
        }
    }
    if (placed) return;
    if (record)
        offLineUp_[shipId] = *record;
    else
        offLineUp_.erase(shipId);
}

void ShipRecords::add(const std::string& shipId, const nlohmann::json& record, bool placed) {
    all_[shipId] = record;
    file(shipId, &all_[shipId], placed);
}

// Clears every bucket instead of looking up the quality, which needs the map entry that was just
// erased.
void ShipRecords::remove(const std::string& shipId) {
    all_.erase(shipId);
    offLineUp_.erase(shipId);
    for (auto& bucket : byQuality_)
        bucket.erase(shipId);
}

const nlohmann::json& ShipRecords::ofQuality(int quality) const {
    static const nlohmann::json empty = nlohmann::json::object();
    if (quality < 1 || quality > kQualities) return empty;
    return byQuality_[static_cast<std::size_t>(quality - 1)];
}

std::optional<int> ShipRecords::qualityOf(const std::string& shipId) const {
    const auto* ship = get(shipId);
    if (!ship) return std::nullopt;
    auto quality = tankCfg::quality(typeOf(*ship));
    if (!quality) return std::nullopt;
    // A quality-5 ship at refit level 6 reads as 6 here but is filed with the fives, so
    // `ofQuality(6)` stays empty.
    if (*quality == 5 && changeOf(*ship) == kEvolved) return 6;
    return static_cast<int>(*quality);
}

void ShipRecords::setOrder(std::vector<std::string> order) {
    order_ = std::move(order);
    ++orderGeneration_;
}

void ShipRecords::countTypes() {
    typeCounts_.clear();
    for (const auto& ship : all_)
        ++typeCounts_[typeOf(ship)];
}

long long ShipRecords::countOf(const std::string& type) const {
    auto it = typeCounts_.find(type);
    return it == typeCounts_.end() ? 0 : it->second;
}
