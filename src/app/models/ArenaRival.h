#pragma once
// One entry of the arena ladder as the server lists it, read once with every place checked: the player
// record or computer rival number, the kind, the score the rank pays, the rank and, on the client's own
// entry, the "myrank" mark. The screens draw from this form; an entry that cannot be read is never shown.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

struct ArenaTroop {
    std::string shipId;
    long long level = 0;
    long long refit = 0;
    long long slot = 0;
};

struct ArenaRival {
    enum Kind { kPlayer = 1, kNpc = 2, kSelf = 3 };
    static constexpr const char* kOwnMark = "myrank";

    // The player record (kind 1 and 3) or the rival number (kind 2).
    nlohmann::json who;
    int kind = kPlayer;
    double score = 0;
    long long rank = 0;
    bool mine = false;

    // The entry, or nothing (with one log line) when it has fewer than four places, a kind other than 1
    // to 3 or a rank that is no number.
    static std::optional<ArenaRival> from(const nlohmann::json& entry);
    // The entries of a server list that can be read, in the list's order; the others are skipped.
    static std::vector<ArenaRival> listOf(const nlohmann::json& list);

    long long npcNumber() const;
    std::string nickname() const;
    long long level() const;
    // The line-up of a player entry; troops without a ship id or with a slot outside 1 to 8 are left out.
    std::vector<ArenaTroop> troops() const;
    // The first troop of the line-up in list order that stands in `slot`.
    std::optional<ArenaTroop> troopAt(long long slot) const;

    // The entry in the server's five-place form.
    nlohmann::json toEntry() const;
};
