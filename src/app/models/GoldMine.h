#pragma once
// The player's own gold mine as the server last sent it (`goldMineData`, replaced whole by each fill, an
// empty record at start and after the logout): `level` (1 to 5), `uat` the end of the mine's protection,
// and `info` with the plunder tries left `num`, the tries bought `buyNum`, the production start `st`, the
// gold held at that start `totalGoldNum`, the last collection `gettime` and the end of the plunder
// cooldown `atime`. Times come as numbers or as numeric text.
//
// The three timers answer by one rule: 0 when the record lacks their source, -1 from their end time on
// (collectable, cooldown over, protection over), else the seconds left. They read the server clock on
// every call, so a screen that asks each frame sees them count down.

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

class GoldMine {
  public:
    static constexpr const char* kOreItem = "1293";

    static GoldMine& instance();

    void update(const nlohmann::json& serverData);
    const nlohmann::json& getGoldMineData() const { return goldMineData; }
    // The top-level field of that name; null when it is absent or false.
    const nlohmann::json& get(std::string_view key) const;
    const nlohmann::json& get(long long key) const;

    // Seconds to the next collection (`info.gettime` + `gatherCd`).
    long long checkCollect() const;
    // Seconds of the plunder cooldown left (`info.atime`).
    long long checkRobTime() const;
    // Seconds of the own mine's protection left (`uat`).
    long long checkAegisTime() const;

    long long level() const;
    // The plunder tries left; 0 without `info`.
    long long triesLeft() const;
    // Gold in the own mine at server time `now`: the level row's `gold` for each whole minute since
    // `info.st`, plus `info.totalGoldNum`. A level without a row produces nothing.
    long long storedGold(long long now) const;
    long long storedGold() const;
    // The stored gold has reached the level's capacity; never for a level without a row.
    bool isFull() const;

    static std::string getGoldMineImg(long long level);

    void clear();

    nlohmann::json goldMineData = nlohmann::json::object();

  private:
    GoldMine() = default;
};
