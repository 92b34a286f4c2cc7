#pragma once
// The technology screen: the player's gold and technology papers, the five technology rows in key order,
// the one-key upgrade (the server decides what it raises) and the link to where papers come from. The
// list drags only while the tutorial's touch flag is on: off while the compulsory guide runs.

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class TechDialog : public BaseDialog {
  public:
    static constexpr const char* kPaperItem = "1005";
    static constexpr int kGetMorePapers = 6;

    TechDialog();

    ListView* listView() const { return listView_.get(); }

    void getTechPaperButtonClick();
    void btnOneKeyUpClick();

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells allCells_;
};
