#pragma once
// An officer's biography in the small frame: the officer's head, and beside it the officer's name in its
// quality's colour above the birth and life texts, scrolling when they do not fit.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

namespace engine {
class Label;
class ScrollView;
}  // namespace engine

class HandBookOfficerInfoDialog : public BaseDialog {
  public:
    static constexpr int kFontSize = 28;
    static constexpr double kWrapMargin = 10;
    static constexpr double kGap = 10;
    static constexpr double kLeftInset = 5;

    explicit HandBookOfficerInfoDialog(std::string officerId);

    void initLoadingUi(const std::string& officerId);

    engine::ScrollView* scrollView() const { return scrollView_; }
    engine::Label* heading() const { return heading_; }
    engine::Label* body() const { return body_; }

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::string officerId_;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Label* heading_ = nullptr;
    engine::Label* body_ = nullptr;
};
