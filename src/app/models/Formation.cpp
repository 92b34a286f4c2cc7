/*
 * Keeps the player's line-up as the server sent it, along with lookups derived from it: ship to
 * position, leader, part to ship, and crew in use. `update` stores the slot list first, rebuilds
 * the lookups from it and calls the listeners last, so they read finished state. The culture hints
 * are separate: callers set them per ship, and they survive line-up updates until `reset`.
 * Positions count from 1, and 0 means none in the position list and the leader index.
 */
#include "app/models/Formation.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/models/ModelCenter.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

constexpr const char* kSkillIconPath = "ccs/UiImages/icon/skill_";
// A part or crew slot's id; empty for an empty slot ("", 0 or false).
std::string slotId(const nlohmann::json& value) {
    auto id = idText(value);
    if (!id || *id == "0") return {};
    return *id;
}

// A static inside a function is built on first use, so a listener registered during static
// initialisation in another source file still finds the list ready.
std::vector<std::function<void()>>& updateListeners() {
    static std::vector<std::function<void()>> listeners;
    return listeners;
}

}  // namespace

struct Formation::State {
    nlohmann::json allFormation = nlohmann::json::array();
    std::vector<int> positionList;
    std::map<std::string, int> tankIdToPositionIndexMap;
    int leaderIndex = 0;
    std::map<std::string, std::string> usedParts;
    std::set<std::string> userCrew;
    std::map<std::string, Prompt> tankPrompt;
    // Filled on the first `getUnlockLevel` call; unset means not yet read, which differs from a
    // map that lacks a position.
    std::optional<std::map<int, long long>> pos2Level;
};

Formation& Formation::instance() {
    static Formation formation;
    return formation;
}

Formation::Formation() : state_(std::make_unique<State>()) {}

// Listeners live outside `State`, so `reset` keeps them. Nothing here removes one, so whatever a
// listener captures must stay valid for as long as updates can arrive.
Formation::UpdateListener::UpdateListener(std::function<void()> listener) {
    updateListeners().push_back(std::move(listener));
}
// Defined here because the `unique_ptr` needs the complete `State` to destroy it.
Formation::~Formation() = default;

void Formation::update(const nlohmann::json& part) {
    const auto& info = engine::member(part, "info");
    // A part without a slot list leaves the previous line-up and its lookups in place, and no
    // listener is called.
    if (!info.is_array()) {
        engine::log("Formation: the line-up part has no slot list; it is ignored");
        return;
    }
    state_->allFormation = info;
    // Both rebuilds read `allFormation`, so they must follow its assignment.
    initUsedParts();
    initCrewMemberData();
    state_->positionList.clear();
    state_->tankIdToPositionIndexMap.clear();
    state_->leaderIndex = 0;
    for (int position = 1; position <= positionCount && position <= static_cast<int>(info.size());
         ++position) {
        const auto& slot = info[static_cast<std::size_t>(position - 1)];
        auto id = idText(engine::member(slot, "id"));
        // Empty slots are skipped, so the list closes up: ships in slots 1 and 3 give 1, 3 and
        // then zeros. The list's index is therefore not the slot number.
        if (!id || id->empty()) continue;
        state_->positionList.push_back(position);
        state_->tankIdToPositionIndexMap[*id] = position;
        if (engine::boolOr(engine::member(slot, "leader"), false)) state_->leaderIndex = position;
    }
    // Padding with 0 gives the list a fixed length of `positionCount` after each accepted update.
    state_->positionList.resize(positionCount, 0);
    for (const auto& listener : updateListeners())
        listener();
}

// Empties only the slot list. Positions, leader, used parts and crew keep their values until the
// next accepted `update` or a `reset`.
void Formation::clear() {
    state_->allFormation = nlohmann::json::array();
}

// A fresh `State` drops the hints and the cached unlock levels too; the levels are read again on
// demand.
void Formation::reset() {
    *state_ = State{};
}

const nlohmann::json& Formation::getFormationData() const {
    return state_->allFormation;
}

const std::vector<int>& Formation::getPositionList() const {
    return state_->positionList;
}

// A ship outside the line-up gives -1, not the 0 that marks an empty entry in `getPositionList`.
int Formation::getPositionIndex(const std::string& shipId) const {
    auto it = state_->tankIdToPositionIndexMap.find(shipId);
    return it == state_->tankIdToPositionIndexMap.end() ? -1 : it->second;
}

int Formation::getPositionTankCount() const {
    return static_cast<int>(state_->tankIdToPositionIndexMap.size());
}

int Formation::getLeaderIndex() const {
    return state_->leaderIndex;
}

std::optional<std::string> Formation::getLeaderTankId() const {
    if (state_->leaderIndex == 0) return std::nullopt;
    return idText(engine::member(listAt(state_->allFormation, state_->leaderIndex), "id"));
}

const std::map<std::string, std::string>& Formation::getUsedParts() const {
    return state_->usedParts;
}

const std::set<std::string>& Formation::getCrewMemberData() const {
    return state_->userCrew;
}

std::string Formation::partIdOf(const nlohmann::json& entry) {
    return slotId(entry);
}

