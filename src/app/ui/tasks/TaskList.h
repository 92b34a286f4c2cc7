#pragma once
// The list of a task tab: one `DailyTasksCellUi` a key in the list's panel, kept as the tab's cells
// (`allCells`) for the tutorial and the development driver. Keys without a table row are left out with a
// log line.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/lists/FieldPath.h"

class BaseUi;
class ListView;

class TaskList {
  public:
    static constexpr const char* kCellsField = "allCells";

    // The list over the tab's `ListView` panel.
    explicit TaskList(BaseUi& tab);

    // Lists `keys` as cells of `kind` (`DailyTasksCellUi::kDaily` or `kTask`); gives the number listed.
    std::size_t show(const std::vector<std::string>& keys, int kind);
    ListView* listView() const { return listView_.get(); }

  private:
    BaseUi& tab_;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells cells_;
};
