#pragma once
// Everything about one officer, its body scrolling above the button bar. Mode 0 is an officer on the
// player's own line-up position `positionIndex` (1 to 8): it can be promoted, levelled up and replaced,
// and `onChange` runs after a level-up or a promotion made from here; mode 1 only informs. An officer id
// without an `officerCfg` row makes no dialog.

#include <functional>
#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class OfficerDetailedTopUi;

class OfficerDetailedDialog : public BaseDialog {
  public:
    OfficerDetailedDialog(std::string officerId, int mode, int positionIndex = 0,
                          std::function<void()> onChange = {});

    // The dialog, or nullptr (with one log line) for an officer kind the tables lack.
    static std::shared_ptr<BaseUi> create(std::string officerId, int mode, int positionIndex,
                                          std::function<void()> onChange);

    const std::string& officerId() const { return officerId_; }
    int mode() const { return mode_; }
    OfficerDetailedTopUi* body() const { return body_.get(); }

  protected:
    void init() override;
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void promoteButtonClick();
    void upgradeButtonClick();
    void okButtonClick();
    void openTraining(int page);
    void openLineup();
    void trained();

    std::string officerId_;
    int mode_;
    int positionIndex_;
    std::function<void()> onChange_;
    std::shared_ptr<OfficerDetailedTopUi> body_;
};
