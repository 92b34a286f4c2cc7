/*
 * Merges the battle part into the held state and answers from it where the battle stands. No phase
 * is stored: each query reads `time` again and compares it with the server clock, so the answers
 * move on without a new reply, whereas the badge is set only in `update`. Once every listed window
 * is over, the countdown and the badge phase use the first window moved on by a week. The server's
 * `ak` and the sign-up, bye and pairing fields then refine what the clock alone gives.
 */
#include "app/models/AllianceBattle.h"

#include <cstdio>
#include <vector>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/allianceBattleCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

using Window = AllianceBattle::Window;

// The windows of `time`; a window that is not four numbers is left out with a log line.
std::vector<Window> windowsOf(const nlohmann::json& time) {
    std::vector<Window> windows;
    if (!time.is_array()) return windows;
    for (const auto& entry : time) {
        long long values[4] = {};
        // `whole` drops at the first value that cannot be read and ends the inner loop, so a
        // window is added complete or not at all. Elements after the fourth are ignored.
        bool whole = entry.is_array() && entry.size() >= 4;
        for (std::size_t i = 0; whole && i < 4; ++i) {
            const auto value = engine::wholeOf(entry[i], "abattleinfo time");
            if (value)
                values[i] = *value;
            else
                whole = false;
        }
        if (!whole) {
            engine::log("AllianceBattle: a window of time is not four times, left out");
            continue;
        }
        windows.push_back({values[0], values[1], values[2], values[3]});
    }
    return windows;
}

// Only a real boolean true counts; 1 or "true" does not.
bool isTrue(const nlohmann::json& value) {
    return value.is_boolean() && value.get<bool>();
}

long long whole(const nlohmann::json& record, const char* key) {
    return engine::wholeOr(engine::member(record, key), 0, key);
}

// 1 sign-up, 2 matching, 3 the fight of a window, each from the delay into its phase; 0 for none. The
// phases looked at are those of `phases`.
int badgePhase(const Window& v, long long now, std::initializer_list<int> phases) {
    // With sign-up opening at 1000 and matching at 2000, phase 1 holds from 1005 to 2000, nothing
    // holds from 2001 to 2004, and phase 2 starts at 2005.
    const long long d = AllianceBattle::kRedPointDelay;
    for (int phase : phases) {
        if (phase == 1 && v.open + d <= now && now <= v.matching) return 1;
        if (phase == 2 && v.matching + d <= now && now <= v.fight) return 2;
        if (phase == 3 && v.fight + d <= now && now <= v.end) return 3;
    }
    return 0;
}

}  // namespace

AllianceBattle::Window AllianceBattle::Window::later(long long seconds) const {
    return {open + seconds, matching + seconds, fight + seconds, end + seconds};
}

// `end` is not looked at, so a time past it would still give kFight; `getCountdownTimes` passes
// over finished windows before it asks.
int AllianceBattle::Window::phase(long long now) const {
    if (now <= open) return kBeforeSignUp;
    if (now <= matching) return kSignUp;
    if (now <= fight) return kMatching;
    return kFight;
}

std::vector<AllianceBattle::Window> AllianceBattle::windows() const {
    return windowsOf(get("time"));
}

// Looks at the listed windows only, without the weekly repeat that the countdown adds.
bool AllianceBattle::inMatchingOrFight() const {
    const long long now = ModelServices::serverTime();
    for (const auto& v : windows())
        if (v.matching < now && now < v.end) return true;
    return false;
}

bool AllianceBattle::inFight() const {
    const long long now = ModelServices::serverTime();
    for (const auto& v : windows())
        if (v.fight < now && now < v.end) return true;
    return false;
}

AllianceBattle& AllianceBattle::instance() {
    static AllianceBattle battle;
    return battle;
}

// A part that is no object merges nothing, but the badge is still set again, since the clock may
// have moved it.
void AllianceBattle::update(const nlohmann::json& serverData) {
    if (serverData.is_object())
        for (const auto& [key, value] : serverData.items())
            totalData_[key] = value;
    ModelServices::redPoint(kRedPointKey, badge());
}

const nlohmann::json& AllianceBattle::get(const std::string& key) const {
    // Static because a reference is returned; a local null would be gone by the time the caller
    // reads it.
    static const nlohmann::json none;
    const nlohmann::json& value = engine::member(totalData_, key);
    if (value.is_boolean() && !value.get<bool>()) return none;
    return value;
}

