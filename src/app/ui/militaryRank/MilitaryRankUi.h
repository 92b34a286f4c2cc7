#pragma once
// The military rank panel of the command centre: the current rank and honour, every rank as a row in
// rank order (opened at the current rank), the day's gems with their claim, the explanation and the
// privilege list. The home button closes every dialog; the close button the dialog that hosts the panel.

#include <memory>

#include "app/core/ui/BaseUi.h"
#include "app/core/ui/lists/FieldPath.h"

class ListView;

class MilitaryRankUi : public BaseUi {
  public:
    MilitaryRankUi();

    // Whether the panel opens for the player now: not while its level in the table is 0 or the server's
    // switch `funMili` is sent and not 1 ("unopened"), nor below that level (the level toast).
    static bool checkOpen();

    ListView* listView() const { return listView_.get(); }

    void homeButtonClick();
    void closeButtonClick();
    void infoButtonClick();
    void descriptionButtonClick();
    void captureButtonClick();

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;
    void bindLocalString() override;

  private:
    std::shared_ptr<ListView> listView_;
    FieldPath::Cells allCells_;
};
