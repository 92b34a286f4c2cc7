/*
 * Keeps the player's ships and derives the fleet order, refit fodder, return estimates, image
 * paths, sprite placement and growth hints from them. An update hands the ship map to ShipRecords,
 * files each ship by quality and line-up state, then sorts the fleet and counts the types. Filing
 * and sorting ask Formation for the slots, so the line-up has to be current before an update runs.
 * The fodder queries walk the off-line-up set that filing leaves behind, while the type images and
 * sprite offsets need only the ship tables.
 */
#include "app/models/Tank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/bigSwitchCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/config/gameConfig/paperBreakCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/gameConfig/tankUpgradeCfg.h"
#include "app/config/gameConfig/trainCfg.h"
#include "app/models/Formation.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/OfflineTask.h"
#include "app/models/Painting.h"
#include "app/models/Player.h"
#include "app/models/ShipRecords.h"
#include "app/models/Storage.h"
#include "app/models/SwitchRecord.h"
#include "app/models/TankPaper.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Node.h"

namespace {

constexpr const char* kHomePosition = "tankHomePosition";

std::string typeOf(const nlohmann::json& ship) {
    return ShipRecords::typeOf(ship);
}
long long levelOf(const nlohmann::json& ship) {
    return engine::wholeOr(engine::member(ship, "level"), 1, "level");
}
long long changeOf(const nlohmann::json& ship) {
    return ShipRecords::changeOf(ship);
}
// Entries count from 1. The callers below read 1 as gold, 2 as ships, 3 as training items and 4 as
// skill items spent on this ship; a missing entry counts as 0.
double useOf(const nlohmann::json& ship, long long entry) {
    return engine::numberOr(listAt(engine::member(ship, "use"), entry), 0);
}
// 80 % of a whole amount, rounded up; computed as x * 8 / 10 so that whole results stay exact.
double eightyPercentUp(double value) {
    // For example, 7 gives 56 / 10 = 5.6 and so 6, while 10 gives exactly 8.
    return std::ceil(value * 8.0 / 10.0);
}

// Untouched: level 1, no refit, no proficiency, no skill above level 1, no training point.
bool untouched(const nlohmann::json& ship) {
    if (changeOf(ship) != 0 || levelOf(ship) != 1) return false;
    // Each skill is a pair with the skill id first and a number second. Either that number above 0
    // or a skill whose table row has a level above 1 marks the ship as used; a skill row without a
    // level counts as level 1.
    for (const auto& pair : engine::arrayOr(engine::member(ship, "skill"))) {
        if (engine::numberOr(listAt(pair, 2), 0) > 0) return false;
        auto skill = idText(listAt(pair, 1));
        if (skill && engine::numberOr(engine::member(skillCfg::get(*skill), "level"), 1) > 1) return false;
    }
    for (const auto& points : engine::arrayOr(engine::member(ship, "train"))) {
        if (engine::numberOr(points, 0) > 0) return false;
    }
    return true;
}

}  // namespace

// All of it is dropped together by reset. The two vectors at the end hold the results of
// initialTankInfoId and initialTankSameType, which hand out references to them, so they must live
// as long as the model.
struct Tank::State {
    ShipRecords ships;
    // Updates only add to this set, so a type stays in it after its last ship is gone; reset is
    // what empties it.
    std::set<std::string> allTanksId;
    std::map<std::string, nlohmann::json> tankPaint;
    std::vector<std::string> initialtankInfoId;
    std::vector<std::string> tabSameType;
};

Tank& Tank::instance() {
    static Tank tank;
    return tank;
}

Tank::Tank() : state_(std::make_unique<State>()) {}
// Defaulted here and not in the header, because the unique_ptr can destroy State only where State
// is a complete type.
Tank::~Tank() = default;

