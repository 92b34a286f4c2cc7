/*
 * Turns session state into query strings and fires each as a GET. A report first looks up its
 * address, from the zone, the gate or the settings file, and gives up with a log line when there
 * is none; it then gathers its figures as text and hands the finished address to
 * `createAsycRequest`. The uid and the advertising id come through callbacks kept in one static
 * state, so they have to be installed before the first report that needs them. The settings share
 * that state and are read on first use.
 */
#include "app/network/StatsHelper.h"

#include <nlohmann/json.hpp>

#include <utility>
#include <vector>

#include "app/config/BuildConfig.h"
#include "app/config/ConfigFile.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/core/UrlEncoding.h"
#include "engine/net/HttpClient.h"

namespace {
using Query = std::vector<std::pair<std::string, std::string>>;

// Both texts stay empty when the file or the key gives none. An empty `loseStatUrl` stops the loss
// report, while an empty `appkey` is sent as it is.
struct Settings {
    std::string appkey;
    std::string loseStatUrl;
};

// Unset `settings` means "not read yet", which differs from settings that were read and came out
// empty.
struct State {
    StatsHelper::UidSource uid;
    StatsHelper::IdfaSource idfa;
    std::optional<Settings> settings;
};

// A function-local static is built on first use, so the order in which source files initialise
// their globals doesn't matter.
State& state() {
    static State value;
    return value;
}

// A missing key and a value that isn't text end alike: one log line and an empty string, which
// `settings` then keeps.
std::string settingText(const nlohmann::json& file, const char* key) {
    if (auto text = engine::textOf(engine::member(file, key))) return *text;
    engine::log("stats: statsCfg.json has no text ", key);
    return {};
}

const Settings& settings() {
    auto& s = state();
    if (!s.settings) {
        // Filled before the file is read, so a failed read is remembered as empty settings and the
        // file isn't tried again on every report.
        s.settings.emplace();
        if (auto file = readConfigJson("config/statsCfg.json"); file && file->is_object()) {
            s.settings->appkey = settingText(*file, "appkey");
            s.settings->loseStatUrl = settingText(*file, "loseStatUrl");
        } else if (file) {
            engine::log("stats: statsCfg.json must hold an object");
        }
    }
    return *s.settings;
}

// An empty function passed to `setUidSource` counts as no source, so the uid is 0 again.
long long curUid() {
    return state().uid ? state().uid() : 0;
}

std::string uidText() {
    return std::to_string(curUid());
}

// Zone 0 stands for "no zone chosen yet".
std::string zoneText() {
    return std::to_string(base().curZoneID.value_or(0));
}

std::string serverTimeText() {
    return std::to_string(base().serverTime);
}

// Without a device id the parameter is still sent, with an empty value.
std::string deviceIdText() {
    return Player::instance().getDeviceId().value_or(std::string());
}

// The zone's statistics address, or nothing (logged) before a zone with one is chosen.
std::optional<std::string> statsUrl(const char* report) {
    // An absent address and an empty one are treated the same, so callers need only test the
    // optional.
    const auto& url = serverCfg().statsUrl;
    if (url && !url->empty()) return url;
    engine::log("stats: no statistics address for the ", report, " report; not sent");
    return std::nullopt;
}

// The id is searched for "p11007" anywhere in it, not compared whole. On other editions the value
// is empty even when a source is set.
std::string idfa() {
    if (getPlatId().find("p11007") == std::string::npos || !state().idfa) return {};
    return state().idfa().value_or("");
}
}  // namespace

void StatsHelper::setUidSource(UidSource source) {
    state().uid = std::move(source);
}

void StatsHelper::setIdfaSource(IdfaSource source) {
    state().idfa = std::move(source);
}

std::string StatsHelper::getStatsAppId() {
    return engine::valueText(platCfg().running().get("statsAppId"));
}

std::string StatsHelper::getABTestStatsId() {
    struct Ids {
        const char* platform;
        const char* odd;
        const char* even;
    };
    static constexpr Ids table[] = {
        {"p7003001", "7003010", "7003011"},
        {"p7003003", "7003012", "7003013"},
        {"p7003009", "7003014", "7003015"},
    };
    std::string running = getPlatId();
    // The whole platform id must match here. On "p7003001" uid 1234 gives "7003011" and uid 1235
    // gives "7003010"; uid 0, as before a source is set, counts as even.
    for (const auto& ids : table)
        if (running == ids.platform) return curUid() % 2 == 0 ? ids.even : ids.odd;
    return {};
}

