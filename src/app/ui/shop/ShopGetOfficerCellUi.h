#pragma once
// One officer a recruit brought, in a 200 x 200 slot of a result dialog: the head picture (quality
// backdrop, portrait, quality frame, laurel), the flag of the officer's country, its name and one pieces
// line: `piecesLable` for pieces, the orange `activePieceLab` for an officer already held that came as
// pieces; neither for the officer itself. A tap shows the officer view-only (`OfficerDetailedDialog`).
// Made without arguments by the result layouts; the dialog fills it with `setResult`.

#include "app/core/ui/BaseUi.h"
#include "app/ui/shop/OfficerRecruit.h"

class ShopGetOfficerCellUi : public BaseUi {
  public:
    ShopGetOfficerCellUi();

    // An id that is no `officerCfg` key shows an empty head and the name "**", with one log line.
    void setResult(const OfficerResult& result);
    const OfficerResult& result() const { return result_; }

  private:
    void mainButtonClick();

    OfficerResult result_;
};
