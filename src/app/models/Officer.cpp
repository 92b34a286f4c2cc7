/*
 * Answers questions about the player's own officers by joining the stored record with the officer
 * tables, the line-up, the ships and the player's gold and level. An update stores the record
 * first and then works out the badges from it. The base class reads the record and comes back
 * through shipOf, shipRowOf and playerLevel for what other models know. Answers are worked out
 * anew on each call, so they follow changes in those models without any notification.
 */
#include "app/models/Officer.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/officerBreakCfg.h"
#include "app/config/gameConfig/officerCfg.h"
#include "app/config/gameConfig/officerSpyCfg.h"
#include "app/config/gameConfig/officerUpgradeCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/models/FeatureGate.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/ResetRegistry.h"

namespace {

// A kind without a quality counts as 0. The number selects pictures, the cost column and the
// break-up row: quality 3 reads "upgradeCost3".
long long qualityOf(const std::string& id) {
    return engine::wholeOr(engine::member(officerCfg::get(id), "quality"), 0, "quality");
}

std::string qualityPicture(const char* pattern, const std::string& id) {
    return std::string(pattern) + std::to_string(qualityOf(id)) + ".png";
}

long long ownLevel() {
    return Player::instance().level();
}

bool officersOpen() {
    return FeatureGate::check({.levelKey = "officerNeedLevel"}).open();
}

}  // namespace

Officer& Officer::instance() {
    static Officer officer;
    return officer;
}

// The record must be stored before anything else, as the pieces, the free recruit times and the
// officers used below are all read from it.
void Officer::update(const nlohmann::json& record) {
    store(record);
    bool compose = false;
    for (const auto& [id, count] : engine::objectOr(getPinfo()).items()) {
        const double held = engine::numberOr(count, 0);
        // Pieces of an officer already owned do not count for composing; getChanger weighs those
        // for promotion.
        if (!getById(id).is_null() || held <= 0) continue;
        auto needed = engine::numberOf(engine::member(officerCfg::get(id), "pieceNum"));
        // One officer that can be composed is enough for the badge, and exactly the needed number
        // will do: 30 held of 30 lights it.
        if (needed && held >= *needed) {
            compose = true;
            break;
        }
    }
    ModelServices::redPoint("REDPOINT_OFFICER_COMPOSE", compose);
    setRecruitBadge("REDPOINT_GETOFFICER2", getLastSpy2Time(), "2");
    setRecruitBadge("REDPOINT_GETOFFICER3", getLastSpy3Time(), "3");
    // Put off first and lit again by the first officer that can be promoted, so a badge from an
    // earlier record does not linger.
    ModelServices::redPoint("REDPOINT_OFFICER_CHANGER", false);
    for (const auto& id : getAllOfficerId()) {
        if (getChanger(id)) {
            ModelServices::redPoint("REDPOINT_OFFICER_CHANGER", true);
            break;
        }
    }
}

// Lights the badge now, or later when the cooldown still runs. With the last free recruit at 1000,
// a cooldown of 600 and the server at 1200, 400 remain: the badge goes off and is set to come on
// after 400. From 1600 on it is lit at once. While officers are locked it stays off and nothing is
// scheduled.
void Officer::setRecruitBadge(const std::string& key, long long lastFree, const char* spyRow) const {
    const auto& spy = officerSpyCfg::get(spyRow);
    const long long cooldown = engine::wholeOr(engine::member(spy, "cd"), 0, "cd");
    const long long remaining = lastFree + cooldown - ModelServices::serverTime();
    const bool open = officersOpen();
    if (remaining <= 0 && open) {
        ModelServices::redPoint(key, true);
        return;
    }
    ModelServices::redPoint(key, false);
    if (open) ModelServices::redPointLater(key, true, static_cast<double>(remaining));
}

const nlohmann::json& Officer::getPinfo() const {
    return get("pinfo");
}

// Goes through getSortTb, which sorts anew and changes the stored order; that is why this query is
// not const.
std::vector<std::string> Officer::getAllCanBreak() {
    std::vector<std::string> free;
    for (const auto& id : getSortTb())
        if (!shipOf(id)) free.push_back(id);
    return free;
}

std::string Officer::getOfficerIconById(const std::string& id) {
    return officerCfg::iconOf(id);
}

std::string Officer::getOfficerScene(const std::string& id) {
    return qualityPicture("ccs/UiImages/common/officer_scene_", id);
}

std::string Officer::getOfficerBorder(const std::string& id) {
    return qualityPicture("ccs/UiImages/common/officer_border_", id);
}

std::string Officer::getBigImageById(const std::string& id) {
    // The check comes before the id is joined into the path, so an id with a slash or dots cannot
    // lead to another file.
    if (!isPlainId(id)) return {};
    return "ccs/BigImages/officer/officer_" + id + ".png";
}

// Test 1 compares the nation, test 2 the class, and both must pass. The officer's level plays no
// part here, unlike in getOfficerSpecialtyOpen.
bool Officer::isGoodAt(const std::string& shipTypeId, const std::string& officerId) {
    const auto& ship = tankCfg::get(shipTypeId);
    const auto& officer = officerCfg::get(officerId);
    return specialtyTest(officer, ship, 1) && specialtyTest(officer, ship, 2);
}

