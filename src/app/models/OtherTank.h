#pragma once
// The ships of the player whose fleet is being viewed, in the record form of `Tank`: the ship map, the five
// quality buckets, the ships off the viewed line-up, the order and the count per type. The order plays no
// part for the line-up; names show every refit level; the retire estimate is a preview. Read-only; kept
// until the next viewing replaces it.

#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

class OtherTank {
  public:
    static OtherTank& instance();

    // Takes the ship part's `info`; files every ship by the viewed line-up held now, then sorts and counts.
    void update(const nlohmann::json& part);
    void reset();

    const nlohmann::json& getAllTanks() const;
    const nlohmann::json* getTankById(const std::string& shipId) const;
    // By type quality, refit level and type id, higher first.
    const std::vector<std::string>& getAllTankIdsForSort() const;
    long long getCountByTankInfoId(const std::string& type) const;
    const nlohmann::json& getNoFormationTanks() const;
    const nlohmann::json& getQualityTanks(int quality) const;
    void addTank(const std::string& shipId, const nlohmann::json& record);
    void removeTank(const std::string& shipId);
    void classTank(const std::string& shipId, const nlohmann::json& record);
    void sort();
    void groupCount();
    // The type's name, with "+" and the refit level whenever it is above 0.
    std::string getTankNameWithChange(const std::string& shipId) const;
    // What retiring the ship would give back: 80 % of the gold spent plus 12, of the training and skill
    // items and of the universal blueprints its quality returns; empty for a ship not held.
    std::string getTankRetireItems(const std::string& shipId) const;
    std::optional<int> getQualityByInstanceId(const std::string& shipId) const;
    std::string getTankPicById(const std::string& shipId) const;
    std::string getTankIconById(const std::string& shipId) const;

    static std::string getTankSImage(const std::string& type);
    static std::string getTankMImage(const std::string& type);
    static std::string getTankXImage(const std::string& type);
    static std::string getTankFImage(const std::string& type);
    // "languageRes/<language>/tanktype/tanktype<tankType>.png".
    static std::string getTankTypeImage(const std::string& type);
    static std::string getTankFragmentImage(const std::string& type);
    static std::string getFlagImage(const std::string& type);

  private:
    OtherTank();
    ~OtherTank();
    struct State;
    std::unique_ptr<State> state_;
};
