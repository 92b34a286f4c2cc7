#pragma once
// The world boss's damage ranking, over the world boss screen or the fight screen: the rows of the boss
// record's ranking, the player's own row (rank, name, level, damage; "norank" until the player is among
// the rows) and the button to the rank rewards. It reads the record as the last world-boss reply left it.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;

class WorldNpcRankDialog : public BaseDialog {
  public:
    WorldNpcRankDialog();

    void rewardButtonClick();

  protected:
    void init() override;

  private:
    void showRows();

    std::shared_ptr<ListView> listView_;
};
