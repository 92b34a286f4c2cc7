#pragma once
// One part of the composition screen's part list: the part's picture on its quality frame, its name in the
// quality's colour and a selection frame (hidden until selected). A tap anywhere on the cell calls the
// tap callback with the cell.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class RobPieceSelectCellUi : public BaseListViewCellUi {
  public:
    using Tap = std::function<void(RobPieceSelectCellUi&)>;

    RobPieceSelectCellUi(std::string reward, Tap tap);

    void setSelect(bool selected);
    bool isSelected() const { return selected_; }
    const std::string& reward() const { return reward_; }

  protected:
    void bindUiNode() override;

  private:
    void infoButtonClick();

    std::string reward_;
    Tap tap_;
    bool selected_ = false;
};
