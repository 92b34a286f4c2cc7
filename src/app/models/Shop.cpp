/*
 * Answers purchase questions straight from the last shop record, which `update` replaces whole, so
 * nothing is merged or counted locally. The getters walk into that record on each call and fall
 * back to zero, false or an empty value where a part is missing. References they return into the
 * record hold only until the next `update` or `clear`.
 */
#include "app/models/Shop.h"

#include <algorithm>

#include "app/config/gameConfig/shopCfg.h"
#include "app/config/gameConfig/vipCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

namespace {

// One lasting object, so that `getPayData` can return a reference even when the record has no pay
// map.
const nlohmann::json& emptyObject() {
    static const nlohmann::json empty = nlohmann::json::object();
    return empty;
}

}  // namespace

Shop& Shop::instance() {
    static Shop shop;
    return shop;
}

void Shop::update(const nlohmann::json& part) {
    shopInfo_ = engine::objectOr(part);
    // Keeps the level within the rows the loop below reads, whatever value the player holds.
    const long long vip = std::clamp(Player::instance().vip(), 0LL, vipCfg::highestLevel());
    long long bought = 0;
    for (long long level = 0; level <= vip; ++level) {
        const std::string gift = engine::valueText(engine::member(vipCfg::row(level), "giftId"));
        if (!gift.empty() && boughtCount(gift) > 0) ++bought;
    }
    // Levels count from 0, so VIP 2 has three gifts to buy: with two bought the badges are lit,
    // with three they go out. This needs `shopInfo_` already replaced, because `boughtCount` reads
    // it.
    const bool waiting = bought != vip + 1;
    ModelServices::redPoint("REDPOINT_VIP", waiting);
    ModelServices::redPoint("REDPOINT_ACTIVE_VIPPRIVAGE", waiting);
}

void Shop::clear() {
    shopInfo_ = nlohmann::json::object();
}

const nlohmann::json& Shop::getPayData() const {
    const nlohmann::json& pay = engine::member(shopInfo_, "pay");
    return pay.is_object() ? pay : emptyObject();
}

const nlohmann::json& Shop::payEntry(const std::string& productKey) const {
    return engine::member(getPayData(), productKey);
}

// Goods "12" are looked up under the key "item12"; an absent entry or count gives 0.
long long Shop::boughtCount(const std::string& goodsId) const {
    const nlohmann::json& entry = engine::member(engine::member(shopInfo_, "info"), "item" + goodsId);
    return engine::wholeOr(engine::member(entry, "num"), 0, "shop count");
}

bool Shop::getCountLimit(const std::string& goodsId) const {
    const nlohmann::json& entry = engine::member(engine::member(shopInfo_, "info"), "item" + goodsId);
    if (!entry.is_object()) return false;
    const auto limit = engine::wholeOf(engine::member(shopCfg::get(goodsId), "countLimit"), "countLimit");
    if (!limit || *limit == -1) return false;
    // With a limit of 3 the third purchase reaches it, since 3 <= 3; -2 becomes 1, so a single
    // purchase is enough. A missing limit has already returned false, like -1.
    const long long most = *limit == -2 ? 1 : *limit;
    return most <= engine::wholeOr(engine::member(entry, "num"), 0, "shop count");
}

long long Shop::getOilNum() const {
    return engine::wholeOr(engine::member(engine::member(shopInfo_, "oilinfo"), "num"), 0, "oil purchases");
}

long long Shop::monthCardEnd() const {
    return engine::wholeOr(engine::member(engine::member(shopInfo_, "monthcard"), "et"), 0, "month card end");
}

bool Shop::ownsPermanentCard() const {
    return engine::wholeOr(engine::member(engine::member(shopInfo_, "monthcard"), "forever"), 0,
                           "permanent card") == 1;
}

namespace {
// `Player` is listed under `reads` because `update` uses its VIP level to set the badges.
const ModelCenter::Registration kModel({
    .name = "Shop",
    .dataKey = "shop",
    .update = [](const nlohmann::json& part) { Shop::instance().update(part); },
    .clear = [] { Shop::instance().clear(); },
    .reads = {"Player"},
});
const engine::ResetRegistry::Entry kReset{"Shop", engine::ResetRegistry::Layer::Game,
                                          [] { Shop::instance().clear(); }};
}  // namespace
