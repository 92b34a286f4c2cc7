/*
 * Reads the login settings from a JSON file into one shared object, built at the first call of
 * `instance` and kept until `reset`. Each setting is checked on its own: a bad one is logged and
 * left empty or 0 while the others still load. After a `reset`, references from earlier `instance`
 * calls must not be used.
 */
#include "app/config/loginCfg.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "app/config/ConfigFile.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

constexpr std::size_t kSequenceLength = 8;

std::unique_ptr<loginCfg>& slot() {
    static std::unique_ptr<loginCfg> cfg;
    return cfg;
}

// A three-digit marker, or 0 with a log line.
long long markerSetting(const nlohmann::json& file, const char* key) {
    if (auto it = file.find(key); it != file.end() && it->is_number_integer() && *it >= 100 && *it <= 999)
        return it->get<long long>();
    engine::log("config: loginCfg.json has no three-digit ", key);
    return 0;
}

std::string textSetting(const nlohmann::json& file, const char* key) {
    if (auto text = engine::textOf(engine::member(file, key))) return *text;
    engine::log("config: loginCfg.json has no text ", key);
    return {};
}

}  // namespace

const loginCfg& loginCfg::instance() {
    // `std::make_unique` cannot reach the private constructor, hence the plain `new`.
    if (!slot()) slot().reset(new loginCfg());
    return *slot();
}

void loginCfg::reset() {
    slot().reset();
}

loginCfg::loginCfg() {
    auto file = readConfigJson("config/loginCfg.json");
    if (!file || !file->is_object()) {
        if (file) engine::log("config: loginCfg.json must hold an object");
        return;
    }
    defaultUserName_ = textSetting(*file, "defaultUserName");
    defaultPassword_ = textSetting(*file, "defaultPassword");

    std::vector<int> sequence;
    // Entries other than 1 and 2 are dropped before the count, so exactly eight valid ones must
    // remain.
    if (auto it = file->find("engineeringSequence"); it != file->end() && it->is_array())
        for (const auto& entry : *it)
            if (entry == 1 || entry == 2) sequence.push_back(entry.get<int>());
    if (sequence.size() == kSequenceLength)
        engineeringSequence_ = std::move(sequence);
    else
        engine::log("config: loginCfg.json has no sequence of eight taps on button 1 or 2");

    engineeringMarker_ = markerSetting(*file, "engineeringMarker");
    skipShownMarker_ = markerSetting(*file, "skipShownMarker");
    skipHiddenMarker_ = markerSetting(*file, "skipHiddenMarker");
    // Equal markers could not tell shown from hidden, so both are dropped. Two zeros are unset
    // markers, already logged by `markerSetting`.
    if (skipShownMarker_ != 0 && skipShownMarker_ == skipHiddenMarker_) {
        engine::log("config: loginCfg.json gives the two skip markers one value; the switch stays off");
        skipShownMarker_ = skipHiddenMarker_ = 0;
    }
}

namespace {
const engine::ResetRegistry::Entry kReset{"loginCfg", engine::ResetRegistry::Layer::Game,
                                          [] { loginCfg::reset(); }};
}  // namespace
