#pragma once
// The lucky plate's draw dialog: one tier at a time under three tabs, the tier's ten prizes in the boxes
// round the centre box, the centre box repeating the prize under the highlight, and the draws left. A draw
// runs the highlight spin (ten places, back up to its first wait while slowing down), which lands on the
// prize the server named; half a second later the centre box celebrates it (red backdrop, three particle
// bursts, then a looping frame animation), and half a second after that the dialog is ready again.
//
// Prize i stands in box 9, 8, ... 1 for i = 1 to 9 and in box 10 for prize 10; the highlighted place is
// never reset, so a spin starts where the last one stopped, also on another tier. A refused reply stops
// the spin at once; a granted prize that is on no box ends it at once with the reply's rewards shown. Taps
// beside the box never close the dialog, and the close button does nothing while a draw is under way; the
// back key may close it then, which stops the spin (a landing under way shows only its toast).

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/active/spins/HighlightSpin.h"
#include "engine/core/Scheduler.h"
#include "engine/net/SocketService.h"

class CommonItemCell;

class LuckplateRewardDialog : public BaseDialog {
  public:
    static constexpr const char* kKey = "luckplate";
    static constexpr int kTiers = 3;
    static constexpr double kShowPrizeSeconds = 0.5;
    static constexpr double kResetSeconds = 0.5;
    static constexpr double kPrizeLift = 20;
    static constexpr const char* kFrameSheet = "ccs/plist/animationLuckFrame.plist";
    static constexpr const char* kFrameTexture = "ccs/plist/animationLuckFrame.pvr.ccz";
    static constexpr int kFrames = 12;
    static constexpr double kFrameSeconds = 0.1;
    static constexpr double kFrameScaleX = 1.7;
    static constexpr double kFrameScaleY = 1.75;

    // The tier shown first; outside 1 to 3 tier 1.
    explicit LuckplateRewardDialog(int tier = 1);
    // The tier of an opener's arguments: a whole number 1 to 3 as the first element, else 1.
    static int tierOf(const nlohmann::json& args);

    // The draws left in a tier: 0 while the recharged gems are below its `gem` (or without a state), else
    // its `num` less the draws used, never below 0.
    static long long drawsLeft(int tier);
    // The box of each place of the spin: "9", "8", ... "1", "10".
    static const std::vector<std::string>& boxOrder();

    int selectId() const { return selectId_; }
    long long pNum() const { return pNum_; }
    const HighlightSpin& spin() const { return spin_; }
    bool timerRuns() const { return tickHandlerIndex_ != 0; }
    engine::Node* frameAnimation() const;

    void updateShow(int tier);
    void updateRewardShow(bool isNew, bool isLuckDrawing = false);
    void select1ButtonClick() { updateShow(1); }
    void select2ButtonClick() { updateShow(2); }
    void select3ButtonClick() { updateShow(3); }
    void drawButtonClick();
    void closeBtuuonClick();
    void close() override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void initLoading();
    std::vector<std::string> prizesOf(int tier) const;
    // Lights `place`: the highlight on its box, its prize in the centre box; where that prize stands.
    engine::Vec2 showPlace(int place);
    void onLuckyDraw(double dt);
    void land();
    void stopTimer();
    void drawAnswered(const engine::Reply& reply, unsigned draw);
    void celebrate(engine::Node& centre, engine::Vec2 prizeAt);
    void addFrameAnimation();

    int index_;
    int selectId_ = 0;
    long long pNum_ = 0;
    HighlightSpin spin_{HighlightSpin::kPlatePlaces, HighlightSpin::kStartWait};
    engine::Scheduler::TimerId tickHandlerIndex_ = 0;
    unsigned draw_ = 0;
};
