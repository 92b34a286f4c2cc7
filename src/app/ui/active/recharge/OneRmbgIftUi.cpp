/*
 * Shows a pack's contents and a buy button whose text and state follow the activity's server data.
 * The preview is tried once during binding and again on each frame until the configuration
 * provides it, while the header and the button are rewritten every frame. A tap passes the product
 * to purchase_ and changes nothing on the page itself; the button follows `isbuy` when the state
 * changes.
 */
#include "app/ui/active/recharge/OneRmbgIftUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gemCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, OneRmbgIftUi);

OneRmbgIftUi::OneRmbgIftUi() : BaseUi(uiPath("active", "OneRmbgIftUi")) {
    FLEET_HANDLERS(OneRmbgIftUi, rechargeButtonClick);
}

void OneRmbgIftUi::bindUiNode() {
    activityPage::titleInPlaceOf(*this, "activetitleLabel", "limActivity_onermbgift", kTitleScale);
    if (auto* panel = field("listViewCell")) {
        const engine::Size cell =
            BaseUi::getStaticSize("CommonItemCellUi", uiPath("commonDialog", "CommonItemCellUi"));
        // The width is a constant of this page; only the height is taken from the cell's own
        // layout.
        listView_ = ListView::create(*panel, kPreviewCellWidth, cell.height, 2);
    }
    lodgListViewPanel();
}

void OneRmbgIftUi::bindLocalString() {
    setLocalStringForLabel("activityDescLabel", "onermbgift_desc");
    // Has to follow the line that sets the text, because the conversion works on the label as it
    // stands.
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    if (getPlatLanguage() == "jp")
        loadTextureForSprite(field<engine::Sprite>("girlSprite"),
                             "languageRes/" + getPlatLanguage() + "/common/leaderHead_img_1.png");
}

void OneRmbgIftUi::lodgListViewPanel() {
    const nlohmann::json& rewards = engine::member(ActivityCfg::instance().getCfgByKey(kKey), "rewards");
    // The flag is set only after all three checks pass, so a frame without the list or the
    // configuration leaves the next one free to try again. Once set, it keeps the per-frame call
    // from adding the same cells over and over.
    if (previewBuilt_ || !listView_ || !rewards.is_string()) return;
    previewBuilt_ = true;
    for (const std::string& item : Split(rewards.get<std::string>(), "|"))
        if (!item.empty())
            listView_->addCell(BaseUi::make<CommonItemCellUi>(item, false, std::nullopt, true));
}

void OneRmbgIftUi::fastTick(double) {
    lodgListViewPanel();
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(kKey);
    if (!state.is_object()) return;
    activityPage::refreshHeader(*this, state, true);
    const nlohmann::json& isbuy = engine::member(state, "isbuy");
    // The type is tested as well as the value: a missing `isbuy` or one sent as text counts as not
    // available, which disables the button and shows the "already" text.
    const bool available = isbuy.is_number() && isbuy == 0;
    setLocalStringForButton("rechargeButton", available ? "onermbgift_onebuy" : "onermbgift_onebuy_already");
    setButtonDisable(field<engine::Button>("rechargeButton"), !available);
}

void OneRmbgIftUi::rechargeButtonClick() {
    // Without a gemCfg record for the product there is nothing to buy, and the tap is ignored.
    if (!gemCfg::get(kProduct).is_object()) return;
    purchase_.buy(kProduct);
}
