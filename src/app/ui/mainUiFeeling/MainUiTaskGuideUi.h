#pragma once
// The top button bar's one-line task guide strip: a task's text and count, a check mark and a light
// sweep across the strip. The task models that fill it are not part of the client yet, so the strip
// stands empty, with the check mark hidden and the sweep stopped; a tap opens the tasks screen.

#include "app/core/ui/BaseUi.h"

class MainUiTaskGuideUi : public BaseUi {
  public:
    MainUiTaskGuideUi();

    void taskGuidButtonClick();

  protected:
    void init() override;
};
