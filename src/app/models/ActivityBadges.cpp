/*
 * Decides which activity badges are lit by comparing the stored activity states with their
 * configuration rows and with the player's level, VIP level, items and challenge progress. check()
 * runs the rules one after another; they fetch their data through state() and config(), which turn
 * anything that is no object into null, and report through set(). The rules remember nothing
 * between passes. Many return early when their state or configuration is absent, and the badge
 * then keeps its earlier value; others switch it off in that case, so the difference matters when
 * a rule is changed.
 */
#include "app/models/ActivityBadges.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/config/gameConfig/activelimlevelcfg.h"
#include "app/config/gameConfig/eventGrowCfg.h"
#include "app/config/gameConfig/eventLevelCfg.h"
#include "app/config/gameConfig/eventSevenCfg.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Challenge.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "engine/core/JsonRead.h"

using nlohmann::json;

namespace {

using Number = std::optional<double>;

// A value that cannot be read as a number equals nothing, not even 0, so an absent field never
// passes for a zero.
bool equals(const json& value, double expected) {
    const Number n = engine::numberOrTextOf(value);
    return n && *n == expected;
}

// Gives a reference into Activity's table, or to a shared null when the state is no object.
// Callers can therefore test is_object() once and still look up members. The reference must not
// outlive the pass, as the next block replaces the table.
const json& state(const char* key) {
    const json& value = Activity::instance().getActivityDataByKey(key);
    static const json none;
    return value.is_object() ? value : none;
}

// Works like state() for the configurations held at this moment; one that has not arrived reads as
// null.
const json& config(const char* key) {
    const json& value = ActivityCfg::instance().getCfgByKey(key);
    static const json none;
    return value.is_object() ? value : none;
}

// A row's claimed mark: the state's `hadget` entry under the row's key reads 1.
bool claimed(const json& activityState, const std::string& mark) {
    // Text "1" counts here as well, while activityMarks::isClaimed accepts only the number.
    return equals(engine::member(engine::member(activityState, "hadget"), mark), 1);
}

double playerLevel() {
    return Player::instance().level();
}

double playerVip() {
    return Player::instance().vip();
}

void set(const std::string& badge, bool on) {
    ModelServices::redPoint(badge, on);
}

// Over the record rows of `rows`: lit when some row is unclaimed and its need is at most what the state
// has (equality qualifies), dark when no row does; rows that are no records are no rows, and a set without
// rows leaves the badge as it was. Runs only with both the state and its rows.
template <class Need, class Have>
void thresholdRule(const char* badge, const json& activityState, const json& rows, Need need, Have have) {
    if (!activityState.is_object() || !rows.is_object()) return;
    bool anyRow = false;
    for (const auto& [key, row] : rows.items()) {
        if (!row.is_object()) continue;
        // Set before the row's values are read, so a row with an unreadable need still lets the
        // badge go dark at the end.
        anyRow = true;
        const Number needed = need(row);
        const Number held = have(key, row);
        // With needs 100 and 300, the first claimed and 150 held, no row qualifies and the badge
        // goes dark; at 300 held the second row lights it.
        if (!claimed(activityState, key) && needed && held && *needed <= *held) {
            set(badge, true);
            return;
        }
    }
    if (anyRow) set(badge, false);
}

// The state's count under `field`, 0 when absent.
auto stateCount(const json& activityState, const char* field) {
    // The lambda refers to the state instead of copying it, so it must be used while that state
    // stands; check() passes it straight to thresholdRule.
    return [&activityState, field](const std::string&, const json&) -> Number {
        return engine::numberOrTextOr(engine::member(activityState, field), 0);
    };
}

// Unlike stateCount, an absent count stays nothing here, so no row can qualify, not even one that
// needs 0.
auto stateField(const json& activityState, const char* field) {
    return [&activityState, field](const std::string&, const json&) -> Number {
        return engine::numberOrTextOf(engine::member(activityState, field));
    };
}

// The state's count in the map `field` under the row's `rowField` as text, 0 when absent.
auto stateCountBy(const json& activityState, const char* field, const char* rowField) {
    // The count depends on the row: with `rowField` "ntype", a row whose `ntype` is 2 is measured
    // by the entry "2" of the state's map.
    return [&activityState, field, rowField](const std::string&, const json& row) -> Number {
        const std::string key = engine::valueText(engine::member(row, rowField));
        return engine::numberOrTextOr(engine::member(engine::member(activityState, field), key), 0);
    };
}

auto rowField(const char* field) {
    return [field](const json& row) -> Number { return engine::numberOrTextOf(engine::member(row, field)); };
}

// Writes the badge in every case: without the state or its `f` the comparison fails and the badge
// goes dark.
void flagRule(const char* badge, const char* key, double expected) {
    set(badge, equals(engine::member(state(key), "f"), expected));
}

// Present only with its state: lit while the state's `field` is above 0.
void countAboveZeroRule(const char* badge, const char* key, const char* field) {
    const json& s = state(key);
    if (s.is_object()) set(badge, engine::numberOrTextOr(engine::member(s, field), 0) > 0);
}

void levelUpRule() {
    const json& s = state("level");
    const json& rows = eventLevelCfg::table().data();
    if (rows.empty()) return;
    bool due = false;
    for (const auto& [key, reward] : rows.items()) {
        const auto level = eventLevelCfg::levelOf(key);
        // Only a JSON true under the row's key closes the row; an absent mark or another value
        // leaves it open. At player level 20 an open row for level 15 is due. Without a state
        // nothing is due, and the badge is switched off below.
        due = s.is_object() && level && engine::member(s, key) != true && *level <= playerLevel();
        if (due) break;
    }
    set("REDPOINT_ACTIVE_LEVELUP", due);
}

void growthPlanRule() {
    const json& s = state("grow");
    const json& rows = eventGrowCfg::get("rewards");
    if (!rows.is_object() || rows.empty()) return;
    // No row is due until `buy` reads 1, whatever the player's level.
    const bool bought = equals(engine::member(s, "buy"), 1);
    bool due = false;
    for (const auto& [key, row] : rows.items()) {
        const Number level = engine::numberOrTextOf(engine::member(row, "level"));
        // Any value but null under the row's key in `r` closes the row, even 0 or false, which
        // differs from the level rule's test for true.
        due = s.is_object() && bought && !activityMarks::hasValue(engine::member(s, "r"), key) && level &&
              *level <= playerLevel();
        if (due) break;
    }
    set("REDPOINT_ACTIVE_GROWTHPLAN", due);
}

void sevenDayRule() {
    const json& s = state("sevenday");
    const json& rows = eventSevenCfg::get("rewards");
    if (!rows.is_object() || rows.empty()) return;
    // Wrapped in json so that the id passes through the same number-or-text reading as the row's
    // `cid`.
    const Number cleared = engine::numberOrTextOf(json(Challenge::instance().getMaxId(false)));
    bool due = false;
    for (const auto& [key, row] : rows.items()) {
        const Number stage = engine::numberOrTextOf(engine::member(row, "cid"));
        // With a highest id of 12, a row with `cid` 10 is due until `r` holds a value for it, and
        // a row with `cid` 13 is not.
        due = s.is_object() && cleared && stage && *cleared >= *stage &&
              !activityMarks::hasValue(engine::member(s, "r"), key);
        if (due) break;
    }
    set("REDPOINT_ACTIVE_SEVENDAY", due);
}

void buyOfficerRule() {
    const json& s = state("buyofficer");
    if (!s.is_object()) return;
    const double points = engine::numberOrTextOr(engine::member(s, "point"), 0);
    // The conditions for the whole activity: its `et` lies after the server time, there are points
    // to spend and the configuration is held. If one fails, the rows are skipped and the badge
    // goes dark.
    bool due = engine::numberOrTextOr(engine::member(s, "et"), 0) >
                   static_cast<double>(ModelServices::serverTime()) &&
               points > 0 && config("buyofficer").is_object();
    if (due) {
        // From here `due` means that an affordable row was found, so it starts again at false.
        due = false;
        for (const auto& [key, entry] :
             engine::objectOr(engine::member(config("buyofficer"), "rewards")).items()) {
            const Number needed = engine::numberOrTextOf(engine::member(entry, "points"));
            const Number limit = engine::numberOrTextOf(engine::member(entry, "limit"));
            const double taken = engine::numberOrTextOr(engine::member(engine::member(s, "hadget"), key), 0);
            // A limit of -1 sets no cap. With limit 3, a row taken twice is still open and one
            // taken three times is closed. A row without a readable price or limit is passed over.
            if (needed && points >= *needed && limit && (*limit == -1 || *limit > taken)) {
                due = true;
                break;
            }
        }
    }
    set("REDPOINT_ACTIVE_BUYOFFICER", due);
}

void limTankRule() {
    const json& s = state("limtank");
    if (!s.is_object()) return;
    // The badge lights from the moment `gettime` is reached, as a difference of 0 counts; without
    // a readable `gettime` it goes dark.
    const Number drawAt = engine::numberOrTextOf(engine::member(s, "gettime"));
    set("REDPOINT_ACTIVE_LIMTANK", drawAt && static_cast<double>(ModelServices::serverTime()) - *drawAt >= 0);
}

void limLevelRule() {
    const json& s = state("limlevel");
    if (!s.is_object()) return;
    // A pack is counted from its level on, as the pack page sells it, and is bought only where its mark
    // reads 1.
    bool due = false;
    const json& packs = activelimlevelcfg::packs();
    // Packs are numbered from 1, and the loop ends at the first one due, which is enough to light
    // the badge.
    for (long long i = 1; i <= activelimlevelcfg::packCount() && !due; ++i) {
        const std::string pack = std::to_string(i);
        const Number level = engine::numberOrTextOf(engine::member(engine::member(packs, pack), "level"));
        // At player level 30 a pack for level 25 is due until its `buy` mark reads 1; a pack
        // without a readable level is never due.
        due = level && *level <= playerLevel() && !equals(engine::member(engine::member(s, "buy"), pack), 1);
    }
    set("REDPOINT_ACTIVE_LIMLEVEL", due);
}

// Entry `index` of a configuration's rows, keyed by the index as text or listed from 1.
const json& rowAt(const json& rows, long long index) {
    if (rows.is_array()) return listAt(rows, index);
    return engine::member(rows, std::to_string(index));
}

void festivalRule() {
    const json& s = state("festival");
    const json& rows = engine::member(config("festival"), "rewards");
    if (!s.is_object() || !config("festival").is_object()) return;
    const Number mark = engine::numberOrTextOf(engine::member(s, "mark"));
    const double count = rows.is_object() || rows.is_array() ? static_cast<double>(rows.size()) : 0;
    // The mark must be a whole number from 1 to the row count. With seven rows, 0, 8 and 2.5 all
    // switch the badge off. The test for a missing mark has to come first because the others
    // dereference it, and the conversion to an integer below relies on the range.
    if (!mark || *mark < 1 || *mark > count || std::floor(*mark) != *mark) {
        set("REDPOINT_ACTIVE_FESTIVAL", false);
        return;
    }
    const auto day = static_cast<long long>(*mark);
    const json& taken = engine::member(engine::member(s, "hadget"), std::to_string(day));
    const Number vipLevel = engine::numberOrTextOf(engine::member(rowAt(rows, day), "viplevel"));
    // A day has two marks: "1" is open to everyone, "2" only from the row's `viplevel` on. With
    // "1" taken and `viplevel` 5, a player at VIP 6 without mark "2" keeps the badge lit, and one
    // at VIP 4 does not. A row without `viplevel` has only the first.
    const bool due = taken.is_null() || !equals(engine::member(taken, "1"), 1) ||
                     (vipLevel && *vipLevel <= playerVip() && !equals(engine::member(taken, "2"), 1));
    set("REDPOINT_ACTIVE_FESTIVAL", due);
}

void attackCityRule() {
    const json& s = state("attackcity");
    thresholdRule("REDPOINT_ACTIVE_ATTACKCITY", s, engine::member(config("attackcity"), "rewards"),
                  rowField("num"), [&s](const std::string& key, const json&) -> Number {
                      // Row "1" is measured by `jnum` and the other rows by `hadcity`, so the
                      // row's key chooses the counter.
                      return engine::numberOrTextOr(engine::member(s, key == "1" ? "jnum" : "hadcity"), 0);
                  });
}

void facebookShareRule() {
    const json& s = state("facebookshare");
    if (!s.is_object()) return;
    const json& rewards = engine::member(s, "rewards");
    if (!rewards.is_object() || rewards.empty()) return;
    bool due = false;
    for (const auto& [key, reward] : rewards.items()) {
        // A reward without an entry counts as status 1, which is not due; only 2 and 3 light the
        // badge.
        const double status = engine::numberOrTextOr(engine::member(engine::member(s, "hadget"), key), 1);
        due = status == 2 || status == 3;
        if (due) break;
    }
    set("REDPOINT_ACTIVE_FACEBOOKSHARE", due);
}

void paradeRule() {
    // The state only has to exist; what lights the badge is holding at least one of item "1411".
    if (state("parade").is_object())
        set("REDPOINT_ACTIVE_PARADE", Storage::instance().getItemNumById("1411") >= 1);
}

void luckPlateRule() {
    const json& s = state("luckplate");
    const json& rows = config("luckplate");
    if (!s.is_object() || !rows.is_object()) return;
    const double paid = engine::numberOrTextOr(engine::member(s, "addgem"), 0);
    // Each row has a badge of its own, named with the row's number at the end, so the loop goes
    // through all rows instead of stopping at the first one due.
    for (long long i = 1; i <= walkedCount(rows); ++i) {
        const std::string key = std::to_string(i);
        const json& row = engine::member(rows, key);
        const Number gem = engine::numberOrTextOf(engine::member(row, "gem"));
        const double times = engine::numberOrTextOr(engine::member(row, "num"), 0);
        const double claims = engine::numberOrTextOr(engine::member(engine::member(s, "hadget"), key), 0);
        // With `gem` 100, `num` 3 and one claim, 150 paid leaves 2 and lights the row's badge,
        // while 50 paid leaves 0. The max keeps surplus claims from going below 0.
        const double left = !gem || paid < *gem ? 0 : std::max(0.0, times - claims);
        set("REDPOINT_ACTIVE_LUCKPLATE" + key, left > 0);
    }
}

void sevenChargeRule() {
    const json& s = state("sevencharge");
    const json& rows = engine::member(config("sevencharge"), "gemRewards");
    if (!s.is_object() || !rows.is_object() || rows.empty()) return;
    for (const auto& [day, reward] : rows.items()) {
        // A day is due once it is reached and not yet claimed; the first such day settles the
        // badge, and only a full walk without one switches it off.
        if (activityMarks::isReached(s, day) && !activityMarks::isClaimed(s, day)) {
            set("REDPOINT_ACTIVE_SEVENCHARGE", true);
            return;
        }
    }
    set("REDPOINT_ACTIVE_SEVENCHARGE", false);
}

// A due special reward lights the badge and ends this rule; the days are then not looked at.
void newSevenChargeRule() {
    static constexpr const char* kBadge = "REDPOINT_ACTIVE_NEWSEVENCHARGE";
    const json& s = state("newsevencharge");
    const json& cfg = config("newsevencharge");
    if (!s.is_object() || !cfg.is_object()) return;
    const double total = engine::numberOrTextOr(engine::member(s, "total"), 0);
    const json& taken = engine::member(s, "hadget");
    // At a total of 4 only "spc3" can be due; "spc5" joins at 5. Any value but null under the mark
    // counts as taken.
    const bool due = (total >= 3 && !activityMarks::hasValue(taken, "spc3")) ||
                     (total >= 5 && !activityMarks::hasValue(taken, "spc5"));
    if (due) {
        set(kBadge, true);
        return;
    }
    for (const auto& [day, reward] : engine::objectOr(engine::member(cfg, "gemRewards")).items()) {
        // Days not reached are skipped without touching the badge, so if no day is reached it
        // keeps its earlier value. A claimed day switches it off, and a later open day lights it
        // again and ends the walk.
        if (!activityMarks::isReached(s, day)) continue;
        const bool open = !activityMarks::isClaimed(s, day);
        set(kBadge, open);
        if (open) return;
    }
}

}  // namespace

