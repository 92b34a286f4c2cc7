#pragma once
// A mode card of the older expedition hub (mode 1 to 9): the mode picture, name and description, and a
// counter redrawn every frame. Below the mode's unlock level the picture is grey and the counter names
// the level in red; unlocked, the world boss (mode 7) shows its state or the countdown to its start (red
// in the last `worldBaseCfg.showadvance` seconds), the quiz (6) its own text and the other modes their
// tries left. Modes 8 and 9 are not open: grey, no counter. A tap calls the owner's callback and then the
// mode's own handler, which opens the supply-line, thieves, defence or arena screen.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class LongMarchCell : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(int mode)>;
    static constexpr const char* kPictureFolder = "ccs/UiImages/longMarch/";
    static constexpr const char* kRobBadgeKey = "REDPOINT_ROBPIECE";

    explicit LongMarchCell(int mode, Callback callback = {});

    // The player level that opens `mode`; 0 for a mode without one.
    static long long getRequiredLevByIndex(int mode);
    // "HH:MM:SS", two digits each (the hours may grow past two).
    static std::string clockText(long long seconds);

    void fastTick(double dt) override;
    void cellButtonClick();

    int mode() const { return mode_; }
    bool grey() const { return grey_.value_or(false); }

  protected:
    void bindUiNode() override;

  private:
    void setGrey(bool on);
    void showCounter();
    void showWorldNpc();
    void defenseButtonClick();
    void supportLineButtonClick();
    void thiefButtonClick();
    void arenaButtonClick();

    int mode_;
    Callback callback_;
    std::string name_;
    std::optional<bool> grey_;
};
