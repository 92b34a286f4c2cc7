#pragma once
// The egg's prize preview, shown inside a message box: every prize of the theme's set (`activeEggGiftCfg`
// set 1 while the activity's `code` is 1, else set 2) in list order, four a row, all made at once; a tap on
// one opens its detail box.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class CrushEggsRewardSelectDialog : public BaseUi {
  public:
    static constexpr double kCellWidth = 120;
    static constexpr double kCellHeight = 155;
    static constexpr int kInARow = 4;

    CrushEggsRewardSelectDialog();

    ListView* list() const { return list_.get(); }

  protected:
    void bindUiNode() override;

  private:
    void initLoading();

    std::shared_ptr<ListView> list_;
};
