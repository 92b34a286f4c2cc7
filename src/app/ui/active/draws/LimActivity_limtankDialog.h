#pragma once
// The limited-ship draw in the pop-in frame: the featured ship's name, the draw buttons, the points and
// the player's place, the window (set once) and the time left (red from the last day on); the ranking
// opens in its own dialog. It reads the state of the limited-activity store. The featured blueprint is the
// configured one, blueprint "301" only when the configuration names none.

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/ui/active/draws/LimTankDrawDialog.h"

class LimActivity_limtankDialog : public LimTankDrawDialog {
  public:
    static constexpr const char* kDefaultPaper = "301";
    static constexpr const char* kFloor = "ccs/UiImages/activity/RewardFloor.png";
    static constexpr double kInfoGap = 10;

    LimActivity_limtankDialog();

    const nlohmann::json& state() const override;
    std::string featuredPaper() const override;

    void rankingButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;
    void showTimeLeft(const nlohmann::json& state, double left) override;
    const char* pointsLabel() const override { return "Text_15"; }
};
