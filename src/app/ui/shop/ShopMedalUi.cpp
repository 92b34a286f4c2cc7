/*
 * Keeps the medal page in step with the models and starts explorations from its buttons. Each tick
 * reads the scene, sale rate and bag count and hands them to change checks, whose callbacks redraw
 * the cells, the prices or the count. The two single buttons share one draw routine that differs
 * in a flag, and the two quick buttons share one dialog opener that differs in its mode. Requests,
 * the bag limit and the sale rule are left to ShopMedalDraw.
 */
#include "app/ui/shop/ShopMedalUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/medalShopCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Medal.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/shop/ShopMedalCellUi.h"
#include "app/ui/shop/ShopMedalDraw.h"
#include "app/ui/shop/ShopQuickBuyMedalUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

REGISTER_CLASS(BaseUi, ShopMedalUi);

ShopMedalUi::ShopMedalUi() : BaseUi(uiPath("shop", "ShopMedalUi")) {
    FLEET_HANDLERS(ShopMedalUi, selectButtonClick, scene4ButtonClick, quickButtonClick, gighButtonClick,
                   infoButtonClick, lineupButtonClick);
}

void ShopMedalUi::bindUiNode() {
    setShown(findField("epSpButton"), false);
    // Runs the per-frame update once while binding, so the first picture already has its scene,
    // prices and count.
    fastTick(0);
}

void ShopMedalUi::bindLocalString() {
    setLocalStringForButton("infoButton", "medalShop_info");
    setLocalStringForButton("lineupButton", "medal_lineup");
    setLocalStringForButton("gighButton", "medalShop_quickAdvanced");
    setLocalStringForButton("quickButton", "medalShop_quick");
    setLocalStringForButton("selectButton", "medalShop_exploreOne");
    setLocalStringForButton("scene4Button", "medalShop_advancedOne");
}

void ShopMedalUi::fastTick(double) {
    const int scene = static_cast<int>(Medal::instance().getScene());
    const auto rate = ShopMedalDraw::saleRate();
    onValueChange("scene", scene, [this, scene] { showScenes(scene); });
    // The key pairs scene and rate because both decide the prices: [2,0.8] becomes [2,null] when
    // the sale ends, and the prices are redrawn although the scene stayed the same.
    onValueChange("prices", {scene, rate ? nlohmann::json(*rate) : nlohmann::json()},
                  [this, scene] { showPrices(scene); });
    // Held and limit are joined into one text, such as "12/200", so a change in either one
    // refreshes the label.
    const std::string held = engine::numberText(static_cast<double>(ShopMedalDraw::medalsHeld())) + "/" +
                             engine::numberText(static_cast<double>(Medal::getMedalsUpperLimit()));
    onValueChange("held", held, [this, held] { setStringForLabel("epLable", held); });
}

void ShopMedalUi::showScenes(int scene) {
    // Cells are numbered from 1, as scenes are. The whole row is updated, so the cell that was
    // current before is switched off in the same pass.
    for (int n = 1; n <= kScenes; ++n)
        if (auto* cell = dynamic_cast<ShopMedalCellUi*>(findField("shopMedalCellUi" + std::to_string(n))))
            cell->showScene(n, n == scene);
}

void ShopMedalUi::showPrices(int scene) {
    // The gold price sits in a row keyed by the scene number as text, while the advanced prices
    // below do not depend on the scene. A price that is no number shows as 0.
    const double gold = engine::numberOr(
        engine::member(engine::member(medalShopCfg::get("explore"), std::to_string(scene)), "gold"), 0);
    const double gems = engine::numberOr(engine::member(medalShopCfg::get("speExplore"), "gem"), 0);
    const double tokens = engine::numberOr(engine::member(medalShopCfg::get("speExplore"), "itemNum"), 0);
    const auto rate = ShopMedalDraw::saleRate();
    // The amount to pay: at a rate of 0.8 a price of 50 shows as 40, and without a sale it stays
    // 50.
    auto toPay = [&rate](double price) {
        return rate ? ShopMedalDraw::salePrice(price, *rate) : engine::numberText(price);
    };
    setStringForLabel("needNumber2", toPay(gold));
    setStringForLabel("needNumber", engine::numberText(gold));
    setStringForLabel("OneLable2", toPay(gems));
    setStringForLabel("OneLable", engine::numberText(gems));
    setStringForLabel("OneItemLable", engine::numberText(tokens));
    // These nodes make up the crossed-out full prices. Their labels are filled in either case and
    // merely hidden outside a sale.
    for (const char* full :
         {"needNumber", "selectSp", "redLinePanel2", "OneLable", "HightSelectOneGemSp", "redLinePanel1"})
        setShown(findField(full), rate.has_value());
}

void ShopMedalUi::selectButtonClick() {
    draw(false);
}

void ShopMedalUi::scene4ButtonClick() {
    draw(true);
}

void ShopMedalUi::draw(bool advanced) {
    ShopMedalDraw::send(*this, advanced, ShopMedalDraw::kOne, [this](ShopMedalDraw::Found found) {
        // The page may have left the running scene while the request was out; then no dialog is
        // opened over whatever replaced it.
        if (!isRunning()) return;
        if (found.medals.empty()) {
            engine::log("ShopMedalUi: the exploration reported no medal");
            return;
        }
        // The dialog takes a reward string that ends in the medal id: id 305 gives "21_1_305". A
        // single exploration shows the first medal of the reply.
        BaseUi::make<CommonGetRewardDialog>(getlocal("medalShop_foundTitle"), "21_1_" + found.medals.front(),
                                            1)
            ->show();
    });
}

void ShopMedalUi::quickButtonClick() {
    openQuickDraw(ShopQuickBuyMedalUi::kNormal);
}

void ShopMedalUi::gighButtonClick() {
    openQuickDraw(ShopQuickBuyMedalUi::kAdvanced);
}

void ShopMedalUi::openQuickDraw(int mode) {
    BaseUi::make<ShopQuickBuyMedalUi>(mode)->show();
}

void ShopMedalUi::infoButtonClick() {
    CommonDescDialog(getlocal("medalShop_infoTitle"), getlocal("medalShop_infoText"));
}

void ShopMedalUi::lineupButtonClick() {
    SceneDialogs::open("CampDialog");
}