// Each rule writes badges that no other rule writes, so a new rule needs its own badge name or the
// later result would replace the earlier one.
void ActivityBadges::check() {
    // This badge is lit while `f` reads 0, the next one while `f` reads 1; a missing `f` leaves
    // both dark.
    flagRule("REDPOINT_ACTIVE_OPENSERVER", "openservice", 0);
    flagRule("REDPOINT_ACTIVE_FIRSTCHARGE", "firstcharge", 1);
    sevenDayRule();
    levelUpRule();
    growthPlanRule();
    // Here the configuration itself is the map of rows; where the rows lie under "rewards", as for
    // "vicgeneral" below, that member is passed instead.
    thresholdRule("REDPOINT_ACTIVE_ACCCHARGE", state("acccharge"), config("acccharge"), rowField("gem"),
                  stateField(state("acccharge"), "addgem"));
    thresholdRule("REDPOINT_ACTIVE_ACCSPEND", state("accspend"), config("accspend"), rowField("gem"),
                  stateField(state("accspend"), "usegem"));
    thresholdRule("REDPOINT_ACTIVE_EVERYCHARGE", state("everycharge"), config("everycharge"), rowField("gem"),
                  stateField(state("everycharge"), "addgem"));
    thresholdRule("REDPOINT_ACTIVE_CHALLENGENPC", state("challengenpc"), config("challengenpc"),
                  rowField("num"), stateCount(state("challengenpc"), "num"));
    thresholdRule("REDPOINT_ACTIVE_CHALLENGEBOSS", state("challengeboss"), config("challengeboss"),
                  rowField("num"), stateCount(state("challengeboss"), "num"));
    thresholdRule("REDPOINT_ACTIVE_BUYCARD", state("buycard"), config("buycard"), rowField("num"),
                  stateCountBy(state("buycard"), "buyinfo", "ntype"));
    thresholdRule("REDPOINT_ACTIVE_TANKCOLLECT", state("tankcollect"), config("tankcollect"), rowField("num"),
                  stateCountBy(state("tankcollect"), "collect", "quality"));
    thresholdRule("REDPOINT_ACTIVE_TRAIN", state("train"), config("train"), rowField("num"),
                  stateCountBy(state("train"), "trainNum", "trainType"));
    thresholdRule("REDPOINT_ACTIVE_VICGENERAL", state("vicgeneral"),
                  engine::member(config("vicgeneral"), "rewards"), rowField("points"),
                  stateCount(state("vicgeneral"), "point"));
    attackCityRule();
    buyOfficerRule();
    limTankRule();
    sevenChargeRule();
    newSevenChargeRule();
    limLevelRule();
    countAboveZeroRule("REDPOINT_ACTIVE_PAINTINGSLOT", "paintingslot", "freeNum");
    countAboveZeroRule("REDPOINT_ACTIVE_SECRETLAB", "secretlab", "dayNum");
    countAboveZeroRule("REDPOINT_ACTIVE_LUCKYTURN", "luckyturn", "freeNum");
    festivalRule();
    facebookShareRule();
    paradeRule();
    luckPlateRule();
}
