#pragma once
// One Facebook friend who plays: name, level, Facebook name, power and server, with the buttons that send
// oil to the friend and collect the friend's oil. It draws row `row` of the friend table every frame; a
// row past the end of the table (the list shrank) draws nothing and hides its buttons.

#include "app/core/ui/lists/BaseListViewCellUi.h"

class FirendListCellUi : public BaseListViewCellUi {
  public:
    // `row` counts from 0 in the friend table's `c`.
    explicit FirendListCellUi(int row);

    void zengSongButtonClick();
    void lingQuButtonClick();
    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    const nlohmann::json& record() const;
    void draw();

    int row_;
};
