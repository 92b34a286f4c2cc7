/*
 * Keeps the viewed player's ships in a `ShipRecords` and answers for their order, counts, names,
 * pictures and retirement returns. `update` runs in a fixed order: empty the state, store the
 * records, file each ship by whether it is in the viewed line-up, then sort and count by type.
 * Filing asks `OtherFormation`, so the line-up must already be current. Pictures of a particular
 * ship go through its painting in `OtherPainting`; those of a ship type mostly come from `Tank`.
 */
#include "app/models/OtherTank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/paperBreakCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/OtherFormation.h"
#include "app/models/OtherPainting.h"
#include "app/models/ShipRecords.h"
#include "app/models/Tank.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
std::string typeOf(const nlohmann::json& ship) {
    return ShipRecords::typeOf(ship);
}
double changeOf(const nlohmann::json& ship) {
    return engine::numberOr(engine::member(ship, "change"), 0);
}
double useOf(const nlohmann::json& ship, long long entry) {
    return engine::numberOr(listAt(engine::member(ship, "use"), entry), 0);
}
// Takes 80 percent and rounds up: 10 gives 8, and 11 gives 8.8 and so 9. Zero stays zero, which
// lets the caller leave that item out.
double eightyPercentUp(double value) {
    return std::ceil(value * 8.0 / 10.0);
}
}  // namespace

struct OtherTank::State {
    ShipRecords ships;
};

OtherTank& OtherTank::instance() {
    static OtherTank tank;
    return tank;
}

OtherTank::OtherTank() : state_(std::make_unique<State>()) {}
OtherTank::~OtherTank() = default;

void OtherTank::update(const nlohmann::json& part) {
    if (!part.is_object()) {
        engine::log("OtherTank: the ship part is not a record; it is ignored");
        return;
    }
    // An object without a usable `info` still passes the check above, so it clears the earlier
    // ships, whereas a part that is not an object leaves them.
    auto info = engine::objectOr(engine::member(part, "info"));
    reset();
    state_->ships.replace(info);
    // The loop walks the stored records themselves, so filing a ship must not remove entries from
    // them.
    const nlohmann::json& ships = state_->ships.all();
    for (auto it = ships.begin(); it != ships.end(); ++it)
        classTank(it.key(), it.value());
    sort();
    groupCount();
}

void OtherTank::reset() {
    *state_ = State{};
}

const nlohmann::json& OtherTank::getAllTanks() const {
    return state_->ships.all();
}

const nlohmann::json* OtherTank::getTankById(const std::string& shipId) const {
    return state_->ships.get(shipId);
}

const std::vector<std::string>& OtherTank::getAllTankIdsForSort() const {
    return state_->ships.order();
}

long long OtherTank::getCountByTankInfoId(const std::string& type) const {
    return state_->ships.countOf(type);
}

const nlohmann::json& OtherTank::getNoFormationTanks() const {
    return state_->ships.offLineUp();
}

const nlohmann::json& OtherTank::getQualityTanks(int quality) const {
    return state_->ships.ofQuality(quality);
}

void OtherTank::addTank(const std::string& shipId, const nlohmann::json& record) {
    state_->ships.add(shipId, record, OtherFormation::instance().holdsShip(shipId));
}

void OtherTank::removeTank(const std::string& shipId) {
    state_->ships.remove(shipId);
}

// Line-up membership is read at the moment of the call. A later change of the line-up does not
// refile the ship by itself; the next `update` of the ships does.
void OtherTank::classTank(const std::string& shipId, const nlohmann::json& record) {
    state_->ships.file(shipId, &record, OtherFormation::instance().holdsShip(shipId));
}

// Each ship's sort values are read once up front, so the comparison does no table lookups. Quality
// outranks promotion: a ship of quality 4 with `change` 0 comes before one of quality 3 with
// `change` 5. A type without a known quality counts as 0.
void OtherTank::sort() {
    struct Key {
        long long quality;
        double change;
        double type;
        std::string id;
    };
    std::vector<Key> keys;
    const nlohmann::json& ships = state_->ships.all();
    for (auto it = ships.begin(); it != ships.end(); ++it) {
        const auto type = typeOf(it.value());
        keys.push_back({tankCfg::quality(type).value_or(0), changeOf(it.value()),
                        engine::numberOrTextOf(type).value_or(0), it.key()});
    }
    std::sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.quality != b.quality) return a.quality > b.quality;
        if (a.change != b.change) return a.change > b.change;
        if (a.type != b.type) return a.type > b.type;
        // Ids are compared as text, so `10` comes before `9`. They are unique keys of the record,
        // so no two ships tie and the result does not depend on `std::sort`, which is not stable.
        return a.id < b.id;
    });
    std::vector<std::string> order;
    order.reserve(keys.size());
    for (auto& key : keys)
        order.push_back(std::move(key.id));
    state_->ships.setOrder(std::move(order));
}

