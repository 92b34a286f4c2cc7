#pragma once
// The models a fleet screen reads, chosen once by whose line-up it shows: the player's own (`Formation`,
// `Tank`, `TankPart`, `Painting`) or, read-only, those of another player's line-up being viewed
// (`OtherFormation`, `OtherTank`, `OtherTankPart`, `OtherPainting`). Each reader answers as the chosen
// model does.

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class CampModels {
  public:
    explicit CampModels(bool isOtherLineup) : isOtherLineup_(isOtherLineup) {}

    bool isOtherLineup() const { return isOtherLineup_; }
    // The level of the line-up's owner, from the player's record or the viewed player's; 0 when the
    // record has none.
    long long ownerLevel() const;

    // --- The line-up
    // The positions that hold a ship, rising, then 0s.
    const std::vector<int>& getPositionList() const;
    // The entry of position 1 to 8; null for another.
    const nlohmann::json& entry(int position) const;
    // The ship on the position; empty for none.
    std::string shipAt(int position) const;
    // The ship's position, -1 off the line-up.
    int getPositionIndex(const std::string& shipId) const;
    std::optional<std::string> getLeaderTankId() const;

    // --- Ships, parts and paint schemes
    const nlohmann::json* getTankById(const std::string& shipId) const;
    std::optional<int> getQualityByInstanceId(const std::string& shipId) const;
    std::string getTankNameWithChange(const std::string& shipId) const;
    // The part record; null for an id the model lacks.
    const nlohmann::json& getPartByPartId(const std::string& partId) const;
    // Skill slot 1 to 3 of a ship record: its `skillCfg` id (empty for none) and its proficiency.
    static std::string skillOf(const nlohmann::json& ship, int slot);
    static double proficiencyOf(const nlohmann::json& ship, int slot);
    // The paint scheme that the ship record wears; empty for none.
    static std::string paintingOf(const nlohmann::json& ship);
    // The ship's show picture: in its worn scheme, else its type's.
    std::string showPicture(const nlohmann::json& ship) const;
    // The worn scheme's portrait.
    std::string getPaintingPic(const std::string& schemeId) const;

  private:
    bool isOtherLineup_;
};
