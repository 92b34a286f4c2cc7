#include "app/ui/chat/controller/ChatController.h"

#include <algorithm>

#include "app/config/gameConfig/gameCfg.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/ResetRegistry.h"

namespace {
constexpr long long kDefaultCap = 50;
}  // namespace

ChatController& ChatController::instance() {
    static ChatController controller;
    return controller;
}

void ChatController::addChat(const nlohmann::json& message) {
    if (engine::member(engine::member(message, "content"), "message").is_null()) return;
    allChatData_.push_back(message);
    const long long cap = engine::wholeOr(gameCfg::get("maxChatCount"), kDefaultCap, "maxChatCount");
    while (static_cast<long long>(allChatData_.size()) > std::max(cap, 1LL))
        allChatData_.erase(allChatData_.begin());
    mainUiChannelFlag = true;
}

const nlohmann::json& ChatController::getChatByChannel(int tab) const {
    static const nlohmann::json none = nlohmann::json::array();
    return tab == kAllChannels ? allChatData_ : none;
}

void ChatController::clear() {
    allChatData_ = nlohmann::json::array();
    mainUiChannelFlag = false;
}

namespace {
// The logout empties the chat state with the models.
const ModelCenter::Registration kModel({
    .name = "ChatController",
    .clear = [] { ChatController::instance().clear(); },
});
const engine::ResetRegistry::Entry kReset{"ChatController", engine::ResetRegistry::Layer::Game,
                                          [] { ChatController::instance().clear(); }};
}  // namespace
