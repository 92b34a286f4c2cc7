#pragma once
// The remould of one owned scheme instance: a full-screen dialog in the shared frame with the scheme's
// card before the remould and the card after it (showing the row's `remouldValue`), the arrow between
// them, and the three requirements: the entries of `remouldCostCount` as amounts of the scheme's pieces,
// of material 1 and of material 2, each "owned/needed"; a row without an entry is hidden. The server
// checks what the remould takes; `btnRemould` sends "painting.change" for the instance.
//
// The three effects and the after card's outline are stopped and hidden when the screen is built. A
// successful remould plays the burst once; its "feEnd" starts the streak, the streak's the rise, and the
// rise's shows the outline. Each effect hides when its pass ends.

#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class PaintingRemould : public BaseDialog {
  public:
    static constexpr int kRequirements = 3;
    static constexpr const char* kBurst = "spBaoEffect";
    static constexpr const char* kStreak = "spLineEffect";
    static constexpr const char* kRise = "spShengEffect";
    static constexpr const char* kOutline = "spAfterPaintingOutline";

    explicit PaintingRemould(std::string pid);

    const std::string& pid() const { return pid_; }
    // Plays the chain from the burst, as after a successful remould.
    void playEffects();

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void btnRemouldClick();
    void playOnce(const char* effect);
    void effectEvent(const char* effect, const std::string& event);
    void showRequirements();

    std::string pid_;
    std::string schemeId_;
    std::vector<const char*> playing_;
};
