#pragma once
// The contest's bracket dialog: one list over `contentPanel` holding the bracket panel, built from the
// information reply it was opened with. It closes itself once a match result card was closed
// (`battleEnd` of the model), which it resets.

#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceContestBattleInfoDialog : public BaseDialog {
  public:
    explicit AllianceContestBattleInfoDialog(nlohmann::json reply);

    void CloseButtonClick() { close(); }
    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    nlohmann::json reply_;
};
