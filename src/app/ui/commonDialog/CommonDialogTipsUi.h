#pragma once
// One ordinary toast: a text on a plate, both centred on the toast's origin. A text wider than `maxWidth`
// wraps into as many lines as its one-line width needs; the plate keeps its natural size unless the text
// needs it wider, and a text holding value markup ("[txt") shows as rich text. The toast has no size of its
// own and takes no touches; `CommonDialogTool::tips` stacks and times it.

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class CommonDialogTipsUi : public engine::Node {
  public:
    // The stacking height of a one-line toast.
    static constexpr double height = 50;
    static constexpr int kFontSize = 28;
    static constexpr int kRichFontSize = 24;
    static constexpr const char* kPlate = "#ccs/UiImages/mainUiFeeling/mainUi_plate2.png";

    // The widest a toast text runs before it wraps: the visible screen's width less 150, taken once.
    static double maxWidth();
    static void resetMaxWidth();

    // `autoWidth` is accepted and has no effect.
    static std::shared_ptr<CommonDialogTipsUi> create(const std::string& tipsContent,
                                                      std::optional<engine::Color3B> color = std::nullopt,
                                                      int autoWidth = 0);
    CommonDialogTipsUi(std::string tipsContent, std::optional<engine::Color3B> color);

    std::string kind() const override { return "CommonDialogTipsUi"; }
    // With its drawing order, so that a scene dump shows where it stands among the dialogs.
    std::string describe() const override;
    // 50, or the wrapped label's height.
    double tipsHeight() const { return height_; }
    const std::string& tipsContent() const { return tipsContent_; }
    engine::Label* tipsContentLabel() const { return tipsContentLabel_; }
    engine::Sprite* tipsBg() const { return tipsBg_; }

  private:
    void build();

    std::string tipsContent_;
    std::optional<engine::Color3B> color_;
    double height_ = height;
    engine::Label* tipsContentLabel_ = nullptr;
    engine::Sprite* tipsBg_ = nullptr;
};
