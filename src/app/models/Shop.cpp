#include "app/models/Shop.h"

#include <algorithm>

#include "app/config/gameConfig/vipCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Shop& Shop::instance() {
    static Shop shop;
    return shop;
}

void Shop::update(const nlohmann::json& part) {
    shopInfo_ = engine::objectOr(part);
    const long long vip =
        std::clamp(engine::wholeOr(Player::instance().get("vip"), 0, "vip"), 0LL, vipCfg::highestLevel());
    bool waiting = false;
    for (long long level = 0; level <= vip && !waiting; ++level) {
        const std::string gift = engine::valueText(engine::member(vipCfg::row(level), "giftId"));
        waiting = !gift.empty() && boughtCount(gift) == 0;
    }
    ModelServices::redPoint("REDPOINT_VIP", waiting);
}

void Shop::clear() {
    shopInfo_ = nlohmann::json::object();
}

long long Shop::boughtCount(const std::string& itemId) const {
    return engine::wholeOr(engine::member(engine::member(shopInfo_, "info"), itemId), 0, "shop count");
}

long long Shop::getOilNum() const {
    return engine::wholeOr(engine::member(engine::member(shopInfo_, "oilinfo"), "num"), 0, "oil purchases");
}

namespace {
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
