/*
 * Turns stored records, switches and the server clock into TimedEntry values: a default, hidden
 * entry when a gate, switch or time window says no, else a visible one with or without a
 * countdown. The rules here keep nothing between calls, so a caller gets fresh texts by asking
 * again. Times are compared as doubles and cut to whole seconds just before they are formatted.
 */
#include "app/ui/mainUiFeeling/MainBarEventRules.h"

#include <cmath>
#include <cstdio>

#include "app/config/gameConfig/worldBaseCfg.h"
#include "app/models/Expendition.h"
#include "app/models/FeatureGate.h"
#include "app/models/GameEvent.h"
#include "app/models/SwitchRecord.h"
#include "app/network/base.h"
#include "app/ui/countryBattle/CountryBattleActiveUi.h"
#include "app/ui/countryBattle/CountryBattleCountdownUi.h"
#include "app/ui/countryBattle/CountryBattleTopUi.h"
#include "engine/core/JsonRead.h"

namespace MainBarEventRules {

namespace {

// The length of "mm:ss": "00:09:59" has eight characters, so campBattle cuts from the fourth and
// keeps "09:59".
constexpr std::size_t kCampCountdownCharacters = 5;
// Both defaults are in seconds and stand in where worldBaseCfg has no value.
constexpr double kDefaultAdvance = 600;
constexpr double kDefaultBossLength = 1800;

long long wholeSeconds(double seconds) {
    return static_cast<long long>(std::floor(seconds));
}

}  // namespace

std::string minutesSeconds(long long minutes, long long seconds) {
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld", minutes, seconds);
    return text;
}

std::string hoursMinutesSeconds(long long seconds) {
    char text[64];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", seconds / 3600, seconds % 3600 / 60,
                  seconds % 60);
    return text;
}

// With a start at 10000 and the default lengths the entry appears at 9400 reading "10:00", reads
// "00:00" at 10000, shows no countdown after that and is gone at 11800.
TimedEntry worldBoss() {
    const double now = static_cast<double>(base().serverTime);
    const auto start = engine::numberOf(engine::member(Expendition::instance().getWorldNpcData(), "st"));
    if (!start || !FeatureGate::check({.levelKey = "worldNpcNeedLevel",
                                       .absentLevel = 0,
                                       .switchKey = "funWBoss",
                                       .absentSwitchIsOn = true})
                       .open())
        return {};
    const double advance = static_cast<double>(worldBaseCfg::showadvance().value_or(kDefaultAdvance));
    const double length = engine::numberOr(worldBaseCfg::get("lastt"), kDefaultBossLength);
    // The boss's fight ends `lastt` after its start; the entry goes with it rather than stay until the
    // server names the next boss.
    if (now < *start - advance || now >= *start + length) return {};
    TimedEntry entry{.visible = true, .countdown = std::nullopt};
    if (*start - now >= 0) {
        const long long left = wholeSeconds(*start - now);
        entry.countdown = minutesSeconds(left % 3600 / 60, left % 60);
    }
    return entry;
}

TimedEntry campBattle() {
    if (engine::numberOr(SwitchRecord::instance().get("funCountry"), 0) != 1) return {};
    if (CountryBattleTopUi::checkActiveIsOpen()) return {.visible = true, .countdown = std::nullopt};
    auto text = CountryBattleActiveUi::ShowTime();
    if (!text) return {};
    if (text->size() > kCampCountdownCharacters)
        *text = text->substr(text->size() - kCampCountdownCharacters);
    return {.visible = true, .countdown = text};
}

// The sign of the time decides: negative hides the entry, zero shows it without a countdown, and a
// positive value is the seconds left. Minutes are not wrapped at an hour, so 3700 s reads "61:40".
TimedEntry peakWar() {
    if (!FeatureGate::check(
             {.levelKey = "serverBattleNeedLevel", .zeroCloses = true, .switchKey = "funGcountry"})
             .open())
        return {};
    const double t = CountryBattleCountdownUi::checkPeakWarTime(true);
    if (t < 0) return {};
    if (t == 0) return {.visible = true, .countdown = std::nullopt};
    const long long left = wholeSeconds(t);
    return {.visible = true, .countdown = minutesSeconds(left / 60, left % 60)};
}

TimedEntry tomorrowGift() {
    const double now = static_cast<double>(base().serverTime);
    const auto& gift = GameEvent::instance().getTomorrowData();
    const auto start = engine::numberOf(engine::member(gift, "st"));
    const auto end = engine::numberOf(engine::member(gift, "et"));
    if (gift.is_null() || engine::numberOr(engine::member(gift, "flag"), 0) != 0 || !end || now > *end)
        return {};
    // A gift without a start counts to its end. With start 1000 and end 5000, 400 reads "00:10:00"
    // and 1001 reads "01:06:39".
    const double target = start && now <= *start ? *start : *end;
    return {.visible = true, .countdown = hoursMinutesSeconds(wholeSeconds(target - now))};
}

}  // namespace MainBarEventRules
