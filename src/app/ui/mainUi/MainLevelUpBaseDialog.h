#pragma once
// What the level-up and promotion dialogs share: the nested level-up panel (CommonUpgradeDialog) under a
// full-screen transparent `closeButton`. A tap on either (anywhere on the screen) closes the dialog and
// runs its callback, once. The layouts have no `dialogPanel`: the dialogs show at once, and the root
// takes every touch that no button takes.

#include <functional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class MainLevelUpBaseDialog : public BaseDialog {
  public:
    MainLevelUpBaseDialog(std::string filePath, std::function<void()> callback);

    void closeButtonClick() override { dismiss(); }

  protected:
    // Hands the panel its OK and titles the button "confirm"; a subclass calls it first.
    void bindUiNode() override;

  private:
    void dismiss();

    std::function<void()> callback_;
    bool dismissed_ = false;
};
