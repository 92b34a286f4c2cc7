#pragma once
// The world boss's rank rewards: one cell per band of reward list 1, in band order, under the title
// "worldNpc_RankingRewardTitle". Built once from the table when it opens.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class WorldNpcRewardDialog : public BaseDialog {
  public:
    static constexpr int kShownList = 1;

    WorldNpcRewardDialog();

  protected:
    void init() override;

  private:
    std::shared_ptr<ListView> listView_;
};
