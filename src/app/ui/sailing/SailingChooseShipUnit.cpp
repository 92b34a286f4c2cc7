#include "app/ui/sailing/SailingChooseShipUnit.h"

#include "app/models/OfflineTask.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "engine/core/Lifetime.h"

SailingChooseShipUnit::SailingChooseShipUnit(std::string shipId, bool marked, Toggle toggle)
    : BaseListViewCellUi(uiPath("sailing", "SailingChooseShipUnit")),
      shipId_(std::move(shipId)),
      atSea_(OfflineTask::instance().isShipDispatch(shipId_)),
      marked_(marked && !atSea_),
      toggle_(std::move(toggle)) {}

void SailingChooseShipUnit::bindUiNode() {
    if (auto* icon = field<CampTankIconUi>("campTankIconUi")) {
        icon->setShowType(CampTankIconUi::kShipInstance);
        icon->setTankInstanceId(shipId_, false);
        icon->setCallback(engine::Lifetime::of(weak_from_this()).guard([this] { onIconTap(); }));
    }
    setStringForLabel("txtShipName", Tank::instance().getTankNameWithChange(shipId_));
    if (auto* state = field("txtShipState")) state->setVisible(atSea_);
    showMark();
}

void SailingChooseShipUnit::onIconTap() {
    if (atSea_ || !toggle_) return;
    marked_ = toggle_(shipId_);
    showMark();
}

void SailingChooseShipUnit::showMark() {
    if (auto* outline = field("imgChooseOutline")) outline->setVisible(marked_);
    if (auto* tick = field("imgCheckmark")) tick->setVisible(marked_);
}
