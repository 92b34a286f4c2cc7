#pragma once
// The members tab of the own-alliance dialog: one `AllianceMyAllianceCardCellUi` a member of the player's
// alliance, in the Alliance model's member order (leader first), each opening the member's detail on a
// tap. The rows are built as they scroll into view.
//
// The list is rebuilt when the model replaces the own alliance record (which carries the member table),
// whatever the new record holds, on the next frame while the tab is shown; the member detail rebuilds it
// after a kick, an appointment or a hand-over. From construction until it leaves the scene the tab is
// registered among the showing panels, so that those callers find it by class name.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"

class ListView;

class AllianceMemberCardUi : public BaseUi, public AllianceRefreshTarget {
  public:
    AllianceMemberCardUi();
    ~AllianceMemberCardUi() override;

    // Empties the list and adds a row for every member key of the model, in order.
    void loadListView();
    void allianceRefresh() override { loadListView(); }
    void fastTick(double dt) override;

    ListView* listView() const { return listView_.get(); }
    // How many times the list was built, for the benchmark and the tests.
    unsigned builds() const { return builds_; }

  protected:
    void init() override;

  private:
    std::shared_ptr<ListView> listView_;
    unsigned builds_ = 0;
};
