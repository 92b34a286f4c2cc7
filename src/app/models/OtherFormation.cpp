/*
 * Stores the viewed slot list and derives quick lookups from it: the used parts, the occupied
 * positions, a map from ship to position, and the leader's position. `update` rebuilds all of
 * these before it has `OtherTankPart` refresh, so that model never works from a half-built
 * line-up. Questions about parts and officers scan the slot list itself, while `holdsShip` and
 * `getPositionIndex` use the map. The user record is not kept here; it passes through to
 * `OtherPlayer`.
 */
#include "app/models/OtherFormation.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/OtherPlayer.h"
#include "app/models/OtherTankPart.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

// Positions count from 1 throughout. That leaves 0 free to mean an unfilled entry in
// `positionList` and no leader in `leaderIndex`.
struct OtherFormation::State {
    nlohmann::json allFormation = nlohmann::json::array();
    std::vector<std::string> usedParts;
    std::vector<int> positionList = std::vector<int>(Formation::positionCount, 0);
    std::map<std::string, int> tankIdToPositionIndexMap;
    int leaderIndex = 0;
};

OtherFormation& OtherFormation::instance() {
    static OtherFormation formation;
    return formation;
}

OtherFormation::OtherFormation() : state_(std::make_unique<State>()) {}
OtherFormation::~OtherFormation() = default;

void OtherFormation::update(const nlohmann::json& part) {
    const auto& info = engine::member(part, "info");
    // The check comes before any change, so a bad part leaves the previous line-up and its lookups
    // whole.
    if (!info.is_array()) {
        engine::log("OtherFormation: the line-up part has no slot list; it is ignored");
        return;
    }
    state_->allFormation = info;
    initUsedParts();
    state_->positionList.clear();
    state_->tankIdToPositionIndexMap.clear();
    state_->leaderIndex = 0;
    // Empty slots are counted too, so a ship keeps its real slot number. Slots A, empty, B give
    // positions 1 and 3, and the map holds A at 1 and B at 3. A leader flag on an empty slot is
    // skipped; if several ships carry one, the last wins.
    int position = 0;
    for (const auto& slot : info) {
        ++position;
        auto id = idText(engine::member(slot, "id"));
        if (!id || id->empty()) continue;
        state_->positionList.push_back(position);
        state_->tankIdToPositionIndexMap[*id] = position;
        if (engine::boolOr(engine::member(slot, "leader"), false)) state_->leaderIndex = position;
    }
    // Pads at the end only, so the list has at least `positionCount` entries; a longer one is left
    // uncut.
    if (state_->positionList.size() < Formation::positionCount)
        state_->positionList.resize(Formation::positionCount, 0);
    OtherTankPart::instance().initUnusedParts();
    OtherTankPart::instance().sort();
}

void OtherFormation::updateUser(const nlohmann::json& record) {
    OtherPlayer::instance().update(record);
}

// Only a boolean false becomes null; a 0 or an empty text comes back as it is. The null is static
// because the method returns a reference.
const nlohmann::json& OtherFormation::getUser(const nlohmann::json& key) const {
    static const nlohmann::json none;
    auto name = idText(key);
    if (!name) return none;
    const auto& value = OtherPlayer::instance().get(*name);
    return value.is_boolean() && !value.get<bool>() ? none : value;
}

long long OtherFormation::getViewedLevel() const {
    if (auto level = engine::wholeOf(getUser("level"), "level")) return *level;
    return Player::instance().level();
}

void OtherFormation::clear() {
    state_->allFormation = nlohmann::json::array();
}

void OtherFormation::reset() {
    *state_ = State{};
}

const nlohmann::json& OtherFormation::getFormationData() const {
    return state_->allFormation;
}

const std::vector<int>& OtherFormation::getPositionList() const {
    return state_->positionList;
}

// The answer for a ship outside the line-up is -1, not the 0 that pads `positionList`.
int OtherFormation::getPositionIndex(const std::string& shipId) const {
    auto it = state_->tankIdToPositionIndexMap.find(shipId);
    return it == state_->tankIdToPositionIndexMap.end() ? -1 : it->second;
}

// Reads `allFormation`, so the slot list must be stored first. Parts count even in a slot without
// a ship, entries without an id are dropped, and repeated ids are not merged.
void OtherFormation::initUsedParts() {
    state_->usedParts.clear();
    for (const auto& slot : state_->allFormation) {
        for (const auto& entry : engine::arrayOr(engine::member(slot, "parts"))) {
            auto id = Formation::partIdOf(entry);
            if (!id.empty()) state_->usedParts.push_back(id);
        }
    }
}

int OtherFormation::getLeaderIndex() const {
    return state_->leaderIndex;
}

// `leaderIndex` goes to `listAt` counting from 1, and 0 is answered before the lookup.
std::optional<std::string> OtherFormation::getLeaderTankId() const {
    if (state_->leaderIndex == 0) return std::nullopt;
    return idText(engine::member(listAt(state_->allFormation, state_->leaderIndex), "id"));
}

const std::vector<std::string>& OtherFormation::getUsedParts() const {
    return state_->usedParts;
}

// A part found in a slot without a ship id gives an empty text, which still differs from nothing:
// the part is in use, but no ship can be named.
std::optional<std::string> OtherFormation::wearerOf(const std::string& partId) const {
    for (const auto& slot : state_->allFormation) {
        for (const auto& entry : engine::arrayOr(engine::member(slot, "parts"))) {
            if (Formation::partIdOf(entry) == partId) return idText(engine::member(slot, "id")).value_or("");
        }
    }
    return std::nullopt;
}

// `OtherTank` asks this while it files each ship, so the line-up has to be updated before the
// ships.
bool OtherFormation::holdsShip(const std::string& shipId) const {
    return state_->tankIdToPositionIndexMap.count(shipId) != 0;
}

std::string OtherFormation::getSkillIcon(const std::string& skillId) {
    return Formation::getSkillIcon(skillId);
}

std::optional<long long> OtherFormation::getUnlockLevel(int position) {
    return Formation::instance().getUnlockLevel(position);
}

// The first slot with this officer decides. Unlike `wearerOf`, a matching slot without a ship id
// answers nothing, the same as an officer who is not placed.
std::optional<std::string> OtherFormation::getTankInstanseIdByOfficerId(const std::string& officerId) const {
    for (const auto& slot : state_->allFormation) {
        if (idText(engine::member(slot, "officer")) == officerId) return idText(engine::member(slot, "id"));
    }
    return std::nullopt;
}

namespace {
// `OtherPlayer` is listed because `getUser` and `getViewedLevel` read its record. There is no
// `accountReset` here, so the viewed line-up outlasts a logout.
const ModelCenter::Registration kModel({
    .name = "OtherFormation",
    .dataKey = "otherlineup",
    .update = [](const nlohmann::json& part) { OtherFormation::instance().update(part); },
    .reads = {"OtherPlayer"},
});
const engine::ResetRegistry::Entry kReset{"OtherFormation", engine::ResetRegistry::Layer::Game,
                                          [] { OtherFormation::instance().reset(); }};
}  // namespace
