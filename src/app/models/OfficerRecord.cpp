/*
 * Holds an officer record as JSON and derives levels, order, attributes and specialties from it
 * together with the officer and ship tables. The getters look into the record on each call, and
 * only the two free recruit times and the display order are kept beside it. Which ship an officer
 * serves on, that ship's table row and the player's level come through shipOf, shipRowOf and
 * playerLevel, which a derived class overrides. This lets the same rules work for any source of
 * these three.
 */
#include "app/models/OfficerRecord.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Panel.h"

namespace {

const nlohmann::json& officerRow(const std::string& id) {
    return officerCfg::get(id);
}

// Lists are read from 1 and the promotion count starts at 0, hence the + 1: with [100, 150, 220] a
// count of 1 gives 150. A missing entry counts as 0.
double columnAt(const nlohmann::json& row, const char* column, long long change) {
    return engine::numberOr(listAt(engine::member(row, column), change + 1), 0);
}

bool listHas(const nlohmann::json& list, double value) {
    for (const auto& entry : engine::arrayOr(list))
        if (engine::numberOf(entry) == value) return true;
    return false;
}

}  // namespace

OfficerRecord::OfficerRecord() : data_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
OfficerRecord::~OfficerRecord() = default;

// Replaces the whole record; anything but an object leaves it empty, so the getters can rely on an
// object.
void OfficerRecord::store(const nlohmann::json& record) {
    *data_ = record.is_object() ? record : nlohmann::json::object();
    const auto& sinfo = engine::member(*data_, "sinfo");
    // The times are overwritten only when the record brings them. A record without "pt3" or "pt2"
    // leaves the last known time in force.
    if (auto t = engine::wholeOf(engine::member(sinfo, "pt3"), "pt3")) lastSpy3Time_ = *t;
    if (auto t = engine::wholeOf(engine::member(sinfo, "pt2"), "pt2")) lastSpy2Time_ = *t;
}

// Empties the record alone; the recruit times and the sorted ids stay until reset.
void OfficerRecord::clear() {
    *data_ = nlohmann::json::object();
}

void OfficerRecord::reset() {
    clear();
    lastSpy2Time_ = 0;
    lastSpy3Time_ = 0;
    sorted_.clear();
}

// The result can point into the stored record, so it must not be held across store, clear or
// reset.
const nlohmann::json& OfficerRecord::get(std::string_view key) const {
    return engine::member(*data_, key);
}

const nlohmann::json& OfficerRecord::getAll() const {
    return get("info");
}

// Returns copies of the ids, in the text order in which the JSON object keeps its keys: "10" comes
// before "2".
std::vector<std::string> OfficerRecord::getAllOfficerId() const {
    std::vector<std::string> ids;
    for (const auto& [id, officer] : engine::objectOr(getAll()).items())
        ids.push_back(id);
    return ids;
}

const nlohmann::json& OfficerRecord::getById(std::string_view id) const {
    return engine::member(getAll(), id);
}

const nlohmann::json& OfficerRecord::getSinfo() const {
    return get("sinfo");
}

// An officer that is missing or has no level counts as level 1, which makes the growth part in
// getArt 0.
long long OfficerRecord::levelOf(const std::string& id) const {
    return engine::wholeOr(engine::member(getById(id), "level"), 1, "level");
}

long long OfficerRecord::changeOf(const std::string& id) const {
    return engine::wholeOr(engine::member(getById(id), "change"), 0, "change");
}

void OfficerRecord::sort() {
    sorted_ = getAllOfficerId();
    std::stable_sort(sorted_.begin(), sorted_.end(),
                     [this](const std::string& a, const std::string& b) { return sortFunc(a, b); });
}

// Officers on a ship come first, then higher quality, more promotions and higher level; the id
// decides what is left. Ids are unique, so no two officers tie. The last comparison must stay
// strict, as the sort needs an order in which nothing comes before itself.
bool OfficerRecord::sortFunc(const std::string& a, const std::string& b) const {
    const bool servesA = shipOf(a).has_value(), servesB = shipOf(b).has_value();
    if (servesA != servesB) return servesA;
    auto quality = [](const std::string& id) {
        return engine::wholeOr(engine::member(officerRow(id), "quality"), 0, "quality");
    };
    if (quality(a) != quality(b)) return quality(a) > quality(b);
    if (changeOf(a) != changeOf(b)) return changeOf(a) > changeOf(b);
    if (levelOf(a) != levelOf(b)) return levelOf(a) > levelOf(b);
    return a < b;
}

// Sorts on every call because the line-up can change without a new record. The reference shows the
// member list, which the next call rebuilds, so copy it to keep an order.
const std::vector<std::string>& OfficerRecord::getSortTb() {
    sort();
    return sorted_;
}

std::optional<std::string> OfficerRecord::getLoadForByOfficerId(const std::string& id) const {
    return shipOf(id);
}

// Below player level 40 the cap is 0, from 40 it grows by two for each player level, and from 80
// it equals the player's level. So 50 gives 20, 70 gives 60, 79 gives 78 and 80 gives 80.
long long OfficerRecord::officerMaxLevel(long long playerLevel) {
    long long cap = 0;
    if (playerLevel >= 80)
        cap = playerLevel;
    else if (playerLevel >= 40)
        cap = 2 * (playerLevel - 40);
    return std::min(cap, playerLevel);
}

long long OfficerRecord::getOfficerMaxLv() const {
    return officerMaxLevel(playerLevel());
}

