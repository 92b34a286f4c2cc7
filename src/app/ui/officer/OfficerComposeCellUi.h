#pragma once
// One officer kind the player holds pieces of but does not own: head, flag, name, quality, good-at box,
// the pieces held against those needed, and the compose button, off while pieces are short.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class OfficerComposeCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 210;

    explicit OfficerComposeCellUi(std::string officerId);

    std::string className() const override { return "OfficerComposeCellUi"; }
    const std::string& officerId() const { return officerId_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void fastTick(double dt) override;

  private:
    void composeButtonClick();

    std::string officerId_;
};
