#pragma once
// The ways to obtain one paint scheme: the dialog of all ways with a header for the scheme (its icon on
// the background of its quality, its name and the ship it fits) and one row a link id of its
// `linkdialog`. Its foot button ("confirm") and its close button close it.

#include <string>
#include <vector>

#include "app/core/ui/dialogs/BaseDialog.h"

class PaintingLinkDialogForOne : public BaseDialog {
  public:
    explicit PaintingLinkDialogForOne(std::string schemeId);

    const std::string& schemeId() const { return schemeId_; }
    const std::vector<std::string>& links() const { return links_; }

  protected:
    void bindLocalString() override;
    void init() override;

  private:
    void okButtonClick();

    std::string schemeId_;
    std::vector<std::string> links_;
};