void Tank::update(const nlohmann::json& part) {
    const auto& info = engine::member(part, "info");
    // A part without a ship map leaves the ships held so far as they are, instead of emptying the
    // fleet.
    if (!info.is_object()) {
        engine::log("Tank: the ship part has no ship map; it is ignored");
        return;
    }
    // Filed from empty, so that retired ships leave their buckets.
    state_->ships.replace(info);
    updateTankPaint();
    const nlohmann::json& ships = state_->ships.all();
    // classTank gets a pointer into the map that this loop walks, so filing a ship must not add or
    // remove entries of that map.
    for (auto it = ships.begin(); it != ships.end(); ++it) {
        classTank(it.key(), &it.value());
        if (auto type = typeOf(it.value()); !type.empty()) state_->allTanksId.insert(std::move(type));
    }
    // The order is built once all records are in place, as it reads type, refit level and slot of
    // every ship held.
    sort();
    groupCount();
}

// Assigns an empty State into the existing object, so state_ keeps pointing at a State and the
// getters work right after a reset, with no ships.
void Tank::reset() {
    *state_ = State{};
}

const nlohmann::json& Tank::getAllTanks() const {
    return state_->ships.all();
}

const nlohmann::json* Tank::getTankById(const std::string& shipId) const {
    return state_->ships.get(shipId);
}

const std::vector<std::string>& Tank::getAllTankIdsForSort() const {
    return state_->ships.order();
}

unsigned Tank::getSortGeneration() const {
    return state_->ships.orderGeneration();
}

long long Tank::getCountByTankInfoId(const std::string& type) const {
    return state_->ships.countOf(type);
}

const std::set<std::string>& Tank::getAllTanksId() const {
    return state_->allTanksId;
}

// One entry per ship, so a type owned three times appears three times; getAllTanksId is the set
// without repeats.
std::vector<std::string> Tank::getAllTankType() const {
    std::vector<std::string> types;
    for (const auto& ship : state_->ships.all())
        types.push_back(typeOf(ship));
    return types;
}

std::optional<int> Tank::getQualityByInstanceId(const std::string& shipId) const {
    return state_->ships.qualityOf(shipId);
}

std::string Tank::getTankNameWithChange(const std::string& shipId) const {
    const auto* ship = getTankById(shipId);
    if (!ship) return {};
    auto name = ModelServices::text("tank" + typeOf(*ship));
    const auto change = changeOf(*ship);
    // Refit level 3 adds "+3" to the name; level 0 and the evolved level 6 show the bare name.
    if (change >= 1 && change <= 5) name += "+" + std::to_string(change);
    return name;
}

const std::map<std::string, nlohmann::json>& Tank::getTankPaint() const {
    return state_->tankPaint;
}

const nlohmann::json& Tank::getNoFormationTanks() const {
    return state_->ships.offLineUp();
}

const nlohmann::json& Tank::getQualityTanks(int quality) const {
    return state_->ships.ofQuality(quality);
}

// Only the ship store changes here: the paint map and the set of owned types stay as they were
// until updateTankPaint or update runs.
void Tank::addTank(const std::string& shipId, const nlohmann::json& record) {
    state_->ships.add(shipId, record, Formation::instance().isFormation(shipId));
}

void Tank::removeTank(const std::string& shipId) {
    state_->ships.remove(shipId);
}

// Rebuilt from nothing, so a scheme that was taken off disappears. The map has one place per type:
// when several ships of a type wear a scheme, the last one in map order wins, and a ship without
// one does not erase another's.
void Tank::updateTankPaint() {
    state_->tankPaint.clear();
    for (const auto& ship : state_->ships.all()) {
        const auto& paint = listAt(engine::member(ship, "painting"), 1);
        auto number = engine::numberOrTextOf(paint);
        // A missing entry and an entry that reads as the number 0 both mean that no scheme is
        // worn.
        if (paint.is_null() || (number && *number == 0)) continue;
        state_->tankPaint[typeOf(ship)] = paint;
    }
}

// The slot check is made at the moment of the call, so after a line-up change the ship has to be
// filed again before the off-line-up set reflects it.
void Tank::classTank(const std::string& shipId, const nlohmann::json* record) {
    state_->ships.file(shipId, record, Formation::instance().isFormation(shipId));
}

