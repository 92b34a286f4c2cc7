#pragma once
// The daily-task tab: the daily tasks in `sortId` order, or the empty-list text when there are none. The
// list is drawn again whenever the daily-task map changes.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/ui/tasks/TaskList.h"

class DailyTasksUi : public BaseUi {
  public:
    DailyTasksUi();

    ListView* listView() const { return list_ ? list_->listView() : nullptr; }

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    std::unique_ptr<TaskList> list_;
};
