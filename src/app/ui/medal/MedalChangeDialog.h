#pragma once
// The medal remould on the part refit's node set: the same step as `MedalTrainning`, with the ships the
// medal fits and arrows that page, wrapping round, through every medal in the model's order (from type 1)
// or through the medals worn by the line-up position that wears this one (from type 2; an unworn medal
// pages through itself). Its layout names the frame and close bar with capital initials, so it shows at
// once over a dim and both buttons of its close bar close it. The part icon's sprites show the medal, and
// its particles play on a success.

#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class MedalChangeDialog : public BaseDialog {
  public:
    static constexpr int kAllMedals = 1;
    static constexpr int kSlotMedals = 2;

    MedalChangeDialog(std::string medalId, int fromType);

    const std::string& medalId() const { return medalId_; }
    // The medals the arrows step through, in order.
    std::vector<std::string> pages() const;

    void leftButtonClick();
    void rightButtonClick();
    void partChangeButtonClick();
    void getMaterialButtonClick();

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    void step(int by);
    void draw();

    std::string medalId_;
    int fromType_;
    std::shared_ptr<BaseUi> costCell_;
};
