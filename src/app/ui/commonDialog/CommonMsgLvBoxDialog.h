#pragma once
// The button-less message box for tall lists (the ranking rewards of the activity pages), in the pop-up
// frame's layout: a title and a plain text or a layout-built panel, centred 0.3 of the box's height above
// its bottom. A panel taller than 0.44 of that height grows the box by the excess; only the background and
// the title follow, the inner window keeps its first size and place. It shows without animation and
// closes by its close button or a tap beside it. The callback is kept and never called.

#include <functional>
#include <memory>
#include <string>

#include "app/ui/commonDialog/CommonMsgBoxDialog.h"

class CommonMsgLvBoxDialog : public BaseDialog {
  public:
    using Content = CommonMsgBoxDialog::Content;

    static constexpr double kContentLift = 0.3;
    static constexpr double kGrowThreshold = 0.44;

    CommonMsgLvBoxDialog(std::string title, Content content, std::function<void()> callback = {});

  protected:
    void init() override;

  private:
    void createContent();

    std::string title_;
    Content content_;
    std::function<void()> callback_;
};
