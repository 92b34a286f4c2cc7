#pragma once
// The plunder log: the player's recent gold-mine fights, one cell an entry in the order the server gave
// them, built as each first scrolls into view, and the empty text when there are none. It shows the list it
// was opened with; an entry that is no list of ten places is left out with a log line.

#include <memory>
#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class GoldMineLogDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "allCells";

    explicit GoldMineLogDialog(nlohmann::json log);
    ~GoldMineLogDialog() override;

    const nlohmann::json& log() const { return log_; }
    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& allCells() const { return cells_; }

    void loadCellListView();

  protected:
    void init() override;

  private:
    nlohmann::json log_;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells cells_;
};
