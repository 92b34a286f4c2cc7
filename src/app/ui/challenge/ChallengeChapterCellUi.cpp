/*
 * Turns a tap on a chapter page into either an open gate dialog or a battle. The junior page shows
 * the panel of its own chapter out of all those in the layout and puts a gate button into each
 * gate panel; a tap opens the gate's dialog. The senior page uses the buttons already in its
 * layout, tied to handlers by name, and starts the attack directly. Both count gates or stages
 * within the chapter and convert them to a number over the whole campaign.
 */
#include "app/ui/challenge/ChallengeChapterCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "app/ui/challenge/ChallengeButtonUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ChallengeJuniorChapterUi, int);
static const DevOpener devOpener{"ChallengeJuniorChapterUi",
                                 {.arguments = {{"chapter", DevOpener::Kind::Number}}, .sample = "1"}};
REGISTER_CLASS(BaseUi, ChallengeSeniorChapterUi, int);
static const DevOpener devOpenerOfChallengeSeniorChapterUi{
    "ChallengeSeniorChapterUi", {.arguments = {{"chapter", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

std::string panelName(int chapter) {
    return "chapter" + std::to_string(chapter) + "Panel";
}

std::string gatePanelName(int chapter, int gate) {
    return "chapter" + std::to_string(chapter) + "_" + std::to_string(gate) + "Panel";
}

std::string buttonName(int button) {
    return "challenge" + std::to_string(button) + "Button";
}

}  // namespace

ChallengeJuniorChapterUi::ChallengeJuniorChapterUi(int chapterIndex)
    : BasePageViewCellUi(uiPath("challenge", "ChallengeJuniorChapterUi")), chapterIndex_(chapterIndex) {}

void ChallengeJuniorChapterUi::bindUiEvent() {
    for (int chapter = 1; chapter <= kChapters; ++chapter)
        if (auto* panel = field(panelName(chapter))) panel->setVisible(chapter == chapterIndex_);
    // A chapter without a panel in the layout gets no gate buttons.
    if (!findField(panelName(chapterIndex_))) return;
    for (int gate = 1; gate <= kGates; ++gate) {
        auto* panel = field(gatePanelName(chapterIndex_, gate));
        if (!panel) continue;
        auto button = BaseUi::make<ChallengeButtonUi>(false);
        const engine::Size size = panel->contentSize();
        button->setAnchorPoint({0.5, 0.5});
        button->setPosition(size.width / 2, size.height / 2);
        button->setCallback(guarded([this, gate] { bigChallengeButtonClick(gate); }));
        panel->addChild(button);
    }
}

void ChallengeJuniorChapterUi::bigChallengeButtonClick(int gate) {
    // The dialog expects the gate counted over the whole campaign: gate 2 of chapter 1 stays 2,
    // and gate 1 of chapter 2 becomes kGates + 1.
    SceneDialogs::open("ChallengeBigChallengeDialog",
                       nlohmann::json::array({chapterIndex_, (chapterIndex_ - 1) * kGates + gate}));
}

ChallengeSeniorChapterUi::ChallengeSeniorChapterUi(int chapterIndex)
    : BasePageViewCellUi(uiPath("challenge", "ChallengeSeniorChapterUi")), chapterIndex_(chapterIndex) {}

std::string ChallengeSeniorChapterUi::stageId(int button) const {
    // Button 1 of chapter 2 is elite stage number kStages + 1, which eliteStageId turns into the
    // id.
    return Challenge::eliteStageId((chapterIndex_ - 1) * kStages + button);
}

void ChallengeSeniorChapterUi::bindUiEvent() {
    for (int button = 1; button <= kStages; ++button) {
        // The handler's name is the button's name plus "Click", so buttonName has to match the
        // layout.
        setHandler(buttonName(button) + "Click", guarded([this, button] { challengeButtonClick(button); }));
    }
}

void ChallengeSeniorChapterUi::bindLocalString() {
    for (int button = 1; button <= kStages; ++button)
        setStringForButton(buttonName(button), getlocal("challenge_" + stageId(button)));
}

void ChallengeSeniorChapterUi::challengeButtonClick(int button) {
    attackChallengeController().attack(stageId(button), true);
}
