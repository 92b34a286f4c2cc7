#pragma once
// The base of the dialog frames: the shared chrome behind a dialog's content (backdrop or framed box,
// title plate, ornaments). Every frame layout has a `rootPanel` (the frame's size), a `dialogPanel` (the
// box that the dialog's show animation scales or slides) and a `bigPanel` covering the canvas; a frame
// layout without `bigPanel` fails at construction with an error naming the class. Apart from the close
// buttons of frames 3, 5 and big, nothing in a frame takes touches, so a tap on it reaches the dialog.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CommonDialogFrameBaseNoFullScreenUi : public BaseUi {
  public:
    // The start of the error of a frame layout without `bigPanel`; the class name follows it.
    static constexpr const char* kNoBigPanelError = "非全屏对话必须有一个bigPanel节点，用于处理点击关闭功能:";
    static constexpr const char* kFolder = "commonDialogFrame";

    using BaseUi::BaseUi;

    void setCloseCallback(std::function<void()> callback) { callback_ = std::move(callback); }

  protected:
    void init() override;
    // Runs the stored close callback, when there is one.
    void runCloseCallback();

  private:
    std::function<void()> callback_;
};
