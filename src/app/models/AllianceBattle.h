#pragma once
// The alliance battle's state as the server last sent it (the `abattleinfo` part of a reply): the
// windows (`time`, each four server times: sign-up opens, matching begins, the fight begins, the fight
// ends), the server's phase number `ak`, the sign-up (`baoming`), a bye (`lunkong`), the player's rank and
// the alliance's level and member count (`myinfo`), the two sides of the pairing (`mainfo`, `tainfo`) and
// the pairing's fights (`logs`, newest first). Keys are merged one by one: a key that a later part lacks
// keeps its value.
//
// From the windows and the server clock it works out the phase and countdown that the screens show, and
// on each update it sets the alliance-battle badge. It lives for the app: the logout leaves it, since its
// screens fetch the state when they open.

#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

class AllianceBattle {
  public:
    static constexpr const char* kRedPointKey = "REDPOINT_LOGNMARCH_ALLIANCEBATTLE_STATE";
    static constexpr long long kWeek = 604800;
    // The badge phases start this many seconds into their phase.
    static constexpr long long kRedPointDelay = 5;

    // The states of `getCountdownTimes`.
    enum State {
        kNoWindow = -1,
        kBeforeSignUp = 0,
        kSignUp = 10,
        kMatching = 20,
        kBye = 21,
        kPaired = 22,
        kNotSignedUp = 23,
        kFight = 30,
    };

    // One window of `time`: sign-up opens, matching begins, the fight begins, the fight ends.
    struct Window {
        long long open, matching, fight, end;

        Window later(long long seconds) const;
        // The phase of `now` (not after `end`): the earlier phase wins at a shared end.
        int phase(long long now) const;
    };

    static AllianceBattle& instance();

    // Merges the part key by key, then sets the badge from the merged state.
    void update(const nlohmann::json& serverData);
    const nlohmann::json& getData() const { return totalData_; }
    // The field of that key; null when it is missing or false.
    const nlohmann::json& get(const std::string& key) const;
    // The countdown in seconds (to the fight's start; negative once it runs) and the state.
    std::pair<long long, int> getCountdownTimes() const;
    // 1 sign-up, 2 matching, 3 the fight, each from 5 s into its phase; -1 otherwise.
    int getRedPointState() const;
    bool getMyJoin() const { return false; }
    // "allianceAttack_FormatCD" with the days (only from one day up), then HH:MM:SS; empty below 0.
    static std::string getShowFormatTime(long long seconds);
    // The windows of `time` that are four whole numbers, in order.
    std::vector<Window> windows() const;
    // Some window has the server time strictly inside its matching and fight (the fight screen's life),
    // or strictly inside its fight.
    bool inMatchingOrFight() const;
    bool inFight() const;
    // The minimum member count of a sign-up: the server's, else the table's.
    long long memberMinimum() const;
    // The attacks left on the player's own row among the own side's members; 0 without such a row.
    long long ownAttacksLeft() const;
    void clear();

  private:
    AllianceBattle() = default;
    bool badge() const;

    nlohmann::json totalData_ = nlohmann::json::object();
};
