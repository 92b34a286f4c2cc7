#pragma once
// The country war's entry screen, a full-screen dialog in one of two modes.
//
// Tab mode: the in-server tab ("contestButton", the camp battle, ContestWorldUi) and the cross-server tab
// ("worldButton", the peak war, ContestLegendUi made by name with this dialog as host), each view made the
// first time its tab opens and kept. The cross-server tab is locked below `serverBattleNeedLevel`, else
// while the server switch `starcraftPeak` is not 1; a tap on it then only toasts why. Its button is hidden
// while `starcraftPeak` is -1. A dialog asked to open on a locked cross-server tab toasts the lock once and
// opens on the in-server tab.
//
// Ranking-only mode (specialVar 1, from the war map's bar): no tabs; the three-camp ranking of the war
// the map shows (ContestInnerRankInfo), which takes over the frame.
//
// The details button opens the rules of the in-server war when its tab is current (or, ranking-only,
// when openDialog is 1), else those of the cross-server war. The dialog sends no request of its own: its
// openers fetch the war's models first.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class CommonNewUi;

class ContestDialog : public BaseDialog {
  public:
    static constexpr const char* kContestTab = "contestButton";
    static constexpr const char* kWorldTab = "worldButton";
    static constexpr const char* kLegendClass = "ContestLegendUi";

    // openDialog 1 (also none) opens on the in-server tab, any other value on the cross-server tab.
    explicit ContestDialog(std::optional<int> openDialog = std::nullopt,
                           std::optional<int> specialVar = std::nullopt);

    void infoButtonClick();

    int openDialog() const { return openDialog_; }
    bool rankingOnly() const { return specialVar_ == 1; }
    TabViewComponent* tabViewComponent() const { return tabViewComponent_.get(); }
    CommonNewUi* commonNewUi() const;
    // The lock text of the cross-server tab; nothing while it is open.
    const std::optional<std::string>& worldLock() const { return worldLock_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initTabView();
    static std::optional<std::string> lockOfWorldTab();

    int openDialog_;
    std::optional<int> specialVar_;
    std::unique_ptr<TabViewComponent> tabViewComponent_;
    std::optional<std::string> worldLock_;
};
