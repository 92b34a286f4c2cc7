#pragma once
// The ranking rewards and prize lists of a draw activity under up to three tabs, the tab set chosen by
// index (`tabSets()`): every tab's list is built when the dialog is, the buttons of absent tabs are hidden.
// It pops in, dims the screen behind it and closes on a tap beside its box. An index without a tab set
// binds no tab and selects none.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/dialogs/BaseDialog.h"

class ActivityRewardDialog : public BaseDialog {
  public:
    struct Tab {
        std::string button;
        int list;  // the index of LimTankRankingRewardUi
        std::string textKey;
    };
    struct TabSet {
        std::vector<Tab> tabs;
        std::string selected;
        std::vector<std::string> hidden;
    };

    static const std::vector<TabSet>& tabSets();
    static const TabSet* tabSetOf(int index);

    explicit ActivityRewardDialog(std::optional<int> index = std::nullopt,
                                  std::optional<std::string> title = std::nullopt);

    int index() const { return index_; }
    TabViewComponent* tabs() const { return tabs_.get(); }

  protected:
    // The form without title and show style.
    ActivityRewardDialog(int index, bool titled);

    void init() override;
    void bindLocalString() override;

  private:
    int index_;
    std::string title_;
    bool titled_;
    std::unique_ptr<TabViewComponent> tabs_;
};
