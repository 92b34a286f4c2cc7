#pragma once
// The task tab: the open tasks of the chains in `taskCfg` key order, drawn again whenever the task map
// changes.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/ui/tasks/TaskList.h"

class TasksUi : public BaseUi {
  public:
    TasksUi();

    ListView* listView() const { return list_ ? list_->listView() : nullptr; }

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    std::unique_ptr<TaskList> list_;
};
