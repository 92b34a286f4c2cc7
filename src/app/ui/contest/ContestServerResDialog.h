#pragma once
// The peak war's rank rewards of one level bracket as reward rows, opened on the player's own bracket
// (the level of the last war's placing, `lastglv`, else the player's level), with arrows to the
// neighbouring brackets. The line at the bottom keeps the player's own bracket, rank and score while the
// player pages.
//
// A level in no bracket leaves bracket 0 on show: no rows, the range 0-0, and the right arrow to bracket 1.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class ContestServerResDialog : public BaseDialog {
  public:
    ContestServerResDialog();

    void fastTick(double dt) override;
    void loadListView();
    void LiftButtonClick();
    void RightButtonClick();

    long long showresIndex() const { return showresIndex_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    // Puts bracket `number` on show when it exists.
    void showBracket(long long number);
    void showNeighbour(const char* label, const char* button, long long number);

    long long userLevel_;
    long long showresIndex_ = 0;
    std::string showResId_;
    double upR_ = 0;
    double DowR_ = 0;
    std::shared_ptr<ListView> listView_;
};
