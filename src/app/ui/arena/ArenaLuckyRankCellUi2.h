#pragma once
// A lucky rank and the gems it carries, from a [rank, gems] pair.

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ArenaLuckyRankCellUi2 : public BaseListViewCellUi {
  public:
    ArenaLuckyRankCellUi2(int index, nlohmann::json pair);

  protected:
    void bindUiNode() override;

  private:
    int index_;
    nlohmann::json pair_;
};
