#pragma once
// The card of one ship class: the quality frame, the ship's card picture and its type label, with the
// level badge, the marks and the paint portrait hidden (the ship look, icon type 1). Owners may lay a
// button of their own over it, or give it a callback for its own transparent button.

#include <functional>
#include <string>

#include "app/core/ui/BaseUi.h"

class PaperIconUi : public BaseUi {
  public:
    PaperIconUi();

    void setIconType(int iconType);
    // Shows the ship class of the blueprint `paperId` (a `paperCfg` id); an unknown id shows an empty card.
    void setPaperId(const std::string& paperId);
    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

    int iconType() const { return iconType_; }
    const std::string& paperId() const { return paperId_; }

  private:
    void mainButtonClick();

    int iconType_ = 1;
    std::string paperId_;
    std::function<void()> callback_;
};
