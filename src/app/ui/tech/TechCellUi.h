#pragma once
// One technology row: icon, name, level, the attribute it raises and by how much, the next level's gold and
// item, and the upgrade button. At the top level (gold 0 and item "0") the button is disabled. An upgrade
// is refused with a toast when the gold or the item is short; otherwise it is sent for the row's key. The
// row redraws from the models every frame.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class TechCellUi : public BaseListViewCellUi {
  public:
    explicit TechCellUi(std::string key);

    const std::string& key() const { return key_; }
    // The next level exists: its gold or item is more than nothing.
    bool canRise() const;

    void upgradeButtonClick();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::string key_;
};
