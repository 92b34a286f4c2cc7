#pragma once
// The panel shown in place of the assembly area while the selected part kind holds no pieces: a battle
// route (the campaign) and a purchase route (the store's goods), each a picture with a go button; the
// picture and its button behave alike. The host gives it the kind on every change.

#include "app/core/ui/BaseUi.h"

class RobNoPieceUi : public BaseUi {
  public:
    RobNoPieceUi();

    void setShowType(int kind) { kind_ = kind; }
    int showType() const { return kind_; }

  protected:
    void bindLocalString() override;

  private:
    void battleRoute();
    void buyRoute();

    int kind_ = 1;
};
