#pragma once
// The frame-rate statistics the engineering mode turns on: a small counter on top of the running scene
// (followed onto each new scene) that shows the frames drawn per second, measured over half a second of
// frames. Once shown it stays for the rest of the process; showing it again changes nothing.

#include <limits>

namespace engine {

class Label;

class FrameRateDisplay {
  public:
    static constexpr int kZOrder = std::numeric_limits<int>::max();
    static constexpr double kPeriod = 0.5;
    static constexpr int kFontSize = 18;

    static void show();
    static bool isShown();
    // The counter, or nullptr before it is shown.
    static Label* counter();
};

}  // namespace engine
