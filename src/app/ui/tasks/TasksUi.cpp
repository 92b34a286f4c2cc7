/*
 * Watches the chain-task map on each tick and, when it changes, passes its sorted keys to
 * TaskList. As list_ is made in init(), that must come before the first drawing.
 */
#include "app/ui/tasks/TasksUi.h"

#include <algorithm>

#include "app/models/Tasks.h"
#include "app/ui/tasks/DailyTasksCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, TasksUi);

TasksUi::TasksUi() : BaseUi(uiPath("tasks", "TasksUi")) {}

void TasksUi::init() {
    BaseUi::init();
    list_ = std::make_unique<TaskList>(*this);
}

void TasksUi::fastTick(double) {
    const nlohmann::json& tasks = Tasks::instance().GetTasks();
    onValueChange("tasks", tasks, [this, &tasks] {
        // The table's keys ("t0401") sort as texts in chain and step order.
        std::vector<std::string> keys;
        for (const auto& [key, entry] : tasks.items())
            keys.push_back(key);
        // The comparison goes by character, so number order depends on padded digits: "t0401"
        // comes before "t1001", but "t10" would come before "t2".
        std::sort(keys.begin(), keys.end());
        list_->show(keys, DailyTasksCellUi::kTask);
    });
}
