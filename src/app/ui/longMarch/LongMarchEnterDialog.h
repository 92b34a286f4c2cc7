#pragma once
// The expedition hub's entry: the PvP picture above and the PvE picture below. A tap plays a short light
// sweep over the tapped picture and then opens that side's mode list; taps are ignored from the start of
// a sweep until 0.5 s after the list opened (`playing`). Closing it releases the expedition pictures and
// the ships' battle pictures.

#include <functional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "engine/ui/Widget.h"

class LongMarchEnterDialog : public BaseDialog {
  public:
    static constexpr double kPressScale = 0.9;
    static constexpr double kSweepSeconds = 0.2;
    static constexpr double kReleaseDelay = 0.5;
    static constexpr double kSweepScaleX = 2.5;
    static constexpr double kSweepScaleY = 2;
    static constexpr const char* kSweepPicture = "#ccs/UiImages/commonBg/common_country_effect.png";

    LongMarchEnterDialog();

    bool playing() const { return playing_; }
    void btnPvpClick();
    void btnPveClick();

  protected:
    void bindUiNode() override;
    void onExit() override;

  private:
    void pressFeedback(const std::string& button, const std::string& panel,
                       void (LongMarchEnterDialog::*tap)());
    void openSide(const std::string& button, const std::string& picture, const char* list);
    // Two mirrored sweep sprites cross `picture` in 0.2 s; `done` runs when the first arrives.
    void playEffect(engine::Node& picture, std::function<void()> done);

    bool playing_ = false;
};
