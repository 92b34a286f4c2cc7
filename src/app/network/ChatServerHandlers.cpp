#include "app/network/ChatServerHandlers.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace {

constexpr long long kUnknownPlayer = -101;

std::optional<double> number(const nlohmann::json& message, const char* key) {
    auto it = message.find(key);
    if (it == message.end() || !it->is_number()) return std::nullopt;
    double value = it->get<double>();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

}  // namespace

void chatServerConnectSuccessHandler(const std::string&) {
    base().needLoginChatServer = true;
}

void chatMsgFromServer(const std::string& text) {
    auto decoded = engine::decodeJson(text);
    if (!decoded || !decoded->is_object()) {
        engine::log("chat: a message that is not a JSON object; dropped");
        return;
    }
    const nlohmann::json& message = *decoded;
    const std::string type = message.value("type", nlohmann::json()).is_string()
                                 ? message["type"].get<std::string>()
                                 : std::string();
    const auto ret = number(message, "ret");
    if (type == "login" && ret == 0.0) {
        base().logdt = static_cast<long long>(number(message, "logdt").value_or(0));
        return;
    }
    if (type == "quit" && ret == 0.0) return;
    if (ret == static_cast<double>(kUnknownPlayer)) {
        NetworkToast::show(getlocal("chat_user_not_exists"));
        return;
    }
    engine::log("chat: a \"", type, "\" message; no chat lists take it yet");
}
