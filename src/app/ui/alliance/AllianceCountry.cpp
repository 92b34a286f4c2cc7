/*
 * Reduces a country value to a number from 1 to 3 and looks up its name, colour and picture by it.
 * All three lookups go through `shown`, which keeps the array indexes within 0 to 2.
 */
#include "app/ui/alliance/AllianceCountry.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "engine/core/JsonRead.h"

namespace AllianceCountry {

int shown(const nlohmann::json& country) {
    // An absent number equals neither 2.0 nor 3.0, and nor does 2.5, so both fall through to 1.
    const std::optional<double> number = engine::numberOf(country);
    if (number == 2.0) return 2;
    if (number == 3.0) return 3;
    return 1;
}

std::string name(const nlohmann::json& country) {
    static const char* const keys[] = {"country_allied_forces", "country_empire_force",
                                       "country_combined_force"};
    return getlocal(keys[shown(country) - 1]);
}

engine::Color3B colour(const nlohmann::json& country) {
    static const engine::Color3B colours[] = {{255, 0, 0}, {58, 90, 185}, {0, 255, 0}};
    return colours[shown(country) - 1];
}

std::string picture(const nlohmann::json& country) {
    return "ccs/UiImages/icon/legion_icon_0" + std::to_string(shown(country)) + ".png";
}

}  // namespace AllianceCountry
