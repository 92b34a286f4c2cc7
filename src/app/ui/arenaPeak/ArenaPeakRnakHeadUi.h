#pragma once
// One top player of the last arena peak: portrait, country backdrop, rank number and mark, server, name
// and level. The first place carries the first-place decoration, its number's effect and the box; an
// animated head loops its timeline's frames 0 to 45 and restarts its two particle effects.

#include <nlohmann/json.hpp>

#include "app/core/ui/BaseUi.h"

class ArenaPeakRnakHeadUi : public BaseUi {
  public:
    static constexpr int kLoopEnd = 45;
    static constexpr int kRanks = 3;

    ArenaPeakRnakHeadUi();

    void setShowEffect(bool animated, double scale);
    // Shows the top player of `rank` (1 to 3) from its record (`icon`, `camp`, `area`, `name`, `level`).
    void setShow(bool animated, double scale, int rank, const nlohmann::json& player);

  protected:
    void bindUiNode() override;

  private:
    void stopEffects();
};
