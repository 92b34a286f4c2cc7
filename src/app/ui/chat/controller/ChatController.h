#pragma once
// The client's chat state, and the one road of every chat message in and out.
//
// A message record has `channel` (0 private, 1 world, 3 to 5 camp: the sender's country + 2, else an
// alliance id), `sender` (10000 the system, 2000 a country-war node change), `sendername`, `reciver`,
// `recivername` and `content` (`message`, `vip`, `pic`, `rank`, `sendtime`, `contentType`; a notice the
// chat server builds carries `cty` and `param` in place of a text). A node change is taken only from such
// a notice of the chat server's (a `param` list, no `message`, not a player's `contentType` 1): a player's
// line that claims sender 2000 is dropped.
//
// Received messages land in bounded buffers, oldest first (one in, the oldest out): the world and the
// all-channels buffers hold every stored message (`maxChatCount` of gameCfg), the camp, alliance and
// private ones their channel's share (the same cap), the system buffer sender 10000's (`maxSystemChatCount`)
// and the last ten feed the repeat filter. Each buffer has a change flag that rises when a message enters
// it and falls when a screen takes the buffer. Screens name buffers by tab id, not by wire channel.
//
// Every outgoing message passes the repeat filter (a text already stored twice among the last ten) and the
// world pace (a player's world message at most every six seconds after the last send of any kind); the
// outcome goes back to the screen so that it can keep what was typed.
//
// A chat login answer empties the buffers and flags; the shield list, the last ten and the pace survive
// it, as they survive the logout.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/network/RequestValues.h"

// A chat tab that lists the public channels' messages; the chat login empties its list.
class ChatPublicChannelList {
  public:
    virtual ~ChatPublicChannelList() = default;
    virtual void emptyChatList() = 0;
};

class ChatController {
  public:
    // Tab ids.
    static constexpr int kWorldTab = 1;
    static constexpr int kCampTab = 2;
    static constexpr int kAllianceTab = 3;
    static constexpr int kPrivateTab = 4;
    // The world buffer for the main screen's strip: reading it leaves the world flag alone.
    static constexpr int kMainUiTab = 5;
    static constexpr int kSystemTab = 6;
    static constexpr int kAllChannels = 7;

    static constexpr long long kSystemSender = 10000;
    static constexpr long long kCountryWarSender = 2000;
    // The class name under which the chat window's public tab registers.
    static constexpr const char* kPublicChannelUi = "ChatPublicChannelUi";

    enum class SendOutcome { Sent, Repeated, Paced, Offline };

    // Hands the war map a country-war node change: the sender and the `param` of the message.
    using CountryBattlePush = std::function<void(long long sender, const nlohmann::json& param)>;

    static ChatController& instance();

    // One message of the chat server, parsed.
    void chatMsgFromServer(const nlohmann::json& message);
    // Stores a received message.
    void addChat(const nlohmann::json& message);
    // Drops the uid's later messages; its stored ones stay.
    void shieldPlayer(long long uid);

    // The buffer of the tab; taking it through tabs 1 to 4 and 6 clears that tab's flag. Another id gives an
    // empty list.
    const nlohmann::json& getChatByChannel(int tab);
    // The flag of tabs 1 to 4 and 6, left as it is; tab 5 gives `mainUiChannelFlag` and clears it.
    bool getCurChannelIsChanged(int tab);
    // Clears the flag of tab 1 to 4 or 6.
    void setChannelFlag(int tab);

    // Sends `content` from `sender` on `channel` once it passes the repeat filter and the pace, while the
    // chat socket is up. Nothing is stored: the chat server relays the message back.
    SendOutcome sendChatMsg(const RequestArg& channel, const RequestArg& sender, const RequestArg& senderName,
                            const RequestArg& receiver, const RequestArg& receiverName,
                            const std::string& content);
    // True when the text, trimmed, equals two or more of the last ten stored messages.
    bool checkRepeatChatMsg(const std::string& text) const;
    // True when the send may go, and then restarts the world wait; a refused world send shows
    // "chat_world_limit_time".
    bool checkWorldSendTime(const RequestArg& channel, const RequestArg& sender);

    // Empties the buffers and lowers the six flags.
    void clear();
    // Back to the state of a fresh process, the last ten, the shield list and the pace included.
    void reset();

    // The war map's taker of node changes; without one they are logged and dropped.
    static void setCountryBattlePush(CountryBattlePush push);

    const std::vector<long long>& shieldList() const { return shieldList_; }
    const nlohmann::json& tenChatList() const { return tenChatList_; }
    double lastWorldSendTime() const { return lastWorldSendTime_; }

    bool worldChannelFlag = false;
    bool campChannelFlag = false;
    bool allianceChannelFlag = false;
    bool privateChannelFlag = false;
    bool systemChannelFlag = false;
    // Set when any message is stored; the main screen's strip also sets it when it is made.
    bool mainUiChannelFlag = false;

  private:
    ChatController() = default;

    nlohmann::json worldChatData_ = nlohmann::json::array();
    nlohmann::json allChatData_ = nlohmann::json::array();
    nlohmann::json campChatData_ = nlohmann::json::array();
    nlohmann::json allianceChatData_ = nlohmann::json::array();
    nlohmann::json privateChatData_ = nlohmann::json::array();
    nlohmann::json systemChatData_ = nlohmann::json::array();
    nlohmann::json tenChatList_ = nlohmann::json::array();
    std::vector<long long> shieldList_;
    double lastWorldSendTime_ = 0;
};

// A record's text as marked text for rich text: a player's line escaped, shown as typed; a system line
// (10000) without `cty` with its colour tags taken out; a notice as the client built it.
std::string chatRichText(const nlohmann::json& record);
