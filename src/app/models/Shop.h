#pragma once
// The shop's purchase record for the player as the server last sent it, replaced whole by each fill and
// emptied at logout (the next account never sees this one's): how many times each shop goods item was
// bought (`info`, "item" + goods id to an entry with `num`), which recharge products were bought before
// (`pay`, product key to an entry), the monthly card's end (`monthcard.et`) and the permanent card
// (`monthcard.forever`), and today's oil purchases (`oilinfo.num`). A part missing from the record reads
// as empty: no purchases, no card.
//
// Each fill also decides the VIP gift badges: `REDPOINT_VIP` and `REDPOINT_ACTIVE_VIPPRIVAGE` are lit
// while the gift pack (`giftId` of vipCfg) of some VIP level from 0 up to the player's own (at most the
// highest level) has not been bought. The fill reads the VIP level that `Player` holds at that moment.

#include <nlohmann/json.hpp>
#include <string>

class Shop {
  public:
    static Shop& instance();

    void update(const nlohmann::json& part);
    void clear();

    const nlohmann::json& getShopInfo() const { return shopInfo_; }
    // The recharge products bought before, by product key; an empty object without a record.
    const nlohmann::json& getPayData() const;
    // The entry of one product in the pay map; null when it was never bought.
    const nlohmann::json& payEntry(const std::string& productKey) const;
    // Times the goods were bought; 0 when never.
    long long boughtCount(const std::string& goodsId) const;
    // True when the goods' purchase limit (`countLimit` of shopCfg) is reached: never without an entry,
    // never for -1 (unlimited), -2 counts as one purchase.
    bool getCountLimit(const std::string& goodsId) const;
    // The oil purchases made today; 0 without a record.
    long long getOilNum() const;
    // The running monthly card's end in server seconds; 0 without a card.
    long long monthCardEnd() const;
    bool ownsPermanentCard() const;

  private:
    Shop() = default;

    nlohmann::json shopInfo_ = nlohmann::json::object();
};
