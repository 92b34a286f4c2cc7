#pragma once
// One reward row of the officer-recruit points page: the reward (its first item) with its count always
// shown, its name in its quality's colour, the price in points, the exchanges left (recomputed every
// frame; hidden for an unlimited reward) and two exchanges: one, or all that the points and the limit
// allow after a confirmation.

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"

class BuyOfficerCellUi : public BaseListViewCellUi {
  public:
    static constexpr long long kUnlimited = -1;
    // Kept and never called, as the hub's other rows keep theirs.
    using Callback = std::function<void()>;

    static std::string filePath();

    explicit BuyOfficerCellUi(std::string mark, Callback callback = {});

    const std::string& mark() const { return mark_; }
    // The exchanges left as the last frame computed them; -1 for an unlimited reward.
    long long remaining() const { return remaining_; }
    // The reward an exchange of all shows before the server answers: the first item times the exchanges
    // that `point` pays for, cut to the exchanges left.
    std::string allRewards() const;
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    const nlohmann::json& entry() const;
    void exchangeFrequency();
    void awardIntroduction();
    void getButtonClick();
    void getAllButtonClick();
    // The two checks of both exchanges; false after the refusal's toast.
    bool mayExchange();
    void getAllReward();
    void exchangeAward(bool isauto);

    std::string mark_;
    Callback callback_;
    RewardRecord reward_;
    long long remaining_ = kUnlimited;
};
