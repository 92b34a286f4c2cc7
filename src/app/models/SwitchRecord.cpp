/*
 * Holds the server's switch record as one object and answers each query by looking the key up in
 * it. A valid `update` replaces the record, passes the reward text on to `gameCfg` and, the first
 * time, writes two switches to local storage. `clear` keeps the once-only flag while `reset` drops
 * it, so only after `reset` does an update write again.
 */
#include "app/models/SwitchRecord.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/gameCfg.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace {

// The decimal text of a switch value, "0" when the switch is absent.
std::string switchText(const nlohmann::json& value) {
    // Numbers and text both end as text; any other kind, such as null or a list, falls through to
    // "0".
    if (auto number = engine::numberOf(value)) return engine::numberText(*number);
    if (value.is_string()) return value.get<std::string>();
    return "0";
}

}  // namespace

SwitchRecord& SwitchRecord::instance() {
    static SwitchRecord record;
    return record;
}

SwitchRecord::SwitchRecord()
    : switchRecordData_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
// Defined here because the header only forward-declares the JSON type, and `unique_ptr` needs the
// complete type to delete it.
SwitchRecord::~SwitchRecord() = default;

void SwitchRecord::update(const nlohmann::json& record) {
    // A bad record leaves the previous switches in force and does not use up the once-per-run
    // write.
    if (!record.is_object()) {
        engine::log("SwitchRecord: the switch record is not a record; it is ignored");
        return;
    }
    *switchRecordData_ = record;
    if (const auto& rewards = get("tomorrowRewards"); rewards.is_string())
        gameCfg::setTomorrowRewards(rewards.get<std::string>());
    if (!storedThisRun_) {
        storedThisRun_ = true;
        auto& storage = engine::KeyValueStore::current();
        storage.setString("countryBattle_g_fun", switchText(get("funGcountry")));
        storage.setString("countryBattle_fun", switchText(get("funCountry")));
        storage.flush();
    }
}

void SwitchRecord::clear() {
    *switchRecordData_ = nlohmann::json::object();
}

void SwitchRecord::reset() {
    clear();
    storedThisRun_ = false;
}

// The reference points into the record, so it must not be kept across `update`, `clear` or
// `reset`.
const nlohmann::json& SwitchRecord::get(std::string_view key) const {
    static const nlohmann::json null;
    auto it = switchRecordData_->find(key);
    return it == switchRecordData_->end() ? null : *it;
}

const nlohmann::json& SwitchRecord::getSwitchRecordData() const {
    return *switchRecordData_;
}

bool SwitchRecord::isOn(std::string_view key, bool absentIsOn) const {
    const auto& value = get(key);
    if (value.is_null()) return absentIsOn;
    // A present value that is no number compares unequal to 1 and reads as off, even where
    // `absentIsOn` is true.
    return engine::numberOf(value) == 1.0;
}

bool SwitchRecord::isHidden(std::string_view key) const {
    return engine::numberOf(get(key)) == -1.0;
}
