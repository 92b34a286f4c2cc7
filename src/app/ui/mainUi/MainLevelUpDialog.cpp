/*
 * Fills the level-up panel from the player's current level and that level's config row, while the
 * base dialog handles closing and the callback.
 */
#include "app/ui/mainUi/MainLevelUpDialog.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/models/Player.h"
#include "engine/core/JsonRead.h"

namespace {
// Made by name, as the development driver makes it, it closes without a callback.
const engine::ClassRegistrar<BaseUi> registrar{
    "MainLevelUpDialog", [](const nlohmann::json&) {
        // The empty function tests as false, so dismiss skips the call.
        return std::static_pointer_cast<BaseUi>(BaseUi::make<MainLevelUpDialog>(std::function<void()>{}));
    }};
}  // namespace

MainLevelUpDialog::MainLevelUpDialog(std::function<void()> callback)
    : MainLevelUpBaseDialog(uiPath("mainUi", "MainLevelUpDialog"), std::move(callback)) {}

void MainLevelUpDialog::bindUiNode() {
    MainLevelUpBaseDialog::bindUiNode();
    for (const char* name : {"openLabel1", "openLabel2"})
        if (auto* label = field(name)) label->setVisible(false);
}

void MainLevelUpDialog::bindLocalString() {
    // A level below 1 counts as 1 for both the text and the row: level 0 shows "Lv.1" and the oil
    // of row 1.
    const long long level = std::max(Player::instance().level(), 1LL);
    setLocalStringForLabel("levelupDescLabel", "levelup_desc");
    setStringForLabel("levelLabel", "Lv." + std::to_string(level));
    setStringForLabel("oilLabel",
                      getlocal("levelup_oil", {engine::member(levelCfg::rowClamped(level), "restoreOil")}));
}
