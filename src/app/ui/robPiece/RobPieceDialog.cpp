/*
 * Shows one kind of parts at a time and lets the player assemble, or go robbing for, the selected
 * part. A tab goes through selectKind, which resets the selection and has the page list that kind;
 * the page reports a chosen part through the callback made in init, and showPart builds the
 * matching assembly panel. partId_ is the shared state: the counts, compose, jump and the info
 * buttons read it, and it is empty while nothing is selected. fastTick recomputes buttons,
 * counters and badge from the models, so the handlers don't refresh them.
 */
#include "app/ui/robPiece/RobPieceDialog.h"

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/FeatureGate.h"
#include "app/models/Medal.h"
#include "app/models/PartPiece.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/base.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/arena/ArenaFightLogDialog.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/robPiece/RobPieceAssemblyUi.h"
#include "app/ui/robPiece/RobPieceUi.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, RobPieceDialog);

namespace {

// The log's length when the report was last opened in this run.
std::size_t& seenLogLength() {
    // A function-local static, so the value outlives the dialog and is shared by later ones; it
    // starts at 0, and any non-empty log lights the badge until the report is opened.
    static std::size_t seen = 0;
    return seen;
}

// Anything but an array or object, such as a log not yet loaded, counts as 0 entries.
std::size_t logLength() {
    const auto& log = PartPiece::instance().getPartLog();
    return log.is_array() || log.is_object() ? log.size() : 0;
}

const nlohmann::json& piecesOf(const std::string& partId) {
    return engine::member(partsCfg::get(partId), "pieces");
}

// Reads the count under the part's record, then "c", then the piece id; a value missing at any of
// these levels ends as 0.
long long heldOf(const std::string& partId, const std::string& pieceId) {
    const auto& record = engine::member(PartPiece::instance().getPartPiece(), partId);
    return engine::wholeOr(engine::member(engine::member(record, "c"), pieceId), 0, "c");
}

}  // namespace

RobPieceDialog::RobPieceDialog() : BaseDialog(uiPath("robPiece", "RobPieceDialog")) {
    for (int kind = 1; kind <= 5; ++kind)
        setHandler("tab" + std::to_string(kind) + "ButtonClick", [this, kind] {
            // Only the fifth tab is gated. When the gate refuses, the handler returns before
            // selectKind, so the kind and part shown stay as they were.
            if (kind == 5 && !FeatureGate::enter({.levelKey = "medalNeedLevel",
                                                  .absentLevel = 40,
                                                  .levelRefusal = "longMarch_unLockTick"}))
                return;
            selectKind(kind);
        });
    setHandler("homeButtonClick", [this] { close(); });
    // The argument picks the item dialog's mode: 1 for protection here, 2 for rob tokens below,
    // the same 2 a rival row passes when no rob count is left.
    setHandler("protectButtonClick",
               [] { SceneDialogs::open("RobPieceUseItemDialog", nlohmann::json::array({1})); });
    setHandler("robTipButtonClick",
               [] { SceneDialogs::open("RobPieceUseItemDialog", nlohmann::json::array({2})); });
    setHandler("reportButtonClick", &RobPieceDialog::report);
    setHandler("composeButtonClick", &RobPieceDialog::compose);
    setHandler("jumpButtonClick", &RobPieceDialog::jump);
    setHandler("infoButtonClick",
               [] { CommonDescDialog(getlocal("explainTitle_RobArms"), getlocal("explainDesc_RobArms")); });
    setHandler("info1ButtonClick", &RobPieceDialog::partInfo);
    setHandler("info2ButtonClick", &RobPieceDialog::partInfo);
}

void RobPieceDialog::init() {
    BaseDialog::init();
    for (int kind = 1; kind <= 5; ++kind)
        setLocalStringForButton("tab" + std::to_string(kind) + "Button",
                                "parts_type_" + std::to_string(kind));
    setLocalStringForButton("reportButton", "robPiece_report");
    setLocalStringForButton("composeButton", "paper_compose_tab");
    setLocalStringForButton("jumpButton", "robPiece_rob");
    // The page must exist before selectKind(1) at the end of init, because selectKind treats a
    // missing page as a kind without parts.
    page_ = BaseUi::make<RobPieceUi>(guarded([this](const std::string& partId) { showPart(partId); }));
    if (auto* area = findField("listviewPanel")) area->addChild(page_);
    // Scales the panel to the block's width: 265 wide gives 530 / 265 = 2. The width check avoids
    // dividing by zero.
    if (auto* none = findField("robNoPieceUi"); none && none->contentSize().width > 0)
        none->setScale(kBlockWidth / none->contentSize().width);
    selectKind(1);
}

// Clears the part and its panel before asking the page for the new kind, so a part the page
// reports from inside showKind is kept rather than wiped. The return value then decides between
// the list with its content and the no-piece panel.
void RobPieceDialog::selectKind(int kind) {
    selectedType_ = kind;
    partId_.clear();
    if (panel_) panel_->removeFromParent();
    panel_.reset();
    const bool any = page_ && page_->showKind(kind);
    setShown(findField("listviewPanel"), any);
    setShown(findField("robNoPieceUi"), !any);
    setShown(findField("pieceContent"), any);
}

