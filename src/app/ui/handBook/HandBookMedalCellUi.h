#pragma once
// One medal of the catalogue: its name in its quality's colour, its icon at 0.65 and its bonus, grey when
// not collected; a tap opens the medal type's detail either way.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class HandBookMedalCellUi : public BaseListViewCellUi {
  public:
    HandBookMedalCellUi(std::string medalId, bool collected);

    const std::string& medalId() const { return medalId_; }
    void medalButtonClick();

  protected:
    void bindUiNode() override;

  private:
    std::string medalId_;
    bool collected_;
};