std::pair<long long, int> AllianceBattle::getCountdownTimes() const {
    long long countdown = -1;
    int state = kNoWindow;
    const auto windows = this->windows();
    if (windows.empty()) return {countdown, state};
    const long long now = ModelServices::serverTime();
    bool found = false;
    for (const auto& v : windows) {
        // The first window in list order that is not over wins, so the result relies on `time`
        // being in ascending order.
        if (now > v.end) continue;
        state = v.phase(now);
        countdown = v.fight - now;
        found = true;
        break;
    }
    if (!found) {
        // For a single window opening at 8000 with its fight at 10000 and its end at 11000, a
        // `now` of 12000 gives the next fight at 614800: a countdown of 602800, before sign-up.
        const Window next = windows.front().later(kWeek);
        if (now <= next.end) {
            state = next.phase(now);
            countdown = next.fight - now;
        }
    }
    // Past next week's window as well, no phase applies and both values are still -1.
    if (state < 0) return {countdown, state};
    // Until `ak` reaches 2, a player who is not signed up keeps the state the clock gives.
    const bool signUpOver = whole(totalData_, "ak") >= 2;
    const bool signedUp = isTrue(get("baoming"));
    if (state == kFight && signUpOver && !signedUp) state = kNotSignedUp;
    // The order matters: a bye wins over a named opponent, and either wins over a missing sign-up.
    // During the fight only the missing sign-up is told apart.
    if (state == kMatching) {
        if (isTrue(get("lunkong")))
            state = kBye;
        else if (!engine::member(get("tainfo"), "name").is_null())
            state = kPaired;
        else if (signUpOver && !signedUp)
            state = kNotSignedUp;
    }
    return {countdown, state};
}

int AllianceBattle::getRedPointState() const {
    const auto windows = this->windows();
    if (windows.empty()) return -1;
    const long long now = ModelServices::serverTime();
    for (const auto& v : windows)
        if (int phase = badgePhase(v, now, {1, 2, 3})) return phase;
    // The repeated week uses the first window alone and leaves out phase 2, so its matching time
    // gives -1.
    if (int phase = badgePhase(windows.front().later(kWeek), now, {1, 3})) return phase;
    return -1;
}

long long AllianceBattle::memberMinimum() const {
    const nlohmann::json& server = get("allianceNumLimmit");
    if (!server.is_null()) return engine::wholeOr(server, 0, "allianceNumLimmit");
    return allianceBattleCfg::number("allianceNumLimmit", 10);
}

long long AllianceBattle::ownAttacksLeft() const {
    const std::string uid = Player::instance().uidText();
    const nlohmann::json& members = engine::member(get("mainfo"), "mem");
    // The ids are compared as text; without an own id the search stops here, so a row with an
    // empty id cannot pass for the player's.
    if (!members.is_array() || uid.empty()) return 0;
    for (const auto& row : members) {
        if (engine::valueText(listAt(row, 1)) != uid) continue;
        return engine::wholeOr(listAt(row, 4), 0, "abattleinfo mem attacks");
    }
    return 0;
}

// The clock only has to give some phase; which rule applies follows from `ak`, and any value other
// than 1 and 3 keeps the badge dark. With the fallback limits and `ak` 1, an alliance of level 2
// with 10 members lights it for a player with `po` 1 who is not signed up; with 9 members it stays
// dark.
bool AllianceBattle::badge() const {
    if (getRedPointState() <= 0) return false;
    const long long ak = whole(totalData_, "ak");
    const bool signedUp = isTrue(get("baoming"));
    if (ak == 1) {
        const nlohmann::json& myinfo = get("myinfo");
        return myinfo.is_object() && !signedUp && whole(myinfo, "po") > 0 &&
               whole(myinfo, "alevel") >= allianceBattleCfg::number("allianceLevelLimmit", 2) &&
               whole(myinfo, "mn") >= memberMinimum();
    }
    if (ak == 3)
        return signedUp && Player::instance().level() >= allianceBattleCfg::number("LevelLimmit", 30) &&
               ownAttacksLeft() > 0;
    return false;
}

std::string AllianceBattle::getShowFormatTime(long long seconds) {
    if (seconds < 0) return {};
    const long long days = seconds / 86400;
    char clock[80];
    // The days are taken off first, so the hours stay below 24: 93784 seconds give one day and
    // "02:03:04", and 0 gives "00:00:00".
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", (seconds % 86400) / 3600,
                  (seconds % 3600) / 60, seconds % 60);
    std::string text = days > 0 ? ModelServices::text("allianceAttack_FormatCD", {std::to_string(days)}) : "";
    return text + clock;
}

// Leaves the badge as it is; the next `update` sets it from what has arrived by then.
void AllianceBattle::clear() {
    totalData_ = nlohmann::json::object();
}

namespace {
const ModelCenter::Registration kModel({
    .name = "AllianceBattle",
    .dataKey = "abattleinfo",
    .update = [](const nlohmann::json& part) { AllianceBattle::instance().update(part); },
    // Kept at logout: the battle's screens fetch the state when they open.
    .reads = {"Player"},
});
const engine::ResetRegistry::Entry kReset{"AllianceBattle", engine::ResetRegistry::Layer::Game,
                                          [] { AllianceBattle::instance().clear(); }};
}  // namespace
