/*
 * Passes the player's balances to the two counters and routes the frame's three buttons. The
 * counters change only through showPlayerMoney or the two setters, and closing is left to the
 * owner's callback. The class is a plain BaseUi, so it opens the other screens through BaseDialog
 * or the class registry.
 */
#include "app/ui/commonDialog/CommonShopDialog.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, CommonShopDialog);

CommonShopDialog::CommonShopDialog() : BaseUi(uiPath("commonDialog", "CommonShopDialog")) {
    FLEET_HANDLERS(CommonShopDialog, closeButtonClick, goldButtonClick, gemButtonClick);
}

void CommonShopDialog::setGoldString(const std::string& text) {
    setStringForLabel("moneyLable", text);
}

void CommonShopDialog::setGemString(const std::string& text) {
    setStringForLabel("diamondLable", text);
}

void CommonShopDialog::showPlayerMoney() {
    const Player& player = Player::instance();
    const std::string gold = std::to_string(player.gold());
    const std::string gem = std::to_string(player.gem());
    // Gold and gems are tracked under separate keys, so a change in one does not rewrite the
    // other's label.
    onValueChange("gold", gold, [this, gold] { setGoldString(gold); });
    onValueChange("gem", gem, [this, gem] { setGemString(gem); });
}

// Despite the name, true shows the three nodes and false hides them; a node that the layout lacks
// is skipped.
void CommonShopDialog::setBgDisVisable(bool visible) {
    for (const char* name : {"PanelCommonBg", "PanelCommonBg2", "bgImage"})
        if (auto* node = field(name)) node->setVisible(visible);
}

void CommonShopDialog::closeButtonClick() {
    CommonDialogTool::removeAllTips();
    if (callback_) callback_();
}

void CommonShopDialog::goldButtonClick() {
    if (!FeatureGate::enter(
            {.levelKey = "centerNeedLevel", .absentLevel = 0, .levelRefusal = "buildingOpenlevelUnlock"}))
        return;
    auto& registry = engine::ClassRegistry::instance();
    // The screen is made by name, so a missing registration is checked first and ends in a log
    // line.
    if (!registry.has<BaseUi>(CommonShopDialog::kCommandCenter)) {
        engine::log("CommonShopDialog: ", CommonShopDialog::kCommandCenter, " is not registered");
        return;
    }
    auto centre = std::dynamic_pointer_cast<BaseDialog>(
        registry.create<BaseUi>(CommonShopDialog::kCommandCenter, nlohmann::json::array()));
    // Only an object that is a BaseDialog can be shown; for another type the cast gives null and
    // nothing opens.
    if (centre) centre->show();
}

void CommonShopDialog::gemButtonClick() {
    BaseDialog::openDialogUi("ChargeDialog");
}
