#pragma once
// The simple confirmation box of `CommonDialogTool::dialog`: a title and a text with cancel and confirm.
// With a callback, confirm hands the open box to it and the box stays open: the caller closes it once its
// request succeeds, so that a refused request leaves the question on screen. Without one, a lone confirm
// closes it. A tap beside the box cancels; the text is drawn again whenever `setContent` changes it.

#include <functional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CommonDialog : public BaseDialog {
  public:
    using Callback = std::function<void(CommonDialog& box)>;
    static constexpr int kRichFontSize = 24;

    CommonDialog(std::string title, std::string content, Callback callback = {});

    const std::string& content() const { return content_; }
    void setContent(std::string content) { content_ = std::move(content); }

    void fastTick(double dt) override;

  protected:
    void init() override;
    void bindLocalString() override;

  private:
    void drawContent();
    void bottomButton1Click();
    void bottomButton2Click();
    void bottomButton3Click();

    std::string title_;
    std::string content_;
    Callback callback_;
};
