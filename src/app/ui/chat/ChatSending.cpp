/*
 * Turns a line typed in a chat tab into either a refusal text or a send. speakRefusal judges the
 * player and textRefusal judges the wording; both return the first reason that applies, so the
 * order of their tests decides which toast the player sees. send does not call either of them, so
 * a tab has to ask both before it hands the text over. Level and length limits are read from
 * gameCfg on each call, with the constants below as fallback.
 */
#include "app/ui/chat/ChatSending.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/network/base.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/EditBox.h"

namespace chat_sending {

namespace {

constexpr long long kDefaultMinLevel = 10;
constexpr long long kDefaultMaxLength = 34;
constexpr int kFontSize = 24;
// A character of the input is at most this many bytes on the wire.
constexpr std::size_t kBytesPerCharacter = 3;
constexpr const char* kInputImage = "ccs/UiImages/image9/common_s9_diban.png";

long long setting(const char* key, long long fallback) {
    return engine::wholeOr(gameCfg::get(key), fallback, key);
}

}  // namespace

std::optional<std::string> speakRefusal(const std::string& text) {
    const GateResult level = FeatureGate::check(
        {.level = setting("minChatLevel", kDefaultMinLevel), .levelRefusal = "chat_level_limit"});
    if (!level.open()) return FeatureGate::refusal(level);
    // The ban is stored as an end time, so the difference is the time left: an end of 1000 at
    // server time 940 leaves 60, which formatSecond words for the toast. At exactly 0 the ban is
    // over.
    const double banLeft = Setting::instance().getBanet() - static_cast<double>(base().serverTime);
    if (banLeft > 0) return getlocal("chat_shield_message", {formatSecond(banLeft)});
    if (text.empty()) return getlocal("chat_inputHolder");
    return std::nullopt;
}

std::optional<std::string> textRefusal(const std::string& text) {
    if (shiled(text)) return getlocal("content_shiled");
    // The limit is raised to at least 0 before the cast, because a negative number would wrap to a
    // huge unsigned one and let everything pass. With the default of 34 the limit is 102 bytes:
    // 102 pass, 103 are refused.
    const auto maxBytes =
        static_cast<std::size_t>(std::max(setting("maxChatLenght", kDefaultMaxLength), 0LL)) *
        kBytesPerCharacter;
    if (text.size() > maxBytes) return getlocal("error_chat_content_too_long");
    return std::nullopt;
}

// Returns null when the layout lacks the field or the field has no parent, so the caller must test
// the result before using it.
std::shared_ptr<engine::EditBox> makeInput(BaseUi& tab) {
    engine::Node* place = tab.field("inputImageBg");
    if (!place || !place->parent()) return nullptr;
    place->setVisible(false);
    auto input = engine::EditBox::create(place->contentSize(), kInputImage, engine::TextureType::Frame);
    input->setAnchorPoint({0, 0.5});
    const engine::Vec2 anchor = place->anchorPoint();
    const engine::Size size = place->contentSize();
    // The new field is anchored at its left edge, half way up, so the old anchor is converted. A
    // place at x 200, 100 wide and anchored at 0.5, gives x 150; at y 80, 40 high and anchored at
    // 0, it gives y 100.
    input->setPosition(place->position().x - anchor.x * size.width,
                       place->position().y + (0.5 - anchor.y) * size.height);
    input->setFont(getFont(1), kFontSize);
    input->setPlaceholderFont(getFont(), kFontSize);
    input->setPlaceHolder(getlocal("chat_inputHolder"));
    input->setInputMode(engine::EditBox::InputMode::SingleLine);
    input->setReturnType(engine::EditBox::ReturnType::Done);
    input->setMaxLength(static_cast<int>(setting("maxChatLenght", kDefaultMaxLength)));
    place->parent()->addChild(input);
    return input;
}

void send(const RequestArg& channel, const RequestArg& receiver, const RequestArg& receiverName,
          engine::EditBox& input) {
    // Sender id and name come from the logged-in player here; a tab chooses only the channel and
    // the receiver.
    const Player& player = Player::instance();
    using Outcome = ChatController::SendOutcome;
    switch (ChatController::instance().sendChatMsg(channel, player.get("uid"), player.get("nickname"),
                                                   receiver, receiverName, input.text())) {
        case Outcome::Sent:
            input.setText("");
            break;
        case Outcome::Repeated:
            CommonDialogTool::tips(getlocal("chat_repeat_msg"));
            break;
        case Outcome::Offline:
            CommonDialogTool::tips(getlocal("network_error_text"));
            break;
        // checkWorldSendTime has already shown its toast, so another here would say it twice.
        case Outcome::Paced:
            break;
    }
}

}  // namespace chat_sending
