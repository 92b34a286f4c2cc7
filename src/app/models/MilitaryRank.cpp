/*
 * Keeps the last rank part from the server and answers which privileges the current rank opens and
 * what bonus they give. An update stores the part first, because the rank used for the two badges
 * is read back from it. Bonus queries check each privilege against the rank table, take its kind
 * and value from the skill table and finish in one shared rounding function. Two free functions
 * build the badge path of a rank and the badge node of a privilege. Account and registry resets
 * empty the stored part.
 */
#include "app/models/MilitaryRank.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/miliSkillCfg.h"
#include "app/config/gameConfig/militaryRankCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr const char* kPayBadge = "REDPOINT_COMMANDCENTER_MILITARYRANK_PAY";
constexpr const char* kPromotionBadge = "REDPOINT_COMMANDCENTER_MILITARYRANK_ADVANCED";

std::string privilegeKey(int privilege) {
    return "m" + std::to_string(privilege);
}

// `base` with a bonus of `kind` (1 per cent, 2 flat) of `sum`; percentages stay in whole numbers so that
// 15 % of 100 is 15.
long long applyBonus(int kind, double sum, double base, bool onlyIncrease) {
    // A kind other than 1 or 2 leaves the base unchanged, so a privilege that is not open yields
    // the base, or 0 when only the increase is asked for.
    double value = base;
    if (kind == 2)
        value = base + sum;
    else if (kind == 1)
        value = base * (100 + sum) / 100;
    // The base is taken off before the floor: 15 per cent on 105 gives 120.75, so the increase is
    // 15 and the full value 120.
    if (onlyIncrease) value -= base;
    return engine::wholeNumber(std::floor(value), "privilege value").value_or(0);
}

}  // namespace

const std::vector<int> MilitaryRank::CommanderCenterGold = {2, 5, 7, 9, 12};
const std::vector<int> MilitaryRank::NormalChallengeGold = {1};
const std::vector<int> MilitaryRank::NormalChallengeExp = {3, 6};
const std::vector<int> MilitaryRank::EliteChallengeExp = {4, 8};
const std::vector<int> MilitaryRank::CountryBattleShiq = {10, 15};

MilitaryRank& MilitaryRank::instance() {
    static MilitaryRank rank;
    return rank;
}

// The JSON type is incomplete in the header, so the constructor and destructor that handle the
// owned pointer are defined here.
MilitaryRank::MilitaryRank()
    : militaryrankData_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
MilitaryRank::~MilitaryRank() = default;

// A part that is not a record changes neither the data nor the badges.
void MilitaryRank::update(const nlohmann::json& part) {
    if (!part.is_object()) {
        engine::log("MilitaryRank: the rank part is not a record; it is ignored");
        return;
    }
    *militaryrankData_ = part;
    auto needLevel = bigSwitchCfg::needLevel("militaryNeedLevel");
    // A need level of 0 or the funMili switch being off turns the feature's badges off. The part
    // is already stored by then, so the getters still answer; an absent need level does not turn
    // them off.
    if ((needLevel && *needLevel == 0) || !SwitchRecord::instance().isOn("funMili", true)) {
        ModelServices::redPoint(kPayBadge, false);
        ModelServices::redPoint(kPromotionBadge, false);
        return;
    }
    const long long level = getMilitaryRankLV();
    const auto& current = militaryRankCfg::row(level);
    // The pay badge needs rflag to be exactly 0 and the current rank to pay gems. A missing rflag
    // reads as -1 and keeps the badge dark.
    ModelServices::redPoint(kPayBadge, engine::wholeOr(engine::member(part, "rflag"), -1, "rflag") == 0 &&
                                           engine::numberOr(engine::member(current, "gem"), 0) > 0);
    const auto& next = militaryRankCfg::row(level + 1);
    bool promotion = false;
    // The highest rank has no next row, so its promotion badge stays off.
    if (next.is_object()) {
        auto total = engine::numberOf(engine::member(part, "tcredit"));
        auto needed = engine::numberOf(engine::member(next, "military"));
        // Both numbers must be present, and reaching the requirement exactly is enough: a tcredit
        // of 500 against 500 lights the badge.
        promotion = total && needed && *total >= *needed;
    }
    ModelServices::redPoint(kPromotionBadge, promotion);
}

void MilitaryRank::clear() {
    *militaryrankData_ = nlohmann::json::object();
}

const nlohmann::json& MilitaryRank::getMilitaryrankData() const {
    return *militaryrankData_;
}

const nlohmann::json& MilitaryRank::getMilitaryExploit() const {
    return engine::member(*militaryrankData_, "credit");
}

const nlohmann::json& MilitaryRank::getrinfo() const {
    return engine::member(*militaryrankData_, "rinfo");
}

