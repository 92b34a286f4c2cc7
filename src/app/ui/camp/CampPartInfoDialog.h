#pragma once
// A plain box with a part's name in its quality's colour over its description, shown without dimming the
// screen behind it. Nothing in the fleet screens opens it; an opener passes the part instance id.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class CampPartInfoDialog : public BaseDialog {
  public:
    explicit CampPartInfoDialog(std::string partsId);

    // Fills the box for the part; an unknown part leaves it as it is.
    void setPartsId(const std::string& partsId);
    const std::string& partsId() const { return partsId_; }

  protected:
    void init() override;

  private:
    std::string partsId_;
};
