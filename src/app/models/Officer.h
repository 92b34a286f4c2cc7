#pragma once
// The player's own officers: the officer record as the server last sent it, read against the own line-up.
// Beside the read side it answers what the officer screens, the camp and the store ask of the own
// officers (pieces, what may be broken up and what that returns, whether an officer can be upgraded or
// promoted, which ships suit a free officer) and keeps the officer badges: compose, the two free recruits
// and promotion. The three officer commands are `OfficerCommands`' (network layer). A per-account model:
// the logout returns it to its start state.

#include <string>
#include <vector>

#include "app/models/OfficerRecord.h"

class Officer : public OfficerRecord {
  public:
    static Officer& instance();

    // Stores the record and sets the compose, free recruit and promotion badges.
    void update(const nlohmann::json& record);

    const nlohmann::json& getPinfo() const;
    // The officers of the display order that sit on no line-up slot: only these may be broken up.
    std::vector<std::string> getAllCanBreak();

    // Pictures of an officer kind. The id enters a path only as a plain id (letters, digits, "_"); any
    // other id has no picture (an empty path).
    static std::string getOfficerIconById(const std::string& id);
    static std::string getOfficerScene(const std::string& id);
    static std::string getOfficerBorder(const std::string& id);
    static std::string getBigImageById(const std::string& id);

    // Whether a ship of type `shipTypeId` (a `tankCfg` key) is of the officer's nation and of a class it
    // is good at.
    static bool isGoodAt(const std::string& shipTypeId, const std::string& officerId);
    bool haveFreeGoodAt(const std::string& shipTypeId) const;

    // One level up now: owned, below the cap, the next level's gold held, and the player above
    // `officerNeedLevel`.
    bool getUper(const std::string& id) const;
    // Promotion now: the kind has a next step and the pieces for it are held.
    bool getChanger(const std::string& id) const;
    // What breaking the officers returns, plain (kind 1) or advanced (2), as a reward string.
    std::string getBreakItem(const std::vector<std::string>& ids, int kind) const;

  protected:
    std::optional<std::string> shipOf(const std::string& officerId) const override;
    const nlohmann::json& shipRowOf(const std::string& shipId) const override;
    long long playerLevel() const override;

  private:
    Officer() = default;
    void setRecruitBadge(const std::string& key, long long lastFree, const char* spyRow) const;
};