void StatsHelper::login(long long day) {
    auto base = statsUrl("login");
    if (!base) return;
    // The path is joined without a slash of its own, so the zone's address must end with one; the
    // gate and loss addresses below get theirs from the path.
    createAsycRequest(*base + "user/login?" +
                      engine::urlQuery(Query{
                          {"uid", uidText()},
                          {"appid", getStatsAppId()},
                          {"appkey", settings().appkey},
                          {"day", std::to_string(day)},
                          {"zid", zoneText()},
                          {"invite", "0"},
                          {"deviceid", deviceIdText()},
                          {"serverTime", serverTimeText()},
                          {"idfa", idfa()},
                      }));
}

void StatsHelper::online(long long day) {
    auto base = statsUrl("activity");
    if (!base) return;
    createAsycRequest(*base + "user/update?" +
                      engine::urlQuery(Query{
                          {"uid", uidText()},
                          {"appid", getStatsAppId()},
                          {"appkey", settings().appkey},
                          {"day", std::to_string(day)},
                          {"zid", zoneText()},
                          {"invite", "0"},
                          {"serverTime", serverTimeText()},
                      }));
}

// The previous step is worked out, not remembered: step 5 is sent with `lastStep` 4, whatever was
// reported before.
void StatsHelper::newGuild(long long step) {
    auto base = statsUrl("tutorial");
    if (!base) return;
    createAsycRequest(*base + "user/tutorial?" +
                      engine::urlQuery(Query{
                          {"uid", uidText()},
                          {"appid", getStatsAppId()},
                          {"appkey", settings().appkey},
                          {"step", std::to_string(step)},
                          {"zid", zoneText()},
                          {"lastStep", std::to_string(step - 1)},
                          {"deviceid", deviceIdText()},
                          {"serverTime", serverTimeText()},
                      }));
}

// Uses the gate address, not the zone's statistics address, so it can go out when the other
// reports are held back for lack of one.
void StatsHelper::statsPayUser() {
    const std::string& gate = serverCfg().gateUrl;
    if (gate.empty()) {
        engine::log("stats: no gate address for the paying-user report; not sent");
        return;
    }
    auto& player = Player::instance();
    // A missing pid and an empty one both lead to the fixed name in the query below, so the
    // parameter is never empty.
    std::string pid = player.getPid().value_or(std::string());
    createAsycRequest(gate + "/tank-global/index.php?t=statpayuser&" +
                      engine::urlQuery(Query{
                          {"uid", uidText()},
                          {"regtime", engine::valueText(player.get("regdt"))},
                          {"appkey", settings().appkey},
                          {"vip", engine::valueText(player.get("vip"))},
                          {"server_id", zoneText()},
                          {"pay", "0"},
                          {"pid", pid.empty() ? "Kestrin" : pid},
                          {"serverTime", serverTimeText()},
                      }));
}

int StatsHelper::loseTimeBucket(double seconds) {
    struct Bucket {
        double under;
        int value;
    };
    // The rows must stay in ascending order, because the first bound above `seconds` wins. 59.9
    // gives 1, exactly 60 fails the first row and gives 3, and 1200 fails them all and falls
    // through to 0. A negative time lands in the first row.
    static constexpr Bucket buckets[] = {{60, 1}, {180, 3}, {300, 5}, {600, 10}, {900, 15}, {1200, 20}};
    for (const auto& bucket : buckets)
        if (seconds < bucket.under) return bucket.value;
    return 0;
}

void StatsHelper::userLossStat() {
    const long long loginTime = Player::instance().logindt();
    // A login time of 0 means none is known; the difference below would then be the whole server
    // time, not a session length.
    if (loginTime == 0) return;
    // Both times are in seconds: a login at 1000 and a server time of 1150 give 150, which is
    // bucket 3.
    int bucket = loseTimeBucket(static_cast<double>(base().serverTime - loginTime));
    // Leaves before `settings` is called, so a debug build doesn't read the settings file for this
    // report.
    if (DEBUG != 0) return;
    const std::string& endpoint = settings().loseStatUrl;
    if (endpoint.empty()) {
        engine::log("stats: no loss-statistics address; not sent");
        return;
    }
    createAsycRequest(endpoint + "/gm/lose_stat/userLoseStat?" +
                      engine::urlQuery(Query{
                          {"uid", uidText()},
                          {"loseTime", std::to_string(bucket)},
                          {"zid", zoneText()},
                          {"platform", platCfg().running().text("pf")},
                      }));
}

void StatsHelper::createAsycRequest(const std::string& address) {
    // The handler is empty on purpose of the design: whatever response arrives is dropped, so no
    // caller can learn how a report went.
    engine::HttpClient::current().get(address, [](const engine::HttpResponse&) {});
}

void StatsHelper::reset() {
    // Replacing the whole state also clears the cached settings, so the next report reads the file
    // again, and both sources must be installed anew.
    state() = State{};
}

namespace {
const engine::ResetRegistry::Entry kReset{"StatsHelper", engine::ResetRegistry::Layer::Game,
                                          [] { StatsHelper::reset(); }};
}  // namespace
