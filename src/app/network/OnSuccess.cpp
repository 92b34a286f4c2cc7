/*
 * Wraps a function in the reply check; the one-argument form goes through the two-argument one and
 * ignores the envelope. `fn` is called without a test for emptiness, so it must be set.
 */
#include "app/network/OnSuccess.h"

#include <nlohmann/json.hpp>

#include "app/network/base.h"
#include "engine/core/JsonRead.h"

SocketHelper::Callback onSuccess(
    std::function<void(const nlohmann::json& data, const nlohmann::json& envelope)> fn) {
    return [fn = std::move(fn)](const engine::Reply& reply) {
        if (base().checkServerData(reply).first) fn(engine::member(reply.value, "data"), reply.value);
    };
}

SocketHelper::Callback onSuccess(std::function<void(const nlohmann::json& data)> fn) {
    return onSuccess([fn = std::move(fn)](const nlohmann::json& data, const nlohmann::json&) { fn(data); });
}
