#include "app/network/ChatServerHandlers.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

constexpr long long kUnknownPlayer = -101;
// The sender of the war map's pushes, which are no chat lines.
constexpr long long kWarMapSender = 2000;

ChatStore& store() {
    static ChatStore current;
    return current;
}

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
    const nlohmann::json& message = reply.value;
    const std::string type = engine::textOr(engine::member(message, "type"));
    const auto ret = engine::numberOf(engine::member(message, "ret"));
    if (type == "login" && ret == 0.0) {
        base().logdt = engine::wholeOr(engine::member(message, "logdt"), 0, "logdt");
        if (store().clear) store().clear();
        return;
    }
    if (type == "quit" && ret == 0.0) return;
    if (ret == static_cast<double>(kUnknownPlayer)) {
        NetworkToast::show(getlocal("chat_user_not_exists"));
        return;
    }
    const bool chatLine =
        engine::member(message, "content").is_object() &&
        engine::numberOf(engine::member(message, "sender")) != static_cast<double>(kWarMapSender);
    if (!chatLine || !store().add) {
        engine::log("chat: a \"", type, "\" message; nothing takes it");
        return;
    }
    store().add(message);
}
