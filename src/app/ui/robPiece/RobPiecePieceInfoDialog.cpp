/*
 * Describes one piece and offers robbing when the player has none. The piece id given at
 * construction drives everything: init turns it into a reward key for picture, quality and text,
 * and held looks up its count to choose the buttons. The choice is made once in init, so a count
 * that changes while the pop-up is open does not switch them.
 */
#include "app/ui/robPiece/RobPiecePieceInfoDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/partsPiecesCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/PartPiece.h"
#include "app/scenes/SceneDialogs.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, RobPiecePieceInfoDialog, std::string);
static const DevOpener devOpener{"RobPiecePieceInfoDialog",
                                 {.arguments = {{"pieceId", DevOpener::Kind::Text}}, .sample = "100701"}};

namespace {
constexpr double kPictureSize = 80;
}  // namespace

RobPiecePieceInfoDialog::RobPiecePieceInfoDialog(std::string pieceId)
    : BaseDialog(uiPath("robPiece", "RobPiecePieceInfoDialog")), pieceId_(std::move(pieceId)) {
    FLEET_HANDLERS(RobPiecePieceInfoDialog, cancelButtonClick, closeBtButtonClick, robButtonClick);
}

// Holdings are stored per part, so the piece's "part_id" is looked up first and its count read
// from that part's "c". Missing entries count as 0.
bool RobPiecePieceInfoDialog::held() const {
    const std::string part = engine::valueText(engine::member(partsPiecesCfg::get(pieceId_), "part_id"));
    const auto& counts = engine::member(engine::member(PartPiece::instance().getPartPiece(), part), "c");
    return engine::wholeOr(engine::member(counts, pieceId_), 0, "c") > 0;
}

void RobPiecePieceInfoDialog::init() {
    BaseDialog::init();
    setLocalStringForLabel("pieceTitleLabel", "robPiece_pieceInfo");
    setLocalStringForButton("cancelButton", "cancel");
    setLocalStringForButton("closeBtButton", "close");
    setLocalStringForButton("robButton", "robPiece_rob");
    // Builds a key such as "10_1_100701" so that the reward parser supplies icon, quality and
    // description. If it yields no record, a default one is used instead of reading the front of
    // an empty list.
    const RewardList records = parseReward("10_1_" + pieceId_);
    const RewardRecord piece = records.empty() ? RewardRecord{} : records.front();
    setSpriteByQuality(findField("pieceIconBg"), piece.quality);
    if (auto* icon = field<engine::Sprite>("pieceIcon")) {
        loadTextureForSprite(icon, piece.icon);
        const engine::Size size = icon->contentSize();
        // Scales by the longer side: 100 by 160 gives 80 / 160 = 0.5, shown as 50 by 80.
        if (size.width > 0 && size.height > 0)
            icon->setScale(kPictureSize / std::max(size.width, size.height));
    }
    setStringForLabel("pieceNameLabel", partsPiecesCfg::pieceName(pieceId_));
    if (auto* name = field<engine::Label>("pieceNameLabel")) {
        const engine::Color3B colour = getQualityColor(piece.quality);
        name->setTextColor({colour.r, colour.g, colour.b, 255});
    }
    std::string desc = piece.desc;
    // A piece without its own description borrows that of the part it belongs to.
    if (desc.empty()) {
        const std::string part = engine::valueText(engine::member(partsPiecesCfg::get(pieceId_), "part_id"));
        desc = getlocal("parts_desc_" + part);
    }
    setStringForLabel("pieceDescLabel", desc);
    // Exactly one set is visible: close alone for a held piece, or cancel with rob for a missing
    // one.
    const bool have = held();
    setShown(findField("closeBtButton"), have);
    setShown(findField("cancelButton"), !have);
    setShown(findField("robButton"), !have);
}

void RobPiecePieceInfoDialog::robButtonClick() {
    // The rival list is opened before this pop-up closes, while pieceId_ is still certain to be
    // there.
    SceneDialogs::open("RobPieceRivalDialog", nlohmann::json::array({pieceId_}));
    close();
}
