/*
 * A card that starts from a piece id and shows the scheme those pieces make. The name, ship, frame
 * and picture are set once, when the nodes are bound; the count and the effect are looked up again
 * on each tick. A tap opens the preview for the scheme.
 */
#include "app/ui/painting/PaintingPieceCell.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Painting.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingShow.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, PaintingPieceCell, std::string);
static const DevOpener devOpener{"PaintingPieceCell",
                                 {.arguments = {{"pieceId", DevOpener::Kind::Text}}, .sample = "1"}};

// `schemeId_` is worked out from the member `pieceId_`, as the parameter has already been moved
// from; `pieceId_` must therefore stay declared first.
PaintingPieceCell::PaintingPieceCell(std::string pieceId)
    : BaseListViewCellUi(uiPath("painting", "PaintingPieceCell")),
      pieceId_(std::move(pieceId)),
      schemeId_(paintingData::schemeOfPiece(pieceId_)) {
    FLEET_HANDLERS(PaintingPieceCell, btnPaintingPicClick);
}

void PaintingPieceCell::bindUiNode() {
    loadTextureForImage(field<engine::ImageView>("imgQualityBg"),
                        paintingData::qualityFrame(paintingData::quality(schemeId_)));
    setStringForLabel("txtName", paintingData::name(schemeId_));
    setStringForLabel("txtShipName", "(" + paintingData::shipName(schemeId_) + ")");
    if (auto* icon = field<engine::Sprite>("spPaintingPic")) {
        const double scale = icon->scaleX();
        loadTextureForSprite(icon, Painting::getPaintingIconById(schemeId_).first);
        icon->setScale(scale);
    }
    fastTick(0);
}

void PaintingPieceCell::fastTick(double) {
    const paintingData::Pieces pieces = paintingData::piecesOf(pieceId_);
    const std::string count = std::to_string(pieces.owned) + "/" + std::to_string(pieces.need);
    // The watched value is the text itself, so "3/10" becoming "4/10" or "3/12" updates the label
    // and the effect together.
    onValueChange("count", count, [&] {
        setStringForLabel("txtNum", getlocal("num") + ": " + count);
        setShown(findField("spEffect"), pieces.enough());
    });
}

void PaintingPieceCell::btnPaintingPicClick() {
    // `pcid` carries the scheme id, not the piece id of this card.
    BaseUi::make<PaintingShow>(nlohmann::json{{"pcid", schemeId_}, {"type", PaintingShow::kCompose}})->show();
}
