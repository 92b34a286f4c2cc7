/*
 * Fills a card for one ship type from the config tables and starts its reveal. All the work
 * happens once, when the nodes are bound: the quality sets both the stars and the name's colour,
 * and the constructor's optional arguments decide which picture is loaded, if any. Only the stars
 * can be changed afterwards, through `setShipQuality`.
 */
#include "app/ui/shop/ShopDrawShowUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ShopDrawShowUi, std::string, std::optional<std::string>, std::optional<bool>);
static const DevOpener devOpener{"ShopDrawShowUi",
                                 {.arguments = {{"tankType", DevOpener::Kind::Text}}, .sample = "10100"}};

namespace {
constexpr int kStars = 5;
constexpr int kFlashFrames = 48;
}  // namespace

// Leaving out `overlay` means a full card with its own background and picture.
ShopDrawShowUi::ShopDrawShowUi(std::string tankType, std::optional<std::string> paintId,
                               std::optional<bool> overlay)
    : BaseUi(uiPath("shop", "ShopDrawShowUi")),
      tankType_(std::move(tankType)),
      paintId_(std::move(paintId)),
      overlay_(overlay.value_or(false)) {}

void ShopDrawShowUi::bindUiNode() {
    // A ship without a known quality is shown as quality 1, with one star.
    const int quality = static_cast<int>(tankCfg::quality(tankType_).value_or(1));
    setShipQuality(quality);
    if (auto* name = field<engine::Label>("shipNameLabel")) {
        name->setString(getlocal("tank" + tankType_));
        const engine::Color3B colour = getQualityColor(quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    loadTextureForImage(field<engine::ImageView>("shipTypeImage"), Tank::getTankTypeImage(tankType_));
    auto* background = field<engine::Sprite>("bgsprite");
    auto* ship = field<engine::Sprite>("shipSp");
    // An overlay hides both sprites and loads no picture for them; the name, class image, stars
    // and flash are handled the same either way.
    if (overlay_) {
        setShown(background, false);
        setShown(ship, false);
    } else {
        loadTextureForSprite(background, kBackground);
        // An empty paint id counts as no paint, so the ship's own picture is used.
        loadTextureForSprite(ship, paintId_ && !paintId_->empty()
                                       ? Painting::instance().getTankXImage(*paintId_)
                                       : Tank::getTankXImage(tankType_));
    }
    // The reveal plays once; a looping flash would cover the card again every 48 frames.
    playCCSAction(0, kFlashFrames, false);
}

// Sets every star on each call, so a lower quality also hides stars shown before. Quality 3 shows
// stars 1 to 3, 6 shows all five and 0 none.
void ShopDrawShowUi::setShipQuality(int quality) {
    for (int i = 1; i <= kStars; ++i)
        setShown(field("iconStar" + std::to_string(i)), i <= quality);
}
