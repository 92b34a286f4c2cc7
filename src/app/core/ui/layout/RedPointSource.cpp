/*
 * Holds the one process-wide source in a function-local static, built on first use. A caller of
 * `current` gets its own share, so a source it still holds outlives being replaced.
 */
#include "app/core/ui/layout/RedPointSource.h"

#include "engine/core/ResetRegistry.h"

namespace {
std::shared_ptr<RedPointSource>& installed() {
    static std::shared_ptr<RedPointSource> source;
    return source;
}
}  // namespace

std::shared_ptr<RedPointSource> RedPointSource::current() {
    return installed();
}

void RedPointSource::install(std::shared_ptr<RedPointSource> source) {
    installed() = std::move(source);
}

namespace {
const engine::ResetRegistry::Entry kReset{"RedPointSource", engine::ResetRegistry::Layer::Game,
                                          [] { RedPointSource::install(nullptr); }};
}  // namespace
