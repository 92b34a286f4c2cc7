/*
 * Draws one drop source as a list row and opens its stage on a tap. The constructor splits the
 * entry into type and id, `bindUiNode` writes the fixed texts once, and `fastTick` compares the
 * campaign's state with what was last drawn and calls `drawState` on a change. Whether the jump
 * button is visible also serves as state: a tap on the row itself counts just while the button
 * shows.
 */
#include "app/ui/camp/CampPieceJumpCellUi.h"
#include "app/core/ui/NodeUtils.h"

#include <charconv>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"
#include "engine/ui/TouchDispatcher.h"

REGISTER_CLASS(BaseUi, CampPieceJumpCellUi, std::string);
static const DevOpener devOpener{"CampPieceJumpCellUi",
                                 {.arguments = {{"dropEntry", DevOpener::Kind::Text}}, .sample = "1_100103"}};

namespace {

// Takes the text as a whole or not at all: "", "12a", "-3" and a number too large for the type all
// give nothing.
std::optional<long long> wholeText(std::string_view text) {
    long long value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// Without the table value this is 0, which puts elite stages numbered from 1 beyond the campaign.
long long maxChapter() {
    return engine::wholeOr(gameCfg::get("max_chapter"), 0, "max_chapter");
}

}  // namespace

// Splits at the first "_": "1_100103" gives type 1 and id 100103, while "1_2_3" gives nothing
// because "2_3" is not a number.
std::optional<CampPieceJumpCellUi::Source> CampPieceJumpCellUi::parse(const std::string& dropEntry) {
    const auto split = dropEntry.find('_');
    if (split == std::string::npos) return std::nullopt;
    const auto type = wholeText(std::string_view(dropEntry).substr(0, split));
    const auto id = wholeText(std::string_view(dropEntry).substr(split + 1));
    if (!type || !id) return std::nullopt;
    return Source{*type, *id};
}

// Any type but the elite one gets the normal mark. A next stage id that is not a plain number
// gives 0, so normal stages with a positive id then count as closed.
long long CampPieceJumpCellUi::openMark(long long sourceType) {
    const Challenge& challenge = Challenge::instance();
    if (sourceType == kEliteStage) return challenge.getCurIndex(true);
    return wholeText(challenge.getNextChallengeId(challenge.getMaxId(false))).value_or(0);
}

CampPieceJumpCellUi::CampPieceJumpCellUi(std::string dropEntry)
    : BaseListViewCellUi(uiPath("camp", "CampPieceJumpCellUi")), pInfo_(std::move(dropEntry)) {
    // An entry that cannot be read leaves type and id at 0, which is no stage: the row then takes
    // the hint branch and never jumps.
    if (auto source = parse(pInfo_)) {
        pType_ = source->type;
        pId_ = source->id;
    }
    FLEET_HANDLERS(CampPieceJumpCellUi, jumpButtonClick, cellButtonClick);
}

std::string CampPieceJumpCellUi::stageId() const {
    return pType_ == kEliteStage ? Challenge::eliteStageId(pId_) : std::to_string(pId_);
}

void CampPieceJumpCellUi::bindUiNode() {
    setLocalStringForButton("jumpButton", "tankPiece_Go");
    if (!isStage(pType_)) {
        setStringForLabel("labelInfo", getlocal("tankPiece_GetInfo" + std::to_string(pType_)));
        setShown(field("textPanel"), false);
        setShown(field("jumpButton"), false);
        return;
    }
    setShown(field("labelInfo"), false);
    if (pType_ == kNormalStage) {
        // The big chapter counts from 0, the title from 1.
        const int chapter = Challenge::getGeneralBigChapter(stageId()) + 1;
        setStringForLabel("labelTitle1",
                          getlocal("tankPiece_Wave", {chapter}) + " " + getlocal("challenge_junior"));
    } else {
        // Four elite stages make a chapter.
        const long long chapter = (pId_ - 1) / 4 + 1;
        // By that division elite stages 1 to 4 fall in chapter 1 and stage 5 opens chapter 2.
        setStringForLabel("labelTitle1",
                          getlocal("tankPiece_Wave", {chapter}) + " " + getlocal("challenge_senior"));
    }
    setStringForLabel("labelName", getlocal("challenge_" + stageId()));
}

void CampPieceJumpCellUi::fastTick(double) {
    if (!isStage(pType_)) return;
    const long long mark = openMark(pType_);
    const long long attacks = Challenge::instance().getAttackedNum(stageId(), pType_ == kEliteStage);
    // `drawnAttacks_` is empty until the first pass, so the state is drawn once even when there
    // are no attacks and the mark equals its initial 0.
    if (drawnAttacks_ && *drawnAttacks_ == attacks && pOpenWave_ == mark) return;
    pOpenWave_ = mark;
    drawnAttacks_ = attacks;
    drawState(mark, attacks);
}

void CampPieceJumpCellUi::drawState(long long mark, long long attacks) {
    auto* state = field<engine::Label>("labelTitle2");
    auto* jump = field("jumpButton");
    if (!state || !jump) return;
    // The limit is held against two different measures, a chapter for normal stages and a stage
    // number for elite ones. With a `max_chapter` of 48, normal chapters go up to 12 and elite
    // stages up to 48, which is chapter 12 as well.
    const bool beyond = pType_ == kNormalStage
                            ? Challenge::getGeneralBigChapter(stageId()) + 1 > maxChapter() / 4
                            : pId_ > maxChapter();
    // The mark itself is still open, as it names the stage now to be fought; ids above it are
    // closed.
    if (beyond || pId_ > mark) {
        jump->setVisible(false);
        state->setString(getlocal("tankPiece_NotOpen"));
        state->setTextColor({kClosedColour.r, kClosedColour.g, kClosedColour.b, 255});
        return;
    }
    const long long allowed = Challenge::instance().getDayAtkCount(stageId(), pType_ == kEliteStage);
    state->setString("(" + std::to_string(attacks) + "/" + std::to_string(allowed) + ")");
    state->setTextColor({kOpenColour.r, kOpenColour.g, kOpenColour.b, 255});
    // The server refuses an attack once the day's count is used up: the jump shows while one is left.
    jump->setVisible(attacks < allowed);
}

void CampPieceJumpCellUi::jumpButtonClick() {
    if (!isStage(pType_)) return;
    // The jump button lies on the row's own button and both hear a tap on it: one jump a touch.
    const auto touch = engine::TouchDispatcher::instance().eventSerial();
    if (jumpedOnTouch_ == touch) return;
    jumpedOnTouch_ = touch;
    BaseDialog::openDialogUi("ChallengeDialog", nlohmann::json::array({pType_ == kEliteStage, stageId()}));
}

// A closed stage or one with no attacks left has its button hidden, so a tap on its row does
// nothing.
void CampPieceJumpCellUi::cellButtonClick() {
    if (auto* jump = field("jumpButton"); jump && jump->isVisible()) jumpButtonClick();
}
