#pragma once
// The catalogue's view of one ship type, as the collection and limited-ship pages open it: the ship detail
// in its catalogue form (the type's card, attributes, bonds and description, the close button alone).

#include <string>

#include "app/ui/camp/CampTankDetailDialog.h"

class HandBookInfoDialog : public CampTankDetailDialog {
  public:
    explicit HandBookInfoDialog(std::string tankType);

    const std::string& tankType() const { return tankType_; }

  protected:
    void init() override;

  private:
    std::string tankType_;
};
