#pragma once
// The line-up of the player whose fleet is being viewed, in the record form of `Formation`, with that
// player's user record (held by `OtherPlayer`). Every slot that holds a ship counts, with no limit of eight
// positions; the parts in use are a list. Filled by the other-line-up reply, before the viewed ships and
// parts; kept until the next viewing replaces it.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class OtherFormation {
  public:
    static OtherFormation& instance();

    // Takes the line-up part's `info`, rebuilds the parts in use and the positions, then the unworn parts
    // and part order of `OtherTankPart`.
    void update(const nlohmann::json& part);
    // Keeps the viewed player's user record as sent.
    void updateUser(const nlohmann::json& record);
    // The field of the user record named by the key's text; null for none or a false field.
    const nlohmann::json& getUser(const nlohmann::json& key) const;
    // The viewed player's level, which caps the viewed officers and medals; the own level when the viewed
    // user record has none.
    long long getViewedLevel() const;
    // Empties the slot list only.
    void clear();
    void reset();

    const nlohmann::json& getFormationData() const;
    const std::vector<int>& getPositionList() const;
    int getPositionIndex(const std::string& shipId) const;
    void initUsedParts();
    int getLeaderIndex() const;
    std::optional<std::string> getLeaderTankId() const;
    // The part instance ids in use, in slot order and then in each slot's order.
    const std::vector<std::string>& getUsedParts() const;
    // The ship of the first slot whose `parts` list holds the part; nothing when none does.
    std::optional<std::string> wearerOf(const std::string& partId) const;
    bool holdsShip(const std::string& shipId) const;
    static std::string getSkillIcon(const std::string& skillId);
    static std::optional<long long> getUnlockLevel(int position);
    std::optional<std::string> getTankInstanseIdByOfficerId(const std::string& officerId) const;

  private:
    OtherFormation();
    ~OtherFormation();
    struct State;
    std::unique_ptr<State> state_;
};
