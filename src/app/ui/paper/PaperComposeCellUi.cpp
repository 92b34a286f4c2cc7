/*
 * Draws one blueprint row of the compose list in one of two forms, fixed when the row is made.
 * `bindUiNode` sets the icon, name and quality once, while `fastTick` keeps the count and the
 * choice between button and "not enough" label in step with the models. The button opens the
 * blueprint's window directly in the build form and asks the server first in the piece form.
 */
#include "app/ui/paper/PaperComposeCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paperCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/PaperPiece.h"
#include "app/models/TankPaper.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/paper/PaperIconUi.h"
#include "app/ui/paper/PaperRewardUi.h"
#include "app/ui/paper/PaperRowTexts.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, PaperComposeCellUi, std::string, int);
static const DevOpener devOpener{
    "PaperComposeCellUi",
    {.arguments = {{"paperId", DevOpener::Kind::Text}, {"form", DevOpener::Kind::Number}}, .sample = "13,1"}};

namespace {

// A blueprint without a `pieceCount` counts as 0 pieces, which is why `isReady` must also check
// that its row exists.
double pieceCount(const std::string& paperId) {
    return engine::numberOr(engine::member(paperCfg::get(paperId), "pieceCount"), 0);
}

}  // namespace

PaperComposeCellUi::PaperComposeCellUi(std::string paperId, int form)
    : BaseListViewCellUi(uiPath("paper", "PaperComposeCellUi")), paperId_(std::move(paperId)), form_(form) {
    FLEET_HANDLERS(PaperComposeCellUi, composeButtonClick);
}

bool PaperComposeCellUi::isReady(const std::string& paperId) {
    // Without the object test, an unknown blueprint would pass as ready, since 0 pieces held >= 0
    // pieces needed.
    return paperCfg::get(paperId).is_object() &&
           PaperPiece::instance().getCountByPaperId(paperId) >= pieceCount(paperId);
}

void PaperComposeCellUi::bindUiNode() {
    if (auto* icon = field<PaperIconUi>("paperIconUi")) {
        icon->setIconType(form_ == kBuild ? PaperIconUi::kBlueprintLook : PaperIconUi::kShipLook);
        icon->setPaperId(paperId_);
    }
    const nlohmann::json& paper = paperCfg::get(paperId_);
    const std::string ship = engine::valueText(engine::member(paper, "tankId"));
    const int quality = static_cast<int>(engine::wholeOr(engine::member(paper, "quality"), 1, "quality"));
    PaperRowTexts{}.show(*this, getlocal("tank" + ship), quality);
    // The first count is filled here, so the row does not wait for a tick with the layout's own
    // text and with both button and label in their initial state.
    fastTick(0);
}

void PaperComposeCellUi::bindLocalString() {
    setLocalStringForLabel("desNumLabel", form_ == kBuild ? "paper_held" : "paper_progress");
    setLocalStringForButton("composeButton", form_ == kBuild ? "paper_use" : "paper_compose");
    setLocalStringForLabel("proLabel", "paper_not_enough");
}

void PaperComposeCellUi::fastTick(double) {
    // A held blueprint can be used at once, so the button is shown whatever the count is. The
    // count has no "/needed" part in this form.
    if (form_ == kBuild) {
        const std::string held = engine::numberText(TankPaper::instance().getCountByPaperId(paperId_));
        onValueChange("count", held, [this, &held] { setStringForLabel("countTitleLabel", held); });
        setShown(field("composeButton"), true);
        setShown(field("proLabel"), false);
        return;
    }
    // With 3 pieces held of 10 the text is "3/10" and the label shows; at "10/10" `isReady` turns
    // true and the button takes its place.
    const std::string count = engine::numberText(PaperPiece::instance().getCountByPaperId(paperId_)) + "/" +
                              engine::numberText(pieceCount(paperId_));
    // The text is set only when it changes, though the tick compares it each time.
    onValueChange("count", count, [this, &count] { setStringForLabel("countTitleLabel", count); });
    const bool ready = isReady(paperId_);
    setShown(field("composeButton"), ready);
    setShown(field("proLabel"), !ready);
}

void PaperComposeCellUi::composeButtonClick() {
    // Nothing is sent in this form: the blueprint is already held, and its window offers what can
    // be done with it.
    if (form_ == kBuild) {
        BaseUi::make<PaperRewardUi>(paperId_)->show();
        return;
    }
    const std::string paper = paperId_;
    requests().paperCompose(paper, [this, paper](const engine::Reply& reply) {
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        if (base().checkServerData(reply).first) BaseUi::make<PaperRewardUi>(paper)->show();
    });
}
