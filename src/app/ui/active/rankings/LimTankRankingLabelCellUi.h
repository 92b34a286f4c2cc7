#pragma once
// One row of an activity ranking: place, name, level and score, each already written as text. Without a
// row the labels keep the layout's texts.

#include <array>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LimTankRankingLabelCellUi : public BaseListViewCellUi {
  public:
    using Row = std::array<std::string, 4>;

    static std::string filePath();

    explicit LimTankRankingLabelCellUi(std::optional<Row> row = std::nullopt);

  protected:
    void bindUiNode() override;

  private:
    std::optional<Row> row_;
};
