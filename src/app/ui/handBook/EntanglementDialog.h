#pragma once
// The ship bonds: a summary of what the active bonds add to six attributes, over the list of every bond,
// the inactive ones first, each group by `sortId` under its header. The first bond is in the list at once;
// each further one joins a frame after the one before, so opening never builds the whole list in one frame,
// and closing the dialog ends the fill. It reads the models when it opens and sends nothing.

#include <memory>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class ListView;
}

class EntanglementDialog : public BaseDialog {
  public:
    // The attribute types of the six summary slots, in slot order.
    static constexpr int kPropertyType[] = {1, 3, 5, 7, 9, 17};
    static constexpr int kFirstOfGroup = 1;
    static constexpr int kInGroup = 2;

    EntanglementDialog();

    engine::ListView* listView() const { return listView_.get(); }
    // The bond ids in list order, with the kind each cell is made with.
    const std::vector<std::pair<std::string, int>>& order() const { return order_; }

    void showproperty();
    void initListView();
    void loadEntanglementInfo();
    void infoButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    // Adds the cell of bond `place` (from 0), then asks for the next one a frame later.
    void addCell(std::size_t place);

    std::shared_ptr<engine::ListView> listView_;
    std::vector<std::pair<std::string, int>> order_;
};
