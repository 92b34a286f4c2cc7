/*
 * Holds the crew records of the player and of a viewed player, and keeps sorted id lists for the
 * player's own. A reply replaces just the parts it carries, then the free-recruit style badge is
 * set from its cool-down and the lists are rebuilt. The lists depend on the line-up as well, so a
 * line-up change rebuilds them too. The viewed player's parts are only stored, with neither badge
 * nor sorting.
 */
#include "app/models/Crew.h"

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/crewBonusCfg.h"
#include "app/config/gameConfig/crewCfg.h"
#include "app/models/FeatureGate.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

// Kept behind a pointer that `Crew` owns. Each part starts as an empty object, so lookups and key
// walks work before the first reply.
struct Crew::Parts {
    nlohmann::json pinfo = nlohmann::json::object();
    nlohmann::json info = nlohmann::json::object();
    nlohmann::json sinfo = nlohmann::json::object();
    nlohmann::json otherPinfo = nlohmann::json::object();
    nlohmann::json otherInfo = nlohmann::json::object();
    nlohmann::json otherSinfo = nlohmann::json::object();
};

namespace {

// A missing row or field reads as 0, which places such a member first where positions rise and
// last where quality falls.
long long tableField(const std::string& id, const char* field) {
    return engine::wholeOr(engine::member(crewCfg::get(id), field), 0, field);
}

// Replaces the three fields by the parts the reply carries; a part that is not a record is left out.
void takeParts(const nlohmann::json& part, nlohmann::json& pinfo, nlohmann::json& info,
               nlohmann::json& sinfo) {
    // A part that is absent from the reply leaves its target as it was and is not logged, so
    // partial replies are normal. Only a present part of the wrong type is reported.
    for (auto [key, target] : {std::pair{"pinfo", &pinfo}, {"info", &info}, {"sinfo", &sinfo}}) {
        const auto& value = engine::member(part, key);
        if (value.is_object())
            *target = value;
        else if (!value.is_null())
            engine::log("Crew: the part ", key, " is not a record; it is ignored");
    }
}

}  // namespace

Crew& Crew::instance() {
    static Crew crew;
    return crew;
}

Crew::Crew() : parts_(std::make_unique<Parts>()) {}
// Defined here, after `Parts`, because destroying the owned object needs its complete type.
Crew::~Crew() = default;

// Empties the viewed player's parts along with the player's own. The `Parts` object itself stays
// in place, so references handed out by the getters remain bound, now to empty records.
void Crew::reset() {
    *parts_ = Parts{};
    lastSpy3Time_ = 0;
    sortInfo_.clear();
    sortPinfo_.clear();
    sortInfoS_.clear();
}

void Crew::updateCrew(const nlohmann::json& part) {
    takeParts(part, parts_->pinfo, parts_->info, parts_->sinfo);
    // The time is taken only when the reply has it; otherwise the last known one goes on driving
    // the cool-down.
    if (auto t = engine::wholeOf(engine::member(engine::member(part, "sinfo"), "pt3"), "pt3"))
        lastSpy3Time_ = *t;
    const long long cooldown = engine::wholeOr(engine::member(crewBonusCfg::row(3), "cd"), 0, "cd");
    // With `pt3` at 1000, a `cd` of 600 and the clock at 1300, 300 seconds remain: the badge goes
    // dark and lights after that time.
    const long long remaining = lastSpy3Time_ + cooldown - ModelServices::serverTime();
    const bool open = FeatureGate::check({.levelKey = "crewNeedLevel", .switchKey = "funCrew"}).open();
    // A cool-down that ends between two replies lights the badge when it ends.
    if (open && remaining > 0) {
        ModelServices::redPoint("REDPOINT_CREWFREE", false);
        ModelServices::redPointLater("REDPOINT_CREWFREE", true, static_cast<double>(remaining));
    } else {
        // Reached when the feature is closed, which turns the badge off, or when it is open with
        // the cool-down over, which turns it on.
        ModelServices::redPoint("REDPOINT_CREWFREE", open);
    }
    // Sorting comes after the parts are taken, since the comparisons read the new records.
    sortInfoData();
    sortPinfoData();
}

void Crew::updateOtherCrew(const nlohmann::json& part) {
    takeParts(part, parts_->otherPinfo, parts_->otherInfo, parts_->otherSinfo);
}

const nlohmann::json& Crew::getPinfo() const {
    return parts_->pinfo;
}
const nlohmann::json& Crew::getInfo() const {
    return parts_->info;
}
const nlohmann::json& Crew::getSinfo() const {
    return parts_->sinfo;
}
const nlohmann::json& Crew::getOtherInfo() const {
    return parts_->otherInfo;
}
const nlohmann::json& Crew::getOtherPinfo() const {
    return parts_->otherPinfo;
}
const nlohmann::json& Crew::getOtherSinfo() const {
    return parts_->otherSinfo;
}

// Drops the first character and reads the rest as a number, so "c2" sorts before "c10", which a
// text comparison would reverse. An id that is too short, too long or not numeric after that
// character gives 0.
long long Crew::idNumber(const std::string& id) {
    if (id.size() < 2) return 0;
    const std::string digits = id.substr(1);
    if (!std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return c >= '0' && c <= '9'; }) ||
        digits.size() > 15)
        return 0;
    return std::atoll(digits.c_str());
}

