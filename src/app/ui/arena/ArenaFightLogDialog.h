#pragma once
// The full-screen fight log of one mode: one row for each entry of the log it is given, in the log's
// order, built as the list scrolls to it, and the empty text when there are none. The log type (see
// ArenaFightLogCellUi) says how the rows read their entries; types 3 and 4 are given the list itself,
// every other type an object holding it as `log`. A missing or malformed log shows the empty page.

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class ArenaFightLogDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "allCells";

    ArenaFightLogDialog(int type, std::string title, nlohmann::json content);
    ~ArenaFightLogDialog() override;

    int type() const { return type_; }
    // The entries that the rows show.
    const nlohmann::json& entries() const;
    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& allCells() const { return cells_; }

  protected:
    void init() override;

  private:
    int type_;
    std::string title_;
    nlohmann::json content_;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells cells_;
};
