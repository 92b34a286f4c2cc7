#pragma once
// The server's activity block: for every activity running for the player, its state under the activity's
// key ("level", "acccharge", "luckyturn", ...). Each block replaces the whole table; the logout empties
// it. The getters hand out the stored states (null when the block has no such key); the next block replaces
// them, so a reader looks a state up when it uses it and keeps no reference past the frame.
//
// Each block also rebuilds the key lists by `seq` (keys of equal `seq` by key text): all keys, and those of
// the limited-time activities (state `place` 0), all but the permanent pages' keys, and of those the ones
// the main screen shows (`mshow` above 0). `seq`, `place` and `mshow` count also as decimal text. A block
// that brings a key the previous one lacked asks the server for the activity configurations (through the
// request set by the app), and every block recomputes the activity badges (ActivityBadges) with the
// configurations held at that moment.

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
    // Asks for the configurations through that request; the legacy activity store asks the same way.
    static void requestConfigurations();

    // The table becomes the block, whole (a block that is no object empties it).
    void update(const nlohmann::json& block);
    void clear();
    // Rebuilds the three key lists from the table, each by `seq`.
    void sortKeys();
    // The activity badge pass.
    void checkredpoint() const;

    const nlohmann::json& getActivityDate() const { return activityData_; }
    const nlohmann::json& getActivityDataByKey(const std::string& key) const;
    const nlohmann::json& getDiscountData() const { return getActivityDataByKey("discount"); }
    const nlohmann::json& getLevelData() const { return getActivityDataByKey("level"); }
    const nlohmann::json& getOpenServiceData() const { return getActivityDataByKey("openservice"); }
    const nlohmann::json& getSevenData() const { return getActivityDataByKey("sevenday"); }
    const nlohmann::json& getGorwthPlan() const { return getActivityDataByKey("grow"); }
    const nlohmann::json& getAcccharge() const { return getActivityDataByKey("acccharge"); }
    const nlohmann::json& getAccspend() const { return getActivityDataByKey("accspend"); }
    const nlohmann::json& getBuyPpaer() const { return getActivityDataByKey("buypaper"); }
    const nlohmann::json& getOpenBox() const { return getActivityDataByKey("openbox"); }
    const nlohmann::json& getLimTank() const { return getActivityDataByKey("limtank"); }
    const nlohmann::json& getSecretlab() const { return getActivityDataByKey("secretlab"); }
    const nlohmann::json& getLimShip() const { return getActivityDataByKey("newlimship"); }
    const nlohmann::json& getLucktoTurn() const { return getActivityDataByKey("luckyturn"); }
    const nlohmann::json& getSevenCharge() const { return getActivityDataByKey("sevencharge"); }
    const nlohmann::json& getwWarPoint() const { return getActivityDataByKey("warpoint"); }
    const nlohmann::json& getTankCollect() const { return getActivityDataByKey("tankcollect"); }
    const nlohmann::json& getEveryCharge() const { return getActivityDataByKey("everycharge"); }
    const nlohmann::json& getBuyCard() const { return getActivityDataByKey("buycard"); }
    const nlohmann::json& getArenapoint() const { return getActivityDataByKey("arenapoint"); }
    const nlohmann::json& getLimlevel() const { return getActivityDataByKey("limlevel"); }
    const nlohmann::json& getNewSevencharge() const { return getActivityDataByKey("newsevencharge"); }
    const nlohmann::json& getBuyOfficer() const { return getActivityDataByKey("buyofficer"); }

    // Every key of the last block, by `seq`.
    const std::vector<std::string>& getActivityDateKeys() const { return allKeys_; }

    const std::vector<std::string>& getLimactivityDatakeys() const { return limitedKeys_; }
    const std::vector<std::string>& getLimactivityMshowDataKeys() const { return shownKeys_; }
    // True while a limited-time activity other than the three ranking draws carries `new` 1.
    bool hasNewLimitedActivity() const;

  private:
    Activity() = default;
    void rebuildLimitedLists();

    nlohmann::json activityData_ = nlohmann::json::object();
    std::vector<std::string> allKeys_;
    std::vector<std::string> limitedKeys_;
    std::vector<std::string> shownKeys_;
};

// The keys of a table of states by `seq` ascending, numeric, keys of equal `seq` by key text; a state
// without a usable `seq` counts as 0. Shared with the legacy activity store.
void sortBySeq(std::vector<std::string>& keys, const nlohmann::json& states);
