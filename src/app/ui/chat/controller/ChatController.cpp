/*
 * Keeps the chat buffers and guards both directions of traffic. An incoming message goes through
 * chatMsgFromServer, which handles login answers, errors and war map notices itself and passes the
 * rest to addChat; that files one record in several buffers and raises their flags. Screens poll
 * the flags and fetch a buffer by tab id. An outgoing line goes through sendChatMsg, whose repeat
 * filter reads the last ten records addChat stored, so incoming traffic decides what may be sent.
 */
#include "app/ui/chat/controller/ChatController.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/text/RichTextMarkup.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/network/ChatServerMessages.h"
#include "app/network/NetworkToast.h"
#include "app/network/base.h"
#include "app/ui/chat/controller/ChatNotice.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/media/RichTextRuns.h"
#include "engine/net/SocketService.h"

namespace {

constexpr long long kDefaultCap = 50;
constexpr long long kDefaultSystemCap = 20;
constexpr std::size_t kLastTen = 10;
constexpr long long kUnknownPlayer = -101;
// The `contentType` of a player's typed line.
constexpr int kPlayerText = 1;
// A player's world message waits more than this many whole seconds after the last send.
constexpr long long kWorldPace = 5;

// The static inside the function is built on first use, so the callback can be set or reset
// whatever the order in which other files' statics start. It lives outside the controller, so
// reset() leaves it alone and kPushReset drops it.
ChatController::CountryBattlePush& countryBattlePush() {
    static ChatController::CountryBattlePush push;
    return push;
}

const engine::ResetRegistry::Entry kPushReset{"ChatController.countryBattlePush",
                                              engine::ResetRegistry::Layer::Game,
                                              [] { countryBattlePush() = nullptr; }};

// A number that the wire must give whole (a channel, a sender, a result).
std::optional<long long> whole(const nlohmann::json& value) {
    // Accepts 12.0 as 12 and refuses 12.5. The bound of 9.0e15 lies just under 2^53, up to which a
    // double holds each whole number exactly, so the conversion cannot alter an id.
    const auto number = engine::numberOf(value);
    if (!number || std::trunc(*number) != *number || std::abs(*number) > 9.0e15) return std::nullopt;
    return engine::wholeNumber(*number);
}

std::optional<long long> whole(const RequestArg& value) {
    return value ? whole(*value) : std::nullopt;
}

// The floor of 1 keeps a zero or negative setting from emptying the buffer at each append, or from
// wrapping to a huge unsigned cap.
std::size_t capOf(const char* key, long long fallback) {
    return static_cast<std::size_t>(std::max(engine::wholeOr(gameCfg::get(key), fallback, key), 1LL));
}

// Trims after adding, so the newest message stays. With a cap of 50 and 50 held, the 51st goes in
// and the first goes out; the loop removes several at once when the configured cap has been
// lowered since the last append.
void append(nlohmann::json& buffer, const nlohmann::json& message, std::size_t cap) {
    buffer.push_back(message);
    while (buffer.size() > cap)
        buffer.erase(buffer.begin());
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const auto first = text.find_first_not_of(blanks);
    // A text of blanks alone ends here; without this test substr would be given npos as its start
    // and throw.
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(blanks);
    return std::string(text.substr(first, last - first + 1));
}

// A notice the chat server builds itself: a list of values and no text typed by a player.
bool isServerNotice(const nlohmann::json& content) {
    // The mere presence of a `message` key rules a notice out, even if its value is null. A
    // content without `contentType` still counts as a notice.
    return content.is_object() && engine::member(content, "param").is_array() &&
           !content.contains("message") && engine::member(content, "contentType") != kPlayerText;
}

std::optional<long long> playerWhole(const char* field) {
    return whole(Player::instance().get(field));
}

}  // namespace

ChatController& ChatController::instance() {
    static ChatController controller;
    return controller;
}

void ChatController::setCountryBattlePush(CountryBattlePush push) {
    countryBattlePush() = std::move(push);
}

