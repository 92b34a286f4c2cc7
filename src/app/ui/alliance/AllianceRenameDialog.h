#pragma once
// The alliance's rename for a price in gems, opened over the management dialog: one name field holding the
// current name, the price line, cancel and confirm. Confirm sends the name as typed (also unchanged or
// empty) once the blocked-word and gem checks pass, and closes the dialog at once; the server's verdict
// arrives later as a toast over whatever screen is then on top, and the new name reaches the screens
// through the Alliance model.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class EditBox;
}

class AllianceRenameDialog : public BaseDialog {
  public:
    static constexpr int kNameLength = 16;
    static constexpr int kFontSize = 24;
    // The name field is this much narrower than its background.
    static constexpr double kInputNarrower = 30;

    AllianceRenameDialog();
    ~AllianceRenameDialog() override;

    void fastTick(double dt) override;
    void okButtonClick();
    void cancelButtonClick() { close(); }
    engine::EditBox* editInput() const { return pEditInput_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<engine::EditBox> pEditInput_;
};