OfficerRecord::Stats OfficerRecord::getArt(const std::string& id) const {
    const auto& row = officerRow(id);
    Stats stats;
    stats.level = levelOf(id);
    stats.change = changeOf(id);
    const long long c = stats.change;
    // Level 1 has the bare base value and each further level adds the rate once. Base 100 and rate
    // 5 at level 11 make 100 + 10 * 5 = 150. The promotion count picks both base and rate, so a
    // promotion can change the two together.
    const double above = static_cast<double>(stats.level - 1);
    stats.hpRate = columnAt(row, "hpRate", c);
    stats.Hp = columnAt(row, "hp", c) + above * stats.hpRate;
    stats.rateDm1 = columnAt(row, "rateDm1", c);
    stats.dm1 = columnAt(row, "dm1", c) + above * stats.rateDm1;
    stats.rateDf1 = columnAt(row, "rateDf1", c);
    stats.df1 = columnAt(row, "df1", c) + above * stats.rateDf1;
    stats.rateDm2 = columnAt(row, "rateDm2", c);
    stats.dm2 = columnAt(row, "dm2", c) + above * stats.rateDm2;
    stats.rateDf2 = columnAt(row, "rateDf2", c);
    stats.df2 = columnAt(row, "df2", c) + above * stats.rateDf2;
    stats.military = ModelServices::text("officerMillitary" + std::to_string(c));
    stats.Quality = engine::wholeOr(engine::member(row, "quality"), 0, "quality");
    stats.country = engine::wholeOr(engine::member(row, "country"), 0, "country");
    return stats;
}

std::string OfficerRecord::getOfficerAttrValue(int type, double value) {
    return gameCfg::attributeValueText(type, value);
}

long long OfficerRecord::getOfficerPromotionNum(const std::string& id) const {
    return changeOf(id);
}

// Steps count from 1: after two promotions 1 and 2 are open and 3 is not.
bool OfficerRecord::getOfficerPromotionOpen(const std::string& id, long long index) const {
    return index <= changeOf(id);
}

// Index 1 tests the nation, any other index the class, so callers must limit the index themselves
// where that matters.
bool OfficerRecord::specialtyTest(const nlohmann::json& officer, const nlohmann::json& ship,
                                  long long index) {
    if (index == 1) {
        auto shipCountry = engine::numberOf(engine::member(ship, "country"));
        // The ship's value is checked first because two missing nations would compare as equal and
        // pass the test.
        return shipCountry && shipCountry == engine::numberOf(engine::member(officer, "country"));
    }
    auto shipClass = engine::numberOf(engine::member(ship, "tankType"));
    return shipClass && listHas(engine::member(officer, "goodAt"), *shipClass);
}

const nlohmann::json& OfficerRecord::shipTypeRow(const nlohmann::json* ship) {
    // Gives the reference something lasting to point to when there is no ship or no type.
    static const nlohmann::json none;
    if (!ship) return none;
    // The ship's own "tanktype" names its row in tankCfg; the "tankType" column of that row is the
    // class that specialtyTest reads.
    auto type = idText(engine::member(*ship, "tanktype"));
    return type ? tankCfg::get(*type) : none;
}

// Needs a ship, the level for this specialty and a ship that suits it. With "activeLvLimit" [10,
// 30], an officer of level 20 can have the first open but not the second. A missing limit keeps it
// closed.
bool OfficerRecord::getOfficerSpecialtyOpen(const std::string& id, long long index) const {
    if (index != 1 && index != 2) return false;
    auto ship = shipOf(id);
    if (!ship) return false;
    const auto& row = officerRow(id);
    auto needed = engine::numberOf(listAt(engine::member(row, "activeLvLimit"), index));
    if (!needed || *needed > static_cast<double>(levelOf(id))) return false;
    return specialtyTest(row, shipRowOf(*ship), index);
}

// Makes the same checks for each entry of "activeLvLimit" but looks up the ship and its row once.
// Without a ship nothing is active, whatever the level.
long long OfficerRecord::getOfficerSpecialtyNum(const std::string& id) const {
    auto ship = shipOf(id);
    if (!ship) return 0;
    const auto& row = officerRow(id);
    const auto& shipRow = shipRowOf(*ship);
    const auto& limits = engine::arrayOr(engine::member(row, "activeLvLimit"));
    long long count = 0;
    for (long long index = 1; index <= static_cast<long long>(limits.size()); ++index) {
        auto needed = engine::numberOf(listAt(limits, index));
        if (needed && *needed <= static_cast<double>(levelOf(id)) && specialtyTest(row, shipRow, index))
            ++count;
    }
    return count;
}

// Lays the stars in a row, each moved on by its scaled width less the overlap. With a scaled width
// of 20 and an overlap of 5 they are placed at 10, 25 and 40, and the row is 50 wide. A count of 0
// gives an empty row of size 0.
std::shared_ptr<engine::Node> OfficerRecord::setShowStar(long long count, double scale, double overlap) {
    auto row = engine::Panel::create();
    row->setAnchorPoint({0.5, 0.5});
    double right = 0, height = 0;
    for (long long i = 1; i <= count; ++i) {
        auto star = engine::Sprite::create("#ccs/UiImages/battle/WinStarA.png");
        star->setScale(scale);
        const double w = star->contentSize().width * scale, h = star->contentSize().height * scale;
        star->setPosition(w / 2 + static_cast<double>(i - 1) * (w - overlap), h / 2 - 5);
        row->addChild(star);
        right = w + static_cast<double>(i - 1) * (w - overlap);
        height = h;
    }
    // The size can be set only after the loop, when the right edge of the last star is known.
    row->setContentSize({right, height});
    return row;
}
