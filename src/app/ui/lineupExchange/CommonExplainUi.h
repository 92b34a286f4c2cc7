#pragma once
// The explanation panel that message boxes show as their content: a rules text at 28 points in a fixed
// 463 x 410 panel. A text taller than the panel scrolls, from its first line at the top; a shorter one
// stands still at the top of the panel.

#include <string>

#include "app/core/ui/BaseUi.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

class CommonExplainUi : public BaseUi {
  public:
    static constexpr int kFontSize = 28;
    static constexpr double kSideMargin = 15;

    // The title is accepted and not shown: the message box shows it.
    CommonExplainUi(std::string title, std::string content);

    engine::ScrollView* scrollView() const { return scrollView_; }
    engine::Label* pLabel() const { return pLabel_; }

  protected:
    void bindUiNode() override;

  private:
    std::string content_;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Label* pLabel_ = nullptr;
};
