#pragma once
// The line-up tip of one arena rival, computer or player: eight ship icons in two rows of four, each with
// the ship's name in its quality colour under it; an empty slot shows an empty icon and no name.

#include <nlohmann/json_fwd.hpp>

#include "app/core/ui/BaseUi.h"

class CampTankIconUi;

class ArenaArrayTipUi : public BaseUi {
  public:
    static constexpr int kSlots = 8;

    ArenaArrayTipUi();

    // Fills the eight slots from a rival entry; an entry that cannot be read leaves the tip as it is.
    void loadShowData(const nlohmann::json& entry);
    CampTankIconUi* icon(int slot) const;

  private:
    void showSlot(int slot, const std::string& shipId, long long level, int quality, const std::string& name);
    void emptySlot(int slot);
};
