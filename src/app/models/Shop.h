#pragma once
// The server's shop record for the player, kept whole as it arrives: for now read for the oil purchases
// made today (`oilinfo.num`), which price the next purchase of the oil dialog.

#include <nlohmann/json.hpp>

class Shop {
  public:
    static Shop& instance();

    // Takes the shop record in place of the one held.
    void update(const nlohmann::json& record);
    void reset();

    const nlohmann::json& getShopInfo() const { return shopInfo_; }
    // The oil purchases made today; 0 without a record.
    long long getOilNum() const;

  private:
    Shop() = default;
    nlohmann::json shopInfo_ = nlohmann::json::object();
};
