#pragma once
// The framed head of one officer: quality background, portrait, border and ornament, the name in its
// quality colour, the level badge and the rank title under it, the level-up and promotion bursts and a
// clear button over the whole head. Without an officer it shows the empty slot. Show type 1 is an owned
// officer (the player's own, or the viewed player's when `isOtherLineup`); type 2 an officer kind from the
// tables alone. The head redraws only when told (`setOfficerId`, `refreshOfficerInfo`); the embedder
// decides whether the level badge and the rank title show.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/BaseUi.h"

class OfficerBigHeadUi : public BaseUi {
  public:
    OfficerBigHeadUi();

    void setOfficerId(std::optional<std::string> officerId, int showType = 1, bool isOtherLineup = false);
    void setClickCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void refreshOfficerInfo();
    // The level-up burst, once.
    void playLevelUpEffect();
    // The promotion burst: its four emitters start one after another on the next pass of the timeline.
    void playPromotionEffect();

    const std::optional<std::string>& officerId() const { return officerId_; }
    int showType() const { return showType_; }
    // Whether promotion emitters are still to start on the timeline's coming events.
    bool promotionBurstDue() const { return promotionStep_ != 0; }

  protected:
    void bindUiNode() override;
    void onFrameEvent(const engine::FrameEvent& event) override;

  private:
    void mainButtonClick();
    void draw();
    void showEmpty();

    std::optional<std::string> officerId_;
    int showType_ = 1;
    bool isOtherLineup_ = false;
    std::function<void()> callback_;
    // The promotion emitter the next "player" event starts (1 to 4); 0 while none is due.
    int promotionStep_ = 0;
};
