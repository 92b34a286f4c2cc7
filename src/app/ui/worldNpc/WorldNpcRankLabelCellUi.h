#pragma once
// One row of the world boss's damage ranking (607 × 50): rank, name, level and the damage in its short
// large-number form, left to right.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/worldNpc/WorldNpcRecord.h"

class WorldNpcRankLabelCellUi : public BaseListViewCellUi {
  public:
    static constexpr const char* kPath = "ccs/ui/worldNpc/WorldNpcRankLabelCellUi.json";

    explicit WorldNpcRankLabelCellUi(WorldNpcRecord::RankRow row);

  protected:
    void bindLocalString() override;

  private:
    WorldNpcRecord::RankRow row_;
};
