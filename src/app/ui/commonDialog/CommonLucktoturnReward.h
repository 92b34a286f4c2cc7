#pragma once
// The lucky-turn bonus table: five rows, the four ranking tiers and the participation reward, each the
// activity's own row cell (`LucktoturnRewardCellUi`, made by name with its row), with a note below.
// Until that cell exists the table shows no rows.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class CommonLucktoturnReward : public BaseDialog {
  public:
    static constexpr int kRows = 5;
    static constexpr double kRowHeightFactor = 1.3;

    explicit CommonLucktoturnReward(std::string title);

    ListView* pLevelListView() const { return list_; }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::string title_;
    ListView* list_ = nullptr;
};