void OtherTank::groupCount() {
    state_->ships.countTypes();
}

// A ship of type 10 with `change` 3 gives the text stored for `tank10` followed by `+3`. With
// `change` 0 the name stands alone, and an unknown ship gives an empty name.
std::string OtherTank::getTankNameWithChange(const std::string& shipId) const {
    const auto* ship = getTankById(shipId);
    if (!ship) return {};
    auto name = ModelServices::text("tank" + typeOf(*ship));
    if (changeOf(*ship) > 0) name += "+" + engine::numberText(changeOf(*ship));
    return name;
}

// Builds the reward text from entries 1 to 4 of the ship's `use` list. With 100, 2, 11 and 0
// there, and a blueprint row of `num` 5 and `type` 1, gold is 80 + 12 = 92, training items 9,
// skill items none and papers 4 x 2 = 8, so the text is `3_92|1_9_1013|13_8`.
std::string OtherTank::getTankRetireItems(const std::string& shipId) const {
    const auto* ship = getTankById(shipId);
    if (!ship) return {};
    const auto& blueprint = paperBreakCfg::row(tankCfg::quality(typeOf(*ship)).value_or(0));
    // The 12 is added after the rounding, so a ship with nothing in `use` still returns `3_12`.
    const double gold = eightyPercentUp(useOf(*ship, 1)) + 12;
    const double trainItems = eightyPercentUp(useOf(*ship, 3));
    const double skillItems = eightyPercentUp(useOf(*ship, 4));
    // The row's `num` is rounded before it is multiplied. With `num` 7 and 3 in `use` this gives 6
    // x 3 = 18, while rounding the product 21 would give 17. A missing row counts as 0 and adds no
    // papers.
    const double papers =
        eightyPercentUp(engine::numberOr(engine::member(blueprint, "num"), 0)) * useOf(*ship, 2);
    // A row without a `type` is treated as type 1 and gives kind 13; any other type gives 14.
    const int paperKind = engine::numberOr(engine::member(blueprint, "type"), 1) == 1 ? 13 : 14;
    std::vector<std::string> items;
    if (gold > 0) items.push_back("3_" + engine::numberText(gold));
    if (trainItems > 0) items.push_back("1_" + engine::numberText(trainItems) + "_1013");
    if (skillItems > 0) items.push_back("1_" + engine::numberText(skillItems) + "_1012");
    if (papers > 0) items.push_back(std::to_string(paperKind) + "_" + engine::numberText(papers));
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : "|") + item;
    return text;
}

std::optional<int> OtherTank::getQualityByInstanceId(const std::string& shipId) const {
    return state_->ships.qualityOf(shipId);
}

// The picture follows the painting the ship wears, not its type: `wornBy` takes the ship's record,
// and the result is looked up among the viewed player's paintings.
std::string OtherTank::getTankPicById(const std::string& shipId) const {
    return OtherPainting::instance().getPaintingPic(PaintingRecords::wornBy(getTankById(shipId)));
}

std::string OtherTank::getTankIconById(const std::string& shipId) const {
    return OtherPainting::instance().getPaintingIcon(PaintingRecords::wornBy(getTankById(shipId)));
}

// These pictures depend on the ship type alone, not on whose ship it is, so the lookups of `Tank`
// serve here too.
std::string OtherTank::getTankSImage(const std::string& type) {
    return Tank::getTankSImage(type);
}
std::string OtherTank::getTankMImage(const std::string& type) {
    return Tank::getTankMImage(type);
}
std::string OtherTank::getTankXImage(const std::string& type) {
    return Tank::getTankXImage(type);
}
std::string OtherTank::getTankFImage(const std::string& type) {
    return Tank::getTankFImage(type);
}
// The path varies with the language and with the `tankType` of the configuration row, not with the
// ship type itself: a row with `tankType` 2 ends in `tanktype2.png`.
std::string OtherTank::getTankTypeImage(const std::string& type) {
    return "languageRes/" + getPlatLanguage() + "/tanktype/tanktype" +
           engine::valueText(engine::member(tankCfg::get(type), "tankType")) + ".png";
}
std::string OtherTank::getTankFragmentImage(const std::string& type) {
    return Tank::getTankFragmentImage(type);
}
std::string OtherTank::getFlagImage(const std::string& type) {
    return Tank::getFlagImage(type);
}

namespace {
// `OtherFormation` is listed because `classTank` and `addTank` ask it which ships are in the
// line-up.
const ModelCenter::Registration kModel({
    .name = "OtherTank",
    .dataKey = "othertank",
    .update = [](const nlohmann::json& part) { OtherTank::instance().update(part); },
    .reads = {"OtherFormation"},
});
const engine::ResetRegistry::Entry kReset{"OtherTank", engine::ResetRegistry::Layer::Game,
                                          [] { OtherTank::instance().reset(); }};
}  // namespace
