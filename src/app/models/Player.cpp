/*
 * Keeps the signed-in player's record as JSON, together with the login identifiers, in one State
 * object, and answers typed questions about it. The model registration at the end ties update() to
 * the "user" key; update() replaces the record, and the getters read it afresh through get() and
 * whole(), so they hold no copies that could go stale. Oil and rob counts are not ticked by a
 * timer: regenerated() works them out on each call from the stored amount, its start time and the
 * server time. Only the highest level reached is written to device storage.
 */
#include "app/models/Player.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/ResetRegistry.h"
#include "engine/storage/KeyValueStore.h"

namespace {

constexpr const char* kMaxLevelKey = "maxPlayerLevel";
// Equals kCountries times four people; getIcon() relies on this when it splits a portrait number
// into country and person.
constexpr int kPortraits = 12;
constexpr int kCountries = 3;

// A whole number in [low, high] from a record value (a number or its decimal text), or nothing.
std::optional<int> wholeIn(const nlohmann::json& value, int low, int high) {
    auto number = engine::numberOrTextOf(value);
    // With the range 1 to 12, the text "7" passes, while 3.5, 0 and 13 give nothing. NaN fails
    // too, since it is unequal to itself.
    if (!number || std::floor(*number) != *number || *number < low || *number > high) return std::nullopt;
    return static_cast<int>(engine::wholeNumber(*number).value_or(low));
}

}  // namespace

// Everything that changes lives here, so reset() can restore each default with one assignment.
struct Player::State {
    nlohmann::json playerInfo = nlohmann::json::object();
    // The number in the head portrait file of each person of a country.
    std::array<int, 4> peopleIcon = {1, 2, 3, 4};
    std::string componentName;
    std::optional<std::string> deviceId;
    std::optional<std::string> pid;
    std::string pidNoPix;
    std::string bindid;
    std::string bindtype;
    std::string fbID;
    bool firstlogin = false;
    nlohmann::json addMsg = nlohmann::json::object();
    // Empty until update() first reads it from storage, which keeps later updates from reading
    // storage again.
    std::optional<long long> maxPlayerLevel;
};

// Built on first use, so it does not depend on the order in which static objects of other files
// are initialised.
Player& Player::instance() {
    static Player player;
    return player;
}

Player::Player() : state_(std::make_unique<State>()) {}
Player::~Player() = default;

void Player::reset() {
    *state_ = State{};
}

// The order matters: a bad record is turned away before anything changes, then the record is
// replaced, its zeros are adjusted, and only then is the level compared, because level() reads the
// new record.
void Player::update(const nlohmann::json& record) {
    if (!record.is_object()) {
        engine::log("Player: the user record is not a record; it is ignored");
        return;
    }
    auto& s = *state_;
    // The replacement is complete, not a merge: a value put in with set() is lost unless the new
    // record carries it as well.
    s.playerInfo = record;
    for (const char* key : {"country", "pic"}) {
        auto it = s.playerInfo.find(key);
        // A numeric 0 for country or portrait is turned into 1 in the stored copy, so readers of
        // get() see 1 as well. An absent key stays absent.
        if (it != s.playerInfo.end() && engine::numberOf(*it) == 0.0) *it = 1;
    }
    // A record without `addmsg` leaves the earlier message in place.
    if (auto it = record.find("addmsg"); it != record.end()) s.addMsg = *it;

    auto& storage = engine::KeyValueStore::current();
    if (!s.maxPlayerLevel) s.maxPlayerLevel = storage.getInteger(kMaxLevelKey, 0);
    // Storage is written only on a rise: with 30 stored, reaching 31 is saved, while 30 or 28
    // writes nothing.
    if (const long long reached = level(); reached > *s.maxPlayerLevel) {
        s.maxPlayerLevel = reached;
        storage.setInteger(kMaxLevelKey, *s.maxPlayerLevel);
        storage.flush();
    }
}

void Player::clear() {
    auto& s = *state_;
    s.playerInfo = nlohmann::json::object();
    s.componentName.clear();
    // An empty text rather than nothing: after clear(), getDeviceId() and getPid() still hold a
    // value, whereas after reset() they hold none.
    s.deviceId = std::string();
    s.pid = std::string();
    s.pidNoPix.clear();
    s.bindid.clear();
    s.bindtype.clear();
    // The next account must not log in with this one's social id.
    s.fbID.clear();
    s.firstlogin = false;
}

// The reference points into the record or to the static null, so copy the value if it must outlive
// the next update(), set() or clear().
const nlohmann::json& Player::get(std::string_view key) const {
    static const nlohmann::json null;
    auto it = state_->playerInfo.find(key);
    return it == state_->playerInfo.end() ? null : *it;
}

// The key is passed a second time only as a label for the reading.
long long Player::whole(const char* key) const {
    return engine::wholeOrTextOf(get(key), key).value_or(0);
}