bool Officer::haveFreeGoodAt(const std::string& shipTypeId) const {
    for (const auto& id : getAllOfficerId())
        if (!shipOf(id) && isGoodAt(shipTypeId, id)) return true;
    return false;
}

// The price stands in the row of the level to be reached: an officer of level 9 and quality 3
// reads "upgradeCost3" of row 10. Gold equal to the price is enough, but the player's level must
// be above the needed one, not equal to it. A missing price or needed level means no.
bool Officer::getUper(const std::string& id) const {
    if (getById(id).is_null()) return false;
    const long long level = levelOf(id);
    if (level >= getOfficerMaxLv()) return false;
    const auto& next = officerUpgradeCfg::row(level + 1);
    auto gold = engine::numberOf(engine::member(next, "upgradeCost" + std::to_string(qualityOf(id))));
    if (!gold || *gold > Player::instance().gold()) return false;
    auto need = bigSwitchCfg::needLevel("officerNeedLevel");
    return need && static_cast<double>(ownLevel()) > *need;
}

bool Officer::getChanger(const std::string& id) const {
    if (getById(id).is_null()) return false;
    const auto& row = officerCfg::get(id);
    // Lists are read from 1, so an officer with no promotion yet looks at the first entry. No
    // entry in "changeAddId" means there is no further step.
    const long long step = changeOf(id) + 1;
    if (listAt(engine::member(row, "changeAddId"), step).is_null()) return false;
    auto cost = engine::numberOf(listAt(engine::member(row, "promoteCost"), step));
    return cost && engine::numberOr(engine::member(getPinfo(), id), 0) >= *cost;
}

// Adds up what the officers cost and turns it into at most three items joined by "|". Gold is the
// upgrade cost of rows 1 up to the level plus the gold of each promotion made. An id missing from
// the record counts as level 1 without promotions, by the defaults of levelOf and changeOf. Other
// kinds, or nothing to return, give an empty text.
std::string Officer::getBreakItem(const std::vector<std::string>& ids, int kind) const {
    if (kind != 1 && kind != 2) return {};
    double gold = 0, pieces1 = 0, pieces2 = 0;
    for (const auto& id : ids) {
        const auto& row = officerCfg::get(id);
        const long long quality = qualityOf(id);
        const std::string column = "upgradeCost" + std::to_string(quality);
        for (long long level = 1; level <= levelOf(id); ++level)
            gold += engine::numberOr(engine::member(officerUpgradeCfg::row(level), column), 0);
        double spent = 0;
        for (long long step = 1; step <= changeOf(id); ++step) {
            gold += engine::numberOr(listAt(engine::member(row, "promoteCostGold"), step), 0);
            spent += engine::numberOr(listAt(engine::member(row, "promoteCost"), step), 0);
        }
        const auto& back = officerBreakCfg::row(quality);
        const double share = spent * engine::numberOr(engine::member(back, "pieceNum"), 0);
        // Pieces are rounded to the nearest whole for each officer. With a share of 15, kind 1 and
        // "cnum" 10 give (10 + 15) * 0.8 = 20; kind 2 and "anum" 10 give 25.
        const double count =
            kind == 1 ? std::floor((engine::numberOr(engine::member(back, "cnum"), 0) + share) * 0.8 + 0.5)
                      : std::floor(engine::numberOr(engine::member(back, "anum"), 0) + share + 0.5);
        (engine::wholeOr(engine::member(back, "type"), 0, "type") == 2 ? pieces2 : pieces1) += count;
    }
    std::vector<std::string> items;
    // Gold is cut down once, on the sum of all officers: 1001 pays 800 for kind 1 and 1001 for
    // kind 2.
    const double paid = kind == 1 ? std::floor(gold * 0.8) : gold;
    if (paid > 0) items.push_back("3_" + engine::numberText(paid));
    if (pieces1 > 0) items.push_back("24_" + engine::numberText(pieces1));
    if (pieces2 > 0) items.push_back("25_" + engine::numberText(pieces2));
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : "|") + item;
    return text;
}

std::optional<std::string> Officer::shipOf(const std::string& officerId) const {
    return Formation::instance().getTankInstanseIdByOfficerId(officerId);
}

// Tank may hand back a null pointer for the ship; shipTypeRow turns that into a null row.
const nlohmann::json& Officer::shipRowOf(const std::string& shipId) const {
    return shipTypeRow(Tank::instance().getTankById(shipId));
}

long long Officer::playerLevel() const {
    return ownLevel();
}

namespace {
// The overrides above read the three models named here, so a new source used by them or by update
// belongs in this list too.
const ModelCenter::Registration kModel({
    .name = "Officer",
    .dataKey = "officer",
    .update = [](const nlohmann::json& part) { Officer::instance().update(part); },
    .accountReset = [] { Officer::instance().reset(); },
    .reads = {"Formation", "Player", "Tank"},
});
const engine::ResetRegistry::Entry kReset{"Officer", engine::ResetRegistry::Layer::Game,
                                          [] { Officer::instance().reset(); }};
}  // namespace
