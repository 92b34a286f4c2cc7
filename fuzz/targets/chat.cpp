// Chat messages (app/ui/chat/controller/ChatController): one message of the chat server, parsed and
// stored.
//
// The input is one JSON message, or a list of them fed in turn. Properties beyond not crashing:
// - no buffer holds more messages than its cap, the system buffer its own;
// - a shielded sender's messages never land in any buffer.

#include <nlohmann/json.hpp>

#include "FuzzTarget.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/ui/chat/controller/ChatController.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

namespace {

constexpr long long kShielded = 4242;

void run(std::string_view input) {
    auto decoded = engine::decodeJson(fuzz::withTimes(input));
    if (!decoded) return;
    auto& chat = ChatController::instance();
    chat.reset();
    chat.shieldPlayer(kShielded);
    const nlohmann::json messages = decoded->is_array() ? *decoded : nlohmann::json::array({*decoded});
    for (const auto& message : messages)
        chat.chatMsgFromServer(message);
    const auto cap = engine::wholeOr(gameCfg::get("maxChatCount"), 0);
    const auto systemCap = engine::wholeOr(gameCfg::get("maxSystemChatCount"), 0);
    for (int tab : {ChatController::kWorldTab, ChatController::kCampTab, ChatController::kAllianceTab,
                    ChatController::kPrivateTab, ChatController::kSystemTab, ChatController::kAllChannels}) {
        const auto& buffer = chat.getChatByChannel(tab);
        const auto most = tab == ChatController::kSystemTab ? systemCap : cap;
        fuzz::require(buffer.size() <= static_cast<std::size_t>(std::max(most, 0LL)) || most <= 0,
                      "a buffer keeps to its cap");
        for (const auto& stored : buffer)
            fuzz::require(engine::wholeOf(engine::member(stored, "sender")) != kShielded,
                          "a shielded sender's message never lands");
    }
}

const fuzz::Targets::Registration registration{{"chat", {"res/testserver/**/chat/*.json"}, run}};

}  // namespace
