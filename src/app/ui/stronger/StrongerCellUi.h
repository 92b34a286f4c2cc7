#pragma once
// A row of the become-stronger guide: the way's icon, title and text, and a go button that opens the
// row's screen by name (openDialogUi) and then calls `onGo`, by which the guide closes.

#include <functional>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class StrongerCellUi : public BaseListViewCellUi {
  public:
    StrongerCellUi(int category, int row, std::function<void()> onGo = {});

    void goButtonClick();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    const nlohmann::json& record() const;

    int category_;
    int row_;
    std::function<void()> onGo_;
};
