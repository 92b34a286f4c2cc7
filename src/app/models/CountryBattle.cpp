#include "app/models/CountryBattle.h"

#include "app/models/ModelCenter.h"
#include "engine/core/ResetRegistry.h"

CountryBattle& CountryBattle::instance() {
    static CountryBattle map;
    return map;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "CountryBattle",
    .clear = [] { CountryBattle::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"CountryBattle", engine::ResetRegistry::Layer::Game,
                                          [] { CountryBattle::instance().clear(); }};
}  // namespace
