/*
 * Shows a language-dependent poster and a fixed strip of rewards read from the game configuration,
 * with one button that leads to the recharge screen. Everything is filled in once, while the page
 * is bound, and there is no per-frame update.
 */
#include "app/ui/active/recharge/FirstRechargeUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, FirstRechargeUi);

FirstRechargeUi::FirstRechargeUi() : BaseUi(uiPath("active", "FirstRechargeUi")) {
    FLEET_HANDLERS(FirstRechargeUi, GoToChargeButtonClick);
}

void FirstRechargeUi::bindLocalString() {
    setLocalStringForButton("GoToChargeButton", "GrowthPlanGoToChage");
}

void FirstRechargeUi::bindUiNode() {
    loadTextureForImage(field<engine::ImageView>("Image"),
                        "languageRes/" + getPlatLanguage() + "/newactivity/newactivity_diban02.png");
    if (auto* panel = field("rewardPanel")) {
        // A missing configuration entry becomes an empty string, and rewards_ stays null when the
        // layout has no reward panel.
        rewards_ = activityPage::rewardStrip(*panel, engine::textOr(gameCfg::get("firstrecharge"), ""),
                                             {kSlotWidth, kSlotHeight}, false);
        rewards_->setBounceEnabled(false);
    }
}

void FirstRechargeUi::GoToChargeButtonClick() {
    activityPage::openRecharge();
}
