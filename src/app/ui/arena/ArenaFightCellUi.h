#pragma once
// A row of the older arena rival list, titled by what it offers (fight, fight back, view); it reads its
// rival from the rival list at its row number and shows the name, level, rank and the score the rank pays.
// Its button does nothing.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ArenaFightCellUi : public BaseListViewCellUi {
  public:
    static constexpr int cellActionTypeFight = 1;
    static constexpr int cellActionTypeFightBack = 2;
    static constexpr int cellActionTypeView = 3;

    ArenaFightCellUi(int actionType, int rowNumber);

  protected:
    void bindUiNode() override;

  private:
    int actionType_;
    int rowNumber_;
};
