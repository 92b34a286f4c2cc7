#pragma once
// One ship in the sailing picker: its icon, its name with the refit level, the at-sea state of a ship that
// a task lists (such a ship cannot be marked) and, while marked, the outline with its tick. A tap on the
// icon asks the picker to mark or unmark the ship.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class SailingChooseShipUnit : public BaseListViewCellUi {
  public:
    // Asked on a tap; answers whether the ship is marked afterwards.
    using Toggle = std::function<bool(const std::string& shipId)>;

    SailingChooseShipUnit(std::string shipId, bool marked, Toggle toggle);

    const std::string& shipId() const { return shipId_; }
    bool atSea() const { return atSea_; }
    bool marked() const { return marked_; }
    // The icon's tap.
    void onIconTap();

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    void showMark();

    std::string shipId_;
    bool atSea_ = false;
    bool marked_ = false;
    Toggle toggle_;
};
