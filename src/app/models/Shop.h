#pragma once
// The shop's purchase record as the server last sent it: how many times each shop item has been bought
// (`info`, item id to count), replaced whole by each fill and emptied at logout. Each fill also decides the
// VIP gift badge: `REDPOINT_VIP` is lit while the gift (`giftId` of vipCfg) of some VIP level from 0 up to
// the player's own (at most the highest level) has not been bought.

#include <nlohmann/json.hpp>
#include <string>

class Shop {
  public:
    static Shop& instance();

    void update(const nlohmann::json& part);
    void clear();

    // Times the item was bought; 0 when never.
    long long boughtCount(const std::string& itemId) const;

  private:
    Shop() = default;

    nlohmann::json bought_ = nlohmann::json::object();
};
