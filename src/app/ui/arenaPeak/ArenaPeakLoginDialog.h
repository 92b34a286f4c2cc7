#pragma once
// The arena peak's entry: the last contest's top three, enrolment and worship (open only while enrolment
// is open, and only until done), the exchange shop, the reward preview, the ranking board and the rules.
// It redraws its buttons and heads whenever the contest state, the enrolment, the worship mark or the
// contest number changes, so a reply that updates the model shows at once.

#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ArenaPeakLoginDialog : public BaseDialog {
  public:
    static constexpr double kFirstScale = 1.5;
    static constexpr double kOtherScale = 1.25;
    static constexpr int kHeads = 3;

    ArenaPeakLoginDialog();

    // The twelve values of the rules text for this week's times, weekdays and hours in local time.
    static std::vector<std::string> rulesValues(const std::vector<long long>& times);

    void enrollButtonClick();
    void worshipButtonClick();
    void rewardExchangeButtonClick();
    void rewardPreviewButtonClick();
    void rankButtonClick();
    void infoButtonClick();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void refresh();
};
