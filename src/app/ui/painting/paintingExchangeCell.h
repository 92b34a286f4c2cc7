#pragma once
// One scheme that break-up material buys (a row of `paintingchargeCfg`): the scheme's card and the buy
// button, titled with the price after four blanks, with the icon of the material it costs. A successful
// exchange reveals the new scheme.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class paintingExchangeCell : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 355;

    explicit paintingExchangeCell(std::string schemeId);

    const std::string& schemeId() const { return schemeId_; }

  protected:
    void bindUiNode() override;

  private:
    void btnExchangeClick();

    std::string schemeId_;
};
