#pragma once
// A row of the part selection: one own part, redrawn every frame from the models (name with its refit
// level in its quality's colour, level, class, the two attribute values, icon, quality frame, flag), the
// wearer's name read once when the row is first drawn, and the button that hands the part to the
// selection's callback; or, made without a part (or once its part has left the model), one row-wide
// button to the guide for getting more parts.

#include <functional>
#include <optional>
#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

namespace engine {
class Sprite;
}

class CampPartSelectCellUi : public BaseListViewCellUi {
  public:
    using Callback = std::function<void(const std::string& partInstanceId)>;
    static constexpr const char* kRedDot = "ccs/UiImages/common/commonPanel_tips_red_1.png";
    static constexpr double kRedDotInset = 10;
    // The kind of the get-more guide that lists where parts come from.
    static constexpr int kGetMoreParts = 1;

    explicit CampPartSelectCellUi(std::optional<std::string> partId = std::nullopt, Callback callback = {});

    const std::optional<std::string>& partId() const { return partId_; }
    // Adds the red dot to the equip button once, or takes it off.
    void setRedPoint(bool enable);
    engine::Sprite* betterRedPoint() const { return betterRedPoint_.get(); }

    void equipUseButtonClick();
    void getMoreButtonClick();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    void drawPart(const nlohmann::json& part);

    std::optional<std::string> partId_;
    Callback callback_;
    std::shared_ptr<engine::Sprite> betterRedPoint_;
};
