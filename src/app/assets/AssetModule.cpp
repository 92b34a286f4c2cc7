#include "app/assets/AssetModule.h"

#include <stdexcept>

#include "engine/core/ResetRegistry.h"

namespace {
std::shared_ptr<AssetModule>& installed() {
    static std::shared_ptr<AssetModule> module;
    return module;
}
const engine::ResetRegistry::Entry kReset{"AssetModule", engine::ResetRegistry::Layer::Devices,
                                          [] { AssetModule::install(nullptr); }};
}  // namespace

AssetModule& AssetModule::current() {
    if (!installed()) throw std::logic_error("no asset module is installed");
    return *installed();
}

void AssetModule::install(std::shared_ptr<AssetModule> module) {
    installed() = std::move(module);
}
