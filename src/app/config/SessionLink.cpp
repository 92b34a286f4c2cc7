/*
 * Keeps the single SessionLink; a Game reset assigns a fresh one, leaving both callbacks empty
 * until they are set again.
 */
#include "app/config/SessionLink.h"

#include "engine/core/ResetRegistry.h"

SessionLink& SessionLink::instance() {
    static SessionLink link;
    return link;
}

namespace {
const engine::ResetRegistry::Entry kReset{"SessionLink", engine::ResetRegistry::Layer::Game,
                                          [] { SessionLink::instance() = SessionLink{}; }};
}  // namespace
