#pragma once
// One sailing task in the list: the task's name, description and quality, and the panel and the button of
// its state, redrawn every second (a voyage that ends turns finished by itself). A claimed task keeps the
// finished panel with its mark in the buttons' place; an unusable record shows as not open, without a
// button. Dispatch and view open the detail, claim collects; the list does both.

#include <functional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"
#include "app/ui/sailing/SailingTask.h"

class SailingTaskCellUi : public BaseListViewCellUi {
  public:
    struct Actions {
        std::function<void(const std::string& taskId)> open;
        std::function<void(const std::string& taskId)> claim;
    };

    SailingTaskCellUi(std::string taskId, Actions actions);

    const std::string& taskId() const { return taskId_; }
    SailingTask::State shownState() const { return shownState_; }

    void tick(double dt) override;

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    void draw();
    void btnDispatchClick();
    void btnCheckClick();
    void btnGetRewardClick();

    std::string taskId_;
    Actions actions_;
    SailingTask::State shownState_ = SailingTask::State::Unusable;
};
