#pragma once
// One owned officer on no line-up position, on the break-up page: head with level and rank, flag, name,
// quality, good-at box and the box that puts it in the selection. The box starts unticked; each change
// is told to the page.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class OfficerDecomposeCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 210;
    using Ticked = std::function<void(const std::string& officerId, bool ticked)>;

    OfficerDecomposeCellUi(std::string officerId, Ticked ticked);

    std::string className() const override { return "OfficerDecomposeCellUi"; }
    const std::string& officerId() const { return officerId_; }

  protected:
    void bindUiNode() override;

  private:
    std::string officerId_;
    Ticked ticked_;
};
