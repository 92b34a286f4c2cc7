#pragma once
// The parts of the player whose fleet is being viewed, in the record form of `TankPart`: the records, the
// unworn copy and the part order, wearing judged over the viewed line-up's slots. Read-only, no marks;
// kept until the next viewing replaces it.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/models/PartRecords.h"

class OtherTankPart : public PartLists {
  public:
    static OtherTankPart& instance();

    // Takes the parts part's `info`; then the unworn copy and the order.
    void update(const nlohmann::json& data);
    void reset();
    // The unworn copy: every part that the viewed line-up does not list.
    void initUnusedParts();
    // Every part, and the keys of the unworn copy, in part order.
    void sort();
    // "ccs/BigImages/equip/parts_" followed by the part id and ".webp"; empty for an id that is no plain
    // name.
    static std::string getPartIcon(const std::string& partId);

  private:
    OtherTankPart();
};
