/*
 * Shows a category's translated name on a tab cell and passes taps to the callback given at
 * construction. The cell never marks itself as selected; its owner does that through
 * setSelected().
 */
#include "app/ui/stronger/StrongerButtonUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/strongerCfg.h"
#include "app/dev/DevOpener.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, StrongerButtonUi, int);
static const DevOpener devOpener{"StrongerButtonUi",
                                 {.arguments = {{"index", DevOpener::Kind::Number}}, .sample = "1"}};

StrongerButtonUi::StrongerButtonUi(int index, OnSelect onSelect)
    : BaseListViewCellUi(uiPath("stronger", "StrongerButtonUi")),
      index_(index),
      onSelect_(std::move(onSelect)) {
    FLEET_HANDLERS(StrongerButtonUi, mainbuttonClick);
}

void StrongerButtonUi::bindUiNode() {
    setStringForLabel("desLabel",
                      getlocal(engine::textOr(engine::member(strongerCfg::category(index_), "name"), "")));
}

void StrongerButtonUi::setSelected(bool selected) {
    // A layout without this button leaves the call without effect.
    if (auto* button = field<engine::Button>("mainbutton")) {
        button->setEnabled(!selected);
        button->setBright(!selected);
    }
}

void StrongerButtonUi::mainbuttonClick() {
    // The callback is optional, and calling an empty std::function would throw. The tap reports
    // index_ whatever the selection is.
    if (onSelect_) onSelect_(index_);
}
