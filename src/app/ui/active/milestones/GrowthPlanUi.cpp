/*
 * Presents the growth fund's offer and the payout rows still to be claimed. The offer's numbers
 * come from the configuration, and the purchase and claims from the activity state. Binding the
 * nodes shows the offer, records the current "buy" value and fills the list; each frame then
 * watches "buy" and refills the list when it changes. The purchase reply itself only shows a tip,
 * so the page turns to its bought look through the state.
 */
#include "app/ui/active/milestones/GrowthPlanUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/eventGrowCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/GrowthPlanCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, GrowthPlanUi);

namespace {

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(GrowthPlanUi::kKey);
}

// Reads one number of the offer: "gemtotal", "gem" and "vip" are the fields used here. A missing
// one counts 0, which as a price or minimum level holds nobody back.
double offer(const char* field) {
    return engine::numberOrTextOf(engine::member(eventGrowCfg::get("need"), field)).value_or(0);
}

// Anything but a value of 1 is unbought, including a missing state or field.
bool bought(const nlohmann::json& s) {
    return engine::numberOrTextOf(engine::member(s, "buy")) == 1.0;
}

}  // namespace

GrowthPlanUi::GrowthPlanUi() : BaseUi(uiPath("active", "GrowthPlanUi")) {
    FLEET_HANDLERS(GrowthPlanUi, BuyButtonClick, GoToChargeButtonClick);
}

void GrowthPlanUi::bindLocalString() {
    setLocalStringForButton("GoToChargeButton", "GrowthPlanGoToChage");
    setLocalStringForLabel("havebuylabel", "alreadyBuy");
    setLocalStringForLabel("Label1", "GrowthPlanCellStr_2");
    setLocalStringForLabel("Label2", "active_count");
    setLocalStringForLabel("labelButton", "buy");
}

void GrowthPlanUi::bindUiNode() {
    setStringForLabel("Label4", engine::numberText(offer("gemtotal")));
    setStringForLabel("numLabel", engine::numberText(offer("gem")));
    if (auto* panel = field("ListView")) {
        const engine::Size row = BaseUi::getStaticSize("GrowthPlanCellUi", GrowthPlanCellUi::filePath());
        list_ = ListView::create(*panel, row.width, row.height, 1);
    }
    const std::string language = getPlatLanguage();
    loadTextureForSprite(field<engine::Sprite>("Sprite3"),
                         "languageRes/" + language + "/newactivity/newactivity_czjh.png");
    if (language == "jp")
        loadTextureForSprite(field<engine::Sprite>("Sprite5"),
                             "languageRes/" + language + "/common/leaderHead_img_1.png");
    const nlohmann::json& s = state();
    // Called here for both outcomes, because fastTick only ever switches to the bought look.
    showBought(bought(s));
    if (auto* vip = field<engine::Label>("Label3")) {
        vip->setString(getlocal("GrowthPlanCellStr_3", {engine::numberText(offer("vip"))}));
        changeLabel2Rich(vip, kVipFontSize);
    }
    // The first frame then sees no change of "buy" and leaves the rows just made.
    onValueChange("buy", engine::member(s, "buy"));
    fillList();
}

// The bought mark and the three parts of the price button (caption, gem picture, price) take
// turns: showing one side hides the other.
void GrowthPlanUi::showBought(bool isBought) {
    setShown(field("havebuylabel"), isBought);
    setShown(field("labelButton"), !isBought);
    setShown(field("diamondSprite"), !isBought);
    setShown(field("numLabel"), !isBought);
}

// Builds the whole list anew, so claimed steps drop out without looking for their rows. It runs on
// binding, on a change of "buy" and from a row's callback after a claim.
void GrowthPlanUi::fillList() {
    numbers_.clear();
    if (list_) list_->clear();
    const nlohmann::json& s = state();
    if (!s.is_object()) return;
    const nlohmann::json& claimed = engine::member(s, "r");
    for (const auto& [id, row] : engine::objectOr(eventGrowCfg::get("rewards")).items()) {
        // Leaves out steps that have a claim entry and ids that are not "g" followed by at least
        // one more character.
        if (activityMarks::hasValue(claimed, id) || id.size() < 2 || id[0] != 'g') continue;
        // "g3" gives 3. An id such as "gx" has no number and "g2.5" no whole one, so neither gets
        // a row; a row builds its id back from the integer and could not name such a step.
        if (const auto number = engine::numberOrTextOf(id.substr(1)))
            if (const auto whole = engine::wholeNumber(*number); whole && *whole == *number)
                numbers_.push_back(static_cast<int>(*whole));
    }
    // The configuration's keys come in text order, where "g10" stands before "g2"; sorting the
    // integers puts step 2 before step 10.
    std::sort(numbers_.begin(), numbers_.end());
    if (!list_) return;
    // The row's number is ignored, since any claim refills the whole list. The guard matters
    // because a claim's reply can come after the page is gone.
    for (const int number : numbers_)
        list_->addCell(BaseUi::make<GrowthPlanCellUi>(number, guarded([this](int) { fillList(); })));
}

void GrowthPlanUi::fastTick(double) {
    const nlohmann::json& s = state();
    if (!s.is_object()) return;
    // Each call also stores the value it is given, so one purchase refills the list once and not
    // on every later frame.
    if (onValueChange("buy", engine::member(s, "buy"))) {
        fillList();
        if (bought(s)) showBought(true);
    }
}

// Refuses in a fixed order with one tip each: already bought, VIP level too low, too few gems.
// Only smaller values are refused, so a player with exactly the minimum level and exactly the
// price can buy.
void GrowthPlanUi::BuyButtonClick() {
    const nlohmann::json& s = state();
    if (!s.is_object()) return;
    if (bought(s)) {
        CommonDialogTool::tips(getlocal("GrowthPlanBuyAllredy"));
        return;
    }
    const Player& player = Player::instance();
    if (player.vip() < offer("vip")) {
        CommonDialogTool::tips(getlocal("error_vipNotEnough"));
        return;
    }
    if (player.gem() < offer("gem")) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    // The reply handler touches nothing of the page, so it can run after the page has closed.
    GameRequests::unguarded().buyGrowthPlan([](const engine::Reply& reply) {
        CommonDialogTool::tips(
            getlocal(base().checkServerData(reply).first ? "shop_buySuccess" : "shop_buyFail"));
    });
}

void GrowthPlanUi::GoToChargeButtonClick() {
    activityPage::openRecharge();
}
