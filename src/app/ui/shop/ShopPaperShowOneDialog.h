#pragma once
// The reveal of one blueprint obtained: the drawn-ship card of the blueprint's ship over the whole screen
// with a line naming the piece obtained. A tap anywhere closes it and runs the caller's callback, once.

#include <functional>
#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class ShopPaperShowOneDialog : public BaseDialog {
  public:
    // `shown` is accepted as callers pass it and not used.
    ShopPaperShowOneDialog(std::string paperId, int shown, std::string pieceId,
                           std::function<void()> callback = {});

    void closeButtonClick() override;

  protected:
    void init() override;

  private:
    std::string paperId_;
    std::string pieceId_;
    std::function<void()> callback_;
};
