#pragma once
// The placeholder cell that stands for a random reward in a list of reward cells: the quality-1 frame, the
// random-reward picture and the text "random_reward", on the footprint of `CommonItemCellUi`. A tap on it
// does nothing.

#include "app/core/ui/BaseUi.h"

class CommonRandomItemCellUi : public BaseUi {
  public:
    CommonRandomItemCellUi();

  protected:
    void bindLocalString() override;
};
