#include "app/assets/ResourceCache.h"

#include <stdexcept>

#include "engine/core/ResetRegistry.h"

namespace {
std::shared_ptr<ResourceCache>& installed() {
    static std::shared_ptr<ResourceCache> cache;
    return cache;
}
}  // namespace

ResourceCache& ResourceCache::current() {
    if (!installed()) throw std::logic_error("no resource cache is installed");
    return *installed();
}

void ResourceCache::install(std::shared_ptr<ResourceCache> cache) {
    installed() = std::move(cache);
}

namespace {
const engine::ResetRegistry::Entry kReset{"ResourceCache", engine::ResetRegistry::Layer::Devices,
                                          [] { ResourceCache::install(nullptr); }};
}  // namespace
