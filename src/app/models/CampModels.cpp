/*
 * Offers one set of line-up queries over two parallel families of models, the player's own and the
 * Other ones. `isOtherLineup_` picks the family in each query that depends on the side, so a ship
 * id taken from one object belongs with that object's lookups. A position leads to its formation
 * entry and ship id, the id to the ship record, and the static helpers read skills and painting
 * out of that record.
 */
#include "app/models/CampModels.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/models/Formation.h"
#include "app/models/OtherFormation.h"
#include "app/models/OtherPainting.h"
#include "app/models/OtherPlayer.h"
#include "app/models/OtherTank.h"
#include "app/models/OtherTankPart.h"
#include "app/models/Painting.h"
#include "app/models/Player.h"
#include "app/models/Tank.h"
#include "app/models/TankPart.h"
#include "engine/core/JsonRead.h"

long long CampModels::ownerLevel() const {
    return isOtherLineup_ ? engine::wholeOr(OtherPlayer::instance().get("level"), 0, "level")
                          : Player::instance().level();
}

const std::vector<int>& CampModels::getPositionList() const {
    return isOtherLineup_ ? OtherFormation::instance().getPositionList()
                          : Formation::instance().getPositionList();
}

// Returns a reference, so the null for a position out of range is a static that outlives the call.
// Positions run from 1, as listAt counts, and Formation's bound serves both sides.
const nlohmann::json& CampModels::entry(int position) const {
    static const nlohmann::json none;
    if (position < 1 || position > Formation::positionCount) return none;
    return listAt(isOtherLineup_ ? OtherFormation::instance().getFormationData()
                                 : Formation::instance().getFormationData(),
                  position);
}

std::string CampModels::shipAt(int position) const {
    return idText(engine::member(entry(position), "id")).value_or("");
}

int CampModels::getPositionIndex(const std::string& shipId) const {
    return isOtherLineup_ ? OtherFormation::instance().getPositionIndex(shipId)
                          : Formation::instance().getPositionIndex(shipId);
}

std::optional<std::string> CampModels::getLeaderTankId() const {
    return isOtherLineup_ ? OtherFormation::instance().getLeaderTankId()
                          : Formation::instance().getLeaderTankId();
}

const nlohmann::json* CampModels::getTankById(const std::string& shipId) const {
    return isOtherLineup_ ? OtherTank::instance().getTankById(shipId) : Tank::instance().getTankById(shipId);
}

std::optional<int> CampModels::getQualityByInstanceId(const std::string& shipId) const {
    return isOtherLineup_ ? OtherTank::instance().getQualityByInstanceId(shipId)
                          : Tank::instance().getQualityByInstanceId(shipId);
}

std::string CampModels::getTankNameWithChange(const std::string& shipId) const {
    return isOtherLineup_ ? OtherTank::instance().getTankNameWithChange(shipId)
                          : Tank::instance().getTankNameWithChange(shipId);
}

const nlohmann::json& CampModels::getPartByPartId(const std::string& partId) const {
    return isOtherLineup_ ? OtherTankPart::instance().getPartByPartId(partId)
                          : TankPart::instance().getPartByPartId(partId);
}

// A skill place is either a list of id and proficiency or the bare id. With `skill` [["s1", 300],
// "s2"], slot 1 gives "s1" and slot 2 gives "s2"; proficiencyOf gives 300 and 0.
std::string CampModels::skillOf(const nlohmann::json& ship, int slot) {
    const nlohmann::json& entry = listAt(engine::member(ship, "skill"), slot);
    return engine::valueText(entry.is_array() ? listAt(entry, 1) : entry);
}

// A bare id carries no proficiency and so gives 0, as does a list whose second place is no number.
double CampModels::proficiencyOf(const nlohmann::json& ship, int slot) {
    const nlohmann::json& entry = listAt(engine::member(ship, "skill"), slot);
    return entry.is_array() ? engine::numberOr(listAt(entry, 2), 0) : 0;
}

std::string CampModels::paintingOf(const nlohmann::json& ship) {
    const std::string id = engine::valueText(listAt(engine::member(ship, "painting"), 1));
    // An id of 0 means no painting and becomes empty text, the one form showPicture has to test
    // for.
    return id == "0" ? std::string() : id;
}

std::string CampModels::showPicture(const nlohmann::json& ship) const {
    const std::string scheme = paintingOf(ship);
    // Without a painting the picture depends on the ship type alone, so Tank's static lookup
    // serves both sides; a painting's picture comes from the side's own painting model.
    if (scheme.empty()) return Tank::getTankXImage(engine::valueText(engine::member(ship, "tanktype")));
    return isOtherLineup_ ? OtherPainting::instance().getTankXImage(scheme)
                          : Painting::instance().getTankXImage(scheme);
}

std::string CampModels::getPaintingPic(const std::string& schemeId) const {
    return isOtherLineup_ ? OtherPainting::instance().getPaintingPic(schemeId)
                          : Painting::instance().getPaintingPic(schemeId);
}
