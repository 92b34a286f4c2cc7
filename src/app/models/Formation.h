#pragma once
// The player's battle line-up as the server last sent it: eight positions, each with a ship, its four
// parts, crew, an officer and medals, one of them the leader. Answers where a ship stands, which ship
// leads, which parts and crew are in use, at which player level a position opens, and holds the growth
// hints of the line-up ships (can the ship be upgraded, refitted, trained now), which `Tank` rebuilds from
// the ship records.

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

class Formation {
  public:
    static constexpr int positionCount = 8;

    struct Prompt {
        bool upgrade = false;
        bool change = false;
        bool train = false;
    };

    static Formation& instance();

    // Runs after every update of the line-up. The models whose orders set the line-up's crew and parts
    // apart register one in their own source, so that the line-up names none of them.
    class UpdateListener {
      public:
        explicit UpdateListener(std::function<void()> listener);
    };

    // Takes the line-up part: its `info` list of slot records, one a position in position order.
    void update(const nlohmann::json& part);
    // Empties the slot list only; what was derived from it stays until the next update.
    void clear();
    // Back to the state at the start of the app; also the logout reset of the per-account line-up.
    void reset();

    const nlohmann::json& getFormationData() const;
    // The positions (1 to 8) that hold a ship, ascending, then 0 up to eight entries.
    const std::vector<int>& getPositionList() const;
    // The ship's position, -1 when it is not on the line-up.
    int getPositionIndex(const std::string& shipId) const;
    int getPositionTankCount() const;
    // The leader position; 0 without a leader.
    int getLeaderIndex() const;
    // The ship id at the leader position; nothing without a leader.
    std::optional<std::string> getLeaderTankId() const;
    // Part instance id -> the ship that wears it.
    const std::map<std::string, std::string>& getUsedParts() const;
    // The crew placed on the line-up.
    const std::set<std::string>& getCrewMemberData() const;
    void initUsedParts();
    // The part instance id an entry of a slot's `parts` list names; empty for an empty slot ("" or 0).
    static std::string partIdOf(const nlohmann::json& entry);
    void initCrewMemberData();
    // The ship of the first slot whose officer this is; nothing when the officer serves nowhere.
    std::optional<std::string> getTankInstanseIdByOfficerId(const std::string& officerId) const;
    bool isFormation(const std::string& shipId) const;
    // The icon path of a skill: its `icon`, else its `baseSkill` and ".jpg", after
    // "ccs/UiImages/icon/skill_".
    static std::string getSkillIcon(const std::string& skillId);
    // The player level that opens the position; nothing when no level row opens it.
    std::optional<long long> getUnlockLevel(int position);

    // Puts the growth hints of a ship, kept until the next one for it.
    void setCulturePrompt(const std::string& shipId, const Prompt& prompt);
    bool getCultureTankUpgradePrompt(const std::string& shipId) const;
    bool getCultureTankChangePrompt(const std::string& shipId) const;
    bool getCultureTankTrainPrompt(const std::string& shipId) const;
    void setCultureTankUpgradePrompt(const std::string& shipId, bool value);
    void setCultureTankChangePrompt(const std::string& shipId, bool value);
    void setCultureTankTrainPrompt(const std::string& shipId, bool value);
    // Whether a ship now on the line-up has any hint lit.
    bool getCultureCampMainUiPrompt() const;

  private:
    Formation();
    ~Formation();
    struct State;
    std::unique_ptr<State> state_;
};
