#pragma once
// The activity configurations that the server sends: for each activity key the designer data of that
// activity (prices, points, reward tiers). Each block replaces the whole table; a logout keeps it until the
// next block, since the configurations belong to the server, not to the account. Each block recomputes the
// activity badges that need a configuration, with the activity states held at that moment.

#include <nlohmann/json.hpp>
#include <string>

class ActivityCfg {
  public:
    static ActivityCfg& instance();

    void update(const nlohmann::json& block);
    void clear();

    // The configuration under the key, or null.
    const nlohmann::json& getCfgByKey(const std::string& key) const;

    // The configuration badge pass.
    void checkredpoint() const;

  private:
    ActivityCfg() = default;

    nlohmann::json ActivityCfgData_ = nlohmann::json::object();
};