void Tank::sort() {
    // The fields stand in the order in which they decide: slot first, then quality, refit level
    // and type, with the instance id as tie-breaker.
    struct Key {
        int position;
        long long quality;
        long long change;
        std::string type;
        std::string id;
    };
    std::vector<Key> keys;
    const auto& formation = Formation::instance();
    const nlohmann::json& ships = state_->ships.all();
    for (auto it = ships.begin(); it != ships.end(); ++it) {
        const auto type = typeOf(it.value());
        keys.push_back({formation.getPositionIndex(it.key()), tankCfg::quality(type).value_or(0),
                        changeOf(it.value()), type, it.key()});
    }
    // Ties (same type and refit, both off the line-up) go by instance id, so the order is the same each time.
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        // The sides are swapped, b before a, to sort the first four fields from high to low, while
        // a.id stands on the left to keep ids ascending. A ship in slot 8 thus precedes one in
        // slot 1, and of two ships off the line-up quality 5 precedes quality 4.
        return std::tie(b.position, b.quality, b.change, b.type, a.id) <
               std::tie(a.position, a.quality, a.change, a.type, b.id);
    });
    std::vector<std::string> order;
    order.reserve(keys.size());
    for (auto& key : keys)
        order.push_back(std::move(key.id));
    state_->ships.setOrder(std::move(order));
}

void Tank::groupCount() {
    state_->ships.countTypes();
}

// The ship itself is left out, as it cannot be consumed by its own refit, and so are ships away on
// a dispatch task. The growth hint compares the size of this list with the number of ships that
// the next refit asks for.
std::vector<std::string> Tank::getInitialShips(const std::string& shipId) const {
    std::vector<std::string> ids;
    const auto* ship = getTankById(shipId);
    if (!ship) return ids;
    const auto type = typeOf(*ship);
    for (auto it = state_->ships.offLineUp().begin(); it != state_->ships.offLineUp().end(); ++it) {
        if (it.key() == shipId || typeOf(it.value()) != type || !untouched(it.value()) ||
            OfflineTask::instance().isShipDispatch(it.key()))
            continue;
        ids.push_back(it.key());
    }
    return ids;
}

// Unlike getInitialShips, this looks at neither type nor dispatch, so a ship away on a task is
// listed too.
std::vector<std::string> Tank::getAllInitialShips() const {
    std::vector<std::string> ids;
    for (auto it = state_->ships.offLineUp().begin(); it != state_->ships.offLineUp().end(); ++it) {
        if (untouched(it.value())) ids.push_back(it.key());
    }
    return ids;
}

// Looser than untouched: training, proficiency and skills are not looked at. The returned
// reference is to a list that the next call, also one made through initialTankSameType, rebuilds;
// copy it to keep it.
const std::vector<std::string>& Tank::initialTankInfoId() {
    state_->initialtankInfoId.clear();
    for (auto it = state_->ships.offLineUp().begin(); it != state_->ships.offLineUp().end(); ++it) {
        if (changeOf(it.value()) == 0 && levelOf(it.value()) == 1)
            state_->initialtankInfoId.push_back(it.key());
    }
    return state_->initialtankInfoId;
}

// Refills the list of initialTankInfoId as a side effect. The ship itself is in the result when it
// is off the line-up at level 1 without refit; an id not held gives an empty list.
const std::vector<std::string>& Tank::initialTankSameType(const std::string& shipId) {
    state_->tabSameType.clear();
    const auto* ship = getTankById(shipId);
    const auto type = ship ? typeOf(*ship) : std::string();
    for (const auto& id : initialTankInfoId()) {
        const auto* other = getTankById(id);
        if (ship && other && typeOf(*other) == type) state_->tabSameType.push_back(id);
    }
    return state_->tabSameType;
}

