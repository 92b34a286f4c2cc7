#pragma once
// The become-stronger guide: a strip of category tabs under the title bar, four whole tabs in view and
// the arrows scrolling it one tab a tap, and the list of the selected category's ways below. The first
// category is selected when the guide opens. Only the frame's close button closes it.

#include <memory>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class ListView;
class StrongerButtonUi;

class StrongerDialog : public BaseDialog {
  public:
    static constexpr double kTabWidth = 126;
    static constexpr double kTabHeight = 53;

    StrongerDialog();

    void select(int index);
    int selected() const { return selected_; }
    ListView* tabs() const { return tabs_.get(); }
    ListView* rows() const { return rows_.get(); }

    void LButtonClick();
    void RButtonClick();

  protected:
    void init() override;

  private:
    void scrollTabs(int byTabs);

    std::shared_ptr<ListView> tabs_;
    std::shared_ptr<ListView> rows_;
    std::vector<std::weak_ptr<StrongerButtonUi>> builtTabs_;
    int selected_ = 0;
};
