#pragma once
// The full-screen frame of most feature dialogs: a dark backdrop with a large background picture, a
// header with the title and a close button, and a thin bottom bar. A dialog whose layout nests it slides
// in, draws no dim of its own and closes only through the frame's close button, which runs the callback
// its owner hands it (as a rule the owner's own close).

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class CommonNewUi : public BaseUi {
  public:
    CommonNewUi();

    void setTitle(const std::string& text);
    void setBackGroundVisible(bool visible);
    void setCloseCallback(std::function<void()> callback) { callback_ = std::move(callback); }

  protected:
    void bindUiNode() override;

  private:
    void closeButtonClick();

    std::function<void()> callback_;
};
