#pragma once
// The older arena's rival panel: one fight row for each entry of the rival list, rebuilt on every refresh
// tick while the panel is on screen. A rival list without entries leaves the rows as they stand.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class ArenaFightUi : public BaseUi {
  public:
    static constexpr const char* kCellsField = "allCells";

    ArenaFightUi();
    ~ArenaFightUi() override;

    void loadListView();
    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& allCells() const { return cells_; }
    void tick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells cells_;
};
