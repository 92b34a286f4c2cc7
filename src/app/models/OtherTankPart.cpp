/*
 * Rebuilds the viewed player's part lists from a reply. The order is fixed: the records are
 * replaced, the unworn copy is taken from them by the line-up in OtherFormation, and then both id
 * lists are read from the records. The same line-up answers who wears a part, through the lookup
 * handed to the base class.
 */
#include "app/models/OtherTankPart.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/models/ModelCenter.h"
#include "app/models/OtherFormation.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

OtherTankPart& OtherTankPart::instance() {
    static OtherTankPart model;
    return model;
}

OtherTankPart::OtherTankPart()
    : PartLists([](const std::string& id) { return OtherFormation::instance().wearerOf(id); }) {}

void OtherTankPart::update(const nlohmann::json& data) {
    if (!data.is_object()) {
        engine::log("OtherTankPart: the parts part is not a record; it is ignored");
        return;
    }
    records_.set(engine::member(data, "info"));
    initUnusedParts();
    sort();
}

void OtherTankPart::reset() {
    records_.reset();
    allIds_.clear();
    unusedIds_.clear();
}

void OtherTankPart::initUnusedParts() {
    const auto& used = OtherFormation::instance().getUsedParts();
    // The predicate answers true for a worn part, so those are the ones left out of the copy.
    records_.copyUnused(
        [&used](const std::string& id) { return std::find(used.begin(), used.end(), id) != used.end(); });
}

// Compares nothing itself but copies the two key lists, so it has to follow initUnusedParts; run
// earlier, `unusedIds_` would still show the previous copy.
void OtherTankPart::sort() {
    allIds_ = records_.allIds();
    unusedIds_ = records_.unusedIds();
}

std::string OtherTankPart::getPartIcon(const std::string& partId) {
    return PartRecords::bigPicture(partId);
}

namespace {
const ModelCenter::Registration kModel({
    .name = "OtherTankPart",
    .dataKey = "otherparts",
    .update = [](const nlohmann::json& part) { OtherTankPart::instance().update(part); },
    .reads = {"OtherFormation"},
});
const engine::ResetRegistry::Entry kReset{"OtherTankPart", engine::ResetRegistry::Layer::Game,
                                          [] { OtherTankPart::instance().reset(); }};
}  // namespace
