#pragma once
// A text bubble that a screen shows while the player holds a button: a one-line text (type 1), a text
// wrapped to a box (type 2), or a caption with a live countdown under a text (type 0). The bubble's visual
// centre is its origin and its size is that of its nine-slice background, 10 wider on every side than the
// text. The countdown is the bubble's own timer: it fires every `delay` seconds, takes off the clock's time
// elapsed since the last firing, and ends when the time runs out, when `close` is called, or when the
// bubble is removed from the scene.

#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/ui/Panel.h"

namespace engine {
class Label;
}

class CommonCountDownDialog : public engine::Panel {
  public:
    struct Params {
        // 0 countdown, 1 one-line text, 2 text wrapped to width x height (when width > 0).
        int type = 0;
        double time = 0;
        std::string desc;
        // The caption in front of the time; the text of "countDownTitleDef" when none.
        std::optional<std::string> title;
        double delay = 1;
        engine::Color3B color{255, 255, 255};
        double width = 0;
        double height = 0;
    };
    static constexpr int kFontSize = 20;
    static constexpr double kPadding = 20;
    static constexpr const char* kBackground = "#ccs/UiImages/battle/battle_s9_diban.png";

    explicit CommonCountDownDialog(Params params);
    static std::shared_ptr<CommonCountDownDialog> create(Params params);

    std::string kind() const override { return "CommonCountDownDialog"; }

    // Stops the countdown and takes the bubble off its parent. Returns nothing, for the owner to clear its
    // field with.
    std::nullptr_t close();
    // 0 starts the countdown when none runs (type 0 only); 1 stops it.
    void setTimeState(int type);
    // The time text of `second`: below 0 counts as 0, rounded up to a whole second.
    static std::string getFormatTime(double second);

    double time() const { return time_; }
    bool isCounting() const { return schedulerIndex_ != kNoTimer; }
    engine::Label* textTime() const { return textTime_; }
    engine::Label* textDesc() const { return textDesc_; }
    engine::Label* textTimeTitle() const { return textTimeTitle_; }

  private:
    static constexpr engine::Scheduler::TimerId kNoTimer = 0;

    void build();
    void countDown();

    int showType_;
    double time_;
    std::string desc_;
    std::string timeTitle_;
    double delay_;
    engine::Color3B timeColor_;
    double pWidth_;
    double pHeight_;
    engine::Label* textTimeTitle_ = nullptr;
    engine::Label* textTime_ = nullptr;
    engine::Label* textDesc_ = nullptr;
    engine::Scheduler::TimerId schedulerIndex_ = kNoTimer;
    double lastFiring_ = 0;
};
