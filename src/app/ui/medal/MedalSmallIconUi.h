#pragma once
// One medal slot's icon: the medal's icon on its quality frame, or the empty quality-1 frame, or that frame
// in grey for a slot that is still locked. A tap on the icon runs the callback that the owner set.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class MedalSmallIconUi : public BaseUi {
  public:
    MedalSmallIconUi();

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    // The medal of `type` (its icon and its quality's frame).
    void showMedal(const std::string& type);
    void showEmpty();
    void showLocked();

    void medalButtonClick();

  protected:
    void bindUiNode() override;

  private:
    void setFrame(long long quality, bool grey);

    std::function<void()> callback_;
};
