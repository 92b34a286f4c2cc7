#pragma once
// The alliance contest as the server last sent it (the `topabattleinfo` part of a reply): a knockout of
// up to 32 alliances over five steps, with bets. The state holds the cycle's seven times (`time`, t1 to
// t7) and the next cycle's (`nexttime`), whether the player's alliance has a slot (`join`), the slot the
// player bet on (`bet`), the step being fought (`ak`), the bracket (`list`, 32 entries keyed by slot) and
// the match last fetched (`mainfo`, `tainfo`, `logs`). Keys are merged one by one: a key that a later part
// lacks keeps its value.
//
// From the time tables and the server clock it works out the phase: -1 up to t1, 1 the bets (t1 to t2),
// 2 to 6 the fights of steps 1 to 5, 0 past the next cycle's t7. It keeps two flags of the screens
// (`redVis`, `battleEnd`) and sets the contest badge on each update. It lives for the app: the logout
// leaves it.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class AllianceContest {
  public:
    static constexpr const char* kRedPointKey = "REDPOINT_LOGNMARCH_ALLIANCECONTEST_STATE";
    static constexpr int kSlots = 32;

    static AllianceContest& instance();

    // Merges the part key by key, puts the player's side first and sets the badge.
    void update(const nlohmann::json& serverData);
    // The field of that key; null when it is missing or false.
    const nlohmann::json& get(const std::string& key) const;
    const nlohmann::json& getData() const { return topabattle_; }
    // The phase and the active table (t1 to t7; empty when the model holds no times).
    std::pair<int, std::vector<long long>> getActionTime() const;
    // The day of t1 before the cycle, the countdown to t2 in the bets, none while the fights run, the day
    // of the next cycle after t7.
    std::optional<std::string> getNextTime() const;
    // The day of t1 strictly before it, else the day of the next cycle.
    std::string getNextTimeDay() const;
    // The player's user id is among the member rows of either side.
    bool getMyJoin() const;
    // Puts the side that holds the player first.
    void setInfoData();
    void setredVis(int redVis) { redVis_ = redVis; }
    bool getredVis() const { return redVis_ == 1; }
    void setbattleEnd(bool battleEnd) { battleEnd_ = battleEnd; }
    bool getbattleEnd() const { return battleEnd_; }
    // The badge of the update rule: in an alliance, phases 1 to 6, but phase 1 off once a bet stands for
    // a player whose alliance has no slot.
    bool redPointByUpdate() const;
    // Empties the state; the two flags stay.
    void clear();
    // Back to the start of the app, the flags included.
    void reset();

    // The entry of slot `slot` (1 to 32) of `list`, a list or a record; null when it has none.
    static const nlohmann::json& entryOf(const nlohmann::json& list, int slot);
    // Element `index` (from 1) of a bracket entry; null past its end.
    static const nlohmann::json& element(const nlohmann::json& entry, int index);

  private:
    AllianceContest() = default;

    std::vector<long long> table(const char* key) const;

    nlohmann::json topabattle_ = nlohmann::json::object();
    bool battleEnd_ = false;
    int redVis_ = 1;
};
