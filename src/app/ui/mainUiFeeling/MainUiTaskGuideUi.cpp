/*
 * Draws the strip from the main-task block of the Maintask model and answers its tap. fastTick
 * hands the block to onValueChange, whose callback redraws through showTask. The tap handler asks
 * isDone itself, so it follows the model at that moment and not what was last drawn.
 */
#include "app/ui/mainUiFeeling/MainUiTaskGuideUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/maintaskCfg.h"
#include "app/config/gameConfig/taskCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Maintask.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, MainUiTaskGuideUi);

MainUiTaskGuideUi::MainUiTaskGuideUi() : BaseUi(uiPath("mainUiFeeling", "MainUiTaskGuideUi")) {
    FLEET_HANDLERS(MainUiTaskGuideUi, taskGuidButtonClick);
}

void MainUiTaskGuideUi::init() {
    BaseUi::init();
    // Clears whatever texts the layout carries, so the strip starts blank until showTask first
    // fills it.
    for (const char* label : {"taskinfo", "taskstep", "tasknum"})
        setStringForLabel(label, "");
    setShown(findField("completSprite"), false);
    stopCCSAction();
}

void MainUiTaskGuideUi::fastTick(double) {
    onValueChange("maintask", Maintask::instance().getMaintaskDate(), [this] { showTask(); });
}

bool MainUiTaskGuideUi::isDone() const {
    return engine::numberOr(engine::member(Maintask::instance().getMaintaskDate(), "f"), 0) == 1;
}

void MainUiTaskGuideUi::showTask() {
    const nlohmann::json& block = Maintask::instance().getMaintaskDate();
    const auto id = idText(engine::member(block, "id"));
    const nlohmann::json& row = id ? maintaskCfg::get(*id) : maintaskCfg::get("");
    // An id without a table row also ends here; clearing all three keeps the previous task's text
    // and mark from lingering.
    if (!row.is_object()) {
        setStringForLabel("taskinfo", "");
        setStringForLabel("tasknum", "");
        setShown(findField("completSprite"), false);
        return;
    }
    const auto target = taskCfg::target(row);
    setStringForLabel("taskinfo", taskCfg::description(row));
    // Progress 3 towards a target of 10 reads "3/10"; a row without a target reads "3/0".
    setStringForLabel("tasknum", std::to_string(engine::wholeOr(engine::member(block, "num"), 0, "num")) +
                                     "/" + std::to_string(target.value_or(0)));
    setShown(findField("completSprite"), isDone());
}

void MainUiTaskGuideUi::taskGuidButtonClick() {
    if (!isDone()) {
        SceneDialogs::open("TasksDialog");
        return;
    }
    // Success only shows a tip; the strip itself is redrawn by fastTick once the block changes.
    requests().getMainTasksReward(
        onSuccess([](const nlohmann::json&) { CommonDialogTool::tips(getlocal("GetSuccess")); }));
}