// The order of the tests matters: control answers end before the content is looked at, the notice
// text is built before storing, and war map changes leave before addChat so that they enter no
// buffer. A message that is not an object is ignored.
void ChatController::chatMsgFromServer(const nlohmann::json& message) {
    if (!message.is_object()) return;
    const std::string type = engine::textOr(engine::member(message, "type"));
    const auto ret = whole(engine::member(message, "ret"));
    if (type == "login" && ret == 0) {
        base().logdt = engine::wholeOr(engine::member(message, "logdt"), 0, "logdt");
        clear();
        // The window is found by its registered name and may be closed or of another class; the
        // cast then gives null and only the buffers are emptied.
        if (auto tab = std::dynamic_pointer_cast<ChatPublicChannelList>(
                BaseUi::getGlobalUiForName(kPublicChannelUi)))
            tab->emptyChatList();
        return;
    }
    if (type == "quit" && ret == 0) return;
    // This result is checked whatever the type, so the player is told even when the answer carries
    // no content.
    if (ret == kUnknownPlayer) {
        NetworkToast::show(getlocal("chat_user_not_exists"));
        return;
    }
    if (!message.contains("content")) return;
    const auto sender = whole(engine::member(message, "sender"));
    if (!sender || !whole(engine::member(message, "channel"))) {
        engine::log("chat: a \"", type, "\" message without a whole-number channel and sender; dropped");
        return;
    }
    // Works on a copy, since the message is const and the notice text has to be written into it.
    // `content` refers into `record`, so `record` must not be reassigned while it is in use.
    nlohmann::json record = message;
    nlohmann::json& content = record["content"];
    if (*sender == kSystemSender && content.is_object() && content.contains("cty")) {
        record["sendername"] = getlocal("chat_system");
        // When no text can be built, any `message` that came along is erased, and addChat then
        // drops the record because it has no text.
        if (auto text = chatNoticeText(content["cty"], engine::member(content, "param")))
            content["message"] = *text;
        else
            content.erase("message");
    }
    if (*sender == kCountryWarSender) {
        // A node change is the chat server's own notice: its values and no player's text. A player's line
        // that claims the sender changes no map and is shown nowhere.
        if (!isServerNotice(content)) {
            engine::log("chat: a player's message that claims the war map's sender; dropped");
            return;
        }
        if (countryBattlePush())
            countryBattlePush()(kCountryWarSender, engine::member(content, "param"));
        else
            engine::log("chat: a country-war node change; the war map is not there to take it");
        return;
    }
    addChat(record);
}

// Files one record in each buffer it belongs to. A private message, for example, lands in the
// world, last ten, all-channels and private buffers and raises the world, main screen and private
// flags.
void ChatController::addChat(const nlohmann::json& message) {
    if (engine::member(engine::member(message, "content"), "message").is_null()) return;
    const auto sender = whole(engine::member(message, "sender"));
    // Tested before the first append, so a shielded player's line raises no flag and does not
    // count in the repeat filter.
    if (sender && std::find(shieldList_.begin(), shieldList_.end(), *sender) != shieldList_.end()) return;
    const std::size_t cap = capOf("maxChatCount", kDefaultCap);
    if (sender == kSystemSender) {
        systemChannelFlag = true;
        append(systemChatData_, message, capOf("maxSystemChatCount", kDefaultSystemCap));
    }
    worldChannelFlag = true;
    append(worldChatData_, message, cap);
    append(tenChatList_, message, kLastTen);
    append(allChatData_, message, cap);
    mainUiChannelFlag = true;

    const auto channel = whole(engine::member(message, "channel"));
    const auto country = playerWhole("country");
    // The player's camp talks on channel camp + 2.
    const bool onCampChannel = channel && country && *channel == *country + 2;
    // Country 1 talks on channel 3 and country 3 on channel 5. A line from another camp is
    // reported to the log but has already been stored in the world and all-channels buffers; it
    // only stays out of the camp buffer.
    if (channel && *channel >= 3 && *channel <= 5 && !onCampChannel)
        sendLog("chat return country error", "error");
    const auto alliance = playerWhole("mygid");
    // Channel 1 is kept out of both branches, so a world line never counts as camp or alliance
    // talk. An alliance id of 0 is excluded as well: without that test a private line on channel 0
    // would match it and be filed as alliance talk.
    if (channel && *channel != 1 && onCampChannel) {
        campChannelFlag = true;
        append(campChatData_, message, cap);
    } else if (channel != 1 && channel && alliance && *alliance != 0 && channel == alliance) {
        allianceChannelFlag = true;
        append(allianceChatData_, message, cap);
    }
    if (channel == 0) {
        privateChannelFlag = true;
        append(privateChatData_, message, cap);
    }
}

void ChatController::reset() {
    clear();
    tenChatList_ = nlohmann::json::array();
    shieldList_.clear();
    lastWorldSendTime_ = 0;
}

// A uid added twice is held twice, which changes nothing for addChat, as its search stops at the
// first match.
void ChatController::shieldPlayer(long long uid) {
    shieldList_.push_back(uid);
}

// Returns the live buffer and no copy, so a later addChat or clear changes what the caller sees;
// positions and iterators must not be kept across them. The empty list is static so that its
// reference stays valid too.
const nlohmann::json& ChatController::getChatByChannel(int tab) {
    static const nlohmann::json none = nlohmann::json::array();
    switch (tab) {
        case kWorldTab:
            worldChannelFlag = false;
            return worldChatData_;
        case kCampTab:
            campChannelFlag = false;
            return campChatData_;
        case kAllianceTab:
            allianceChannelFlag = false;
            return allianceChatData_;
        case kPrivateTab:
            privateChannelFlag = false;
            return privateChatData_;
        case kMainUiTab:
            return worldChatData_;
        case kSystemTab:
            systemChannelFlag = false;
            return systemChatData_;
        case kAllChannels:
            return allChatData_;
        default:
            return none;
    }
}

