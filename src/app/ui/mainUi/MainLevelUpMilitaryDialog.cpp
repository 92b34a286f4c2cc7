/*
 * Shows a step from one rank number to another. The constructor keeps both numbers, and the two
 * binding methods turn them into icon paths and text keys for the old and the new side of the
 * panel.
 */
#include "app/ui/mainUi/MainLevelUpMilitaryDialog.h"

#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "engine/ui/ImageView.h"

// The two ints are lastRank and currentRank; the callback keeps its empty default, so closing runs
// nothing more.
REGISTER_CLASS(BaseUi, MainLevelUpMilitaryDialog, int, int);
static const DevOpener devOpener{
    "MainLevelUpMilitaryDialog",
    {.arguments = {{"from", DevOpener::Kind::Number}, {"to", DevOpener::Kind::Number}}, .sample = "3,4"}};

MainLevelUpMilitaryDialog::MainLevelUpMilitaryDialog(int lastRank, int currentRank,
                                                     std::function<void()> callback)
    : MainLevelUpBaseDialog(uiPath("mainUi", "MainLevelUpMilitaryDialog"), std::move(callback)),
      lastRank_(lastRank),
      currentRank_(currentRank) {}

// Rank 3 gives "ccs/UiImages/icon/military_3.jpg".
std::string MainLevelUpMilitaryDialog::rankIcon(int rank) {
    return "ccs/UiImages/icon/military_" + std::to_string(rank) + ".jpg";
}

// Rank 4 gives "militaryRank_Name4", a key that still has to go through the text lookup.
std::string MainLevelUpMilitaryDialog::rankNameKey(int rank) {
    return "militaryRank_Name" + std::to_string(rank);
}

void MainLevelUpMilitaryDialog::bindUiNode() {
    MainLevelUpBaseDialog::bindUiNode();
    loadTextureForImage(field<engine::ImageView>("lastIcon"), rankIcon(lastRank_));
    loadTextureForImage(field<engine::ImageView>("currentIcon"), rankIcon(currentRank_));
}

void MainLevelUpMilitaryDialog::bindLocalString() {
    setLocalStringForLabel("titleLabel", "military_promotion_title");
    // The new rank's name goes to two labels, this one and "currentmilitary".
    setLocalStringForLabel("militarylabel", rankNameKey(currentRank_));
    setLocalStringForLabel("lastmilitary", rankNameKey(lastRank_));
    setLocalStringForLabel("currentmilitary", rankNameKey(currentRank_));
}