// Returns copies of the records, so the result does not follow later updates.
nlohmann::json Tank::getFreeTanks() const {
    auto free = nlohmann::json::object();
    for (auto it = state_->ships.offLineUp().begin(); it != state_->ships.offLineUp().end(); ++it) {
        if (!OfflineTask::instance().isShipDispatch(it.key())) free[it.key()] = it.value();
    }
    return free;
}

// Builds the reward string in the order papers, gold, training items, skill items, leaving out
// amounts of 0. Sixteen papers of blueprint type 1 and 800 gold give "13_16|3_800". An id not held
// gives an empty string.
std::string Tank::retireItems(const std::string& shipId, double share) const {
    const auto* ship = getTankById(shipId);
    if (!ship) return {};
    const auto type = typeOf(*ship);
    // The share acts as a switch: a value below 1 means 80 % rounded up, whatever its size, and 1
    // or more means the full amount.
    auto part = [share](double value) { return share < 1 ? eightyPercentUp(value) : value; };
    const auto& blueprint = paperBreakCfg::row(tankCfg::quality(type).value_or(0));
    const double ships = useOf(*ship, 2);
    // The cut is rounded per ship before it is multiplied. With 3 papers per ship and 4 ships, 3
    // becomes 2.4 and then 3, which makes 12 papers and not the 10 that rounding the total would
    // give.
    double papers = part(engine::numberOr(engine::member(blueprint, "num"), 0)) * ships;
    // An evolved ship also returns the papers that its evolution took, cut by the same share.
    if (changeOf(*ship) == ShipRecords::kEvolved) papers += part(tankCfg::number(type, "allPaperNum"));
    const double gold = part(useOf(*ship, 1));
    const double trainItems = part(useOf(*ship, 3));
    const double skillItems = part(useOf(*ship, 4));

    std::vector<std::string> items;
    if (papers > 0) {
        const bool firstKind = engine::numberOr(engine::member(blueprint, "type"), 0) == 1;
        items.push_back((firstKind ? "13_" : "14_") + engine::numberText(papers));
    }
    if (gold > 0) items.push_back("3_" + engine::numberText(gold));
    if (trainItems > 0) items.push_back("1_" + engine::numberText(trainItems) + "_1013");
    if (skillItems > 0) items.push_back("1_" + engine::numberText(skillItems) + "_1012");
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : "|") + item;
    return text;
}

std::string Tank::getTankRetireItems(const std::string& shipId) const {
    return retireItems(shipId, 0.8);
}

std::string Tank::getTankSeniorRetireItems(const std::string& shipId) const {
    return retireItems(shipId, 1);
}

// Works with the full amounts. The last piece, the ships spent with their type, is written even
// when the rest is 0, which is why each piece before it can end in "|". With 500 gold, 2 ships and
// type 7 the text is "3_500|26_2_7".
std::string Tank::getTankReductionItems(const std::string& shipId) const {
    const auto* ship = getTankById(shipId);
    if (!ship) return {};
    std::string text;
    if (double gold = useOf(*ship, 1); gold > 0) text += "3_" + engine::numberText(gold) + "|";
    if (double items = useOf(*ship, 3); items > 0) text += "1_" + engine::numberText(items) + "_1013|";
    if (double items = useOf(*ship, 4); items > 0) text += "1_" + engine::numberText(items) + "_1012|";
    return text + "26_" + engine::numberText(useOf(*ship, 2)) + "_" + typeOf(*ship);
}

namespace {
std::string field(const std::string& type, const char* name) {
    return engine::valueText(engine::member(tankCfg::get(type), name));
}
}  // namespace

