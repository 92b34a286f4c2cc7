#pragma once
// The donation dialog: three kinds of donation from `allianceDonateCfg` (gold, a few gems, many gems), the
// member's contribution and the alliance's construction, and the alliance's donation log. The server
// counts the membership's donations (`donate` of `info`); while that count is above 0 all three buttons
// are locked, whatever kind was given. A donation's reply has refreshed the Alliance model before the
// dialog reads it, so the dialog keeps nothing of its own.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class ListView;
}

class AllianceDonationDialog : public BaseDialog {
  public:
    static constexpr int kKinds = 3;
    static constexpr int kLogFontSize = 28;

    AllianceDonationDialog();

    void fastTick(double dt) override;
    // Rebuilds the log list and its empty-log text, and has the information tab reload its alliance log.
    void updateDonationLog();
    // Sends a donation of `kind` when the player can pay for it.
    void reqDonationMethon(int kind);

    void goldButtonClick() { reqDonationMethon(1); }
    void diamond1ButtonClick() { reqDonationMethon(2); }
    void diamond2ButtonClick() { reqDonationMethon(3); }

    engine::ListView* logList() const { return logList_.get(); }
    // The button of a kind 1 to 3.
    static const char* buttonName(int kind);

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void setUpKinds();
    void setButtonsEnabled(bool enabled);

    std::shared_ptr<engine::ListView> logList_;
};
