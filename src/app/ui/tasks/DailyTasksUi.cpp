/*
 * Watches the daily-task map on each tick and, when it changes, has TaskList rebuild the cells.
 */
#include "app/ui/tasks/DailyTasksUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/DailyTasks.h"
#include "app/ui/tasks/DailyTasksCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, DailyTasksUi);

DailyTasksUi::DailyTasksUi() : BaseUi(uiPath("tasks", "DailyTasksUi")) {}

void DailyTasksUi::init() {
    BaseUi::init();
    // fastTick() uses list_ without a check, so init() must have run before a change is drawn.
    list_ = std::make_unique<TaskList>(*this);
}

void DailyTasksUi::fastTick(double) {
    const DailyTasks& tasks = DailyTasks::instance();
    onValueChange("dailyTasks", tasks.GetDailyTasks(), [this, &tasks] {
        // show() counts only keys with a table row, so a map of unknown keys also brings up the
        // empty text.
        const bool empty = list_->show(tasks.getDailyTasksKeys(), DailyTasksCellUi::kDaily) == 0;
        setStringForLabel("tasknilLab", empty ? getlocal("dailytask_empty") : "");
        setShown(findField("tasknilLab"), empty);
    });
}
