#pragma once
// One task in the task lists, made for one key: a daily task (kind 1, its `dailytaskCfg` row and its entry
// of `DailyTasks`) or a task of a chain (kind 2, its `taskCfg` row and its entry of `Tasks`, without the
// score). It shows the icon, the texts of its kind, the progress "num/target", the first reward and either
// the claim button (entry `f` 1) or the jump button. The claim's accepted reply refills the model, which
// redraws the list; the jump closes the tasks dialog.

#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class DailyTasksCellUi : public BaseListViewCellUi {
  public:
    static constexpr int kDaily = 1;
    static constexpr int kTask = 2;

    DailyTasksCellUi(std::string key, int kind);

    const std::string& key() const { return key_; }

    void getRewardButtonClick();
    void jumpButtonClick();

  protected:
    void bindLocalString() override;

  private:
    const nlohmann::json& row() const;
    const nlohmann::json& entry() const;
    std::string rewards() const;

    std::string key_;
    int kind_;
};
