/*
 * Fills one piece slot and forwards its tap. The slot starts without a piece id, and setPieceInfo
 * supplies the id, picture and count together; until then, or without a tap rule, tapping does
 * nothing.
 */
#include "app/ui/robPiece/RobPiecePieceIconUi.h"

#include <algorithm>

#include "app/config/gameConfig/partsCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/TankPart.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, RobPiecePieceIconUi);

namespace {
// The part picture inside the 100 by 100 tile.
constexpr double kPictureSize = 80;
}  // namespace

RobPiecePieceIconUi::RobPiecePieceIconUi() : BaseUi(uiPath("robPiece", "RobPiecePieceIconUi")) {
    FLEET_HANDLERS(RobPiecePieceIconUi, pieceiconButtonClick);
}

void RobPiecePieceIconUi::setPieceInfo(const std::string& pieceId, const std::string& partId,
                                       long long count) {
    pieceId_ = pieceId;
    count_ = count;
    // A part without a configured quality gets the frame of quality 1.
    const int quality =
        static_cast<int>(engine::wholeOr(engine::member(partsCfg::get(partId), "quality"), 1));
    setSpriteByQuality(findField("smallGearBgSprite"), quality);
    if (auto* picture = field<engine::Sprite>("equipImage")) {
        loadTextureForSprite(picture, TankPart::getPartIcon(partId));
        const engine::Size size = picture->contentSize();
        // The longer side sets the scale: 160 by 100 gives 80 / 160 = 0.5, shown as 80 by 50. An
        // empty picture keeps its scale.
        if (size.width > 0 && size.height > 0)
            picture->setScale(kPictureSize / std::max(size.width, size.height));
    }
    setShown(findField("fragmentSprite"), true);
    // The count label still shows 0 on a dimmed slot.
    setShown(findField("grayPanel"), count <= 0);
    setStringForLabel("pieceCountLabel", std::to_string(count));
}

void RobPiecePieceIconUi::pieceiconButtonClick() {
    if (tap_ && !pieceId_.empty()) tap_(pieceId_);
}
