/*
 * Shows the ship detail dialog for one ship type given as text; the constructor only stores the
 * type, and init passes it to the base once the base has initialised.
 */
#include "app/ui/handBook/HandBookInfoDialog.h"

#include "app/dev/DevOpener.h"

REGISTER_CLASS(BaseUi, HandBookInfoDialog, std::string);

namespace {

const DevOpener devOpener{"HandBookInfoDialog",
                          {.arguments = {{"tankType", DevOpener::Kind::Text}}, .sample = "10100"}};

}  // namespace

HandBookInfoDialog::HandBookInfoDialog(std::string tankType)
    : CampTankDetailDialog(false, "handbook"), tankType_(std::move(tankType)) {}

void HandBookInfoDialog::init() {
    CampTankDetailDialog::init();
    setShowType(kShipType);
    setTankId(tankType_);
}
