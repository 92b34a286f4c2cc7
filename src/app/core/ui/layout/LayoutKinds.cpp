/*
 * Holds one process-wide table of node kinds, filled on first use and refilled by a hook
 * registered with the engine's reset registry.
 */
#include "app/core/ui/layout/LayoutKinds.h"

#include "app/core/ui/layout/LayoutBasicKinds.h"
#include "app/core/ui/layout/LayoutWidgetKinds.h"
#include "engine/core/ResetRegistry.h"

LayoutKinds& LayoutKinds::instance() {
    static LayoutKinds kinds;
    return kinds;
}

LayoutKinds::LayoutKinds() {
    reset();
}

void LayoutKinds::reset() {
    kinds_.clear();
    LayoutBasicKinds::addTo(*this);
    LayoutWidgetKinds::addTo(*this);
}

namespace {
const engine::ResetRegistry::Entry kReset{"LayoutKinds", engine::ResetRegistry::Layer::Game,
                                          [] { LayoutKinds::instance().reset(); }};
}  // namespace

void LayoutKinds::add(const std::string& name, LayoutNodeKind kind) {
    // A fresh object goes in the slot instead of the old one being overwritten, so templates
    // holding the old pointer are unaffected.
    kinds_[name] = std::make_shared<const LayoutNodeKind>(std::move(kind));
}

std::shared_ptr<const LayoutNodeKind> LayoutKinds::find(std::string_view name) const {
    auto it = kinds_.find(name);
    return it == kinds_.end() ? nullptr : it->second;
}