long long MilitaryRank::getMilitaryRankLV() const {
    return engine::wholeOr(engine::member(*militaryrankData_, "level"), 1, "level");
}

// Searches the rows from rank 1 up to the current rank. The row count bounds the walk as well, so
// a reported level beyond the table reads no rows past its end.
bool MilitaryRank::granted(int privilege) const {
    const std::string key = privilegeKey(privilege);
    const long long level = getMilitaryRankLV();
    const long long rows = militaryRankCfg::rowCount();
    for (long long rank = 1; rank <= level && rank <= rows; ++rank) {
        if (engine::textOr(engine::member(militaryRankCfg::row(rank), "liberty")) == key) return true;
    }
    return false;
}

// Privileges that are not granted or have no row add nothing: with values 5 and 10 and only the
// first granted, the sum is 5. A number listed twice would count twice.
double MilitaryRank::getMiliSkillBuff(const std::vector<int>& privileges) const {
    double sum = 0;
    for (int privilege : privileges) {
        const auto& row = miliSkillCfg::get(privilegeKey(privilege));
        if (row.is_object() && granted(privilege)) sum += engine::numberOr(engine::member(row, "v"), 0);
    }
    return sum;
}

// The first privilege decides the kind even when it is not granted itself, so a list should hold
// privileges of one kind. For percentages of 5 and 10, both granted, a base of 200 gives 230, or
// 30 as the increase alone. An empty list leaves the kind at 0 and so the base unchanged.
long long MilitaryRank::getPrivilegeAddValue(const std::vector<int>& privileges, double base,
                                             bool onlyIncrease) const {
    int kind = 0;
    if (!privileges.empty())
        kind = static_cast<int>(engine::wholeOr(
            engine::member(miliSkillCfg::get(privilegeKey(privileges.front())), "t"), 0, "t"));
    return applyBonus(kind, getMiliSkillBuff(privileges), base, onlyIncrease);
}

// A closed privilege comes back as the default with type 0, which applyBonus treats as no bonus.
// The level is only reported and does not scale the value.
MilitaryRank::Privilege MilitaryRank::getKeyPrivilegeValue(int privilege) const {
    if (!granted(privilege)) return {};
    const auto& levels = engine::member(*militaryrankData_, "linfo");
    const std::string key = privilegeKey(privilege);
    const long long lv = engine::wholeOr(engine::member(levels, key), 1, "linfo");
    const auto& row = miliSkillCfg::get(key);
    if (lv < 0 || !row.is_object()) return {};
    return {static_cast<int>(engine::wholeOr(engine::member(row, "t"), 0, "t")),
            engine::numberOr(engine::member(row, "v"), 0), lv};
}

// Unlike the list version, this also honours a negative level in linfo, which closes the privilege
// even when the rank grants it.
long long MilitaryRank::getPrivilegeValueAdd(int privilege, double base, bool onlyIncrease) const {
    auto value = getKeyPrivilegeValue(privilege);
    return applyBonus(value.type, value.value, base, onlyIncrease);
}

std::string getMilitaryRankIconByKey(const nlohmann::json& level) {
    long long rank = 1;
    auto number = engine::numberOf(level);
    // The range is checked on the number before it is converted, so 2.5, 0 or a rank past the
    // table keep the default of 1.
    if (number && *number == std::floor(*number) && *number >= 1 &&
        *number <= static_cast<double>(militaryRankCfg::rowCount()))
        rank = engine::wholeNumber(*number).value_or(1);
    return "ccs/UiImages/militaryRank/Rank" + std::to_string(rank) + ".png";
}

// Passes a null level, which is not a number and so gives the badge of rank 1.
std::string getMilitaryRankIconByKey() {
    return getMilitaryRankIconByKey(nlohmann::json());
}

std::shared_ptr<engine::Node> getMilitaryRankBuffByKey(int privilege, double scale) {
    auto badge =
        engine::Sprite::create("ccs/UiImages/militaryRank/privilege" + std::to_string(privilege) + ".png");
    badge->setScale(scale);
    return badge;
}

namespace {
// Names SwitchRecord among its reads because update asks it whether the feature is on.
const ModelCenter::Registration kModel({
    .name = "MilitaryRank",
    .dataKey = "military",
    .update = [](const nlohmann::json& part) { MilitaryRank::instance().update(part); },
    .accountReset = [] { MilitaryRank::instance().reset(); },
    .reads = {"SwitchRecord"},
});
const engine::ResetRegistry::Entry kReset{"MilitaryRank", engine::ResetRegistry::Layer::Game,
                                          [] { MilitaryRank::instance().reset(); }};
}  // namespace
