#include "app/models/Shop.h"

#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

Shop& Shop::instance() {
    static Shop shop;
    return shop;
}

void Shop::update(const nlohmann::json& record) {
    shopInfo_ = record.is_object() ? record : nlohmann::json::object();
}

void Shop::reset() {
    shopInfo_ = nlohmann::json::object();
}

long long Shop::getOilNum() const {
    return engine::wholeOr(engine::member(engine::member(shopInfo_, "oilinfo"), "num"), 0, "oil purchases");
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Shop",
    .dataKey = "shop",
    .update = [](const nlohmann::json& part) { Shop::instance().update(part); },
    // Purchases are the account's own: the next account starts from its own count.
    .accountReset = [] { Shop::instance().reset(); },
});
const engine::ResetRegistry::Entry kReset{"Shop", engine::ResetRegistry::Layer::Game,
                                          [] { Shop::instance().reset(); }};
}  // namespace
