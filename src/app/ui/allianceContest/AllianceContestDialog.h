#pragma once
// The alliance contest's home screen: when the next cycle starts or how long the bets still run, the six
// phases of the cycle with their weekdays and times in local time (the running one lit), and the ways on:
// the bracket, the bet ranking (each fetched first), the contest ranking, the reward lists, the
// explanation and the own fleet line-up. It keeps no contest data of its own: every frame reads the
// `AllianceContest` model and sets the contest badge by the screen's rule.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class AllianceContestDialog : public BaseDialog {
  public:
    AllianceContestDialog();

    void JoinButtonClick();
    void ToBetButtonClick();
    void RankButtonClick();
    void ResButtonClick();
    void InfoButtonClick();
    void TocampButtonClick();

    void fastTick(double dt) override;
    void close() override;

    // The explanation with its seven spans filled from the active table.
    static std::string infoText();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    // Guards of the two request buttons; true when the tap may go on.
    bool mayFetch() const;
    // Sends the information request; opens `dialog` with the reply when its bracket holds entries, then
    // runs `opened`; the toast of waiting otherwise.
    void fetchAndOpen(const char* dialog, std::function<void()> opened);
    void showSchedule(int phase, const std::vector<long long>& times);
    void setRedPoint(int phase);

    std::optional<int> lastPhase_;
};