void RobPieceDialog::showPart(const std::string& partId) {
    partId_ = partId;
    setStringForLabel("equipTtileLabel", getlocal("parts" + partId));
    // The old panel is detached before panel_ is replaced, since dropping this pointer alone would
    // not take it off the area. create gives none for a part without 3 to 6 pieces, hence the
    // check below.
    if (panel_) panel_->removeFromParent();
    panel_ = RobPieceAssemblyUi::create(partId, engine::member(PartPiece::instance().getPartPiece(), partId),
                                        [] {});
    if (panel_) {
        const engine::Size size = panel_->contentSize();
        // The smaller ratio keeps the proportions and fits both sides: 800 by 400 gives min(0.5,
        // 0.8) = 0.5, shown as 400 by 200.
        if (size.width > 0 && size.height > 0)
            panel_->setScale(std::min(kAssemblyWidth / size.width, kAssemblyHeight / size.height));
        if (auto* area = findField("pieceListViewPanel"))
            area->addChild(panel_, 1, RobPieceAssemblyUi::kPanelTag);
    }
}

// The scarcest piece limits the number of sets: counts of 3, 1 and 2 make 1 set. A part without a
// piece list returns 0 early, as otherwise the starting maximum would come back as the result.
long long RobPieceDialog::composeNum() const {
    const auto& pieces = piecesOf(partId_);
    if (!pieces.is_array() || pieces.empty()) return 0;
    long long sets = std::numeric_limits<long long>::max();
    for (const auto& piece : pieces)
        sets = std::min(sets, heldOf(partId_, engine::valueText(piece)));
    return std::max(0LL, sets);
}

// Goes through the pieces in configuration order, so with counts 2, 0, 0 the second piece is
// returned. An empty string means nothing is missing or no piece list exists.
std::string RobPieceDialog::firstMissingPiece() const {
    const auto& pieces = piecesOf(partId_);
    if (pieces.is_array())
        for (const auto& piece : pieces)
            if (heldOf(partId_, engine::valueText(piece)) <= 0) return engine::valueText(piece);
    return {};
}

void RobPieceDialog::fastTick(double) {
    // Compose and jump are mutually exclusive. Without a selected part the model isn't asked and
    // jump is shown.
    const bool canCompose = !partId_.empty() && PartPiece::instance().getIsCanCompose(partId_);
    setShown(findField("composeButton"), canCompose);
    setShown(findField("jumpButton"), !canCompose);
    setStringForLabel("composeNumLabel", getlocal("robPiece_composeNum", {std::to_string(composeNum())}));
    const long long most = engine::wholeOr(engine::member(gameCfg::get("rob"), "maxrob"), 20, "maxrob");
    auto& player = Player::instance();
    setStringForLabel("robCountLabel", std::to_string(player.getRobCount()) + "/" + std::to_string(most));
    setStringForLabel("itemTimeLabel", formatSecond(static_cast<double>(player.getRobFullSeconds())));
    // The protection value is an end time on the server's clock: an end of 1000 at server time 940
    // shows 60 seconds, and an end already past is held at 0.
    const long long end = engine::wholeOr(PartPiece::instance().getPartProtect(), 0, "protect");
    setStringForLabel("protectTimeLabel",
                      formatSecond(static_cast<double>(std::max(0LL, end - base().serverTime))));
    setShown(findField("log_redPoint"), logLength() > seenLogLength());
}

// Checks run from cheap to specific: a playing assembly ignores the tap, then the pieces must
// suffice, then a medal needs room. Only after these is the request sent.
void RobPieceDialog::compose() {
    if (panel_ && panel_->isplaying) return;
    if (!PartPiece::instance().getIsCanCompose(partId_)) {
        CommonDialogTool::tips(getlocal("robPiece_less_material"));
        return;
    }
    // Parts of type 5 become medals, so the medals owned are counted first. Reaching the limit
    // already refuses: with a limit of 100, 100 owned medals block the request.
    if (engine::wholeOr(engine::member(partsCfg::get(partId_), "type"), 0, "type") == 5) {
        const auto& owned = Medal::instance().get("info");
        const long long count =
            owned.is_object() || owned.is_array() ? static_cast<long long>(owned.size()) : 0;
        if (count >= Medal::getMedalsUpperLimit()) {
            CommonDialogTool::tips(getlocal("buyMedalMax_error"));
            return;
        }
    }
    requests().partsCompose(
        partId_, onSuccess([this](const nlohmann::json&) {
            CommonDialogTool::tips(getlocal("robPiece_compose_success"));
            // Copied because selectKind clears partId_. Reselecting the part builds a new panel
            // from the current counts, and play must come last so that it runs on that panel and
            // not on the removed one.
            const std::string part = partId_;
            selectKind(selectedType_);
            // The part is reselected only if its record still exists in the holdings after
            // composing.
            if (page_ && !part.empty() && PartPiece::instance().getPartPiece().contains(part))
                page_->select(part);
            if (panel_) panel_->play();
        }));
}

// Opens the rivals for one piece only, the first missing one; with nothing missing the tap does
// nothing.
void RobPieceDialog::jump() {
    const std::string piece = firstMissingPiece();
    if (piece.empty()) return;
    SceneDialogs::open("RobPieceRivalDialog", nlohmann::json::array({piece}));
}

void RobPieceDialog::report() {
    requests().readRobLog(onSuccess([this](const nlohmann::json&) {
        // Recorded only in the success handler, so a failed request leaves the badge as it was.
        // From here the badge stays off until the log is longer than this length.
        seenLogLength() = logLength();
        nlohmann::json content = {{"log", PartPiece::instance().getPartLog()}};
        BaseUi::make<ArenaFightLogDialog>(kRobLogType, getlocal("robPiece_report"), std::move(content))
            ->show();
    }));
}

// Serves both info buttons; without a selected part there is no text to look up.
void RobPieceDialog::partInfo() {
    if (partId_.empty()) return;
    CommonDescDialog(getlocal("parts" + partId_), getlocal("parts_desc_" + partId_));
}
