#pragma once
// The system chat lines of the player's own events: the game server reports, in the reply part "chatinfo",
// what the player obtained or achieved (ships, parts, items, officers, crew members and medals from draws,
// shops and activities, arena results, the world boss's kill reward, the alliance's events), and each
// event goes out as a chat line of the system sender, built in the client's language, to the channel
// whose players should see it: the world, or the alliance's own channel. It keeps no state.
//
// An event is a list: the group, the kind within the group, then the values the kind uses (the third goes
// into every line). Group 1 and 2 are world lines; a group above 1000 is an alliance id.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

class ChatInfo {
  public:
    // A line to send: the channel and the marked text.
    struct Line {
        long long channel;
        std::string text;
    };

    // Sends one line for each event that has one, in list order.
    static void update(const nlohmann::json& events);
    // The line of one event; none for a group or kind without one.
    static std::optional<Line> lineFor(const nlohmann::json& event);
    // The logout's call; there is nothing to empty.
    static void clear() {}
};
