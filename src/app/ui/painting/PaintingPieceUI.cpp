/*
 * Shows how far the pieces for one scheme have come and sends the compose request. The tick
 * handler reads the counts and sets the texts, the bar and the button from one reading, so they
 * agree with each other. The reveal waits for a successful reply.
 */
#include "app/ui/painting/PaintingPieceUI.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/managers/AudioManger.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/painting/PaintingData.h"
#include "app/ui/painting/PaintingObtain.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressTimer.h"

REGISTER_CLASS(BaseUi, PaintingPieceUI, std::string);
static const DevOpener devOpener{"PaintingPieceUI",
                                 {.arguments = {{"schemeId", DevOpener::Kind::Text}}, .sample = "1"}};

PaintingPieceUI::PaintingPieceUI(std::string schemeId)
    : BaseUi(uiPath("painting", "PaintingPieceUI")), schemeId_(std::move(schemeId)) {
    FLEET_HANDLERS(PaintingPieceUI, btnCombineClick);
}

// 3 of 10 gives 30 and 15 of 10 is capped at 100; a negative count is taken as 0. A need of 0 or
// less returns early, which avoids a division by zero. The division is done in double, so 1 of 3
// gives about 33.3 and not 0.
double PaintingPieceUI::percentFor(long long owned, long long need) {
    if (need <= 0) return 0;
    return std::min(100.0, 100.0 * static_cast<double>(std::max(0LL, owned)) / static_cast<double>(need));
}

void PaintingPieceUI::bindUiNode() {
    setStringForLabel("txtProperty", paintingData::joined(paintingData::attributes(schemeId_), " "));
    fastTick(0);
}

void PaintingPieceUI::fastTick(double) {
    const paintingData::Pieces pieces = paintingData::piecesOfScheme(schemeId_);
    const std::string count = std::to_string(pieces.owned) + "/" + std::to_string(pieces.need);
    onValueChange("count", count, [&] {
        setStringForLabel("txtNum", count);
        setStringForLabel("txtPieceTip", getlocal("painting_pieceTip", {std::to_string(pieces.need)}));
        if (auto* bar = field<engine::ProgressTimer>("prgPiece"))
            bar->setPercentage(percentFor(pieces.owned, pieces.need));
        setButtonDisable(field<engine::Button>("btnCombine"), !pieces.enough());
    });
}

void PaintingPieceUI::btnCombineClick() {
    // The button's state dates from the last tick, so the counts are read again before the request
    // is sent.
    if (!paintingData::piecesOfScheme(schemeId_).enough()) return;
    // The reply handler gets its own copy of the id and does not use the panel, which may be gone
    // when the reply comes.
    const std::string scheme = schemeId_;
    requests().paintingCompose(scheme, onSuccess([scheme](const nlohmann::json&) {
                                   AudioManger::instance().playSound("paintingCombine");
                                   BaseUi::make<PaintingObtain>(scheme)->show();
                               }));
}

void PaintingPieceUI::bindLocalString() {
    setLocalStringForButton("btnCombine", "painting_combine");
    setLocalStringForLabel("txtPiece", "painting_pieces");
}
