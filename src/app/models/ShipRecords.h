#pragma once
// A player's ships as a reply sends them, instance id -> record (`tanktype`, `level`, `change`, `use`, ...),
// with what the own and the viewed player's fleet models keep alike: the five quality buckets, the ships
// off the line-up, the order and the count per type. Which line-up places a ship, and the order, are the
// owning model's to say.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class ShipRecords {
  public:
    static constexpr int kQualities = 5;
    // The refit level at which a quality-5 ship counts as quality 6.
    static constexpr long long kEvolved = 6;

    // The record's type id (a `tankCfg` key); empty when it has none.
    static std::string typeOf(const nlohmann::json& ship);
    // The record's refit level, 0 when absent.
    static long long changeOf(const nlohmann::json& ship);

    // Empties everything.
    void reset();
    // Takes a new ship map and empties the buckets and the off-line-up ships, for the owner to file anew.
    void replace(nlohmann::json ships);

    const nlohmann::json& all() const { return all_; }
    // The record, or null when the id is not held.
    const nlohmann::json* get(const std::string& shipId) const;
    // Puts the ship into its quality's bucket and, unless `placed`, among the ships off the line-up; without
    // a record takes it out of both (out of the bucket of the quality it is held at; a placed ship stays
    // among the ships off the line-up as it was).
    void file(const std::string& shipId, const nlohmann::json* record, bool placed);
    void add(const std::string& shipId, const nlohmann::json& record, bool placed);
    // Out of the map, every bucket and the ships off the line-up.
    void remove(const std::string& shipId);

    const nlohmann::json& offLineUp() const { return offLineUp_; }
    // The ships of a type quality 1 to 5; an empty record for another quality.
    const nlohmann::json& ofQuality(int quality) const;
    // The type's quality, 6 for a quality-5 type at refit level 6; nothing for an id not held or a type
    // without a quality.
    std::optional<int> qualityOf(const std::string& shipId) const;

    const std::vector<std::string>& order() const { return order_; }
    // Changes with every new order, so that a list built from it knows when to look again.
    unsigned orderGeneration() const { return orderGeneration_; }
    void setOrder(std::vector<std::string> order);

    // Counts the ships per type anew.
    void countTypes();
    long long countOf(const std::string& type) const;

  private:
    nlohmann::json all_ = nlohmann::json::object();
    nlohmann::json offLineUp_ = nlohmann::json::object();
    std::array<nlohmann::json, kQualities> byQuality_{nlohmann::json::object(), nlohmann::json::object(),
                                                      nlohmann::json::object(), nlohmann::json::object(),
                                                      nlohmann::json::object()};
    std::vector<std::string> order_;
    unsigned orderGeneration_ = 0;
    std::map<std::string, long long> typeCounts_;
};
