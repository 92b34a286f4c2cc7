#pragma once
// The older arena's top-ten panel: it asks the server for the top ten and lists at most ten of them, each
// numbered by its place. A refused reply or one without data leaves it empty.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class ArenaRankUi : public BaseUi {
  public:
    static constexpr const char* kCellsField = "allCells";
    static constexpr int kRows = 10;

    ArenaRankUi();
    ~ArenaRankUi() override;

    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& allCells() const { return cells_; }

  protected:
    void init() override;

  private:
    void fill(const nlohmann::json& profiles);

    std::shared_ptr<ListView> listView_;
    FieldPath::Cells cells_;
};
