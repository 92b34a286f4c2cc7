#pragma once
// One row of the join list: the alliance's place, badge, name, level, members and country, and one
// button that applies to the alliance or withdraws the player's pending application to it.
//
// At building the button is dimmed for an alliance the player cannot join (of another country, of join
// mode 3, or full; it still takes taps, each answered with the reason) and titled "alliance_cancel_apply"
// for a pending application; both stay until the row is built again. The labels follow the model every
// frame.
//
// A tap withdraws a pending application before any other check, so that one to an alliance that filled
// up meanwhile, or one during the rejoin wait, can always be taken back and frees its slot. Otherwise the
// level gate, the country, the join mode, the room, the rejoin wait and the number of pending
// applications are checked in that order, the first that fails toasting why. Alliance ids compare as
// text, so an id sent as a number matches its text in the list of pending applications.

#include "app/ui/alliance/AllianceListRowUi.h"

class AllianceJoinCardCellUi : public AllianceListRowUi {
  public:
    AllianceJoinCardCellUi(int index, nlohmann::json id);

    void fastTick(double dt) override;
    void allianceApplyButtonClick();
    // Nothing calls it.
    void allianceApplyCallBack() {}

    // Whether the alliance of `id` is among the player's pending applications.
    static bool isPending(const nlohmann::json& id);

  protected:
    void init() override;
    void bindLocalString() override;
};
