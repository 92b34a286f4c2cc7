#pragma once
// One blueprint exchange of the compose page: the ship of a `paperChargeCfg` row, its quality and the
// price in universal blueprints of the row's grade. The right-hand spot shows the VIP level the exchange
// needs while the player's is below it (this wins), else the red "not enough" while the player holds
// fewer universal blueprints of the grade than the price, else the exchange button. The price shown is
// the row's; the server charges what it charges.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaperExchangeCellUi : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 640;
    static constexpr double kHeight = 172;
    static constexpr const char* kVipDigits = "ccs/UiImages/vipnumber/vipnumber_txt_";

    explicit PaperExchangeCellUi(std::string shipId);

    const std::string& shipId() const { return shipId_; }
    const std::string& paperId() const { return paperId_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void exchangeButtonClick();
    void showVipLevel(long long level);

    std::string shipId_;
    std::string paperId_;
    int grade_ = 1;
    long long price_ = 0;
    long long vipLevel_ = 0;
};
