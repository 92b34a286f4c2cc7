#pragma once
// The confirmation of a parts break-up or restore: a strip of what the action gives back, one reward cell
// per item of the reward string, with back (nothing is sent) and OK (the action is sent and the dialog
// closes). A successful reply toasts and runs the opener's callback; the inventory's pages rebuild from
// the refilled models. The landscape canvas is shown at the display's width.

#include <functional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class PartsBreakupRestoreDialog : public BaseDialog {
  public:
    enum class Action { Breakup = 1, Restore = 2 };

    PartsBreakupRestoreDialog(Action action, std::vector<std::string> ids, std::string rewards,
                              std::function<void()> onSuccess = {});

    std::string className() const override { return "PartsBreakupRestoreDialog"; }
    Action action() const { return action_; }
    const std::vector<std::string>& ids() const { return ids_; }
    const std::string& rewards() const { return rewards_; }

    void backButtonClick();
    void okButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    // The canvas is scaled to the display's width; its dim and the portrait pop-up frame still cover the
    // whole display.
    void coverTheDisplay();

    Action action_;
    std::vector<std::string> ids_;
    std::string rewards_;
    std::function<void()> onSuccess_;
};