void Formation::initUsedParts() {
    state_->usedParts.clear();
    for (const auto& slot : state_->allFormation) {
        if (!slot.is_object() || slot.empty()) continue;
        auto ship = idText(engine::member(slot, "id")).value_or("");
        for (const auto& part : engine::arrayOr(engine::member(slot, "parts"))) {
            auto id = slotId(part);
            // If the same part id appears in two slots, the later slot's ship wins.
            if (!id.empty()) state_->usedParts[id] = ship;
        }
    }
}

void Formation::initCrewMemberData() {
    state_->userCrew.clear();
    for (const auto& slot : state_->allFormation) {
        for (const auto& crew : engine::arrayOr(engine::member(slot, "crew"))) {
            auto id = slotId(crew);
            if (!id.empty()) state_->userCrew.insert(id);
        }
    }
}

std::optional<std::string> Formation::getTankInstanseIdByOfficerId(const std::string& officerId) const {
    for (const auto& slot : state_->allFormation) {
        // A slot without an officer yields no id, which never equals `officerId`, not even an
        // empty one. The first matching slot decides.
        if (idText(engine::member(slot, "officer")) == officerId) return idText(engine::member(slot, "id"));
    }
    return std::nullopt;
}

bool Formation::isFormation(const std::string& shipId) const {
    for (const auto& slot : state_->allFormation) {
        if (idText(engine::member(slot, "id")) == shipId) return true;
    }
    return false;
}

std::string Formation::getSkillIcon(const std::string& skillId) {
    const auto& row = skillCfg::get(skillId);
    // An `icon` value already carries its file extension, while the fallback adds one: a
    // `baseSkill` of 101 gives "skill_101.jpg" under the icon path.
    if (auto icon = engine::textOf(engine::member(row, "icon"))) return kSkillIconPath + *icon;
    return kSkillIconPath + engine::valueText(engine::member(row, "baseSkill")) + ".jpg";
}

std::optional<long long> Formation::getUnlockLevel(int position) {
    if (!state_->pos2Level) {
        std::map<int, long long> levels;
        for (int p = 1; p <= positionCount; ++p) {
            // A position without a level in the table stays out of the map, so the lookup below
            // returns no value for it instead of a level of 0.
            if (auto level = levelCfg::levelForPosition(p)) levels.emplace(p, *level);
        }
        state_->pos2Level = std::move(levels);
    }
    auto it = state_->pos2Level->find(position);
    if (it == state_->pos2Level->end()) return std::nullopt;
    return it->second;
}

// Creates or replaces all the hints of a ship; the single-hint setters below only change an entry
// that this call has made.
void Formation::setCulturePrompt(const std::string& shipId, const Prompt& prompt) {
    state_->tankPrompt[shipId] = prompt;
}

namespace {
// The member pointer picks the hint at compile time, so one lookup serves all three getters. A
// ship without an entry reads as false.
template <bool Formation::Prompt::*Hint>
bool hintOf(const std::map<std::string, Formation::Prompt>& prompts, const std::string& shipId) {
    auto it = prompts.find(shipId);
    return it != prompts.end() && it->second.*Hint;
}
template <bool Formation::Prompt::*Hint>
void setHint(std::map<std::string, Formation::Prompt>& prompts, const std::string& shipId, bool value) {
    auto it = prompts.find(shipId);
    // An unknown ship is ignored, so setting one hint cannot create an entry whose other hints
    // were never worked out.
    if (it != prompts.end()) it->second.*Hint = value;
}
}  // namespace

bool Formation::getCultureTankUpgradePrompt(const std::string& shipId) const {
    return hintOf<&Prompt::upgrade>(state_->tankPrompt, shipId);
}
bool Formation::getCultureTankChangePrompt(const std::string& shipId) const {
    return hintOf<&Prompt::change>(state_->tankPrompt, shipId);
}
bool Formation::getCultureTankTrainPrompt(const std::string& shipId) const {
    return hintOf<&Prompt::train>(state_->tankPrompt, shipId);
}
void Formation::setCultureTankUpgradePrompt(const std::string& shipId, bool value) {
    setHint<&Prompt::upgrade>(state_->tankPrompt, shipId, value);
}
void Formation::setCultureTankChangePrompt(const std::string& shipId, bool value) {
    setHint<&Prompt::change>(state_->tankPrompt, shipId, value);
}
void Formation::setCultureTankTrainPrompt(const std::string& shipId, bool value) {
    setHint<&Prompt::train>(state_->tankPrompt, shipId, value);
}

bool Formation::getCultureCampMainUiPrompt() const {
    // Entries of ships that left the line-up stay, but only the line-up's own ships light the camp.
    for (const auto& [shipId, prompt] : state_->tankPrompt) {
        // Both conditions are needed: a ship with `train` set lights the camp only while it holds
        // a position, and goes dark when an update drops it.
        if (state_->tankIdToPositionIndexMap.count(shipId) &&
            (prompt.upgrade || prompt.change || prompt.train))
            return true;
    }
    return false;
}

namespace {
const ModelCenter::Registration kModel({
    .name = "Formation",
    .dataKey = "lineup",
    .update = [](const nlohmann::json& part) { Formation::instance().update(part); },
    // The per-account line-up goes at logout with its hints.
    .accountReset = [] { Formation::instance().reset(); },
    .reads = {},
});
const engine::ResetRegistry::Entry kReset{"Formation", engine::ResetRegistry::Layer::Game,
                                          [] { Formation::instance().reset(); }};
}  // namespace
