#pragma once
// The sailing ship picker: the player's ships off the line-up in the fleet order, three a row, each built
// as it scrolls into view. Ships that a task lists show as at sea and cannot be marked. At most `places`
// ships can be marked; the ones chosen before open marked. OK hands the marked ships, in the order they
// were marked, back to the detail that opened the picker and closes it; the frame's close hands back
// nothing.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class SailingChooseShipDialog : public BaseDialog {
  public:
    using Handback = std::function<void(const std::vector<std::string>& shipIds)>;
    static constexpr const char* kCellsField = "shipCells";

    SailingChooseShipDialog(int places, std::vector<std::string> chosen, Handback handback);

    const std::vector<std::string>& marked() const { return marked_; }
    ListView* listView() const { return listView_.get(); }
    const FieldPath::Cells& shipCells() const { return shipCells_; }
    // Marks or unmarks a ship; answers whether it is marked afterwards.
    bool toggle(const std::string& shipId);

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void btnConfirmClick();
    void loadList();

    int places_;
    std::vector<std::string> marked_;
    Handback handback_;
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells shipCells_;
};
