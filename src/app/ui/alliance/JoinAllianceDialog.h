#pragma once
// A dialog of the layout path ccs/ui/alliance/JoinAllianceDialog, which no layout file has: it shows
// empty and nothing in the client opens it.

#include "app/core/ui/dialogs/BaseDialog.h"

class JoinAllianceDialog : public BaseDialog {
  public:
    JoinAllianceDialog();
};
