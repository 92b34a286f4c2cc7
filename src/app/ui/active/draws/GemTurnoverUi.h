#pragma once
// The gem turnover page of the activity hub ("turnover"): eight day cards, of which days 7 to 1 read from
// left to right form a seven-digit number and day 8 turns up its multiplier. The claim row shows the seven
// characters ("?" for a later day, "0" for a missed one), and once the multiplier lies face up the claim
// value is the number times it; the claim pays what the server's reply lists. The countdown turns red on
// the last day.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"

class GemTurnoverCellUi;

class GemTurnoverUi : public BaseUi {
  public:
    static constexpr const char* kKey = "turnover";
    static constexpr int kDigitDays = 7;

    GemTurnoverUi();

    // One character per day from 7 down to 1: the day's number, "0" for a day gone by without one, "?"
    // for a day still to come.
    static std::string sevenCharacters(const nlohmann::json& state);

    double claimValue() const { return claimValue_; }
    const std::vector<std::shared_ptr<GemTurnoverCellUi>>& cards() const { return cards_; }
    void fastTick(double dt) override;
    void lastDayBack();

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void updateClaimRow(const nlohmann::json& state);
    void receiveButtonClick();

    double claimValue_ = 0;
    std::vector<std::shared_ptr<GemTurnoverCellUi>> cards_;
};
