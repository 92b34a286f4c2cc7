#pragma once
// The compose panel of the paint preview: a scheme's attributes on one line, the pieces held against the
// number needed (a bar at min(100, 100 x held / needed) per cent and "held/needed"), the hint naming the
// number needed, and the compose button, usable once the pieces suffice. A successful compose plays the
// compose sound and reveals the new scheme. The counts follow the piece model while the panel is shown.

#include <string>

#include "app/core/ui/BaseUi.h"

class PaintingPieceUI : public BaseUi {
  public:
    explicit PaintingPieceUI(std::string schemeId);

    const std::string& schemeId() const { return schemeId_; }
    // The bar's percentage for the counts: 0 when nothing is needed.
    static double percentFor(long long owned, long long need);

    void fastTick(double dt) override;

  protected:
    void bindLocalString() override;
    void bindUiNode() override;

  private:
    void btnCombineClick();

    std::string schemeId_;
};
