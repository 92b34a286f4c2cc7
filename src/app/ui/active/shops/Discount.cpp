/*
 * Announces the store discount and opens the store on request. The rate comes from the activity
 * configuration and is put into the description when the strings are bound, while the window and
 * countdown come from the activity state and are refreshed on each tick.
 */
#include "app/ui/active/shops/Discount.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

REGISTER_CLASS(BaseUi, Discount);

Discount::Discount() : BaseUi(uiPath("active", "Discount")) {
    FLEET_HANDLERS(Discount, FigntlingButtonClick);
}

void Discount::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForButton("FigntlingButton", "buycard_gotoShop");
    // Without a configuration the rate reads 0.
    const double rate =
        engine::numberOrTextOf(engine::member(ActivityCfg::instance().getCfgByKey(pActiveKey_), "rate"))
            .value_or(0);
    setStringForLabel("activityDescLabel", getlocal("discount_desc", {activityPage::rateFigure(rate)}));
}

void Discount::bindUiNode() {
    // The banner path contains the platform language: "en" would load
    // languageRes/en/newactivity/newactivity_discount.png, so each language needs its own picture
    // there.
    loadTextureForSprite(field<engine::Sprite>("sprite1"),
                         "languageRes/" + getPlatLanguage() + "/newactivity/newactivity_discount.png");
    // The title takes the plate's place within the plate's parent, so both must exist.
    if (auto* plate = field("sprite3"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "limActivity_discountTitle");
}

void Discount::fastTick(double) {
    activityPage::refreshHeader(*this, Activity::instance().getDiscountData(), false);
}

void Discount::FigntlingButtonClick() {
    BaseDialog::openDialogUi("ShopNewUiDialog");
}
