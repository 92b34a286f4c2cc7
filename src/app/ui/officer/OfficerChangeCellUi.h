#pragma once
// One officer kind that officer currency buys, on the redeem page: head, flag, name, quality, good-at
// box, the price in the currency of its row (the other price panel hidden) and the redeem button, which
// sends "officer.exchangeofficer"; the server decides whether the price is paid.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class OfficerChangeCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 210;

    explicit OfficerChangeCellUi(std::string officerId);

    std::string className() const override { return "OfficerChangeCellUi"; }
    const std::string& officerId() const { return officerId_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void changeButtonClick();

    std::string officerId_;
};
