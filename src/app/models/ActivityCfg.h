#pragma once
// The activity configurations that the server sends: for each activity key the designer data of that
// activity (prices, points, reward tiers). Each block replaces the whole table and then recomputes the
// legacy activity badges (LimActivity) and the activity badges (ActivityBadges) with the activity states
// held at that moment. The logout empties it with the account's activity states, so that the next account
// starts without the last one's badges; its first activity block asks for the configurations again.
// "tankcollect" is always the client's own ship-collection table, whatever a block holds.

#include <nlohmann/json.hpp>
#include <string>

class ActivityCfg {
  public:
    static ActivityCfg& instance();

    void update(const nlohmann::json& block);
    void clear();

    // The configuration under the key, or null (also before the first block).
    const nlohmann::json& getCfgByKey(const std::string& key) const;

    // The configuration badge pass: the activity badges.
    void checkredpoint() const;

  private:
    ActivityCfg() = default;

    nlohmann::json ActivityCfgData_ = nlohmann::json::object();
};
