#pragma once
// The privilege list, the content of a message box titled "militaryRank_PrivilegeTitle" with one confirm
// button: a row per rank that unlocks a privilege, in rank order, the ranks not reached dimmed after one
// "not yet" line. A row's tap opens the privilege's tip.

#include <cstdint>
#include <memory>

#include "app/core/ui/BaseUi.h"

namespace engine {
class ListView;
}

class MilitaryRankListDialog : public BaseUi {
  public:
    static constexpr std::uint8_t kDimmed = 120;

    MilitaryRankListDialog();

    // Shows the list in its message box.
    static void showList();
    engine::ListView* listView() const { return listView_.get(); }

  protected:
    void bindUiNode() override;

  private:
    std::shared_ptr<engine::ListView> listView_;
};