long long Player::level() const {
    return whole("level");
}
long long Player::vip() const {
    return whole("vip");
}
long long Player::gem() const {
    return whole("gem");
}
long long Player::gold() const {
    return whole("gold");
}
long long Player::uid() const {
    return whole("uid");
}
long long Player::country() const {
    return whole("country");
}
long long Player::exp() const {
    return whole("exp");
}
long long Player::warpoint() const {
    return whole("warpoint");
}
long long Player::mygid() const {
    return whole("mygid");
}

long long Player::randCountry() const {
    return whole("randCountry");
}
long long Player::regdt() const {
    return whole("regdt");
}
long long Player::logindt() const {
    return whole("logindt");
}
long long Player::oil() const {
    return whole("oil");
}

long long Player::buyg() const {
    return whole("buyg");
}

long long Player::flag(std::string_view name) const {
    return engine::wholeOrTextOf(engine::member(get("flags"), name), name).value_or(0);
}

std::string Player::uidText() const {
    const long long id = uid();
    return id == 0 ? std::string() : std::to_string(id);
}

std::string Player::nickname() const {
    return engine::valueText(get("nickname"));
}

std::string Player::favourship() const {
    return engine::valueText(get("favourship"));
}

TutorialStep Player::tutorial() const {
    return TutorialStep::read(get("tutorial"));
}

// Changes the local record only; nothing is sent or stored, and the next update() overwrites it.
void Player::set(const std::string& key, const nlohmann::json& value) {
    state_->playerInfo[key] = value;
}

void Player::updateAddMsg(const nlohmann::json& msg) {
    state_->addMsg = msg;
}

const nlohmann::json& Player::getMsg() const {
    return state_->addMsg;
}

// Adds one unit per full period since the start time. With 10 held, a cap of 50, a period of 600
// seconds and 1500 seconds elapsed, two periods are complete and the result is 12.
long long Player::regenerated(const char* stored, const char* start, const char* table,
                              const char* cap) const {
    auto held = engine::numberOf(get(stored));
    if (!held) return 0;
    const auto& rule = gameCfg::get(table);
    double limit = engine::numberOr(engine::member(rule, cap), 0);
    double period = engine::numberOr(engine::member(rule, "t"), 0);
    auto from = engine::numberOf(get(start));
    // An amount above the cap is returned as it stands, so 60 held with a cap of 50 stays 60. The
    // period check also guards the division below.
    if (*held >= limit || period <= 0 || !from)
        return engine::wholeNumber(std::floor(*held), stored).value_or(0);
    // A device clock behind the server must not take away what is stored.
    double elapsed = std::max(0.0, static_cast<double>(ModelServices::serverTime()) - *from);
    double gained = std::floor(elapsed / period);
    // The cap applies only to what regeneration adds: 49 held plus 5 gained with a cap of 50 gives
    // 50.
    return engine::wholeNumber(std::floor(std::min(*held + gained, limit)), stored).value_or(0);
}

// Takes the full periods still needed and subtracts the part of the current one already passed.
// With 10 held, a cap of 50, a period of 600 and 1500 seconds elapsed, the current amount is 12,
// so 38 * 600 - 300 gives 22500 seconds.
long long Player::fullSeconds(const char* stored, const char* start, const char* table,
                              const char* cap) const {
    const auto& rule = gameCfg::get(table);
    double limit = engine::numberOr(engine::member(rule, cap), 0);
    double period = engine::numberOr(engine::member(rule, "t"), 0);
    long long current = regenerated(stored, start, table, cap);
    // Leaving here on a period of 0 keeps fmod() below from dividing by zero.
    if (static_cast<double>(current) >= limit || period <= 0) return 0;
    double elapsed =
        std::max(0.0, static_cast<double>(ModelServices::serverTime()) - engine::numberOr(get(start), 0));
    double intoPeriod = std::fmod(elapsed, period);
    return engine::wholeNumber((limit - static_cast<double>(current)) * period - intoPeriod, cap).value_or(0);
}

// The arguments are the record's amount and start-time fields, then the config table and the name
// of its cap field. getOilFullSeconds() must pass the same four, or the two would disagree.
long long Player::getOil() const {
    return regenerated("oil", "oilst", "oil", "maxoil");
}

long long Player::getRobCount() const {
    return regenerated("rob", "robst", "rob", "maxrob");
}

long long Player::getOilFullSeconds() const {
    return fullSeconds("oil", "oilst", "oil", "maxoil");
}

long long Player::getRobFullSeconds() const {
    return fullSeconds("rob", "robst", "rob", "maxrob");
}

std::string Player::getRoundIcon() const {
    return "ccs/BigImages/userIcon/pic" + std::to_string(wholeIn(get("pic"), 1, kPortraits).value_or(1)) +
           ".webp";
}

