#pragma once
// The fleet screen's formation dialog: the eight line-up positions as cards in two rows of four (at 0.8
// size) with the drag swap of LineupExchangeBoardDialog, and the formation panel below them, redrawn every
// frame from the formation model (the current formation's name, level and bonus lines), so that what the
// upgrade dialog above changes shows at once. The preview link opens the classic swap dialog, which hands
// back by rebuilding the cards; the formation button opens the formation upgrade dialog.
//
// The tutorial finds the dialog by its class name and its `matrixButton` and `previewButton` by field
// name; the formation button and the close advance it.

#include "app/ui/lineupExchange/LineupExchangeBoardDialog.h"

class LineupExchangeNewDialog : public LineupExchangeBoardDialog {
  public:
    static constexpr double kCardScale = 0.8;

    explicit LineupExchangeNewDialog(Callback callback);

    void fastTick(double dt) override;
    // Redraws the formation panel.
    void formationInfo();
    void previewButtonClick();
    void matrixButtonClick();

  protected:
    void init() override;
    void bindLocalString() override;
    void showEntry(CampShipArrayUi& card, const nlohmann::json& entry) override;
};
