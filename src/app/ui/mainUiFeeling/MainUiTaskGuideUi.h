#pragma once
// The top button bar's one-line task guide strip: the current main task's text, its progress
// "num/target" and a check mark once it is done, redrawn whenever the main-task block changes. A tap on a
// done task claims it ("task.getmaintaskreward"); otherwise it opens the tasks screen. Without a main task
// the strip stands empty. The light sweep stays stopped.

#include "app/core/ui/BaseUi.h"

class MainUiTaskGuideUi : public BaseUi {
  public:
    MainUiTaskGuideUi();

    void taskGuidButtonClick();
    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    void showTask();
    bool isDone() const;
};
