#pragma once
// A gate button of the campaign's chapter cells: a 120 x 120 gate picture that calls its callback when
// tapped. A locked button shows grey and takes no taps.

#include <functional>

#include "app/core/ui/BaseUi.h"

namespace engine {
class Button;
}

class ChallengeButtonUi : public BaseUi {
  public:
    static constexpr double kSize = 120;
    static constexpr const char* kPicture = "ccs/UiImages/challenge/Pillbox.png";

    explicit ChallengeButtonUi(bool isLocked);

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    bool isLocked() const { return isLocked_; }
    engine::Button* button() const { return button_.get(); }

  protected:
    void init() override;

  private:
    bool isLocked_;
    std::function<void()> callback_;
    std::shared_ptr<engine::Button> button_;
};
