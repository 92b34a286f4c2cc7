#include "app/ui/camp/CampTankAttrUi.h"

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameTable.h"
#include "app/dev/DevOpener.h"
#include "app/models/Formation.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, CampTankAttrUi, std::optional<int>);

static const DevOpener devOpener{"CampTankAttrUi",
                                 {.arguments = {{"positionIndex", DevOpener::Kind::Number, true}}}};

CampTankAttrUi::CampTankAttrUi(std::optional<int> positionIndex)
    : BaseUi(uiPath("camp", "CampTankAttrUi")), positionIndex_(positionIndex.value_or(1)) {}

void CampTankAttrUi::fastTick(double) {
    const nlohmann::json& record = listAt(Formation::instance().getFormationData(), positionIndex_);
    if (!record.is_object() || record.empty()) return;
    const nlohmann::json& totals = engine::member(record, "fightattr");
    setStringForLabel("bloodLabel", engine::valueText(engine::member(totals, "hp")));
    setStringForLabel("attackLabel", engine::valueText(engine::member(totals, "ar")));
}
