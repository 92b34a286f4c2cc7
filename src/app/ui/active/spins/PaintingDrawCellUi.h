#pragma once
// One prize box of the painting slot: the reward's icon in its quality frame with its count written also
// when it is 1 and for currencies. A tap on the icon opens the item-detail box, during a spin too.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaintingDrawCellUi : public BaseListViewCellUi {
  public:
    explicit PaintingDrawCellUi(std::string reward);

    const std::string& reward() const { return reward_; }

  protected:
    void bindUiNode() override;

  private:
    std::string reward_;
};
