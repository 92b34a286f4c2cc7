#pragma once
// The secret lab as a dialog of its own, on the landscape canvas: the researches of the hub's page (same
// free and paid states, prices and gem checks) with the lab's ranking as a list inside and the player's
// place, the dates with the time left in brackets, the note of the ranking rewards and the ways to the
// ship's information and the reward lists. A research's result goes to the reward dialog of the lab's
// modes, which repeats researches itself and asks this dialog for the ranking again on its confirm. The
// dialog closes itself once the activity has ended; without a state the per-frame steps are skipped.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class SecretLabDialog : public BaseDialog {
  public:
    static constexpr double kTitleScale = 1.2;
    static constexpr double kRankingTitleScale = 0.6;
    static constexpr double kSubtitleScale = 0.7;
    static constexpr engine::Size kNoteBox{870, 200};
    static constexpr engine::Size kDescBox{570, 200};
    static constexpr int kTextSize = 22;
    static constexpr double kDescRaise = 15;
    // The reward dialog's modes of one research and of ten.
    static constexpr int kOnceRewardType = 8;
    static constexpr int kTenRewardType = 9;

    SecretLabDialog();

    // Empties the list and asks for the ranking again.
    void getRanking();

    void fastTick(double dt) override;
    void freeButtonClick();
    void diamondButtonClick();
    void tankinfoButtonClick();
    void rewardInfoButtonClick();
    void closeButtonClick();

    ListView* rankingList() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoading();
    void research(bool ten);
    void showRanking(const nlohmann::json& data);

    std::shared_ptr<ListView> listView_;
};
