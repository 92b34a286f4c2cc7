/*
 * Joins an attribute type's localised name with its value for the catalogue's bonus lines, and
 * finds text colours by name in the common configuration.
 */
#include "app/ui/handBook/HandBookText.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/gameCfg.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Label.h"

namespace HandBookText {

std::string bonusText(int type, double value) {
    return getlocal("tank_add_type_" + std::to_string(type)) + "+" + gameCfg::attributeValueText(type, value);
}

std::string plainBonusText(int type, double value) {
    return getlocal("tank_add_type_" + std::to_string(type)) + "+" + engine::numberText(value);
}

engine::Color4B colour(const std::string& name) {
    // Only red, green and blue come from the entry; alpha is fixed at opaque.
    if (auto rgb = commonCfg::instance().colour(name)) return {rgb->r, rgb->g, rgb->b, 255};
    return {255, 255, 255, 255};
}

engine::Color4B qualityColour(long long quality) {
    // Quality 5 looks up "colorQuality5"; a quality without an entry comes out white.
    return colour("colorQuality" + std::to_string(quality));
}

void setColour(engine::Label* label, engine::Color4B colour) {
    if (label) label->setTextColor(colour);
}

}  // namespace HandBookText
