#pragma once
// The reward centre's second tab: the player's mail, one row each. Every frame it compares the mail count
// with the one it last listed and lists the mail again only when that changed; rows are built as they
// scroll into view and released when they leave it. On entering, the list jumps to the opening percentage.
//
// Showing the tab marks nothing as read. When the tab is hidden by the other one, and when the view leaves
// the screen with the reward centre, it sends "user.readmail" while the mail badge is set; the NEW marks
// and the badge then go with the model update that the reply brings.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/ui/awardCenter/AwardCenterTabView.h"

class ListView;

class AwardMailboxUi : public AwardCenterTabView, public TabViewHooks {
  public:
    explicit AwardMailboxUi(std::optional<double> percent = std::nullopt);

    void onEnter() override;
    void onExit() override;
    void onTabHide() override;
    void fastTick(double dt) override;

    void readMainboxReq();
    // Deletes the mail at `keyId` ("user.delmail"); no control of the mailbox reaches it.
    void deleteCellButton(long long keyId);

    long long shownCount() const { return shownCount_; }
    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void updateShowView();

    double percent_;
    long long shownCount_ = -1;
    std::shared_ptr<ListView> listView_;
};
