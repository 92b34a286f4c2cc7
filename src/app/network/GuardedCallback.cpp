/*
 * Pairs a callback with a silent reply check through the owner's guard; an empty callback comes
 * back empty.
 */
#include "app/network/GuardedCallback.h"

#include <nlohmann/json.hpp>

#include "app/network/base.h"

SocketHelper::Callback guardedBy(const engine::Lifetime& owner, SocketHelper::Callback callback) {
    if (!callback) return callback;
    return owner.guard(std::move(callback),
                       [](const engine::Reply& reply) { base().checkServerData(reply, false); });
}
