#include "app/models/Formation.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/gameConfig/tankUpgradeCfg.h"
#include "app/config/gameConfig/trainCfg.h"
#include "app/models/Crew.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/models/SwitchRecord.h"
#include "app/models/Tank.h"
#include "app/models/TankPaper.h"
#include "app/models/TankPart.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {

// The evolution's item.
constexpr const char* kEvolutionItem = "1246";
constexpr const char* kSkillIconPath = "ccs/UiImages/icon/skill_";
// A part or crew slot's id; empty for an empty slot ("", 0 or false).
std::string slotId(const nlohmann::json& value) {
    auto id = idText(value);
    if (!id || *id == "0") return {};
    return *id;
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
    std::optional<std::map<int, long long>> pos2Level;
};

Formation& Formation::instance() {
    static Formation formation;
    return formation;
}

Formation::Formation() : state_(std::make_unique<State>()) {}
Formation::~Formation() = default;

void Formation::update(const nlohmann::json& part) {
    const auto& info = engine::member(part, "info");
    if (!info.is_array()) {
        engine::log("Formation: the line-up part has no slot list; it is ignored");
        return;
    }
    state_->allFormation = info;
    initUsedParts();
    initCrewMemberData();
    state_->positionList.clear();
    state_->tankIdToPositionIndexMap.clear();
    state_->leaderIndex = 0;
    for (int position = 1; position <= positionCount && position <= static_cast<int>(info.size());
         ++position) {
        const auto& slot = info[static_cast<std::size_t>(position - 1)];
        auto id = idText(engine::member(slot, "id"));
        if (!id || id->empty()) continue;
        state_->positionList.push_back(position);
        state_->tankIdToPositionIndexMap[*id] = position;
        if (engine::boolOr(engine::member(slot, "leader"), false)) state_->leaderIndex = position;
    }
    state_->positionList.resize(positionCount, 0);
    // The crew orders put the members serving on the line-up apart.
    Crew::instance().sortInfoData();
    Crew::instance().sortPinfoData();
    TankPart::instance().sort();
}

void Formation::clear() {
    state_->allFormation = nlohmann::json::array();
}

void Formation::reset() {
    *state_ = State{};
}

const nlohmann::json& Formation::getFormationData() const {
    return state_->allFormation;
}

const std::vector<int>& Formation::getPositionList() const {
    return state_->positionList;
}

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
    if (auto icon = engine::textOf(engine::member(row, "icon"))) return kSkillIconPath + *icon;
    return kSkillIconPath + engine::valueText(engine::member(row, "baseSkill")) + ".jpg";
}

std::optional<long long> Formation::getUnlockLevel(int position) {
    if (!state_->pos2Level) {
        std::map<int, long long> levels;
        for (int p = 1; p <= positionCount; ++p) {
            if (auto level = levelCfg::levelForPosition(p)) levels.emplace(p, *level);
        }
        state_->pos2Level = std::move(levels);
    }
    auto it = state_->pos2Level->find(position);
    if (it == state_->pos2Level->end()) return std::nullopt;
    return it->second;
}

Formation::Prompt Formation::promptFor(const std::string& shipId, const nlohmann::json& ship) const {
    const auto& player = Player::instance();
    const auto type = engine::textOr(engine::member(ship, "tanktype"));
    const auto level = engine::wholeOr(engine::member(ship, "level"), 1, "level");
    const auto change = engine::wholeOr(engine::member(ship, "change"), 0, "change");
    const auto quality = tankCfg::quality(type).value_or(0);
    const double playerLevel = player.level();
    const double gold = player.gold();
    const double gems = player.gem();
    const auto maxChange =
        engine::wholeOr(gameCfg::get("maxTankChangeLevelForCfg"), 0, "maxTankChangeLevelForCfg");
    const bool redTank = engine::numberOr(SwitchRecord::instance().get("funRedtank"), 0) == 1;

    Prompt prompt;
    const auto tankLv = engine::numberOf(engine::member(levelCfg::rowClamped(player.level()), "tankLv"));
    const auto upgradeGold = tankUpgradeCfg::upgradeGold(quality, level);
    prompt.upgrade = !(tankLv && level >= *tankLv) && upgradeGold && *upgradeGold <= gold;

    prompt.change = true;
    if (change >= maxChange && (quality < 5 || change >= maxChange + 1 || !redTank)) prompt.change = false;
    if (change < maxChange) {
        auto changeGold = engine::numberOf(tankCfg::listEntry(type, "changeGold", change + 1));
        if (!changeGold || *changeGold > gold) prompt.change = false;
    }
    if (auto fodder = engine::numberOf(tankCfg::listEntry(type, "paperNum", change + 1))) {
        if (static_cast<double>(Tank::instance().getInitialShips(shipId).size()) < *fodder)
            prompt.change = false;
    }
    if (quality == 5 && change == maxChange && redTank) {
        const double universal = TankPaper::instance().getUniversalPaperCountByPaperType(1);
        const double evolutionItems = static_cast<double>(Storage::instance().getItemNumById(kEvolutionItem));
        if (tankCfg::number(type, "allPaperNum") > universal ||
            tankCfg::number(type, "itemNum") > evolutionItems)
            prompt.change = false;
    }

    const auto& mode = trainCfg::row(1);
    prompt.train = true;
    const double trainItems = static_cast<double>(
        Storage::instance().getItemNumById(engine::valueText(engine::member(mode, "item"))));
    if (gems < engine::numberOr(engine::member(mode, "gem"), 0) ||
        gold < engine::numberOr(engine::member(mode, "gold"), 0) ||
        trainItems < engine::numberOr(engine::member(mode, "itemnum"), 0))
        prompt.train = false;
    const auto& train = engine::member(ship, "train");
    bool trained = true;
    const char* attributes[] = {"hp", "dm", "df1", "df2"};
    for (int i = 0; i < 4; ++i) {
        if (engine::numberOr(listAt(train, i + 1), 0) <
            gameCfg::trainCap(attributes[i], static_cast<double>(level)))
            trained = false;
    }
    if (trained) prompt.train = false;
    if (auto need = bigSwitchCfg::needLevel("tankTrainNeedLevel"); need && playerLevel < *need)
        prompt.train = false;
    return prompt;
}

const std::map<std::string, Formation::Prompt>& Formation::getCulturePrompt() {
    for (const auto& slot : state_->allFormation) {
        auto id = idText(engine::member(slot, "id"));
        if (!id || id->empty()) continue;
        const auto* ship = Tank::instance().getTankById(*id);
        if (!ship) continue;
        state_->tankPrompt[*id] = promptFor(*id, *ship);
    }
    return state_->tankPrompt;
}

namespace {
template <bool Formation::Prompt::*Hint>
bool hintOf(const std::map<std::string, Formation::Prompt>& prompts, const std::string& shipId) {
    auto it = prompts.find(shipId);
    return it != prompts.end() && it->second.*Hint;
}
template <bool Formation::Prompt::*Hint>
void setHint(std::map<std::string, Formation::Prompt>& prompts, const std::string& shipId, bool value) {
    auto it = prompts.find(shipId);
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
