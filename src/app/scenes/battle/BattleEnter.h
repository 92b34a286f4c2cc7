#pragma once
// The blast door over the battle field ("BattleEnter"): it covers the field while a fight is set up and
// opens onto it. Its shade swallows every touch from the door's making until the first opening ends, and
// from each closing until the next opening ends, so nothing under it is pressed during the change-over.
// The closing brings both halves together, then runs the marquee light round the emblem, puffs smoke and
// shakes the panel; the opening parts the halves off the screen.

#include <array>
#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

namespace engine {
class Panel;
}

class BattleEnter : public BaseUi {
  public:
    using Callback = std::function<void()>;
    static constexpr double kMoveTime = 0.6;
    static constexpr double kEaseRate = 5;
    static constexpr double kEmblemTime = 0.2;
    static constexpr double kHold = 1.5;
    static constexpr double kShortHold = 0.5;
    static constexpr double kMarqueeStep = 0.4;
    static constexpr double kShakeTime = 0.4;
    static constexpr int kShakeRange = 10;
    static constexpr std::array<engine::Vec2, 18> kMarqueePoints{{
        {208, 500},
        {224, 537},
        {249, 564},
        {278, 579},
        {314, 586},
        {350, 580},
        {382, 563},
        {405, 535},
        {419, 502},
        {421, 472},
        {411, 435},
        {387, 404},
        {349, 383},
        {308, 378},
        {270, 387},
        {241, 407},
        {218, 437},
        {207, 473},
    }};

    explicit BattleEnter(std::string fromUi);

    void closeTheDoor(Callback callback = {}, bool shortHold = false);
    void openTheDoor(Callback callback = {});
    void startMarquee();
    void stopMarquee(Callback callback = {});
    void playSmokeEffect(Callback callback = {});
    void startShockScreen();
    void stopShockScreen();
    void update(double dt);

    // The shade takes and swallows touches.
    bool isBlocking() const;
    // The point the marquee light stands on, 0 to 17.
    int marqueeIndex() const { return marqueeIndex_; }

  protected:
    void bindUiNode() override;

  private:
    std::string fromUi_;
    std::shared_ptr<engine::Panel> shade_;
    engine::Node* dialogPanel_ = nullptr;
    engine::Node* upDoor_ = nullptr;
    engine::Node* downDoor_ = nullptr;
    engine::Node* emblem_ = nullptr;
    engine::Node* light_ = nullptr;
    engine::Vec2 panelRest_;
    engine::Vec2 upRest_;
    engine::Vec2 downRest_;
    double shakeStart_ = 0;
    bool shaking_ = false;
    int marqueeIndex_ = 0;
    int marqueeSteps_ = 0;
    engine::Scheduler::TimerId marquee_ = 0;
    engine::Scheduler::TimerId shake_ = 0;
};
