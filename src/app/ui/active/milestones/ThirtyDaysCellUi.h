#pragma once
// One day row of the thirty-day page: the day, its rewards as icons (a tap opens the item-detail box) and
// the claim button, usable only for the day after the last one claimed while the state's `f` is 0 when the
// row is built (fixed then). A claim calls the callback at once; its success disables the button and pops
// up the rewards the server granted.

#include <functional>
#include <memory>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class ListView;

class ThirtyDaysCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(int day)>;

    // The row's layout, whose canvas is the row's size (getStaticSize).
    static std::string filePath();

    ThirtyDaysCellUi(int day, Callback callback = {});

    int day() const { return day_; }
    ListView* rewards() const { return rewards_.get(); }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void GetButtonClick();

    int day_;
    Callback callback_;
    std::shared_ptr<ListView> rewards_;
};
