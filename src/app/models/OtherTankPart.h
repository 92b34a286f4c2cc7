#pragma once
// The parts of the player whose fleet is being viewed, in the record form of `TankPart`: the records, the
// unworn copy and the part order, wearing judged over the viewed line-up's slots. Read-only, no marks;
// kept until the next viewing replaces it.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/models/PartRecords.h"

class OtherTankPart {
  public:
    static OtherTankPart& instance();

    // Takes the parts part's `info`; then the unworn copy and the order.
    void update(const nlohmann::json& data);
    void clear() { records_.clear(); }
    void reset();
    // The unworn copy: every part that the viewed line-up does not list.
    void initUnusedParts();
    // Every part, and the keys of the unworn copy, in part order.
    void sort();
    bool sortFunc(const std::string& a, const std::string& b) const { return records_.sortFunc(a, b); }

    const nlohmann::json& getAllParts() const { return records_.all(); }
    const nlohmann::json& getUnusedParts() const { return records_.unused(); }
    const std::vector<std::string>& getAllPartsIdsForPartsSort() const { return allIds_; }
    const std::vector<std::string>& getAllUnusedPartsIdForPartsSort() const { return unusedIds_; }
    const nlohmann::json& getPartByPartId(const std::string& id) const { return records_.get(id); }
    nlohmann::json getPartsByPartType(long long kind) const { return records_.byKind(kind); }
    // "ccs/BigImages/equip/parts_" followed by the part id and ".webp"; empty for an id that is no plain
    // name.
    static std::string getPartIcon(const std::string& partId);
    std::string getPartNameWithChange(const std::string& id) const { return records_.nameWithChange(id); }
    std::optional<std::string> getLoadForByPartsId(const std::string& id) const {
        return records_.wearer(id);
    }
    std::string getPartsBreakItems(const std::vector<std::string>& ids) const {
        return records_.breakItems(ids);
    }

  private:
    OtherTankPart();
    PartRecords records_;
    std::vector<std::string> allIds_;
    std::vector<std::string> unusedIds_;
};
