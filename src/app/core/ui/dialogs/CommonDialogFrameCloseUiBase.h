#pragma once
// The base of the close bars: a transparent layer over a dialog that carries its close button. A bar's
// layout has a `rootPanel` (its frame's size), a `dialogPanel` (the box) and a `closeButton` on the box's
// top-right corner; a tap on the button runs the close callback that the dialog stored, and nothing
// before one is stored. Nothing else on a bar takes touches.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CommonDialogFrameCloseUiBase : public BaseUi {
  public:
    static constexpr const char* kFolder = "commonDialogFrame";

    explicit CommonDialogFrameCloseUiBase(std::string filePath);

    void setCloseCallback(std::function<void()> callback) { callback_ = std::move(callback); }
    void closeButtonClick();

  private:
    std::function<void()> callback_;
};
