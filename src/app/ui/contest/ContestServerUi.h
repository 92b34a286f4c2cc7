#pragma once
// A second form of the peak-war panel, made to sit in a host dialog: the last war's three best players
// of the player's bracket or, after the toggle, the three camps' places, nodes and scores (a column per
// camp id); beside them the weekly schedule, the special node's prize, the camps' extra reward, the
// bracket and the countdown to the next war. It offers the full ranking, the bracket's reward list and
// go, which closes the host at once and opens the peak-war map when its state arrives.
//
// Everything but the view, the schedule, the countdown and go is drawn once, when built. Without start
// times the countdown reads "—--" and go stays disabled.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"

namespace engine {
class Label;
}

class ContestServerUi : public BaseUi {
  public:
    explicit ContestServerUi(BaseUi& host);
    static std::shared_ptr<ContestServerUi> create(BaseUi& host);

    void fastTick(double dt) override;

    void millitaryShopButtonClick();
    void rankInfoButtonClick();
    void rankButtonClick();
    void gotoButtonClick();

    int showType() const { return ShowType_; }
    long long userLevel() const { return userLevel_; }
    engine::Label* noDataLable() const { return noDataLable_.lock().get(); }

  protected:
    void bindLocalString() override;

  private:
    void showStandings();
    void showBracket();
    void showBestPlayers();
    void hidePlace(int place);

    long long userLevel_;
    BaseUi* fatherobj_;
    int ShowType_ = 1;
    std::weak_ptr<engine::Label> noDataLable_;
};
