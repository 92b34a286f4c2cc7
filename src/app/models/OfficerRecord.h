#pragma once
// The read side of an officer record, shared by the player's own officers (`Officer`) and the mirror of a
// viewed player's (`OtherOfficer`): the record as last received, the two free recruit times, the display
// order, stats, promotion and specialties. What differs is the line-up it is measured against, which each
// model answers through `shipOf` and `shipRowOf`, and whose player level caps the officers.
//
// The record: `info` (officer id -> owned officer with `level` and `change`), `pinfo` (pieces by officer
// id), `sinfo` (recruitment state, `pt2` and `pt3`), `handbook` (collected kinds). Absent parts count as
// empty; an officer not owned answers level 1, promotion level 0 and no ship.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
}

class OfficerRecord {
  public:
    struct Stats {
        double Hp = 0, hpRate = 0, dm1 = 0, rateDm1 = 0, df1 = 0, rateDf1 = 0, dm2 = 0, rateDm2 = 0, df2 = 0,
               rateDf2 = 0;
        std::string military;
        long long level = 1;
        long long change = 0;
        long long Quality = 0;
        long long country = 0;
    };

    OfficerRecord(const OfficerRecord&) = delete;
    OfficerRecord& operator=(const OfficerRecord&) = delete;

    // Empties the record; the recruit times and the last order stay.
    void clear();
    // Back to the start of the app.
    void reset();

    // The record's part under `key` ("info", "pinfo", "sinfo", "handbook"), or null.
    const nlohmann::json& get(std::string_view key) const;
    const nlohmann::json& getAll() const;
    std::vector<std::string> getAllOfficerId() const;
    // The owned officer, or null.
    const nlohmann::json& getById(std::string_view id) const;
    const nlohmann::json& getSinfo() const;
    long long getLastSpy2Time() const { return lastSpy2Time_; }
    long long getLastSpy3Time() const { return lastSpy3Time_; }

    // The owned officers in display order: serving first, then quality, promotion level and level, each
    // higher first; ties by id.
    void sort();
    bool sortFunc(const std::string& a, const std::string& b) const;
    const std::vector<std::string>& getSortTb();
    // The ship instance id the officer serves on, or nothing.
    std::optional<std::string> getLoadForByOfficerId(const std::string& id) const;

    // The officer level cap: 0 below player level 40, 2 x (L - 40) to 79, L from 80; never above L.
    static long long officerMaxLevel(long long playerLevel);
    long long getOfficerMaxLv() const;
    Stats getArt(const std::string& id) const;
    // A typed value as shown: a percentage for a type with a factor in `tankAddTypeFactor`.
    static std::string getOfficerAttrValue(int type, double value);
    long long getOfficerPromotionNum(const std::string& id) const;
    bool getOfficerPromotionOpen(const std::string& id, long long index) const;
    bool getOfficerSpecialtyOpen(const std::string& id, long long index = 1) const;
    long long getOfficerSpecialtyNum(const std::string& id) const;
    // A row of `count` stars scaled by `scale`, each overlapping the last by `overlap`.
    static std::shared_ptr<engine::Node> setShowStar(long long count = 0, double scale = 1,
                                                     double overlap = 0);

  protected:
    OfficerRecord();
    virtual ~OfficerRecord();

    // Stores the record whole; `pt2` and `pt3` of its `sinfo` replace the recruit times when present.
    void store(const nlohmann::json& record);
    long long levelOf(const std::string& id) const;
    long long changeOf(const std::string& id) const;
    // Whether a ship of `shipRow` (a `tankCfg` row) passes specialty `index`'s test for the officer kind.
    static bool specialtyTest(const nlohmann::json& officerRow, const nlohmann::json& shipRow,
                              long long index);
    // The `tankCfg` row of a ship record's `tanktype`, or null.
    static const nlohmann::json& shipTypeRow(const nlohmann::json* ship);

    // The ship instance id of the line-up slot the officer sits on, if any.
    virtual std::optional<std::string> shipOf(const std::string& officerId) const = 0;
    // The `tankCfg` row of a ship of that line-up, or null.
    virtual const nlohmann::json& shipRowOf(const std::string& shipId) const = 0;
    // The level of the player whose officers these are.
    virtual long long playerLevel() const = 0;

  private:
    std::unique_ptr<nlohmann::json> data_;
    long long lastSpy2Time_ = 0;
    long long lastSpy3Time_ = 0;
    std::vector<std::string> sorted_;
};
