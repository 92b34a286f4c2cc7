#pragma once
// The player's own gold mine as the server last sent it (`goldMineData`, replaced whole by each fill of
// the reply part "minegold"): its `level`, the protection end `uat` and `info` with the plunder tries left
// `num`. An empty record at start and after `clear`; per account, so the logout empties it.

#include <nlohmann/json.hpp>
#include <string>

class GoldMine {
  public:
    static GoldMine& instance();

    void update(const nlohmann::json& serverData);
    const nlohmann::json& getGoldMineData() const { return goldMineData; }
    // The top-level field named `key`; null when it is absent or false.
    const nlohmann::json& get(const std::string& key) const;
    // The plunder tries left, `info.num`; 0 without one.
    long long triesLeft() const;
    void clear();

    nlohmann::json goldMineData = nlohmann::json::object();

  private:
    GoldMine() = default;
};
