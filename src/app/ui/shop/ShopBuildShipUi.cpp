/*
 * Builds a store page around a one-cell list and forwards its two buttons to other dialogs.
 * Binding the nodes creates the draw panel by class name and keeps only a weak pointer to it,
 * which each later showing of the tab locks to replay the animation.
 */
#include "app/ui/shop/ShopBuildShipUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/lists/FieldPath.h"
#include "app/core/ui/lists/ListView.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/shop/ShopUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/StandIn.h"

REGISTER_CLASS(BaseUi, ShopBuildShipUi);

ShopBuildShipUi::ShopBuildShipUi() : BaseUi(uiPath("shop", "ShopBuildShipUi")) {
    FLEET_HANDLERS(ShopBuildShipUi, atlasButtonClick, exchageButtonClick);
}

// Without the layout's list area nothing is built: `list_` stays null, so users of `list()` must
// check it, and `allCells` is not set.
void ShopBuildShipUi::bindUiNode() {
    auto* area = field("shopListViewPrePanel");
    if (!area) return;
    auto list = ListView::create(*area, kCellWidth, kCellHeight, 1);
    list_ = list.get();
    FieldPath::Cells cells;
    if (auto panel = engine::ClassRegistry::instance().create<BaseUi>(kDrawPanel)) {
        list->addCell(panel);
        cells[1] = panel;
        drawPanel_ = panel;
    } else {
        engine::log("ShopBuildShipUi: no draw panel class ", kDrawPanel);
        list->addCell(engine::StandIn::create(kDrawPanel, {kCellWidth, kCellHeight}));
    }
    setUserField("allCells", cells);
}

void ShopBuildShipUi::bindLocalString() {
    setLocalStringForLabel("desLabel", "shop_buildShipDesc");
    setLocalStringForButton("atlasButton", "system_atlas");
    setLocalStringForButton("exchageButton", "exchange");
}

// A panel that was never made or is already gone locks to null, and the cast then skips the
// animation.
void ShopBuildShipUi::onTabShow() {
    if (auto panel = std::dynamic_pointer_cast<ShopUi>(drawPanel_.lock())) panel->playSlideIn();
}

void ShopBuildShipUi::atlasButtonClick() {
    SceneDialogs::open("HandBookDialog");
}

void ShopBuildShipUi::exchageButtonClick() {
    // The exchange rows of the blueprint screen, as the bar's drawer opens it.
    SceneDialogs::open("PaperDialog", nlohmann::json::array({"composeButton"}));
}
