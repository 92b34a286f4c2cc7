#pragma once
// The egg's point milestones, shown inside a message box: rows "1" to n of the configuration's
// `pointsRewards` in number order, each made as it comes into view.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class CrushEggsRewardDialog : public BaseUi {
  public:
    CrushEggsRewardDialog();

    ListView* list() const { return list_.get(); }

  protected:
    void bindUiNode() override;

  private:
    void initLoading();

    std::shared_ptr<ListView> list_;
};
