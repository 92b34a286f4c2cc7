#include "app/ui/alliance/AllianceBadgeArt.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/models/Alliance.h"

namespace AllianceBadgeArt {

std::optional<std::string> badgePicture(const nlohmann::json& pic) {
    const std::optional<int> id = Alliance::badgeId(pic);
    if (!id) return std::nullopt;
    char name[48];
    std::snprintf(name, sizeof name, "ccs/UiImages/icon/legion_%02d.png", *id);
    return name;
}

std::optional<std::string> badgeGlow(const nlohmann::json& pic) {
    const std::optional<int> id = Alliance::badgeId(pic);
    if (!id) return std::nullopt;
    static const char* const glows[] = {"ccs/Particle/red.plist", "ccs/Particle/green.plist",
                                        "ccs/Particle/blue.plist"};
    return glows[(*id - 1) / 5];
}

}  // namespace AllianceBadgeArt
