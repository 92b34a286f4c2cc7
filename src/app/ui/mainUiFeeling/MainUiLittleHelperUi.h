#pragma once
// The top button bar's little helper: a portrait badge with a caption in its open state, which opens the
// become-stronger guide when tapped.

#include "app/core/ui/BaseUi.h"

class MainUiLittleHelperUi : public BaseUi {
  public:
    MainUiLittleHelperUi();

    void bianQiangButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;
};
