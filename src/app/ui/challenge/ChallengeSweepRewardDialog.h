#pragma once
// What one accepted sweep brought: a row for each sweep of the request (ChallengeSweepRewardUi) in the
// reply's order, the stage's attacks left today and the player's sweeps left above the list, and below it
// a button that sweeps the same stage again and one that closes the dialog. Everything is worked out once,
// from the progress model as it stands when the dialog is built.
//
// Sweep again asks for N = min(attacks left today, 1 or 5): 1 after a single sweep, 5 after several. It
// hands that sweep to the campaign attack controller, which checks it and opens a new results dialog on
// success, and closes this one at once. With no attack left the button is dimmed and takes no touches.
//
// Made by name from the reply's `rewardsarr`, `gold` and `exp` and the sweep made {id, num, isE}; a
// `rewardsarr` that is no list gives no rows, an entry that is no text a row without items.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class ListView;
}

class ChallengeSweepRewardDialog : public BaseDialog {
  public:
    static constexpr long long kBatch = 5;

    ChallengeSweepRewardDialog(nlohmann::json rewardIds, nlohmann::json gold, nlohmann::json exp,
                               nlohmann::json dataTB);

    void okButtonClick();
    void replaceButtonClick();
    // The root panel covers the screen and the box stands at its centre.
    void resetLayout();

    // The sweep made, its `num` already the sweep-again count.
    const nlohmann::json& dataTB() const { return DataTB_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::string stageId() const;
    bool isElite() const;
    void loadListView();

    nlohmann::json rewardIds_;
    double gold_;
    double exp_;
    nlohmann::json DataTB_;
    // The stage's attacks a day and left today, as the dialog was built.
    long long dayAttacks_ = 0;
    long long attacksLeft_ = 0;
    std::shared_ptr<engine::ListView> listView_;
};
