#pragma once
// The lucky turntable as a dialog of its own: the spins of the hub's page (same kinds and gem checks) with
// the activity's ranking as a list inside, reloaded after each spin and whenever the player's points
// change, the player's gems and place, the dates with the time left in brackets, and the prize and reward
// info and an explanation. A spin's result goes to the shared congratulation dialog, which hands the
// spins made there back to this one. The dialog closes itself once the activity has ended. Without a
// state the per-frame steps that read it are skipped.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/commonDialog/CommonCongratulations.h"

class ListView;

class LucktoturnDialog : public BaseDialog, public LuckyturnAgent {
  public:
    static constexpr double kTitleScale = 1.7;
    static constexpr double kSubtitleScale = 0.6;
    static constexpr double kPrizeScale = 1.2;
    static constexpr double kLastGetScale = 1.15;

    // The argument is accepted and not used.
    explicit LucktoturnDialog(const nlohmann::json& unused = nullptr);

    // Fills the three slots as the page does (luckyturn::slotRewards), each with a reward icon at 1.2,
    // the pieces of `lastGet` at 1.15.
    void addLuckyturnReward(const nlohmann::json& rewards) override;
    // Empties the list and asks for the ranking again.
    void getRanking();

    void fastTick(double dt) override;
    void freeButtonClick();
    void diamondButtonClick();
    void rewardInfoButtonClick();
    void explainbtnClick();
    void closeButtonClick();

    ListView* rankingList() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void spin(bool luxury);
    void showRanking(const nlohmann::json& data);

    std::shared_ptr<ListView> listView_;
};
