/*
 * Shows one technology and sends its upgrade after checking the cost against the player's gold and
 * storage. fastTick() compares the row's values from the Tech model and redraws the figures and
 * the button when one of them differs. The upgrade changes nothing locally: the reply shows a
 * toast, and new values reach the row through the model.
 */
#include "app/ui/tech/TechCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/models/Tech.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, TechCellUi, std::string);
static const DevOpener devOpener{"TechCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "t1"}};

namespace {

// The cast drops the fraction instead of rounding, so 12.9 becomes "12".
std::string whole(double value) {
    return std::to_string(static_cast<long long>(value));
}

}  // namespace

TechCellUi::TechCellUi(std::string key)
    : BaseListViewCellUi(uiPath("tech", "TechCellUi")), key_(std::move(key)) {
    FLEET_HANDLERS(TechCellUi, upgradeButtonClick);
}

void TechCellUi::bindUiNode() {
    if (auto* icon = field<engine::Sprite>("techIconSprite"))
        loadTextureForSprite(icon, Tech::getTechIcon(key_));
}

void TechCellUi::bindLocalString() {
    setLocalStringForLabel("itemName", "tech_name_" + key_);
    setLocalStringForLabel("levelLabel", "level");
    setLocalStringForLabel("techDescriptionLabel", "tech_target_" + key_);
    setLocalStringForLabel("lbCost", "tech_cost");
    setLocalStringForButton("upgradeButton", "upgrade");
}

// Either cost is enough: gold 0 with a real item still counts as a next level. Item "0" stands for
// no item.
bool TechCellUi::canRise() const {
    const Tech& tech = Tech::instance();
    return tech.getTechUpgradeGoldById(key_) > 0 || tech.getTechUpgradeItemById(key_).first != "0";
}

void TechCellUi::upgradeButtonClick() {
    // Repeats the button's condition, as this public method can be called without a tap. At the
    // top level both costs are nothing, so the checks below would let the request through.
    if (!canRise()) return;
    const Tech& tech = Tech::instance();
    // Gold is checked before the item, so a player short of both sees just the gold toast. Having
    // exactly the cost is enough.
    if (tech.getTechUpgradeGoldById(key_) > static_cast<double>(Player::instance().gold())) {
        CommonDialogTool::tips(getlocal("error_goldNotEnough"));
        return;
    }
    const auto [item, count] = tech.getTechUpgradeItemById(key_);
    // An upgrade without an item skips the storage check. With a cost of 5 and 3 in storage, the
    // toast names the item and nothing is sent.
    if (item != "0" && count > static_cast<double>(Storage::instance().getItemNumById(item))) {
        CommonDialogTool::tips(getlocal("item_" + item) + getlocal("not_enough"));
        return;
    }
    requests().techUpgrade(
        key_, onSuccess([](const nlohmann::json&) { CommonDialogTool::tips(getlocal("upgrade_success")); }));
}

void TechCellUi::fastTick(double) {
    const Tech& tech = Tech::instance();
    const auto [item, count] = tech.getTechUpgradeItemById(key_);
    // Holds each model value the drawing below uses, including the gold and item that decide
    // canRise(). A new figure on the row must be added here too, or its change alone would not
    // cause a redraw.
    const nlohmann::json state =
        nlohmann::json::array({tech.getTechLevelById(key_), tech.getTechAttrById(key_),
                               tech.getTechUpgradeGoldById(key_), item, count});
    // The callback captures locals by reference, so it must run within this call and not be kept
    // for later.
    onValueChange("state", state, [&] {
        setStringForLabel("levelLabelValue", std::to_string(tech.getTechLevelById(key_)));
        setStringForLabel("addLabel", "+" + whole(tech.getTechAttrById(key_)));
        setStringForLabel("goldCostLabel", whole(tech.getTechUpgradeGoldById(key_)));
        setStringForLabel("storageCostLabel", whole(count));
        if (auto* button = field<engine::Button>("upgradeButton")) {
            const bool rises = canRise();
            button->setEnabled(rises);
            button->setBright(rises);
        }
    });
}
