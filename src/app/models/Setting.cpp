/*
 * Holds the account's settings as last received and gives each a default when it is missing.
 * update() replaces them whole and then puts back the guide marks set on this client, which are
 * kept in a separate set for that purpose. The getters rely on `settingData` being a JSON object
 * at all times, and update(), clear() and reset() keep it so.
 */
#include "app/models/Setting.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "app/config/gameConfig/GameTable.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

struct Setting::State {
    nlohmann::json settingData = nlohmann::json::object();
    std::optional<double> banet;
    // The guide marks this client sent for the account; a later settings part that lacks one (its reply
    // refused, or a copy older than the mark) does not bring the guide back.
    std::set<std::string> sentGuildFlags;
};

Setting& Setting::instance() {
    static Setting setting;
    return setting;
}

Setting::Setting() : state_(std::make_unique<State>()) {}
Setting::~Setting() = default;

void Setting::update(const nlohmann::json& part) {
    if (!part.is_object()) {
        engine::log("Setting: the settings part is not a record; it is ignored");
        return;
    }
    auto info = part.find("info");
    // A part without a usable `info` empties the settings instead of keeping the old ones, so the
    // getters fall back to their defaults.
    state_->settingData = info != part.end() && info->is_object() ? *info : nlohmann::json::object();
    // Must come after the replacement above, which drops marks the new settings lack.
    for (const std::string& key : state_->sentGuildFlags)
        markGuild(key);
    auto banet = part.find("banet");
    state_->banet = banet != part.end() ? engine::numberOf(*banet) : std::nullopt;
}

// Unlike reset(), this leaves `banet` as it was.
void Setting::clear() {
    state_->settingData = nlohmann::json::object();
    state_->sentGuildFlags.clear();
}

void Setting::reset() {
    *state_ = State{};
}

const nlohmann::json& Setting::getSettingData() const {
    return state_->settingData;
}

double Setting::getMusic() const {
    // value() throws on anything but an object, hence the rule that `settingData` is always one.
    return engine::numberOr(state_->settingData.value("music", nlohmann::json()), 0);
}

double Setting::getSoundeffect() const {
    return engine::numberOr(state_->settingData.value("soundeffect", nlohmann::json()), 0);
}

double Setting::getBattlespd() const {
    // Defaults to 1 and is capped at 2, so a stored 3 gives 2; there is no lower limit.
    return std::min(engine::numberOr(state_->settingData.value("battlespd", nlohmann::json()), 1), 2.0);
}

double Setting::getBanet() const {
    return state_->banet.value_or(0);
}

const nlohmann::json& Setting::getGuild() const {
    static const nlohmann::json empty = nlohmann::json::object();
    auto it = state_->settingData.find("guild");
    return it != state_->settingData.end() && it->is_object() ? *it : empty;
}

// Recording the key as well as marking it lets the mark survive the next update().
void Setting::setGuildFlag(const std::string& key) {
    state_->sentGuildFlags.insert(key);
    markGuild(key);
}

void Setting::markGuild(const std::string& key) {
    // operator[] creates a null entry when "guild" is absent. That null, or any other non-object,
    // is replaced first, because indexing a number or a list by text would throw.
    nlohmann::json& flags = state_->settingData["guild"];
    if (!flags.is_object()) flags = nlohmann::json::object();
    flags[key] = true;
}

double Setting::getNoticeState() const {
    auto notice = state_->settingData.find("notice");
    if (notice == state_->settingData.end() || !notice->is_object()) return 0;
    return engine::numberOr(notice->value("f", nlohmann::json()), 0);
}

namespace {
// An account reset uses reset(), so one account's guide marks are not applied to the next
// account's settings.
const ModelCenter::Registration kModel({
    .name = "Setting",
    .dataKey = "setting",
    .update = [](const nlohmann::json& part) { Setting::instance().update(part); },
    .accountReset = [] { Setting::instance().reset(); },
    .reads = {},
});
const engine::ResetRegistry::Entry kReset{"Setting", engine::ResetRegistry::Layer::Game,
                                          [] { Setting::instance().reset(); }};
}  // namespace
