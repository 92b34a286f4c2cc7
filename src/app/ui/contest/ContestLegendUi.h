#pragma once
// The hub's cross-server tab, the peak war: on which weekdays and at what time the war opens, what holding
// the special node pays, the countdown to the next war (or the running text), and one of two rankings,
// the top three of the player's bracket or the three camps; buttons switch the rankings, open the rank
// rewards and enter the peak-war map.
//
// Once a second the tab asks the clock whether a war runs: mode 1 while one does (fight enabled), else 2.
// The first tick and every change of mode reload both rankings, shown or hidden. A model without start
// times shows "—--" for the schedule's time and the countdown, keeps fight disabled and stays in mode 2.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class ContestLegendLeaderboard;
class ContestLegendCampRank;

class ContestLegendUi : public BaseUi {
  public:
    explicit ContestLegendUi(BaseUi& owner);
    static std::shared_ptr<ContestLegendUi> create(BaseUi& owner);

    void tick(double dt) override;

    void btnCampRankClick();
    void btnPersonRankClick();
    void btnRankRewardClick();
    void btnFightClick();

    int showCurrentRank() const { return showCurrentRank_; }
    ContestLegendLeaderboard* leaderboard() const { return leaderboard_.get(); }
    ContestLegendCampRank* campRank() const { return campRank_.get(); }

  protected:
    void bindLocalString() override;

  private:
    BaseUi* fatherobj_;
    int showCurrentRank_ = 2;
    // The mode of the previous tick; none before the first.
    std::optional<int> tickedMode_;
    std::shared_ptr<ContestLegendLeaderboard> leaderboard_;
    std::shared_ptr<ContestLegendCampRank> campRank_;
};
