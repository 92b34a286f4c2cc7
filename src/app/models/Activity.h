#pragma once
// The server's activity block: for every activity running for the player, its state under the activity's
// key ("luckyturn", "secretlab", "openbox", ...). Each block replaces the whole table; the logout empties
// it. The getters that name a key answer null when the block has no such key.
//
// Each block also rebuilds the key lists by `seq`: all keys, and those of the limited-time activities
// (state `place` 0): all but the permanent pages' keys, and of those the ones the main screen shows
// (`mshow` above 0). A block that brings a key the previous one lacked asks the server for the activity
// configurations (through the request set by the app), and every block recomputes the activity badges
// with the configurations held at that moment.

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// The per-mark progress of a state: a mark is reached while the state's `isget` holds a value under it
// that is neither null nor false (a 0 counts); it is claimed while `hadget` holds the number 1 under it
// (the text "1" does not count). `hasValue` is any value but null.
namespace activityMarks {
bool isReached(const nlohmann::json& state, const std::string& mark);
bool isClaimed(const nlohmann::json& state, const std::string& mark);
bool hasValue(const nlohmann::json& map, const std::string& key);
}  // namespace activityMarks

class Activity {
  public:
    static Activity& instance();

    // Sends the configuration request ("limactive.getactivecfg"); set by the app, nothing until then.
    static void setConfigRequest(std::function<void()> request);

    // The table becomes the block, whole (a block that is no object empties it).
    void update(const nlohmann::json& block);
    void clear();

    const nlohmann::json& getActivityDate() const { return activityData_; }
    const nlohmann::json& getActivityDataByKey(const std::string& key) const;
    const nlohmann::json& getOpenBox() const { return getActivityDataByKey("openbox"); }
    const nlohmann::json& getSecretlab() const { return getActivityDataByKey("secretlab"); }
    const nlohmann::json& getLucktoTurn() const { return getActivityDataByKey("luckyturn"); }
    const nlohmann::json& getSevenCharge() const { return getActivityDataByKey("sevencharge"); }
    const nlohmann::json& getNewSevencharge() const { return getActivityDataByKey("newsevencharge"); }

    // Every key of the last block, by `seq`; a hub entry is not among them.
    const std::vector<std::string>& getActivityDateKeys() const { return allKeys_; }
    // The activity hub keeps a pseudo activity of its own in the table (until the next block replaces it),
    // outside every key list.
    void addHubEntry(const std::string& key, nlohmann::json state);

    const std::vector<std::string>& getLimactivityDatakeys() const { return limitedKeys_; }
    const std::vector<std::string>& getLimactivityMshowDataKeys() const { return shownKeys_; }
    // True while a limited-time activity other than the three ranking draws carries `new` 1.
    bool hasNewLimitedActivity() const;

    // The badge pass; a rule that needs a state or a configuration it lacks leaves its badge alone.
    void checkredpoint() const;

    // The two seven-day recharge badges, shared with the configuration pass. The second is true when a
    // special reward is due: the badge is lit and the rest of the pass is skipped.
    static void sevenChargeBadge();
    static bool newSevenChargeBadge();

  private:
    Activity() = default;

    void rebuildKeys();

    nlohmann::json activityData_ = nlohmann::json::object();
    std::vector<std::string> allKeys_;
    std::vector<std::string> limitedKeys_;
    std::vector<std::string> shownKeys_;
};
