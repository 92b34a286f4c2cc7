#pragma once
// A one-line row of the privilege list holding a single text.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class MilitaryRankListCellUi2 : public BaseListViewCellUi {
  public:
    explicit MilitaryRankListCellUi2(std::string text);

  protected:
    void bindUiNode() override;

  private:
    std::string text_;
};
