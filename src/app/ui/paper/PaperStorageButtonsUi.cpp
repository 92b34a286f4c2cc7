/*
 * Opens one of three growth dialogs for the ship id the owner has set, and reports successful
 * steps back through the owner's callback. The three click handlers differ just in the class name
 * they give to `open`, which makes the dialog through the class registry. On each tick the red
 * marks are read again from the lineup's hints.
 */
#include "app/ui/paper/PaperStorageButtonsUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Formation.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, PaperStorageButtonsUi);
REGISTER_CLASS(BaseUi, PaperStorageNewUI);

PaperStorageButtonsUi::PaperStorageButtonsUi()
    : PaperStorageButtonsUi(uiPath("paper", "PaperStorageButtonsUi")) {}

// Both bars come through this constructor, so the blue one gets the same click handlers and texts
// with a different layout file.
PaperStorageButtonsUi::PaperStorageButtonsUi(std::string filePath) : BaseUi(std::move(filePath)) {
    FLEET_HANDLERS(PaperStorageButtonsUi, trainButtonClick, changeButtonClick, upLevelButtonClick);
}

PaperStorageNewUI::PaperStorageNewUI() : PaperStorageButtonsUi(uiPath("paper", "PaperStorageNewUI")) {}

void PaperStorageButtonsUi::bindLocalString() {
    setLocalStringForButton("trainButton", "train");
    setLocalStringForButton("changeButton", "change");
    setLocalStringForButton("upLevelButton", "upgrade");
}

void PaperStorageButtonsUi::fastTick(double) {
    const Formation& lineup = Formation::instance();
    // This is tested first in each condition below, so a ship with position -1 never has its old
    // hints read.
    const bool onLineup = lineup.getPositionIndex(tankInstanceId_) != -1;
    setShown(field("trainRedSprite"), onLineup && lineup.getCultureTankTrainPrompt(tankInstanceId_));
    setShown(field("changeRedSprite"), onLineup && lineup.getCultureTankChangePrompt(tankInstanceId_));
    setShown(field("upLevelRedSprite"), onLineup && lineup.getCultureTankUpgradePrompt(tankInstanceId_));
}

void PaperStorageButtonsUi::trainButtonClick() {
    open("CampTankTrainDialog");
}
void PaperStorageButtonsUi::changeButtonClick() {
    open("CampTankChangeDialog");
}
void PaperStorageButtonsUi::upLevelButtonClick() {
    open("CampTankUpgradeDialog");
}

void PaperStorageButtonsUi::open(const std::string& className) {
    // Until the owner sets a ship there is nothing to open a dialog for, and a tap does nothing.
    if (tankInstanceId_.empty()) return;
    auto& registry = engine::ClassRegistry::instance();
    if (!registry.has<BaseUi>(className)) {
        engine::log("PaperStorageButtonsUi: ", className, " is not registered");
        return;
    }
    // `growth_` is read when a step succeeds, not when the dialog opens, so a callback set in
    // between is the one that runs. The wrapper is needed because the dialog holds this function
    // and may still be open when the bar is gone.
    CampTankDetailDialog::GrowthCallback refresh = guarded([this](const std::string& ship) {
        if (growth_) growth_(ship);
    });
    auto dialog = std::dynamic_pointer_cast<BaseDialog>(
        registry.createWith<BaseUi, std::string, bool, CampTankDetailDialog::GrowthCallback>(
            className, tankInstanceId_, false, std::move(refresh)));
    // The cast gives null for a class that is not a `BaseDialog`, and then nothing is shown.
    if (dialog) dialog->show();
}
