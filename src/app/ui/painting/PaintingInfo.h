#pragma once
// The info panel of the paint preview: a scheme's attributes on one line ("没有附加属性", the layout's
// text, for a scheme that adds none) and one button, which closes the preview as laid out.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class PaintingInfo : public BaseUi {
  public:
    explicit PaintingInfo(std::string schemeId);

    const std::string& schemeId() const { return schemeId_; }
    // What `btnFunc` does; its host closes itself.
    void setFuncCallback(std::function<void()> callback) { funcCallback_ = std::move(callback); }

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    void btnFuncClick();

    std::string schemeId_;
    std::function<void()> funcCallback_;
};
