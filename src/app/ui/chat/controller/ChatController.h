#pragma once
// The client's chat state: the messages received from the chat server, oldest first, in the buffer of all
// channels (at most `maxChatCount` of gameCfg; the oldest goes first), and the flag that tells the main
// screen's strip a message came. A message record has `channel` (0 private, 1 world, 3 to 5 camp, else
// the alliance id), `sender` (10000 for system notices), `sendername`, `recivername` and `content` with
// `message`. The chat window's per-channel buffers come with the window; the chat login and the logout
// empty the state.

#include <nlohmann/json.hpp>

class ChatController {
  public:
    // The tab id of the buffer of all channels.
    static constexpr int kAllChannels = 7;

    static ChatController& instance();

    // Stores a received message; one whose `content` has no `message` is dropped.
    void addChat(const nlohmann::json& message);
    // The buffer of tab `tab`: the buffer of all channels for kAllChannels, an empty list for the
    // others.
    const nlohmann::json& getChatByChannel(int tab) const;
    void clear();

    // Set when a message is stored; the main screen's strip also sets it when it is made.
    bool mainUiChannelFlag = false;

  private:
    ChatController() = default;

    nlohmann::json allChatData_ = nlohmann::json::array();
};
