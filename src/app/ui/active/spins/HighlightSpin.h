#pragma once
// The highlight that runs round the prize boxes of a spinning draw (the painting slot, the lucky plate):
// it speeds up, runs at top speed for a while, slows down and stops on the box of the prize the server
// named. The draw screen owns one, calls `onLuckyDraw` from a per-frame timer with the frame's time and
// shows what each call reports; the spin holds no nodes, so it runs the same without a screen.
//
// The places are numbered from 1. `selectIndex`, the lit place, is never reset: a spin starts where the
// last one stopped, and its first step lights that place again. The spin lands only while slowing down,
// at its slowest wait and with its timer running; a prize known late is met at that wait. Ten seconds
// after the start a step that does not land ends the spin.

#include <string>

class HighlightSpin {
  public:
    // The first wait and the wait at which the slot's slowing down ends.
    static constexpr double kStartWait = 0.22;
    static constexpr double kSlotSlowestWait = 0.22 / 1.3;
    static constexpr int kSlotPlaces = 14;
    static constexpr int kPlatePlaces = 10;

    enum class Outcome {
        None,     // no step this call
        Step,     // `lit` lit, the highlight moves on
        Landed,   // `lit` is the prize's place; the timer has stopped
        TimedOut  // the spin gave up at `lit` and is reset
    };
    struct Tick {
        Outcome outcome = Outcome::None;
        int lit = 0;
    };

    HighlightSpin(int places, double timeSpeedMin);

    // Back to the values before a spin; `selectIndex` stays.
    void initResetValule();
    // A spin begins: drawing, its timer running.
    void start();
    // One call of the spin timer after `dt` seconds.
    Tick onLuckyDraw(double dt);
    // The reply named the prize at `place` (1 to the places; anything else names none).
    void setReward(int place, std::string rewards);
    // The timer is stopped from outside (the screen leaves, the reply was refused): the spin is reset.
    void abandon();

    // The first of the preview's items (a reward string, items joined by "|") equal to `reward`, among the
    // first `places` of them; -1 for none.
    static int placeOf(const std::string& preview, const std::string& reward, int places);

    int places() const { return places_; }
    int selectIndex() const { return selectIndex_; }
    bool pInLuckDraw() const { return pInLuckDraw_; }
    bool timerRunning() const { return timerRunning_; }
    int rewardIndex() const { return rewardIndex_; }
    const std::string& pRewards() const { return pRewards_; }
    int timeState() const { return timeState_; }
    double timeSpeed() const { return timeSpeed_; }
    double timeSpeedMin() const { return timeSpeedMin_; }
    double timeAll() const { return timeAll_; }

    static constexpr double timeAddValue = 0.02;
    static constexpr double timeSpeedMax = 0.02;
    static constexpr double timeMax = 1.2;
    static constexpr double timeMaxDealy = 10;

  private:
    bool stepDue();

    int places_;
    double timeSpeedMin_;
    int selectIndex_ = 1;
    bool timerRunning_ = false;
    int rewardIndex_ = -1;
    bool pInLuckDraw_ = false;
    std::string pRewards_;
    int timeState_ = 1;
    double timeSpeed_ = kStartWait;
    double timeMaxLast_ = 0;
    double time_ = 0;
    double timeAll_ = 0;
};
