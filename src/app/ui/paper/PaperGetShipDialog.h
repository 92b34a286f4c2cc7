#pragma once
// The reveal of a newly gained ship type: its battle picture at double size over a light burst and a
// backdrop, under the title art. It dims the screen behind it and closes on a tap beside its panel.

#include <string>

#include "app/core/ui/dialogs/BaseDialog.h"

class PaperGetShipDialog : public BaseDialog {
  public:
    explicit PaperGetShipDialog(std::string tankId);

    const std::string& tankId() const { return tankId_; }

  protected:
    void init() override;

  private:
    std::string tankId_;
};
