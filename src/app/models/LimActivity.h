#pragma once
// The older store of limited-time activity states that the legacy limited-activity dialogs read: activity
// key -> state, the last legacy block whole, with its keys by `seq` (keys of equal `seq` by key text). A
// block that brings a key the previous one lacked asks for the activity configurations, as the activity
// model does. It lights two legacy badges, "REDPOINT_LIMACTIVITY" followed by the key's 1-based place in
// that order (0 when it has none): for "acccharge" while some configuration row is unclaimed and its `gem`
// is at most the state's `addgem`, for "accspend" the same against `usegem`. The logout empties the store
// and darkens the legacy badges it lit, so that the next account never sees this one's.

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

class LimActivity {
  public:
    static LimActivity& instance();

    void update(const nlohmann::json& block);
    void clear();
    // Rebuilds the key list from the table, by `seq`.
    void sortKeys();
    // The two legacy badges; a key without a configuration or a state keeps its badge.
    void checkredpoint() const;

    const nlohmann::json& getActivityDate() const { return activityData_; }
    const std::vector<std::string>& getActivityDateKeys() const { return activityDataKeys_; }
    const nlohmann::json& getAcccharge() const { return stateOf("acccharge"); }
    const nlohmann::json& getAccspend() const { return stateOf("accspend"); }
    const nlohmann::json& getBuyPpaer() const { return stateOf("buypaper"); }
    const nlohmann::json& getLimTank() const { return stateOf("limtank"); }

  private:
    LimActivity() = default;
    const nlohmann::json& stateOf(const std::string& key) const;
    void legacyBadge(const std::string& key, const char* paidField) const;

    nlohmann::json activityData_ = nlohmann::json::object();
    std::vector<std::string> activityDataKeys_;
    // The badge keys written, so that the logout darkens exactly those.
    mutable std::set<std::string> litBadges_;
};
