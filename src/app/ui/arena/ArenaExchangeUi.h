#pragma once
// The older arena's score-shop panel: one exchange row for each row of the score shop's table, in the
// table's order, leaving out the once-only rows that the expedition counters record as bought. It fills
// when `loadListView` is called.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class ArenaExchangeUi : public BaseUi {
  public:
    static constexpr const char* kCellsField = "allCells";

    ArenaExchangeUi();
    ~ArenaExchangeUi() override;

    void loadListView();
    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& allCells() const { return cells_; }

  private:
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells cells_;
};
