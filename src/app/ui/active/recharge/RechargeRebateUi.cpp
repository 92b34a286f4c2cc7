/*
 * Explains a recharge rebate and keeps the time left and the recharged total up to date. Binding
 * replaces two layout labels with rich-text captions and writes the fixed texts, including the
 * rate from the configuration. After that fastTick() reads the activity state each frame, and
 * onValueChange() limits the rewriting of the countdown and the total to frames where the number
 * differs. The button only opens the recharge screen.
 */
#include "app/ui/active/recharge/RechargeRebateUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/activeArmyDayChargeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, RechargeRebateUi);

namespace {

constexpr engine::Size kCaptionSize{380, 200};
constexpr int kCaptionFontSize = 40;
constexpr double kCaptionLineSize = 22;

}  // namespace

RechargeRebateUi::RechargeRebateUi() : BaseUi(uiPath("active", "RechargeRebateUi")) {
    FLEET_HANDLERS(RechargeRebateUi, chargeButtonClick);
}

void RechargeRebateUi::bindUiNode() {
    initLoading();
    loadTextureForImage(field<engine::ImageView>("Image4"),
                        "languageRes/" + getPlatLanguage() + "/newactivity/newactivity_baoxiangzuanshi.png");
    // The title becomes a sibling of the banner, so the banner's position can be used unchanged in
    // the parent's coordinates.
    if (auto* banner = field("Sprite7"); banner && banner->parent())
        activityPage::addTitle(*banner->parent(), banner->position(), "limActivity_armydaycharge");
}

void RechargeRebateUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("chargenumtitle", "armydaychargeAllValue");
    setLocalStringForButton("chargeButton", "GrowthPlanGoToChage");
    // Cleared first so that the layout's own text does not show before fastTick() writes a total.
    setStringForLabel("chargenum", "");
    // The configuration holds the rate as a fraction and the text shows a percentage: 0.25 becomes
    // 25. A missing rate reads as 0.
    const double rate = engine::numberOr(engine::member(activeArmyDayChargeCfg::row(1), "v"), 0);
    setStringForLabel("activityDescLabel", getlocal("armydaychargeDes", {rate * 100}));
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
}

void RechargeRebateUi::initLoading() {
    captionInPlaceOf("desLable1", "armydaychargeDes1", {110, 10});
    captionInPlaceOf("desLable2", "armydaychargeDes2", {140, 0});
}

// Hides a layout label and puts a rich-text caption at its place under the root panel. The label
// stays in the tree because its position is still needed; the caption is named after it, as in
// "desLable1Rich". If the label or the root panel is missing, nothing changes.
void RechargeRebateUi::captionInPlaceOf(const char* label, const char* key, engine::Vec2 offset) {
    auto* place = field(label);
    auto* root = field("rootPanel");
    if (!place || !root) return;
    place->setVisible(false);
    auto caption = RichTextNode::create(kCaptionSize, getlocal(key), "", kCaptionFontSize, kCaptionLineSize,
                                        engine::Color3B{255, 255, 255});
    caption->setName(std::string(label) + "Rich");
    caption->setAnchorPoint({0.5, 0.5});
    // The label may sit under another parent than the caption, so its position goes to world space
    // and then into the root panel's space. The offset is added last and is therefore measured in
    // the root panel's units.
    const engine::Vec2 at =
        place->parent() ? place->parent()->convertToWorldSpace(place->position()) : place->position();
    caption->setPosition(root->convertToNodeSpace(at) + offset);
    root->addChild(caption);
}

void RechargeRebateUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(pActiveKey_);
    if (state.is_object()) {
        setStringForLabel("active_time", activityPage::windowText(state));
        const double left = activityPage::secondsLeft(state);
        if (onValueChange("alltime", left)) setStringForLabel("alltimeLable", activityTime(left));
    }
    // Runs even when the state is not an object; the total then falls back to 0, and the label
    // shows 0 instead of staying blank.
    const double total = engine::numberOr(engine::member(state, "totalNum"), 0);
    if (onValueChange("totalNum", total)) setStringForLabel("chargenum", engine::numberText(total));
}

void RechargeRebateUi::chargeButtonClick() {
    activityPage::openRecharge();
}