std::string Tank::getTankSImage(const std::string& type) {
    return "ccs/BigImages/ship_main/" + field(type, "pic_main");
}
std::string Tank::getTankMImage(const std::string& type) {
    return tankCfg::cardImage(type);
}
std::string Tank::getTankXImage(const std::string& type) {
    return "ccs/BigImages/ship_show/" + field(type, "pic");
}
std::string Tank::getTankFImage(const std::string& type) {
    return "ccs/BigImages/ship_fight/" + field(type, "pic_fight");
}
std::string Tank::getTankLightFImage(const std::string& type) {
    return "ccs/BigImages/tank_f/tank_f_" + type + "_light.png";
}
// The folder follows the platform language at the time of the call, so a stored path goes stale
// when the language changes.
std::string Tank::getTankTypeImage(const std::string& type) {
    return "languageRes/" + getPlatLanguage() + "/tanktype/tanktype" + field(type, "tankType") + ".webp";
}
std::string Tank::getTankFragmentImage(const std::string& type) {
    return "ccs/UiImages/common/fragmentTank" + field(type, "tankType") + ".png";
}
std::string Tank::getFlagImage(const std::string& type) {
    return "ccs/UiImages/banner/country_flag_" + field(type, "country") + ".png";
}

// For an id not held, wornBy is handed a null ship, here and in the two functions below, so it has
// to accept one.
std::string Tank::getTankPicById(const std::string& shipId) const {
    return Painting::instance().getPaintingPic(PaintingRecords::wornBy(getTankById(shipId)));
}

std::string Tank::getTankIconById(const std::string& shipId) const {
    return Painting::instance().getPaintingIcon(PaintingRecords::wornBy(getTankById(shipId)));
}

std::string Tank::getTankMainImage(const std::string& shipId) const {
    return Painting::instance().getTankSImage(PaintingRecords::wornBy(getTankById(shipId)));
}

std::string Tank::getTankPicByTankType(const std::string& type) {
    return PaintingRecords::getPaintingPicById(tankCfg::listEntry(type, "painting", 1)).first;
}

std::string Tank::getTankIconByTankType(const std::string& type) {
    return PaintingRecords::getPaintingIconById(tankCfg::listEntry(type, "painting", 1)).first;
}

// Entries 5 and 6 of posList are the reference point in image pixels. A missing entry counts as 0,
// the image's left or lower edge.
void Tank::setTankFImagePos(engine::Node& sprite, const std::string& type) {
    calculateOffsetPos(sprite, engine::numberOr(tankCfg::listEntry(type, "posList", 5), 0),
                       engine::numberOr(tankCfg::listEntry(type, "posList", 6), 0));
}

void Tank::setTankSImagePos(engine::Node& sprite, const std::string& type) {
    calculateOffsetPos(sprite, engine::numberOr(tankCfg::listEntry(type, "posList_2", 1), 0),
                       engine::numberOr(tankCfg::listEntry(type, "posList_2", 2), 0));
}

void Tank::setTankMImagePos(engine::Node&, const std::string&) {}
void Tank::setTankXImagePos(engine::Node&, const std::string&) {}

// Moves the sprite by the distance from the image's middle to the reference point, so that the
// point lands on the home position of a sprite anchored at its centre. With width 400, x 150 and
// scale 0.5 it moves (200 - 150) * 0.5 = 25 to the right. The scale has to be set before the call.
void Tank::calculateOffsetPos(engine::Node& sprite, double x, double y) {
    // Going back to the stored home first keeps repeated calls from adding up. It also means that
    // a sprite moved by other code after its first placement returns to the old home here.
    if (const auto* home = sprite.userFieldAs<engine::Vec2>(kHomePosition)) sprite.setPosition(*home);
    const auto origin = sprite.position();
    sprite.setUserField(kHomePosition, origin);
    const auto size = sprite.contentSize();
    sprite.setPosition(origin.x + (size.width / 2 - x) * sprite.scaleX(),
                       origin.y + (size.height / 2 - y) * sprite.scaleY());
}

engine::Vec2 Tank::getTankXFirePos(const std::string& type) {
    // Entries 1 and 2 are the reference point, 3 and 4 the fire point. With 100, 50, 180, 90 the
    // result is (80, 40).
    auto entry = [&](long long n) { return engine::numberOr(tankCfg::listEntry(type, "posList_1", n), 0); };
    return {entry(3) - entry(1), entry(4) - entry(2)};
}

