/*
 * Holds one JSON object, the viewed player's user record, which `update` replaces whole and `get`
 * and `set` access by field. `OtherFormation` reads the viewed level from it.
 */
#include "app/models/OtherPlayer.h"

#include <nlohmann/json.hpp>

#include "app/models/ModelCenter.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

OtherPlayer& OtherPlayer::instance() {
    static OtherPlayer player;
    return player;
}

OtherPlayer::OtherPlayer() : playerInfo_(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
OtherPlayer::~OtherPlayer() = default;

void OtherPlayer::update(const nlohmann::json& record) {
    // Refusing anything but an object keeps `playerInfo_` an object, which `set` relies on:
    // indexing an array or a number by a text key throws.
    if (!record.is_object()) {
        engine::log("OtherPlayer: the user record is not a record; it is ignored");
        return;
    }
    *playerInfo_ = record;
}

void OtherPlayer::clear() {
    *playerInfo_ = nlohmann::json::object();
}

// A missing field answers a static null, so the returned reference stays valid after the call.
const nlohmann::json& OtherPlayer::get(std::string_view key) const {
    static const nlohmann::json null;
    auto it = playerInfo_->find(key);
    return it == playerInfo_->end() ? null : *it;
}

// Changes the held record only; the next `update` drops the value unless the new record carries
// it.
void OtherPlayer::set(const std::string& key, const nlohmann::json& value) {
    (*playerInfo_)[key] = value;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "OtherPlayer",
    .dataKey = "otheruser",
    .update = [](const nlohmann::json& part) { OtherPlayer::instance().update(part); },
});
const engine::ResetRegistry::Entry kReset{"OtherPlayer", engine::ResetRegistry::Layer::Game,
                                          [] { OtherPlayer::instance().reset(); }};
}  // namespace