// Reads from the player's own crew only; an id that is not owned gives the fallback.
long long Crew::member(const std::string& id, const char* field, long long fallback) const {
    return engine::wholeOr(engine::member(engine::member(parts_->info, id), field), fallback, field);
}

bool Crew::serving(const std::string& id) const {
    return Formation::instance().getCrewMemberData().count(id) != 0;
}

// Serving members come first, then higher quality, lower table position, higher level, higher rank
// and lower id number. Each rule decides only when the ones before it tie, and a full tie returns
// false both ways, as the sort requires.
bool Crew::sortFunc(const std::string& a, const std::string& b) const {
    if (serving(a) != serving(b)) return serving(a);
    if (member(a, "quality", 0) != member(b, "quality", 0))
        return member(a, "quality", 0) > member(b, "quality", 0);
    if (tableField(a, "pos") != tableField(b, "pos")) return tableField(a, "pos") < tableField(b, "pos");
    if (member(a, "level", 1) != member(b, "level", 1)) return member(a, "level", 1) > member(b, "level", 1);
    if (member(a, "rank", 1) != member(b, "rank", 1)) return member(a, "rank", 1) > member(b, "rank", 1);
    return idNumber(a) < idNumber(b);
}

bool Crew::sortFuncN(const std::string& a, const std::string& b) const {
    // The reverse of `sortFunc`: members off the line-up come first. Position plays no part in
    // this order.
    if (serving(a) != serving(b)) return serving(b);
    if (member(a, "quality", 0) != member(b, "quality", 0))
        return member(a, "quality", 0) > member(b, "quality", 0);
    if (member(a, "level", 1) != member(b, "level", 1)) return member(a, "level", 1) > member(b, "level", 1);
    if (member(a, "rank", 1) != member(b, "rank", 1)) return member(a, "rank", 1) > member(b, "rank", 1);
    return idNumber(a) < idNumber(b);
}

bool Crew::sortFuncP(const std::string& a, const std::string& b) const {
    const bool ownedA = parts_->info.contains(a), ownedB = parts_->info.contains(b);
    // Members not yet owned come before owned ones.
    if (ownedA != ownedB) return ownedB;
    if (!ownedA) {
        auto ready = [this](const std::string& id) {
            // Ready means that the amount held in `pinfo` reaches the table's `comNeed`: 20 of 20
            // is ready, 19 is not. A missing need reads as 0 and counts as ready.
            return engine::numberOr(engine::member(parts_->pinfo, id), 0) >=
                   engine::numberOr(engine::member(crewCfg::get(id), "comNeed"), 0);
        };
        if (ready(a) != ready(b)) return ready(a);
    }
    // Quality comes from the table here, because a member that is not owned has no record of its
    // own to read it from.
    if (tableField(a, "quality") != tableField(b, "quality"))
        return tableField(a, "quality") > tableField(b, "quality");
    if (tableField(a, "pos") != tableField(b, "pos")) return tableField(a, "pos") < tableField(b, "pos");
    return idNumber(a) < idNumber(b);
}

namespace {
std::vector<std::string> keysOf(const nlohmann::json& record) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : record.items())
        keys.push_back(key);
    return keys;
}
}  // namespace

void Crew::sortInfoData() {
    sortInfo_ = keysOf(parts_->info);
    // The stable sort leaves ids that compare equal in the order of the record's keys.
    std::stable_sort(sortInfo_.begin(), sortInfo_.end(),
                     [this](const std::string& a, const std::string& b) { return sortFunc(a, b); });
    // Rebuilds the second order too, so both lists of owned members always change together.
    sortInfoDataS();
}

void Crew::sortInfoDataS() {
    sortInfoS_ = keysOf(parts_->info);
    std::stable_sort(sortInfoS_.begin(), sortInfoS_.end(),
                     [this](const std::string& a, const std::string& b) { return sortFuncN(a, b); });
}

void Crew::sortPinfoData() {
    sortPinfo_ = keysOf(parts_->pinfo);
    std::stable_sort(sortPinfo_.begin(), sortPinfo_.end(),
                     [this](const std::string& a, const std::string& b) { return sortFuncP(a, b); });
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Crew",
    .dataKey = "crew",
    .update = [](const nlohmann::json& part) { Crew::instance().updateCrew(part); },
    .accountReset = [] { Crew::instance().reset(); },
    .reads = {"Formation", "Player", "SwitchRecord"},
});
// The crew orders put the members serving on the line-up apart.
const Formation::UpdateListener kLineupListener([] {
    Crew::instance().sortInfoData();
    Crew::instance().sortPinfoData();
});
// The viewed player's crew arrives under its own key, which keeps it from overwriting the player's
// own parts.
const ModelCenter::Registration kOtherModel({
    .name = "OtherCrew",
    .dataKey = "othercrew",
    .update = [](const nlohmann::json& part) { Crew::instance().updateOtherCrew(part); },
});
const engine::ResetRegistry::Entry kReset{"Crew", engine::ResetRegistry::Layer::Game,
                                          [] { Crew::instance().reset(); }};
}  // namespace
