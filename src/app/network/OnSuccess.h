#pragma once
// A request's callback for a caller that only acts on success. The reply is checked as every reply is
// (`checkServerData`, shown): the models take its data, and a refusal is shown to the player (a dropped
// request's, which the queue has already told of, is not). Only a reply the server accepted reaches `fn`,
// with the reply's `data` (null when it has none), and with the whole reply where `fn` takes a second
// argument. Callers that act on a refusal, or check without showing it, take the reply itself.

#include <nlohmann/json_fwd.hpp>

#include <functional>

#include "app/network/SocketHelper.h"

SocketHelper::Callback onSuccess(std::function<void(const nlohmann::json& data)> fn);
SocketHelper::Callback onSuccess(
    std::function<void(const nlohmann::json& data, const nlohmann::json& envelope)> fn);
