#pragma once
// The ship catalogue page of the catalogue's ship and super-ship tabs: a grid of four cards a row, one per
// blueprint of the filter, in `sortId` order, built as they scroll into view. It lists again whenever the
// number of collected blueprints changes while it is shown. Until its first listing the grid reads
// "loading"; afterwards an empty grid says that no entry matches.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/BaseUi.h"
#include "app/ui/handBook/HandBookPage.h"

class ListView;

class HandBookTankNewUi : public BaseUi, public HandBookPage {
  public:
    static constexpr int kPerRow = 4;

    HandBookTankNewUi();

    void loadHandBookList(int filter);
    void changeListView(std::optional<int> filter) override;
    void fastTick(double dt) override;

    // The blueprint ids of the last listing, in their order.
    const std::vector<std::string>& listed() const { return listed_; }
    ListView* listView() const { return listView_.get(); }
    // The blueprint ids that the filter keeps, by `sortId`.
    static std::vector<std::string> paperIds(int filter);

  protected:
    void bindUiNode() override;

  private:
    std::shared_ptr<ListView> listView_;
    std::vector<std::string> listed_;
    std::optional<std::size_t> seenCount_;
};
