#pragma once
// The wishing well's point rewards, the content of a message box: one row a threshold of the
// configuration's `pointsReward`, keys "1" to n, built as they scroll into view.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class LuckyGoddessRewardDialog : public BaseUi {
  public:
    LuckyGoddessRewardDialog();

    ListView* list() const { return list_.get(); }

  protected:
    void bindUiNode() override;

  private:
    std::string pActiveKey_;
    std::shared_ptr<ListView> list_;
};
