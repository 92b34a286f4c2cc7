#pragma once
// The shop's purchase record for the player as the server last sent it, replaced whole by each fill and
// emptied at logout: how many times each shop item has been bought (`info`, item id to count) and the oil
// purchases made today (`oilinfo.num`), which price the next purchase of the oil dialog. Each fill also
// decides the VIP gift badge: `REDPOINT_VIP` is lit while the gift (`giftId` of vipCfg) of some VIP level
// from 0 up to the player's own (at most the highest level) has not been bought.

#include <nlohmann/json.hpp>
#include <string>

class Shop {
  public:
    static Shop& instance();

    void update(const nlohmann::json& part);
    void clear();

    const nlohmann::json& getShopInfo() const { return shopInfo_; }
    // Times the item was bought; 0 when never.
    long long boughtCount(const std::string& itemId) const;
    // The oil purchases made today; 0 without a record.
    long long getOilNum() const;

  private:
    Shop() = default;

    nlohmann::json shopInfo_ = nlohmann::json::object();
};
