#include "app/ui/mainUiFeeling/MainUiTaskGuideUi.h"

#include "app/scenes/SceneDialogs.h"

REGISTER_CLASS(BaseUi, MainUiTaskGuideUi);

MainUiTaskGuideUi::MainUiTaskGuideUi() : BaseUi(uiPath("mainUiFeeling", "MainUiTaskGuideUi")) {
    setHandler("taskGuidButtonClick", &MainUiTaskGuideUi::taskGuidButtonClick);
}

void MainUiTaskGuideUi::init() {
    BaseUi::init();
    for (const char* label : {"taskinfo", "taskstep", "tasknum"})
        setStringForLabel(label, "");
    if (auto* mark = field("completSprite")) mark->setVisible(false);
    stopCCSAction();
}

void MainUiTaskGuideUi::taskGuidButtonClick() {
    SceneDialogs::open("TasksDialog");
}
