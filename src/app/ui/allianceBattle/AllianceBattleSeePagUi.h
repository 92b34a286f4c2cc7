#pragma once
// One page of the alliance battle's reward browser: a list of reward rows (`ContesResCell`). In mode 1,
// page 1 lists the rewards of a won, drawn and lost pairing and of a bye; page 2 the ranking rewards,
// "1" to "8" of `rankReward`. Mode 2's pages list the alliance contest's reward tables.

#include <memory>

#include "app/core/ui/BaseUi.h"

class ListView;

class AllianceBattleSeePagUi : public BaseUi {
  public:
    AllianceBattleSeePagUi(int seeType, int fatherIndex);

    ListView* listView() const { return listView_.get(); }

  protected:
    void init() override;

  private:
    int pSeeType_;
    int fatherIndex_;
    std::shared_ptr<ListView> listView_;
};
