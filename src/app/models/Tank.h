#pragma once
// The player's own ships as the server last sent them, keyed by instance id, with what the fleet screens
// need and the server does not send in one piece: the fleet order, the ships off the line-up, the refit
// fodder, the count of ships per type, the types ever owned in this login, return estimates of retiring
// and reducing a ship, the growth hints of the line-up's ships, the image paths of a type and the
// placement of ship sprites by the anchor points of the ship table.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

class Tank {
  public:
    static Tank& instance();

    // Takes the ship part: its `info` map of ship records. Reads the line-up held at that moment.
    void update(const nlohmann::json& part);
    // Back to the state at the start of the app; also the logout reset of the per-account ships.
    void reset();

    const nlohmann::json& getAllTanks() const;
    // The ship record, or null when the id is not held.
    const nlohmann::json* getTankById(const std::string& shipId) const;
    // Every ship id in fleet order: line-up position 8 down to 1, then the ships off the line-up by type
    // quality, refit level and type id, higher first.
    const std::vector<std::string>& getAllTankIdsForSort() const;
    // Changes with every update, so that a list built from the fleet order knows when to reload.
    unsigned getSortGeneration() const;
    long long getCountByTankInfoId(const std::string& type) const;
    // Every ship type that an update of this login brought, also those no longer owned.
    const std::set<std::string>& getAllTanksId() const;
    std::vector<std::string> getAllTankType() const;
    // The type's quality, 6 for a quality-5 type at refit level 6; nothing for an id not held.
    std::optional<int> getQualityByInstanceId(const std::string& shipId) const;
    // The type's name, with "+" and the refit level at refit levels 1 to 5.
    std::string getTankNameWithChange(const std::string& shipId) const;
    // Ship type -> the paint scheme that a ship of it wears.
    const std::map<std::string, nlohmann::json>& getTankPaint() const;
    // The ships that no line-up slot held when they were last classified.
    const nlohmann::json& getNoFormationTanks() const;
    // The ships of a type quality 1 to 5 (white to orange); an empty record for another quality.
    const nlohmann::json& getQualityTanks(int quality) const;

    void addTank(const std::string& shipId, const nlohmann::json& record);
    void removeTank(const std::string& shipId);
    void updateTankPaint();
    // Puts the ship (or, without a record, takes it out of) its quality's bucket and the off-line-up set.
    void classTank(const std::string& shipId, const nlohmann::json* record);
    void sort();
    void groupCount();

    // The ships that the refit or evolution of the ship may consume.
    std::vector<std::string> getInitialShips(const std::string& shipId) const;
    // The ships of any type that could be refit fodder (not on the line-up, untouched).
    std::vector<std::string> getAllInitialShips() const;
    // The off-line-up ships at level 1 and refit level 0.
    const std::vector<std::string>& initialTankInfoId();
    // Those of them of the ship's type.
    const std::vector<std::string>& initialTankSameType(const std::string& shipId);
    // The off-line-up ships that are not away on a dispatch task.
    nlohmann::json getFreeTanks() const;

    // Rebuilds the growth hints that the line-up keeps of its ships held here (Formation::Prompt).
    void refreshCulturePrompts() const;

    // Reward strings of what retiring (at 80 %, or whole for the senior retire) and reducing the ship
    // give back; empty for an id not held.
    std::string getTankRetireItems(const std::string& shipId) const;
    std::string getTankSeniorRetireItems(const std::string& shipId) const;
    std::string getTankReductionItems(const std::string& shipId) const;

    static std::string getTankSImage(const std::string& type);
    static std::string getTankMImage(const std::string& type);
    static std::string getTankXImage(const std::string& type);
    static std::string getTankFImage(const std::string& type);
    static std::string getTankLightFImage(const std::string& type);
    static std::string getTankTypeImage(const std::string& type);
    static std::string getTankFragmentImage(const std::string& type);
    static std::string getFlagImage(const std::string& type);
    // The paint portraits of a ship: head portrait, head icon and main image of the painting it wears, its
    // `painting` entry resolved through `Painting`; the placeholder portrait and icon, and no main image,
    // when it wears none or the painting has no row.
    std::string getTankPicById(const std::string& shipId) const;
    std::string getTankIconById(const std::string& shipId) const;
    std::string getTankMainImage(const std::string& shipId) const;
    // The portrait and icon of the type's own painting (entry 1 of `painting` in its `tankCfg` row).
    static std::string getTankPicByTankType(const std::string& type);
    static std::string getTankIconByTankType(const std::string& type);

    // Place a ship sprite so that the type's reference point of the image stands on the sprite's
    // position (its home, kept on the sprite, so repeated calls do not add up).
    static void setTankFImagePos(engine::Node& sprite, const std::string& type);
    static void setTankSImagePos(engine::Node& sprite, const std::string& type);
    // The card and show images stand as they are.
    static void setTankMImagePos(engine::Node& sprite, const std::string& type);
    static void setTankXImagePos(engine::Node& sprite, const std::string& type);
    static void calculateOffsetPos(engine::Node& sprite, double x, double y);
    // The skill cut-in's fire point relative to the show image's reference point.
    static engine::Vec2 getTankXFirePos(const std::string& type);

  private:
    Tank();
    ~Tank();
    std::string retireItems(const std::string& shipId, double share) const;
    struct State;
    std::unique_ptr<State> state_;
};
