#pragma once
// One sailing task in detail: its name, description and state panel (redrawn every second), the rewards
// of its definition, one fleet place per requirement group and the function button of the state:
// dispatch the chosen ships, end the voyage at once for gems, or claim. The ships chosen for an offered
// task stay until they are dispatched or the dialog closes. After each success the list behind is told;
// the dialog closes when its task has left the model.

#include <functional>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/sailing/SailingTask.h"

class SailingCheckDialog : public BaseDialog {
  public:
    SailingCheckDialog(std::string taskId, std::function<void()> changed);

    const std::string& taskId() const { return taskId_; }
    const std::vector<std::string>& chosen() const { return chosen_; }
    SailingTask::State shownState() const { return shownState_; }
    // The picker's hand-back: the places take the ships in order.
    void choose(const std::vector<std::string>& shipIds);

    void tick(double dt) override;

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void draw();
    void showRewards(const SailingTask& task);
    void showPlaces(const SailingTask& task, SailingTask::State state);
    void openPicker();
    void btnFunctionClick();
    void dispatch();
    void completeAtOnce();
    void claim();
    // After a successful command: the list is told, and the dialog follows the task or closes.
    void succeeded();

    std::string taskId_;
    std::function<void()> changed_;
    std::vector<std::string> chosen_;
    SailingTask::State shownState_ = SailingTask::State::Unusable;
    bool placesShown_ = false;
};
