#pragma once
// The pop-in dialog in which the player types, or rolls with the dice, a new name for the character. The
// input starts with the current name and takes 15 characters. Confirm refuses an empty name, one with a
// blocked word and one that is no acceptable player name, then asks the server to rename: the reply's
// `nameflag` 0 closes the dialog with the success toast, 1 to 4 name the refusal ("checkNameError_n"),
// anything else is a failure. The new name reaches the player record through the reply's user part.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

class FrameAnimation;
namespace engine {
class EditBox;
}

class MainUserRenameDialog : public BaseDialog {
  public:
    static constexpr int kNameLength = 15;
    static constexpr double kInputNarrower = 30;
    static constexpr int kFontSize = 22;
    static constexpr double kDiceFrameSeconds = 0.05;

    MainUserRenameDialog();
    ~MainUserRenameDialog() override;

    void okButtonClick();
    void cancelButtonClick() { close(); }
    void diceButtonClick();
    engine::EditBox* input() const { return input_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<engine::EditBox> input_;
    std::unique_ptr<FrameAnimation> dice_;
};
