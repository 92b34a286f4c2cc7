#pragma once
// The detail of a part fitted on a line-up ship: its big icon, name, quality stars, type, level against
// the player's cap, its two attribute values, the ships it fits and its description, redrawn every frame
// while the model holds the part; a red dot on the exchange button while a better free part exists. Its
// buttons exchange the part (the part selection, leaving this part out), unload it (the dialog closes on
// success), and open the refit and upgrade dialogs, which page through the ship's parts and report the
// part they show, which the detail then shows. A quality-6 part shows all five stars.
//
// Made by name with (part instance id, line-up position).

#include <memory>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class Sprite;
}

class CampPartDetailDialog : public BaseDialog {
  public:
    static constexpr int kStars = 5;
    static constexpr const char* kRedDot = "#ccs/UiImages/common/commonPanel_tips_red_1.png";
    static constexpr double kRedDotInset = 10;

    CampPartDetailDialog(std::string partInstanceId, int positionIndex);

    const std::string& partId() const { return partId_; }
    int positionIndex() const { return positionIndex_; }
    void setPartId(const std::string& partInstanceId) { partId_ = partInstanceId; }
    engine::Sprite* betterRedPoint() const { return betterRedPoint_.get(); }

    void changeButtonClick();
    void unloadButtonClick();
    void partChangeButtonClick();
    void upgradeButtonClick();

    void fastTick(double dt) override;

  protected:
    void init() override;

  private:
    // A callback that makes this dialog show the part it is given, while the dialog lives.
    std::function<void(const std::string&)> showPart();
    void drawBetterPoint();

    std::string partId_;
    int positionIndex_;
    std::shared_ptr<engine::Sprite> betterRedPoint_;
};
