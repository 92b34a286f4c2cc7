#pragma once
// A holder of a lucky rank: the rank, the holder's name in the font for player-typed text (a computer
// rival's arena NPC text) and the gems.

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ArenaLuckyRankCellUi1 : public BaseListViewCellUi {
  public:
    ArenaLuckyRankCellUi1(int index, nlohmann::json holder);

  protected:
    void bindUiNode() override;

  private:
    int index_;
    nlohmann::json holder_;
};
