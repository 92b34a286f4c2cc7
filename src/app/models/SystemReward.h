#pragma once
// The system rewards that wait for the player in the reward centre: records of [time, reward id, reward
// string, value, title, description, system reward id], in the server's order (reward id 16 marks a
// world-boss reward). No reply part fills it yet, so the list stays empty until the reward centre names
// its part; the logout puts it back to its start.

#include <nlohmann/json.hpp>

class SystemReward {
  public:
    static SystemReward& instance();

    // Takes the reward part: its list `info` replaces the records (anything else empties them).
    void update(const nlohmann::json& part);
    void reset();

    std::size_t getAmount() const { return records_.size(); }
    const nlohmann::json& getSystemRewardData() const { return records_; }

  private:
    SystemReward() = default;

    nlohmann::json records_ = nlohmann::json::array();
};