std::string Player::getIcon() const {
    return getIcon(nlohmann::json());
}

std::string Player::getIcon(const nlohmann::json& pic, bool type) const {
    // Only null selects the own portrait; an unusable number passed in falls back to portrait 1
    // instead.
    const nlohmann::json& number = pic.is_null() ? get("pic") : pic;
    int portrait = engine::numberOf(number) == 0.0 ? 1 : wholeIn(number, 1, kPortraits).value_or(1);
    if (!type) return "ccs/BigImages/userIcon/pic" + std::to_string(portrait) + ".webp";
    // Four portraits belong to each country, and integer division finds the group: portrait 7
    // gives country (7 + 3) / 4 = 2 and person 7 - 4 = 3. Since portrait is within 1 to 12, person
    // is within 1 to 4 and the array index below stays in bounds.
    int country = (portrait + 3) / 4;
    int person = portrait - (country - 1) * 4;
    return "ccs/BigImages/userHead/userHead_country" + std::to_string(country) + "_" +
           std::to_string(state_->peopleIcon[static_cast<std::size_t>(person - 1)]) + ".webp";
}

std::string Player::getCampIcon() const {
    return getCampIcon(nlohmann::json());
}

std::string Player::getCampIcon(const nlohmann::json& country) const {
    const nlohmann::json& number = country.is_null() ? get("country") : country;
    return "ccs/UiImages/icon/legion_icon_0" + std::to_string(wholeIn(number, 1, kCountries).value_or(1)) +
           ".png";
}

// Draws one random pair, then walks on from it instead of drawing again: each try that is too wide
// replaces only the wider half with its next table entry. The number of tries is bounded, so the
// loop ends even if nothing fits.
std::string Player::getRandomName() const {
    constexpr int kFirstNames = 800;
    constexpr int kSecondNames = 500;
    constexpr int kTries = 100;
    constexpr double kFontSize = 20;
    constexpr double kMaxWidth = 150;
    auto& random = engine::Random::current();
    int a = static_cast<int>(random.between(1, kFirstNames));
    int b = static_cast<int>(random.between(1, kSecondNames));
    for (int attempt = 0; attempt < kTries; ++attempt) {
        std::string first = ModelServices::text("firstName_" + std::to_string(a));
        std::string second = ModelServices::text("secondName_" + std::to_string(b));
        std::string name = first + "." + second;
        if (ModelServices::textWidth(name, kFontSize) <= kMaxWidth) return name;
        // The remainder wraps the number round to the start: 799 becomes 800, and 800 becomes 1,
        // so it never leaves the table range. On equal widths the second name moves.
        if (ModelServices::textWidth(first, kFontSize) > ModelServices::textWidth(second, kFontSize))
            a = a % kFirstNames + 1;
        else
            b = b % kSecondNames + 1;
    }
    // Without a readable uid the name is just "pl".
    return "pl" + idText(get("uid")).value_or("");
}

const std::string& Player::getComponentName() const {
    return state_->componentName;
}
void Player::setComponentName(const std::string& name) {
    state_->componentName = name;
}
std::optional<std::string> Player::getDeviceId() const {
    return state_->deviceId;
}
void Player::setDeviceId(const std::string& id) {
    state_->deviceId = id;
}
std::optional<std::string> Player::getPid() const {
    return state_->pid;
}
void Player::setPid(const std::string& pid) {
    state_->pid = pid;
}
const std::string& Player::getPidNoPix() const {
    return state_->pidNoPix;
}
void Player::setPidNoPix(const std::string& pid) {
    state_->pidNoPix = pid;
}
const std::string& Player::getBindid() const {
    return state_->bindid;
}
void Player::setBindid(const std::string& id) {
    state_->bindid = id;
}
const std::string& Player::getBindtype() const {
    return state_->bindtype;
}
void Player::setBindtype(const std::string& type) {
    state_->bindtype = type;
}
const std::string& Player::getFbId() const {
    return state_->fbID;
}
void Player::setFbID(const std::string& id) {
    state_->fbID = id;
}
bool Player::getFirstLogin() const {
    return state_->firstlogin;
}
void Player::setFirstLogin(bool first) {
    state_->firstlogin = first;
}

namespace {
// Constructed at namespace scope, so registration needs no explicit call. The model centre gets
// clear(), which keeps the maximum level and `addmsg`, while the reset registry below gets the
// full reset().
const ModelCenter::Registration kModel({
    .name = "Player",
    .dataKey = "user",
    .update = [](const nlohmann::json& part) { Player::instance().update(part); },
    .clear = [] { Player::instance().clear(); },
    .reads = {},
});
const engine::ResetRegistry::Entry kReset{"Player", engine::ResetRegistry::Layer::Game,
                                          [] { Player::instance().reset(); }};
}  // namespace
