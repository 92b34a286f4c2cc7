#pragma once
// One tab of the become-stronger guide: the category's name on a tab button. Its tap hands the category's
// index to `onSelect`; the selected tab's button is disabled and dimmed (showing the select picture), so
// that a second tap on it does nothing.

#include <functional>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class StrongerButtonUi : public BaseListViewCellUi {
  public:
    using OnSelect = std::function<void(int index)>;

    explicit StrongerButtonUi(int index, OnSelect onSelect = {});

    void setSelected(bool selected);
    int index() const { return index_; }

    void mainbuttonClick();

  protected:
    void bindUiNode() override;

  private:
    int index_;
    OnSelect onSelect_;
};
