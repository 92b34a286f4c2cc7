#pragma once
// The five technologies ("t1" to "t5": gun attack, blast attack, gun defence, blast defence, hp) at the
// levels the server last sent, what each gives and what its next level costs.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

class Tech {
  public:
    static Tech& instance();

    // Takes the technology part itself: a record of key -> level.
    void update(const nlohmann::json& part);
    void clear();
    void reset();

    const nlohmann::json& getAllTech() const;
    static const std::vector<std::string>& getTechKeys();
    long long getTechLevelById(const std::string& key) const;
    // The technology's total gain: its gain per level times its level.
    double getTechAttrById(const std::string& key) const;
    // The gold of the next level; 0 at the highest level.
    double getTechUpgradeGoldById(const std::string& key) const;
    // The item id and count of the next level; "0" and 0 at the highest level.
    std::pair<std::string, double> getTechUpgradeItemById(const std::string& key) const;
    // Key -> {lv, attr, needGold, needItem, needItemNum} for the five keys, the costs from the row of the
    // current level (absent when there is none). An upgrade costs what the upgrade getters say.
    nlohmann::json getTechInfo() const;
    static std::string getTechIcon(const std::string& key);

  private:
    Tech();
    ~Tech();
    struct State;
    std::unique_ptr<State> state_;
};
