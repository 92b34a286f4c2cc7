/*
 * Keeps the chapter and gate numbers until the layout's nodes are bound, then uses them to fill
 * the label.
 */
#include "app/ui/challenge/ChallengeChallengeTextCellUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ChallengeChallengeTextCellUi, int, int);
static const DevOpener devOpener{
    "ChallengeChallengeTextCellUi",
    {.arguments = {{"chapter", DevOpener::Kind::Number}, {"gate", DevOpener::Kind::Number}},
     .sample = "1,1"}};

ChallengeChallengeTextCellUi::ChallengeChallengeTextCellUi(int chapter, int index)
    : BaseListViewCellUi(uiPath("challenge", "ChallengeChallengeTextCellUi")),
      chapter_(chapter),
      index_(index) {}

void ChallengeChallengeTextCellUi::bindUiNode() {
    auto* text = field<engine::Label>("challengeText");
    // A layout without this label leaves the cell as it is.
    if (!text) return;
    // Chapter 2 with gate 7 reads the key "challenge_chapter_2_7".
    text->setString(getlocal("challenge_chapter_" + std::to_string(chapter_) + "_" + std::to_string(index_)));
    text->disableShadow();
}
