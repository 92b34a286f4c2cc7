#pragma once
// The formation achievements: the bonus that the steps reached give together (one sum per attribute type
// 2, 4, 6, 8 and 10) above the list of the ten steps, those still to reach first. Built once from the
// formation model at opening; it sends nothing.

#include <memory>

#include "app/core/ui/dialogs/BaseDialog.h"

class CustomListView;

class LineupExchangeAchievementDialog : public BaseDialog {
  public:
    static constexpr int kTypes[] = {2, 4, 6, 8, 10};

    LineupExchangeAchievementDialog();

    void addListView();
    CustomListView* listView() const { return listView_.get(); }

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<CustomListView> listView_;
};
