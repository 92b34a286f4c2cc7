/*
 * Supplies the shared list page with the model's sorted list of all part ids, adding no row
 * callbacks.
 */
#include "app/ui/parts/PartsPartsUi.h"

#include "app/models/TankPart.h"

REGISTER_CLASS(BaseUi, PartsPartsUi);

PartsPartsUi::PartsPartsUi() : PartsListPage(uiPath("parts", "PartsPartsUi"), PartsCellUi::kParts) {}

const std::vector<std::string>& PartsPartsUi::candidates() const {
    return TankPart::instance().getAllPartsIdsForPartsSort();
}
