/*
 * Shows a part's name in its quality colour and its description. init runs the base set-up and
 * then fills the labels through setPartsId, which can be called again to show another part.
 */
#include "app/ui/camp/CampPartInfoDialog.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/PartRecords.h"
#include "app/models/TankPart.h"
#include "app/ui/camp/CampPartText.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, CampPartInfoDialog, std::string);
static const DevOpener devOpener{"CampPartInfoDialog",
                                 {.arguments = {{"partId", DevOpener::Kind::Text}}, .sample = "9001"}};

CampPartInfoDialog::CampPartInfoDialog(std::string partsId)
    : BaseDialog(uiPath("camp", "CampPartInfoDialog")), partsId_(std::move(partsId)) {}

void CampPartInfoDialog::init() {
    BaseDialog::init();
    setDialogOuterOpacityEnabled(false);
    // The id is assigned to itself here, which leaves it unchanged; the call is needed to fill the
    // labels.
    setPartsId(partsId_);
}

void CampPartInfoDialog::setPartsId(const std::string& partsId) {
    partsId_ = partsId;
    const nlohmann::json& part = TankPart::instance().getPartByPartId(partsId_);
    // The new id is already stored at this point, but an unknown part leaves the labels as they
    // were.
    if (!part.is_object()) return;
    setStringForLabel("partTitleLabel", TankPart::instance().getPartNameWithChange(partsId_));
    CampPartText::setColour(field<engine::Label>("partTitleLabel"),
                            CampPartText::qualityColour(static_cast<long long>(PartRecords::quality(part))));
    // A parttype of 12 reads the text parts_desc_12.
    setLocalStringForLabel("partsInfoLabel",
                           "parts_desc_" + engine::valueText(engine::member(part, "parttype")));
}
