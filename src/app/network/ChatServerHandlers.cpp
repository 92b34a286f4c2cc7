/*
 * Passes the chat socket's two reports on: a connection raises a flag in the central object, and a
 * message goes to the installed receiver, or is logged by type when there is none.
 */
#include "app/network/ChatServerHandlers.h"

#include <nlohmann/json.hpp>

#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

ChatStore& store() {
    static ChatStore current;
    return current;
}

// The registered action puts back an empty store, so the old receiver gets no more messages.
const engine::ResetRegistry::Entry kReset{"ChatStore", engine::ResetRegistry::Layer::Game,
                                          [] { store() = {}; }};

}  // namespace

void setChatStore(ChatStore chatStore) {
    store() = std::move(chatStore);
}

void chatServerConnectSuccessHandler(const std::string&) {
    base().needLoginChatServer = true;
}

void chatMsgFromServer(const engine::Reply& reply) {
    if (!store().receive) {
        engine::log("chat: a \"", engine::textOr(engine::member(reply.value, "type")),
                    "\" message; nothing takes it");
        return;
    }
    store().receive(reply.value);
}
