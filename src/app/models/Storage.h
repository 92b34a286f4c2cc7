#pragma once
// The player's items as the server last sent them: item id -> count held, never 0. The inventory lists,
// the reward cells and every screen that spends or shows an item ask here how many the player holds;
// what an item is lives in `itemCfg`. The store also lights the recruitment badges of the token modes.
// It belongs to the account: the logout returns it to its start state.

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

class Storage {
  public:
    static Storage& instance();

    // Replaces the whole store by the storage part's `info` (item id -> count; counts of 0 or less and
    // counts that are no whole number are left out), then sets the badges "REDPOINT_GETOFFICER1" and
    // "REDPOINT_GETOFFICER4": on while a token of recruit mode 1 (or 4) is held and the player has reached
    // `officerNeedLevel`.
    void update(const nlohmann::json& part);
    void clear();
    void reset();

    // The count held of an item, by its id as text or as a number; 0 when none.
    long long getItemNumById(const std::string& id) const;
    long long getItemNumById(long long id) const;
    // The held ids of a list kind, 0 all, 1 props (`type` 1, 2, 4, 5), 2 materials (`type` 3), by `sortid`;
    // none for any other kind. A held id that `itemCfg` lacks is left out of every kind, with one log line.
    std::vector<std::string> getItemsByType(int kind) const;
    const std::map<std::string, long long>& getAllItems() const { return allItems_; }

    static std::string getItemIcon(const std::string& id);
    static std::string getItemDesc(const std::string& id);
    static std::string getItemDesc(long long id);
    // The country flag shown on a part's reward icon by part id: 07 up to 20, 01 up to 40, 02 up to 60;
    // empty (no flag) above 60.
    static std::string getCountryByType(long long partId);

  private:
    Storage() = default;
    void setRecruitBadges() const;

    std::map<std::string, long long> allItems_;
    // The held ids without an `itemCfg` row already logged since the store was last filled.
    mutable std::set<std::string> unlisted_;
};
