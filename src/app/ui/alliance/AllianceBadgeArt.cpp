/*
 * Turns a server badge value into picture paths and loads pictures onto scene nodes. Both path
 * functions go through `Alliance::badgeId` first, so a value it rejects gives no path and
 * `showBadge` then does nothing.
 */
#include "app/ui/alliance/AllianceBadgeArt.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "app/models/Alliance.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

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
    // Integer division groups the ids: 5 gives 0 (red), 6 gives 1 (green), 15 gives 2 (blue). An
    // id outside 1 to 15 would miss the array.
    return glows[(*id - 1) / 5];
}

void showBadge(engine::Sprite* sprite, const nlohmann::json& pic) {
    if (const std::optional<std::string> picture = badgePicture(pic)) showPicture(sprite, *picture);
}

void showPicture(engine::Node* node, const std::string& picture) {
    if (auto* sprite = dynamic_cast<engine::Sprite*>(node)) {
        // Read before loading, because a new texture can change the sprite's content size.
        const engine::Size design = sprite->contentSize();
        loadTextureForSprite(sprite, picture);
        LayoutResHelper::sizeMissingPicture(*sprite, *sprite, design);
    } else if (auto* image = dynamic_cast<engine::ImageView*>(node)) {
        loadTextureForImage(image, picture);
    }
}

}  // namespace AllianceBadgeArt
