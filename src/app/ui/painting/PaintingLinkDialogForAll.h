#pragma once
// The ways to obtain paint schemes: a dialog without frame or `dialogPanel` (it dims the screen, opens
// without an entrance and ignores taps beside its panel) with one row a link id of `paintinglinkdes`. Its
// foot button ("confirm") and its close button close it.

#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class PaintingLinkDialogForAll : public BaseDialog {
  public:
    PaintingLinkDialogForAll();

    const std::vector<std::string>& links() const { return links_; }

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void okButtonClick();

    std::vector<std::string> links_;
};
