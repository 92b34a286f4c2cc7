#pragma once
// The server's activity block: for every activity running for the player, its state under the activity's
// key ("luckyturn", "secretlab", "openbox", ...). Each block replaces the whole table; the logout empties
// it. The getters that name a key answer null when the block has no such key.

#include <nlohmann/json.hpp>
#include <string>

class Activity {
  public:
    static Activity& instance();

    // The table becomes the block, whole (a block that is no object empties it).
    void update(const nlohmann::json& block);
    void clear();

    const nlohmann::json& getActivityDate() const { return activityData_; }
    const nlohmann::json& getActivityDataByKey(const std::string& key) const;
    const nlohmann::json& getOpenBox() const { return getActivityDataByKey("openbox"); }
    const nlohmann::json& getSecretlab() const { return getActivityDataByKey("secretlab"); }
    const nlohmann::json& getLucktoTurn() const { return getActivityDataByKey("luckyturn"); }

  private:
    Activity() = default;

    nlohmann::json activityData_ = nlohmann::json::object();
};
