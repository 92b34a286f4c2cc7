/*
 * Shows one ship and leaves the decision about its mark to the callback it was given. Whether the
 * ship is at sea is read from `OfflineTask` once, at construction, and then governs both the
 * starting mark and the taps. After a tap the cell stores the callback's answer and redraws the
 * outline and the tick from it.
 */
#include "app/ui/sailing/SailingChooseShipUnit.h"

#include "app/dev/DevOpener.h"
#include "app/models/OfflineTask.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "app/ui/sailing/SailingDev.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

namespace {

// Made by name (the development driver): one ship of the fleet, marked by every tap it may take.
const engine::ClassRegistrar<BaseUi> registrar{"SailingChooseShipUnit", [](const nlohmann::json& args) {
                                                   return BaseUi::make<SailingChooseShipUnit>(
                                                       engine::valueText(sailing::firstArgument(args)), false,
                                                       [marked = false](const std::string&) mutable {
                                                           // With no picker behind it, the callback keeps its
                                                           // own flag, which starts unmarked and flips on each
                                                           // call.
                                                           marked = !marked;
                                                           return marked;
                                                       });
                                               }};
const DevOpener devOpener{"SailingChooseShipUnit",
                          {.arguments = {{"shipId", DevOpener::Kind::Text}}, .sample = "2003"}};

}  // namespace

// The initialisers build on each other: `atSea_` needs `shipId_`, and `marked_` needs `atSea_`.
// They run in the order of the fields in the class, so that order must stay. A ship at sea starts
// unmarked even when the caller passes `marked`.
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
        icon->setCallback(guarded([this] { onIconTap(); }));
    }
    setStringForLabel("txtShipName", Tank::instance().getTankNameWithChange(shipId_));
    if (auto* state = field("txtShipState")) state->setVisible(atSea_);
    showMark();
}

void SailingChooseShipUnit::onIconTap() {
    if (atSea_ || !toggle_) return;
    // The answer is stored, not a flipped flag, because a full picker refuses the mark and the
    // ship then stays unmarked.
    marked_ = toggle_(shipId_);
    showMark();
}

void SailingChooseShipUnit::showMark() {
    if (auto* outline = field("imgChooseOutline")) outline->setVisible(marked_);
    if (auto* tick = field("imgCheckmark")) tick->setVisible(marked_);
}

void SailingChooseShipUnit::bindLocalString() {
    setLocalStringForLabel("txtShipState", "sailing_sailing_tip");
}
