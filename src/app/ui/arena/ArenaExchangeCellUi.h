#pragma once
// One row of an exchange shop: the goods (icon, name in its quality's colour, description), the price in
// the shop's currency and one line above the exchange button, either the level needed or what limits the
// purchase (the arena rank needed, the purchases left today). Every label is recomputed from the models on
// each tick, so a purchase shows as soon as the reply has updated them.
//
// The exchange button runs the shop's checks in order and toasts the first refusal; when all pass it sends
// the shop's exchange command with the row id. In the score shop a red point marks a rank reward the own
// rank has earned; it only ever turns on, since a claimed rank reward leaves the list.

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/lists/BaseListViewCellUi.h"

class ArenaExchangeCellUi : public BaseListViewCellUi {
  public:
    // The medal items whose purchase the medal cap stops, by shop.
    static constexpr const char* kScoreShopMedal = "1248";
    static constexpr const char* kHonourShopMedals[] = {"10906", "51001", "10907"};

    // The row id (sent as the exchange id), its table row and the shop (1 when absent).
    ArenaExchangeCellUi(long long cellNum, nlohmann::json info, int showType = 1);

    long long cellNum() const { return cellNum_; }
    int showType() const { return showType_; }
    const RewardRecord& reward() const { return reward_; }

    // Decides the line above the button: the level line, or the limit line with the rank or today's count.
    void checkLevel();
    void exchangeButtonClick();

    void tick(double dt) override;
    void fastTick(double dt) override;

    // The refusal text of the first check that fails, empty when the purchase may be sent.
    std::string refusal() const;

  protected:
    void bindLocalString() override;

  private:
    void fill();
    long long number(const char* key, long long fallback) const;
    bool medalCapped() const;
    bool limitReached(const nlohmann::json& bought) const;

    long long cellNum_;
    nlohmann::json info_;
    int showType_;
    RewardRecord reward_;
};
