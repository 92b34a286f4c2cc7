#pragma once
// The buy-count stepper that both purchase dialogs carry (`CommonBuyTimesDialog`, and `CommonNewDialog`
// in show type 2), on the nodes their layouts share: the count, the four step buttons, the total in
// contribution (`priceAllLabel`) or in gems (`pricePanel`), and the limit line.
//
// A step that can be partly honoured moves the count as far as allowed without a word; a toast comes only
// when the count cannot move at all: the purchase limit, the cap of 99 a purchase, or the money. The money
// is read once, when the stepper opens: the player's alliance contribution (`ctv` of the membership
// record, 0 without one) for contribution prices, the gems otherwise.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class BaseUi;

// What a purchase dialog sells, as its caller describes it.
struct BuyParams {
    std::string title;
    std::string desc;
    double price = 0;
    // 0: paid in alliance contribution; anything else: in gems.
    int priceType = 0;
    // How many may still be bought; -1: no limit. A figure below -1 counts as nothing left.
    long long limit = -1;
    // A format text with one placeholder for `limit`; empty: no limit line.
    std::string limitText;

    // The record's fields with their defaults for those it lacks.
    static BuyParams from(const nlohmann::json& record);
};

class BuyTimesStepper {
  public:
    static constexpr long long kMostAtOnce = 99;
    enum Refusal { kNoGems = 1, kNoContribution = 2, kMostOnce = 3 };

    BuyTimesStepper(BaseUi& owner, BuyParams params);

    // The opening rules: the first count, the price row of the price type, the money, the limit line, and
    // a first redraw.
    void open();
    // One step: type 1 subtracts `num`, type 2 adds it.
    void buyShowNum(int type, long long num);
    void updateShowContent();
    // The stepper's refusal toast: 1 no gems, 2 no contribution, 3 the most at once, else the limit.
    static void limitTips(std::optional<int> id = std::nullopt);

    long long buyNum() const { return buyNum_; }
    double haveMoney() const { return haveMoney_; }
    const BuyParams& params() const { return params_; }

  private:
    BaseUi& owner_;
    BuyParams params_;
    long long buyNum_ = 1;
    double haveMoney_ = 0;
};
