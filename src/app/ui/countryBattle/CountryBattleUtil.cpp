/*
 * Answers the time questions by testing a model's list of start times against the length from the
 * war's config table and the server clock. modelOf picks the model for a type, getActiveStart
 * turns a missing model or list into nothing, and the callers pass that on as nothing or false. No
 * state is kept here, so the answers move with the clock and the models.
 */
#include "app/ui/countryBattle/CountryBattleUtil.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/countryMapActiveCfg.h"
#include "app/config/gameConfig/globalCountryMapActiveCfg.h"
#include "app/models/CountryBattle.h"
#include "app/models/Player.h"
#include "app/models/ServerBattle.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"

namespace {

double now() {
    return static_cast<double>(base().serverTime);
}

const WarMap* modelOf(int countryType) {
    if (countryType == 1) return &CountryBattle::instance();
    if (countryType == 2) return &ServerBattle::instance();
    return nullptr;
}

}  // namespace

bool CountryBattleUtil::windowHolds(double start, double length, double now, bool endIncluded) {
    // For start 1000 and length 60, second 1060 counts only with the end included, while 1059
    // counts either way.
    return start <= now && (endIncluded ? now <= start + length : now < start + length);
}

std::optional<std::vector<double>> CountryBattleUtil::getActiveStart(int countryType) {
    const WarMap* model = modelOf(countryType);
    if (!model || !model->getActiveStart().is_array()) return std::nullopt;
    return model->startTimes();
}

double CountryBattleUtil::getActiveLastTime(int countryType) {
    if (countryType == 1) return engine::numberOr(countryMapActiveCfg::get("activelast"), 0);
    if (countryType == 2) return engine::numberOr(globalCountryMapActiveCfg::get("activelast"), 0);
    return 0;
}

bool CountryBattleUtil::checkActiveIsOpen(int countryType) {
    const auto starts = getActiveStart(countryType);
    if (!starts) return false;
    const double length = getActiveLastTime(countryType);
    for (double start : *starts)
        if (windowHolds(start, length, now(), true)) return true;
    return false;
}

std::optional<double> CountryBattleUtil::getNextActiveOpenTime(int countryType) {
    auto starts = getActiveStart(countryType);
    if (!starts || starts->empty()) return std::nullopt;
    // The first start one week on covers the time after the last war. The loop returns at the
    // first match, so it relies on ascending starts. With starts 1000 and 5000 and length 60, time
    // 1060 gives 5000 and time 5060 gives 605800.
    starts->push_back(starts->front() + kWeek);
    const double length = getActiveLastTime(countryType);
    for (double start : *starts) {
        if (now() < start) return start;
        if (windowHolds(start, length, now(), false)) return 0;
    }
    return std::nullopt;
}

// With start 1000 and length 60, time 1045 gives 15. A 0 comes back both in the very last second
// and when no war runs, so it cannot tell the two apart.
std::optional<double> CountryBattleUtil::overTime(int countryType) {
    const auto starts = getActiveStart(countryType);
    if (!starts) return std::nullopt;
    const double length = getActiveLastTime(countryType);
    for (double start : *starts)
        if (windowHolds(start, length, now(), true)) return start + length - now();
    return 0;
}

std::optional<double> CountryBattleUtil::showEntranceTime(int countryType) {
    const auto starts = getActiveStart(countryType);
    if (!starts) return std::nullopt;
    const double length = getActiveLastTime(countryType);
    double result = 0;
    // There is no early exit, so a later matching start replaces an earlier one. Only the front of
    // the window is widened: with start 10000 and length 3600, time 9700 gives 300 and time 11000
    // gives -1000.
    for (double start : *starts)
        if (windowHolds(start - kEntranceLead, length + kEntranceLead, now(), true)) result = start - now();
    return result;
}

long long CountryBattleUtil::getServerBattlePlayerLevel() {
    const long long glevel =
        engine::wholeOr(engine::member(ServerBattle::instance().getCountryInfo(), "glevel"), 0, "glevel");
    if (glevel != 0) return glevel;
    return Player::instance().level();
}

std::optional<std::string> CountryBattleUtil::getNodeNameByID(int countryType, const nlohmann::json& nodeId) {
    if (countryType != 1 && countryType != 2) return std::nullopt;
    std::optional<std::string> id = engine::textOf(nodeId);
    if (!id) {
        const auto whole = engine::wholeOf(nodeId, "node id");
        if (!whole) return std::nullopt;
        id = std::to_string(*whole);
    }
    return getlocal((countryType == 1 ? "countryMap_" : "serverMap_") + *id);
}
