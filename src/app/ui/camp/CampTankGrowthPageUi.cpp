/*
 * Draws the part of a growth page that is the same for each kind of growth, reading the ship from
 * the player's own fleet. updateView stores the ship id and calls the page class's loadTankInfo,
 * which can use drawShipInfo for the shared block. The ship's type and attack kind are looked up
 * through the stored id at each use, so no copy of them can go stale.
 */
#include "app/ui/camp/CampTankGrowthPageUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankBigUi.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

CampTankBigUi* CampTankGrowthPageUi::card() const {
    return dynamic_cast<CampTankBigUi*>(findField("campTankBigUi"));
}

void CampTankGrowthPageUi::updateView(const std::string& tankId) {
    // The id must be stored first, since loadTankInfo takes no argument and the helpers read
    // tankId_.
    tankId_ = tankId;
    loadTankInfo();
}

engine::Color4B CampTankGrowthPageUi::colour(const char* name, engine::Color4B fallback) {
    if (auto rgb = commonCfg::instance().colour(name)) return {rgb->r, rgb->g, rgb->b, 255};
    return fallback;
}

void CampTankGrowthPageUi::setColour(engine::Label* label, engine::Color4B colour) {
    // Accepts null, so callers can pass the result of a field lookup directly.
    if (label) label->setTextColor(colour);
}

std::string CampTankGrowthPageUi::type() const {
    // An unknown ship gives an empty type instead of failing.
    const nlohmann::json* ship = Tank::instance().getTankById(tankId_);
    return ship ? engine::valueText(engine::member(*ship, "tanktype")) : std::string();
}

bool CampTankGrowthPageUi::attacksWithDm1() const {
    // A missing attack kind falls back to 1, so only a 2 selects the second attack title.
    return tankCfg::number(type(), "atkType", 1) != 2;
}

void CampTankGrowthPageUi::bindAttributeTitles() {
    const std::pair<const char*, const char*> titles[] = {
        {"typeTitleLabel", "type_str"},      {"qualityTitleLabel", "class"},
        {"levelTitleLabel", "level"},        {"reformTitleLabel", "change"},
        {"hpTitleLabel", "tech_target_t5"},  {"df1TitleLabel", "tech_target_t3"},
        {"df2TitleLabel", "tech_target_t4"}, {"speedTitleLabel", "tech_target_t6"}};
    for (const auto& [label, key] : titles)
        setStringForLabel(label, getlocal(key) + ":");
}

void CampTankGrowthPageUi::drawShipInfo(const std::string& attackSuffix) {
    // This is the ship's own quality, 1 if none is found; the number, its name and both coloured
    // labels share it.
    const int quality = Tank::instance().getQualityByInstanceId(tankId_).value_or(1);
    const engine::Color3B rgb = getQualityColor(quality);
    const engine::Color4B qualityColour{rgb.r, rgb.g, rgb.b, 255};
    setStringForLabel("lbShipName", Tank::instance().getTankNameWithChange(tankId_));
    setColour(field<engine::Label>("lbShipName"), qualityColour);
    setStringForLabel(
        "typeLabel",
        getlocal("tank_type_" + engine::valueText(engine::member(tankCfg::get(type()), "tankType"))));
    setStringForLabel("qualityLabel", std::to_string(quality));
    setStringForLabel("colourLabel", "(" + getlocal("quality_" + std::to_string(quality)) + ")");
    setColour(field<engine::Label>("colourLabel"), qualityColour);
    // The show type is set before the ship, the same order as in the detail cell.
    if (auto* big = card()) {
        big->setShowType(CampTankBigUi::kOwnShip);
        big->setTankInstanceId(tankId_);
    }
    setStringForLabel("atkTitleLabel",
                      getlocal(attacksWithDm1() ? "tech_target_t1" : "tech_target_t2") + attackSuffix);
}
