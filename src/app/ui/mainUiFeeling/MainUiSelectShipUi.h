#pragma once
// A full-screen framed panel with one tall list area, meant for choosing a ship. It slides in and closes
// through its frame's close button; no screen opens it yet.

#include "app/core/ui/dialogs/BaseDialog.h"

class MainUiSelectShipUi : public BaseDialog {
  public:
    MainUiSelectShipUi();

  protected:
    void init() override;
};