namespace {

// The evolution's item.
constexpr const char* kEvolutionItem = "1246";

// Works out whether the ship can be levelled, refitted or trained right now with what the player
// holds. Each hint is decided on its own, and a missing price switches the upgrade and the
// ordinary refit off.
Formation::Prompt promptFor(const Tank& tank, const std::string& shipId, const nlohmann::json& ship) {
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

    Formation::Prompt prompt;
    // The player's level caps the ship's level: with a cap of 40, a ship at level 40 gets no
    // upgrade hint however much gold there is. A row without a cap sets no limit.
    const auto tankLv = engine::numberOf(engine::member(levelCfg::rowClamped(player.level()), "tankLv"));
    const auto upgradeGold = tankUpgradeCfg::upgradeGold(quality, level);
    prompt.upgrade = !(tankLv && level >= *tankLv) && upgradeGold && *upgradeGold <= gold;

    prompt.change = true;
    // At the refit limit the one step left is the evolution, open only to quality 5 with the
    // funRedtank switch on. If the limit is 5, such a ship at level 5 passes here, while one at
    // level 6 or of quality 4 does not.
    if (change >= maxChange && (quality < 5 || change >= maxChange + 1 || !redTank)) prompt.change = false;
    if (change < maxChange) {
        auto changeGold = engine::numberOf(tankCfg::listEntry(type, "changeGold", change + 1));
        if (!changeGold || *changeGold > gold) prompt.change = false;
    }
    // Entry change + 1 belongs to the next step, as lists count from 1 and refit levels from 0.
    // Without an entry no ships are asked for.
    if (auto fodder = engine::numberOf(tankCfg::listEntry(type, "paperNum", change + 1))) {
        if (static_cast<double>(tank.getInitialShips(shipId).size()) < *fodder) prompt.change = false;
    }
    // The evolution costs universal papers and the evolution item instead of refit gold, so it is
    // tested apart from the price above.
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
    // Training stays worthwhile while at least one of the four values is below its cap for the
    // ship's level. The names must keep the order of the train list, whose entry i + 1 is compared
    // with attributes[i].
    bool trained = true;
    const char* attributes[] = {"hp", "dm", "df1", "df2"};
    for (int i = 0; i < 4; ++i) {
        if (engine::numberOr(listAt(train, i + 1), 0) <
            gameCfg::trainCap(attributes[i], static_cast<double>(level)))
            trained = false;
    }
    if (trained) prompt.train = false;
    // Applied last and only ever clears the hint; when no level is configured, training is open to
    // everybody.
    if (auto need = bigSwitchCfg::needLevel("tankTrainNeedLevel"); need && playerLevel < *need)
        prompt.train = false;
    return prompt;
}

}  // namespace

// The hints depend on gold, gems, items, papers, switches and ships, and update does not refresh
// them, so this has to be called after any of those change. Empty slots and ids not held are
// skipped and keep the hint they had.
void Tank::refreshCulturePrompts() const {
    auto& formation = Formation::instance();
    for (const auto& slot : formation.getFormationData()) {
        auto id = idText(engine::member(slot, "id"));
        if (!id || id->empty()) continue;
        const auto* ship = getTankById(*id);
        if (!ship) continue;
        formation.setCulturePrompt(*id, promptFor(*this, *id, *ship));
    }
}

namespace {
// Formation is named as a dependency because update files and sorts the ships by the line-up held
// at that moment.
const ModelCenter::Registration kModel({
    .name = "Tank",
    .dataKey = "tank",
    .update = [](const nlohmann::json& part) { Tank::instance().update(part); },
    // The per-account ships go at logout, the types owned in that login with them.
    .accountReset = [] { Tank::instance().reset(); },
    .reads = {"Formation"},
});
// A second way to the same reset, for the game layer; running both is harmless, since resetting an
// empty state changes nothing.
const engine::ResetRegistry::Entry kReset{"Tank", engine::ResetRegistry::Layer::Game,
                                          [] { Tank::instance().reset(); }};
}  // namespace
