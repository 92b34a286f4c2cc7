#pragma once
// The medals of one player as the server last sent them, shared by the player's own medals (`Medal`) and
// the mirror of a viewed player's (`OtherMedal`): the display order, the derived lists, names, icons,
// experience and level caps. What differs is the line-up the medals are worn on (`wearerOf`) and the player
// whose level caps them.
//
// The part: `info` (medal instance id -> {`t` type id, `lv`, `clv` remould level, `ep` experience}) and
// `handbook` (unlocked types). The order and the lists are built by `update` and stay until the next one.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class MedalRecord {
  public:
    MedalRecord(const MedalRecord&) = delete;
    MedalRecord& operator=(const MedalRecord&) = delete;

    // Stores the part whole, then rebuilds the order and the lists.
    void update(const nlohmann::json& part);
    // Empties the part; the order and the lists stay until the next update.
    void clear();
    void reset();
    void updateData();

    const std::vector<std::string>& getMedalsForBreakUp() const { return forBreakUp_; }
    const std::vector<std::string>& getMedalsForRecovery() const { return forRecovery_; }
    const std::vector<std::string>& getMedalsForUpgrade() const { return forUpgrade_; }

    const nlohmann::json& get(std::string_view key) const;
    const nlohmann::json& getAllMedals() const;
    const std::vector<std::string>& getSortedMedalKeys() const { return sorted_; }
    // Counts the builds of the order: a screen that lists medals rebuilds its list when this moves.
    unsigned getSortGeneration() const { return sortGeneration_; }
    // The medal record, or null.
    const nlohmann::json& getMedalByMedalId(std::string_view id) const;

    static std::string getNameByType(const std::string& typeId);
    std::string getNameById(const std::string& id) const;
    // The name and "+" with the remould level when it is above 0.
    std::string getNameWithChangeById(const std::string& id) const;
    // As getNameWithChangeById; "**" for a medal that is not held.
    std::string getMedalNameWithChange(const std::string& id) const;
    std::string getIconById(const std::string& id) const;
    // The icon of a medal type, given as a text or a number.
    static std::string getImageById(const nlohmann::json& typeId);

    // Unworn medals of quality `q` or higher in display order; of `q` or lower in reverse order.
    std::vector<std::string> getMedalKeysHighQuanlityThan(long long q) const;
    std::vector<std::string> getMedalKeysLowQuanlityThan(long long q) const;
    // Unworn medals with a level above 1 or a remould level above 0, in display order.
    std::vector<std::string> getUpgradeOrTrainedMedal() const;

    // Experience: worth of the levels reached plus `ep`; `ep` plus the current level's; the next level's
    // (nothing for an experience medal); the level `experience` would pay up to from the current one.
    double getMedalWorthExp(const std::string& id) const;
    double getMedalCurExp(const std::string& id) const;
    std::optional<double> getNextUpgradeExp(const std::string& id) const;
    long long getMedalLvByThisExp(const std::string& id, double experience) const;
    // The highest medal level the player's level allows: 5 per ten player levels.
    long long getMaxLevelCanReached() const;

    void sort();
    bool sortFunc(const std::string& a, const std::string& b) const;
    // The ship instance id of the slot that wears the medal, or nothing.
    std::optional<std::string> getLoadForByMedalId(const std::string& id) const { return wearerOf(id); }

  protected:
    MedalRecord();
    virtual ~MedalRecord();

    // The experience and honour that breaking up (`restore` false) or restoring a medal returns, before
    // any rounding.
    struct Returns {
        double experience = 0;
        double honour = 0;
    };
    Returns returnsOf(const std::string& id, bool restore) const;
    // Row `level` of the medal's experience line, or nothing.
    std::optional<double> lineExperience(const std::string& id, long long level) const;

    // The ship instance id of the first slot of `slots` (a line-up's slot list) whose `medal` list holds the
    // medal, if any.
    static std::optional<std::string> wearerIn(const nlohmann::json& slots, const std::string& medalId);
    // The ship instance id of the line-up slot whose `medal` list holds the medal, if any.
    virtual std::optional<std::string> wearerOf(const std::string& medalId) const = 0;
    // The level of the player whose medals these are.
    virtual long long playerLevel() const = 0;

  private:
    struct SortKey {
        std::string id;
        bool worn;
        long long quality, clv, lv;
        std::string type;
    };
    SortKey sortKeyOf(const std::string& id) const;
    static bool before(const SortKey& a, const SortKey& b);
    const nlohmann::json& typeRowOf(const std::string& id) const;
    long long qualityOf(const std::string& id) const;
    std::vector<std::string> unworn() const;

    std::unique_ptr<nlohmann::json> data_;
    std::vector<std::string> sorted_;
    unsigned sortGeneration_ = 0;
    // The medals worn when the order was built, which the derived lists leave out.
    std::set<std::string> worn_;
    std::vector<std::string> forBreakUp_;
    std::vector<std::string> forRecovery_;
    std::vector<std::string> forUpgrade_;
};