bool ChatController::getCurChannelIsChanged(int tab) {
    switch (tab) {
        case kWorldTab:
            return worldChannelFlag;
        case kCampTab:
            return campChannelFlag;
        case kAllianceTab:
            return allianceChannelFlag;
        case kPrivateTab:
            return privateChannelFlag;
        case kSystemTab:
            return systemChannelFlag;
        case kMainUiTab:
            // Reads and lowers the flag in one step, so the main screen's strip sees each rise
            // once.
            return std::exchange(mainUiChannelFlag, false);
        default:
            return false;
    }
}

// Marks a tab as seen without fetching its buffer. The main screen's flag is not handled here,
// because getCurChannelIsChanged lowers it on reading.
void ChatController::setChannelFlag(int tab) {
    switch (tab) {
        case kWorldTab:
            worldChannelFlag = false;
            break;
        case kCampTab:
            campChannelFlag = false;
            break;
        case kAllianceTab:
            allianceChannelFlag = false;
            break;
        case kPrivateTab:
            privateChannelFlag = false;
            break;
        case kSystemTab:
            systemChannelFlag = false;
            break;
        default:
            break;
    }
}

ChatController::SendOutcome ChatController::sendChatMsg(const RequestArg& channel, const RequestArg& sender,
                                                        const RequestArg& senderName,
                                                        const RequestArg& receiver,
                                                        const RequestArg& receiverName,
                                                        const std::string& content) {
    // The pace must be asked last, because checkWorldSendTime restarts the wait when it agrees.
    // Asked earlier, an offline or repeated line that never left would still delay the player's
    // next world message.
    if (!engine::SocketService::current().chatConnected()) return SendOutcome::Offline;
    if (checkRepeatChatMsg(content)) return SendOutcome::Repeated;
    if (!checkWorldSendTime(channel, sender)) return SendOutcome::Paced;
    ChatServerMessages::instance().sendChatMsg(channel, sender, senderName, receiver, receiverName,
                                               nlohmann::json(content));
    return SendOutcome::Sent;
}

// Counts stored messages, whoever sent them, not attempts to send. With "hi" and "hi " both among
// the last ten, a further "hi" is refused; it may go again once newer messages push one of them
// out.
bool ChatController::checkRepeatChatMsg(const std::string& text) const {
    const std::string wanted = trimmed(text);
    const auto copies =
        std::count_if(tenChatList_.begin(), tenChatList_.end(), [&](const nlohmann::json& entry) {
            const nlohmann::json& message = engine::member(engine::member(entry, "content"), "message");
            return message.is_string() && trimmed(message.get<std::string>()) == wanted;
        });
    return copies >= 2;
}

bool ChatController::checkWorldSendTime(const RequestArg& channel, const RequestArg& sender) {
    const double now = getMS();
    // Fractions are cut off before comparing, so a wait of 5.9 counts as 5 and is refused, while
    // 6.0 passes.
    const double waited = std::trunc(now - lastWorldSendTime_);
    if (whole(channel) == 1 && whole(sender) != kSystemSender && waited <= kWorldPace) {
        NetworkToast::show(getlocal("chat_world_limit_time"));
        return false;
    }
    // Reached by private, camp and system sends as well, so those also delay the next world
    // message. A refused send does not move the time.
    lastWorldSendTime_ = now;
    return true;
}

// Assigns into the existing buffers, so a reference taken from getChatByChannel stays valid and
// simply shows an empty list.
void ChatController::clear() {
    for (nlohmann::json* buffer : {&worldChatData_, &allChatData_, &campChatData_, &allianceChatData_,
                                   &privateChatData_, &systemChatData_})
        *buffer = nlohmann::json::array();
    worldChannelFlag = campChannelFlag = allianceChannelFlag = privateChannelFlag = systemChannelFlag =
        mainUiChannelFlag = false;
}

// Escaping makes markup typed by a player appear as plain characters. A notice with `cty` is
// returned unescaped, since its markup was built by the client and must still take effect.
std::string chatRichText(const nlohmann::json& record) {
    const nlohmann::json& content = engine::member(record, "content");
    const std::string text = engine::valueText(engine::member(content, "message"));
    if (whole(engine::member(record, "sender")) != ChatController::kSystemSender) return escapeRichText(text);
    if (content.contains("cty")) return text;
    // The tags are split off before escaping; the other way round, splitRichText would no longer
    // recognise them and they would show up in the line.
    std::string plain;
    for (const auto& run : splitRichText(text, RichMarkup::ColorTag))
        plain += run.text;
    return escapeRichText(plain);
}

namespace {
// The logout empties the chat state with the models.
const ModelCenter::Registration kModel({
    .name = "ChatController",
    .clear = [] { ChatController::instance().clear(); },
});
// Runs the fuller reset(), while the logout hook above stops at clear().
const engine::ResetRegistry::Entry kReset{"ChatController", engine::ResetRegistry::Layer::Game,
                                          [] { ChatController::instance().reset(); }};
}  // namespace
