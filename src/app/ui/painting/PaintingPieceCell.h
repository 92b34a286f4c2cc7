#pragma once
// The card of one kind of paint piece on the compose page: the scheme the pieces compose into, its ship in
// brackets, "num: held/needed", the piece flag, and the compose effect, shown only while the pieces
// suffice. A tap on the portrait opens the preview of the scheme with its compose panel. The counts follow
// the piece model while the card is shown.

#include <string>

#include "app/core/ui/lists/BaseListViewCellUi.h"

class PaintingPieceCell : public BaseListViewCellUi {
  public:
    static constexpr double kWidth = 200;
    static constexpr double kHeight = 300;

    explicit PaintingPieceCell(std::string pieceId);

    const std::string& pieceId() const { return pieceId_; }
    const std::string& schemeId() const { return schemeId_; }

    void fastTick(double dt) override;

  protected:
    void bindUiNode() override;

  private:
    void btnPaintingPicClick();

    std::string pieceId_;
    std::string schemeId_;
};
