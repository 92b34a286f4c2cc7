#pragma once
// The player's own parts: the records by part instance id, which of them no line-up slot wears, the part
// order of the part screens, the better-part marks of the fleet screen, and the returns of breaking up and
// restoring parts. Worn means held in the used-part map of `Formation`, whose update re-sorts the lists.
// Per account: the logout returns it to its start state.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/models/PartRecords.h"

class TankPart : public PartLists {
  public:
    static TankPart& instance();

    // Takes the parts part's `info`; then rebuilds the unworn copy and the lists.
    void update(const nlohmann::json& data);
    void reset();

    // The unworn copy, as worn at this moment; only `update` calls it, so after a line-up change the copy
    // stays as it was.
    void initUnusedParts();
    // Rebuilds the three lists in part order: every part, the unworn ones, the unworn ones a restore
    // would change (not remould 0 at level 1 together).
    void sort();
    // Changes with every new sort, so that a list built from the part order knows when to look again.
    unsigned getSortGeneration() const { return sortGeneration_; }
    const std::vector<std::string>& getAllUnusedAndReductionPartsIdForPartsSort() const {
        return reductionIds_;
    }
    // By part id (a `partsCfg` key), not instance id.
    static std::string getPartIcon(const std::string& partId);

    // The reward string of restoring the listed parts: the remould items spent, the gold spent, and the
    // part itself; merged.
    std::string getPartsReductionItems(const std::vector<std::string>& ids) const;

    // Whether an unworn part of the same kind (for kind 1 the same attack type) ranks above the part;
    // nothing for an empty id.
    std::optional<bool> checkBetterPartForPartInstanceId(const std::string& id) const;
    // Higher quality, then higher part id, remould level, level.
    bool compareTwoPart(const std::string& a, const std::string& b) const;
    // Whether an unworn part could fill an empty slot of `kind` on a ship of attack type `equipfor`.
    bool checkBetterPartForType(long long kind, double equipfor) const;
    static constexpr int getPartsUpperLimit() { return 300; }

  private:
    TankPart();
    unsigned sortGeneration_ = 0;
    std::vector<std::string> reductionIds_;
};
