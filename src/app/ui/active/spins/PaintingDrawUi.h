#pragma once
// The painting slot page of the activity hub: fourteen prize boxes in a clockwise ring round a paint
// scheme's portrait and ship, the single, ten and fifty draws with their prices (the single free while the
// activity grants free draws), the points each earns, the player's points, the activity's dates and time
// left, and the ways to its ranking and rank rewards.
//
// A single draw starts the highlight spin at the tap; the reply names the prize and the spin lands on its
// box, shows it half a second later and is ready again after one more half second. A refused reply stops
// the spin at once (the server's text says why); a granted prize that is on no box ends the spin at once
// and shows the reply's rewards. Ten and fifty draws show their prizes without the spin. Every price is
// checked against the player's gems (equal is enough), also while free single draws are left. Leaving the
// page stops a spin; a landing in progress then shows only its toast.

#include <memory>
#include <string>

#include "app/core/ui/BaseUi.h"
#include "app/ui/active/spins/HighlightSpin.h"
#include "engine/core/Scheduler.h"
#include "engine/net/SocketService.h"

class PaintingDrawUi : public BaseUi {
  public:
    static constexpr const char* kKey = "paintingslot";
    static constexpr double kDesignHeight = 960;
    static constexpr double kShowPrizeSeconds = 0.5;
    static constexpr double kResetSeconds = 0.5;
    enum Draw { kFree = 0, kOnce = 1, kTen = 2, kFifty = 3 };

    PaintingDrawUi();

    const HighlightSpin& spin() const { return spin_; }
    bool timerRuns() const { return tickHandlerIndex_ != 0; }

    void fastTick(double dt) override;
    void oneButtonClick();
    void tenButtonClick();
    void fiftyButtonClick();
    void rewardInfoButtonClick();
    void rankingListButtonClick();

    // The highlight onto the box at `selectIndex`; with `isNew` and not `isLuckDrawing` the popup of the
    // last single draw's rewards.
    void updateRewardShow(bool isNew, bool isLuckDrawing);
    // The ten- (2) and fifty-draw (3).
    void getRewardTouch(int kind);

  protected:
    void bindUiNode() override;
    void bindLocalString() override;
    void onExit() override;

  private:
    void initLoading();
    void screenAdaptation();
    void showFreeLook(long long freeNum);
    void lightBox(int place);
    void onLuckyDraw(double dt);
    void land();
    void stopTimer();
    void singleDrawAnswered(const engine::Reply& reply, unsigned draw);

    HighlightSpin spin_{HighlightSpin::kSlotPlaces, HighlightSpin::kSlotSlowestWait};
    engine::Scheduler::TimerId tickHandlerIndex_ = 0;
    // Counts the single draws, so that a late reply or landing step of an earlier draw touches nothing.
    unsigned draw_ = 0;
};
