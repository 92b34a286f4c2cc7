#pragma once
// The join tab of the join dialog, for a player without an alliance: the search, the rejoin countdown and
// the list of the alliances the server offers, one `AllianceJoinCardCellUi` each.
//
// The rows first appear 0.2 s after the card enters the scene. While the card exists (also while the
// create tab hides it) it is registered among the showing panels, so that the controller reloads its
// rows after an application, a cancellation or a data-changed reply. The countdown shows the rest of the
// rejoin wait from the membership's `nextt`; once the wait is over both its labels are hidden for good.
// Without a membership record, `nextt` or pending applications the wait counts as over and none pending.

#include "app/ui/alliance/AllianceListCardUi.h"
#include "app/ui/alliance/controller/AllianceRefreshTarget.h"

class AllianceJoinCardUi : public AllianceListCardUi, public AllianceRefreshTarget {
  public:
    static constexpr double kFirstLoadDelay = 0.2;

    AllianceJoinCardUi();

    void allianceRefresh() override { loadListView(); }
    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;
    void onEnter() override;
    std::shared_ptr<BaseUi> makeRow(int index, const nlohmann::json& id) const override;

  private:
    bool firstLoadAsked_ = false;
    bool waitOver_ = false;
};
