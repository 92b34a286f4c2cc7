#pragma once
// An item's quality as a row of stars, one for each level, left to right in cells of 48 x 48. The row is
// centred on its position; the caller adds it under a placeholder of its own. A row does not change: to
// show another quality, make a new row. The sheet that holds the star must be loaded before.

#include <memory>

#include "engine/scene/Node.h"

class CommonComponentQualityStar : public engine::Node {
  public:
    static constexpr double starWidth = 48;
    static constexpr double starHeight = 48;
    static constexpr const char* kStarPicture = "#ccs/UiImages/commonIcon/Star.png";

    // More stars than any quality has: a corrupt value is drawn as this many rather than without end.
    static constexpr int kMaxStars = 10;

    // A quality below 0 counts as 0, one above kMaxStars as kMaxStars.
    static std::shared_ptr<CommonComponentQualityStar> create(int quality);
    explicit CommonComponentQualityStar(int quality);

    std::string kind() const override { return "CommonComponentQualityStar"; }

    int quality() const { return quality_; }

  private:
    int quality_;
};
