#pragma once
// Which dialog shows what a use from the inventory gave. A use of one shows its reward in the one-reward
// dialog, or several in the reward dialog's list for one item (mode 4); a use of ten shows up to ten
// rewards in the ring of ten, more in the reward dialog's list for boxes (mode 13) or for other items
// (mode 5), so that no reward is left off the screen. The inventory's refresh goes to the dialog, which
// calls it after each further successful use; the box-opening points are toasted as the result shows.

#include <functional>
#include <string>

#include "app/ui/commonDialog/ItemUse.h"

class StorageUseResult {
  public:
    using Refresh = std::function<void()>;
    static constexpr std::size_t kTenSlots = 10;

    static void showOne(const std::string& itemId, const ItemUse::Outcome& outcome, const Refresh& refresh);
    static void showTen(const std::string& itemId, const ItemUse::Outcome& outcome, const Refresh& refresh);
};
