#pragma once
// The reveal of a paint scheme just obtained: the card in the frame of the scheme's quality with its
// portrait, its name in the quality's colour and the ship it fits in brackets, the wings behind the card
// and the falling sparks over it, both looping. A tap anywhere, the card included, closes it.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class PaintingObtain : public BaseDialog {
  public:
    explicit PaintingObtain(std::string schemeId);

    const std::string& schemeId() const { return schemeId_; }

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    std::string schemeId_;
};
