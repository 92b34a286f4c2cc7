#pragma once
// The server's activity block: for every activity running for the player, its state under the activity's
// key ("luckyturn", "secretlab", "openbox", ...). Each block replaces the whole table; the logout empties
// it. The getters that name a key answer null when the block has no such key.
//
// Each block also rebuilds the two key lists of the limited-time activities (state `place` 0), by `seq`:
// all but the permanent pages' keys, and of those the ones the main screen shows (`mshow` above 0).

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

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

    const std::vector<std::string>& getLimactivityDatakeys() const { return limitedKeys_; }
    const std::vector<std::string>& getLimactivityMshowDataKeys() const { return shownKeys_; }
    // True while a limited-time activity other than the three ranking draws carries `new` 1.
    bool hasNewLimitedActivity() const;

  private:
    Activity() = default;

    void rebuildKeys();

    nlohmann::json activityData_ = nlohmann::json::object();
    std::vector<std::string> limitedKeys_;
    std::vector<std::string> shownKeys_;
};
