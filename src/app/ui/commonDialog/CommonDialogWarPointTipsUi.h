#pragma once
// The war-point toast: "war points +12" in green, or the change as it is in red for none or a loss, on a
// plate whose size it takes. `CommonDialogTool::warPointTips` drops it in from above the top edge;
// `ruanAni` then plays the plate's five frames once, waits a second and removes the toast.

#include <memory>
#include <string>

#include "app/core/ui/FrameAnimation.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Panel.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CommonDialogWarPointTipsUi : public engine::Panel {
  public:
    static constexpr int kFontSize = 30;
    static constexpr const char* kPlate = "#ccs/UiImages/mainUiFeeling/TB_01.png";
    // The plate's frames, numbered 1 to 5.
    static constexpr const char* kPlateFrames = "ccs/UiImages/mainUiFeeling/TB_0%d.png";
    static constexpr double kAfterPlate = 1;

    // `color` and `autoWidth` are accepted and have no effect.
    static std::shared_ptr<CommonDialogWarPointTipsUi> create(double delta, int color = 0, int autoWidth = 0);
    explicit CommonDialogWarPointTipsUi(double delta);

    std::string kind() const override { return "CommonDialogWarPointTipsUi"; }
    // With its drawing order, so that a scene dump shows where it stands among the dialogs.
    std::string describe() const override;
    const std::string& tipsContent() const { return tipsContent_; }
    engine::Color3B color() const { return color_; }
    engine::Label* tipsContentLabel() const { return tipsContentLabel_; }
    engine::Sprite* tipsBg() const { return tipsBg_; }

    // The plate's frames once, a second, then the toast leaves.
    void ruanAni();

  private:
    void build();

    std::string tipsContent_;
    engine::Color3B color_;
    engine::Label* tipsContentLabel_ = nullptr;
    engine::Sprite* tipsBg_ = nullptr;
    std::unique_ptr<FrameAnimation> plateFrames_;
};
