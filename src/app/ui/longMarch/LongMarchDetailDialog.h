#pragma once
// The stage list of the supply line (mode 1, pirate rows 1-3) or the thieves (mode 2, rows 4-6): three
// stage cards under the mode's title, built as the list scrolls to them, and the oil line. A tap on a card
// with tries left starts the row's fight through the attack controller, which checks the level and the
// oil. Any other mode lists nothing. The list does not scroll while an optional guide is pending.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class LongMarchDetailDialog : public BaseDialog {
  public:
    static constexpr const char* kCellsField = "itemcells";

    LongMarchDetailDialog(int index, std::string title);
    ~LongMarchDetailDialog() override;

    void fastTick(double dt) override;
    // The stage cards' callback.
    void onItemClick(int row);

    int index() const { return index_; }
    ListView* listView() const { return listview_.get(); }
    const FieldPath::Cells& itemcells() const { return itemcells_; }

  protected:
    void init() override;

  private:
    int index_;
    std::string title_;
    std::shared_ptr<ListView> listview_;
    FieldPath::Cells itemcells_;
};
