#pragma once
// The tasks: two tabs over one content area, the daily tasks (`DailyTasksUi`, badge
// `REDPOINT_DAILYTASKS` on its tab) and the tasks of the chains (`TasksUi`), and under both the day's
// score bar with its three chests. Everything shown comes from the task models; a claim's reply refills
// them and the screen follows. A chest is grey below its points, glows while its flag is 1 (a tap opens
// it) and is dimmed once opened; a tap on a chest that cannot be opened shows what it holds.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class TasksDialog : public BaseDialog {
  public:
    static constexpr int kDailyTab = 1;
    static constexpr int kTaskTab = 2;
    static constexpr const char* kDailyTabButton = "dailyTaskButton";
    static constexpr const char* kTaskTabButton = "taskButton";
    static constexpr double kFullScore = 100;

    enum class ChestState { Locked, Ready, Opened };

    explicit TasksDialog(std::optional<int> tab = std::nullopt);
    ~TasksDialog() override;

    TabViewComponent* tabViewComponent() const { return tabs_.get(); }
    // The state of chest 1 to 3 by the score record.
    static ChestState chestState(int chest);

    void fastTick(double dt) override;
    void rewardButton1Click() { rewardButtonClick(1); }
    void rewardButton2Click() { rewardButtonClick(2); }
    void rewardButton3Click() { rewardButtonClick(3); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void init() override;

  private:
    void rewardButtonClick(int chest);
    void drawScoreBar();

    int tab_;
    std::unique_ptr<TabViewComponent> tabs_;
};
