/*
 * A dialog on its layout whose home button is wired to close it.
 */
#include "app/ui/defenseOil/DefenseOilRank.h"

#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, DefenseOilRank);

DefenseOilRank::DefenseOilRank() : BaseDialog(uiPath("defenseOil", "DefenseOilRank")) {
    setHandler("homeButtonClick", [this] { close(); });
}
