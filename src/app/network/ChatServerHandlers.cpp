#include "app/network/ChatServerHandlers.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace {

constexpr long long kUnknownPlayer = -101;

}  // namespace

void chatServerConnectSuccessHandler(const std::string&) {
    base().needLoginChatServer = true;
}

void chatMsgFromServer(const engine::Reply& reply) {
    const nlohmann::json& message = reply.value;
    const std::string type = engine::textOr(engine::member(message, "type"));
    const auto ret = engine::numberOf(engine::member(message, "ret"));
    if (type == "login" && ret == 0.0) {
        base().logdt = engine::wholeOr(engine::member(message, "logdt"), 0, "logdt");
        return;
    }
    if (type == "quit" && ret == 0.0) return;
    if (ret == static_cast<double>(kUnknownPlayer)) {
        NetworkToast::show(getlocal("chat_user_not_exists"));
        return;
    }
    engine::log("chat: a \"", type, "\" message; no chat lists take it yet");
}
