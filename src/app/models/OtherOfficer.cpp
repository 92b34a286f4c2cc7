/*
 * Supplies the answers `OfficerRecord` leaves open, taken from the viewed player's models.
 * `shipOf` finds the officer's ship in `OtherFormation`, `shipRowOf` turns that ship into its
 * configuration row through `OtherTank`, and `playerLevel` gives the cap.
 */
#include "app/models/OtherOfficer.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/models/ModelCenter.h"
#include "app/models/OtherFormation.h"
#include "app/models/OtherTank.h"
#include "engine/core/ResetRegistry.h"

OtherOfficer& OtherOfficer::instance() {
    static OtherOfficer officer;
    return officer;
}

void OtherOfficer::update(const nlohmann::json& record) {
    store(record);
}

// The id becomes part of a file path, so it is checked before it is joined in. Id 101 gives a path
// ending in `officerHead_101.png`.
std::string OtherOfficer::getImageById(const std::string& id) {
    if (!isPlainId(id)) return {};
    return "ccs/UiImages/officerIcon/officerHead_" + id + ".png";
}

std::optional<std::string> OtherOfficer::shipOf(const std::string& officerId) const {
    return OtherFormation::instance().getTankInstanseIdByOfficerId(officerId);
}

const nlohmann::json& OtherOfficer::shipRowOf(const std::string& shipId) const {
    return shipTypeRow(OtherTank::instance().getTankById(shipId));
}

long long OtherOfficer::playerLevel() const {
    return OtherFormation::instance().getViewedLevel();
}

namespace {
// Both models are listed in `reads` because the overrides query them on every call and keep no
// copy here.
const ModelCenter::Registration kModel({
    .name = "OtherOfficer",
    .dataKey = "otherofficer",
    .update = [](const nlohmann::json& part) { OtherOfficer::instance().update(part); },
    .reads = {"OtherFormation", "OtherTank"},
});
const engine::ResetRegistry::Entry kReset{"OtherOfficer", engine::ResetRegistry::Layer::Game,
                                          [] { OtherOfficer::instance().reset(); }};
}  // namespace
