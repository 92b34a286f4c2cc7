/*
 * Validates camp and portrait numbers and builds the resource paths made from them. The path
 * builders insert their numbers unchecked, so callers need valid ones first.
 */
#include "app/ui/login/NewPlayerArt.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "engine/core/JsonRead.h"

namespace NewPlayerArt {

std::optional<int> campNumber(const nlohmann::json& value) {
    auto number = engine::numberOrTextOf(value);
    // Takes 2 or "2", but rejects 2.5, 0 and 4; NaN fails too, since it never equals its own
    // floor.
    if (!number || std::floor(*number) != *number || *number < 1 || *number > kCamps) return std::nullopt;
    return static_cast<int>(engine::wholeNumber(*number).value_or(0));
}

std::optional<int> portraitNumber(int place, int camp) {
    const int number = place + kPortraitsPerCamp * (camp - 1);
    // Place 2 of camp 3 gives 2 + 4 * 2 = 10. Place is checked separately because place 5 of camp
    // 1 would otherwise pass as camp 2's first portrait.
    if (place < 1 || place > kPortraitsPerCamp || number < 1 || number > kPortraits) return std::nullopt;
    return number;
}

std::string recommendationBadge() {
    return "languageRes/" + getPlatLanguage() + "/common/login_img_tuijian.png";
}

std::string backPicture() {
    return "languageRes/" + getPlatLanguage() + "/common/mall_icon_1.png";
}

std::string emblemFrames(int camp) {
    const std::string n = std::to_string(camp);
    return "ccs/UiImages/effectCountry" + n + "/effectCountry" + n + "_%02d.png";
}

std::string selectionFrames(int camp) {
    const std::string n = std::to_string(camp);
    return "ccs/UiImages/effectSelectCountry" + n + "/effectSelectCountry" + n + "_%03d.png";
}

// Takes the camp first, whereas `portraitNumber` takes the place first; swapped arguments would
// still compile.
std::string portrait(int camp, int place) {
    return "ccs/BigImages/userHead/userHead_country" + std::to_string(camp) + "_" + std::to_string(place) +
           ".png";
}

}  // namespace NewPlayerArt
