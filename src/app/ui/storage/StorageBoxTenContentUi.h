#pragma once
// The detail of one reward, the content of the item-information box that reward lists open on a tap of
// an icon: the icon in its quality frame, the name in its quality colour, the count line and the
// description wrapped within its plate. The panel is 160 high whatever it shows, so the box keeps its
// size. Made by name from a reward string (its first record).

#include <string>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/BaseUi.h"

class StorageBoxTenContentUi : public BaseUi {
  public:
    explicit StorageBoxTenContentUi(RewardRecord record);

    // The message box "storage_prop_information" with this panel for the record and one red "confirm"
    // button that only closes it.
    static void showDetail(const RewardRecord& record);

    const RewardRecord& record() const { return record_; }

  protected:
    void bindUiNode() override;

  private:
    RewardRecord record_;
};
