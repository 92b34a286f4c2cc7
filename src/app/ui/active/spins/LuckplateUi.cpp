/*
 * Lays out the lucky plate's activity page: a header with the recharged gems, a description naming
 * the thresholds, and a list with one LuckplateCellUi per configured tier. The tiers come from the
 * configuration, while the gem total is read from the activity state in fastTick. bindUiNode
 * creates the list, fills it and then places the header, and drawing is left to the dialog that
 * the cells open.
 */
#include "app/ui/active/spins/LuckplateUi.h"

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/spins/LuckplateCellUi.h"
#include "app/ui/active/spins/LuckplateRewardDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, LuckplateUi);

namespace {

const nlohmann::json& state() {
    return Activity::instance().getActivityDataByKey(LuckplateRewardDialog::kKey);
}

// The tiers the page lists: "1" up to the first key missing, at most three.
int tierCount(const nlohmann::json& tiers) {
    // Stops at the first gap: with rows "1" and "3" the count is 1, since "2" is missing. The list
    // and the description both use this count and so name the same tiers.
    int count = 0;
    while (count < LuckplateRewardDialog::kTiers &&
           engine::member(tiers, std::to_string(count + 1)).is_object())
        ++count;
    return count;
}

// A missing layout constant counts as 0, which shifts the header instead of failing.
double constant(const char* key) {
    return engine::numberOr(gameCfg::get(key), 0);
}

}  // namespace

LuckplateUi::LuckplateUi()
    : BaseUi(uiPath("active", "LuckplateUi")),
      pListViewData_(ActivityCfg::instance().getCfgByKey(LuckplateRewardDialog::kKey)) {
    FLEET_HANDLERS(LuckplateUi, chargeButtonClick);
    // The draw count in the description is tier 1's `num`; the other tiers' counts are not read
    // here.
    pMaxNum_ = engine::wholeOr(engine::member(engine::member(pListViewData_, "1"), "num"), 0, "num");
}

// Joins the thresholds with the separator between them, none before the first. Tiers of 100 and
// 500 give "100", the gem word, the separator, "500" and the gem word; no tiers give an empty
// text.
std::string LuckplateUi::thresholdsText(const nlohmann::json& tiers) {
    std::string text;
    for (int tier = 1, count = tierCount(tiers); tier <= count; ++tier) {
        if (tier > 1) text += getlocal("symbol_Backslash");
        text += engine::valueText(engine::member(engine::member(tiers, std::to_string(tier)), "gem")) +
                getlocal("gem");
    }
    return text;
}

void LuckplateUi::bindLocalString() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("chargenumtitle", "accchargecharge");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    setLocalStringForLabel("timelimitLable", "everychargetips");
    setLocalStringForButton("chargeButton", "GrowthPlanGoToChage");
    // Both labels start empty: fastTick fills `chargenum`, and `activityDescLabel` is later hidden
    // behind a rich text.
    setStringForLabel("activityDescLabel", "");
    setStringForLabel("chargenum", "");
}

void LuckplateUi::bindUiNode() {
    // The list must exist before updateRewardUi, which does nothing without one.
    initLoading();
    updateRewardUi();
    setHeaderPosition();
}

void LuckplateUi::initLoading() {
    if (auto* panel = field("Listview")) {
        // The cell size is taken from the layout file, so the list can be set up before any cell
        // exists.
        const engine::Size cell = BaseUi::getStaticSize("LuckplateCellUi", LuckplateCellUi::filePath());
        pListView_ = ListView::create(*panel, cell.width, cell.height, 1);
    }
}

void LuckplateUi::updateRewardUi() {
    if (!pListView_) return;
    // Cleared first, so that a repeated call rebuilds the rows instead of doubling them.
    pListView_->clear();
    for (int tier = 1, count = tierCount(pListViewData_); tier <= count; ++tier)
        pListView_->addCell(
            [tier]() -> std::shared_ptr<engine::Node> { return BaseUi::make<LuckplateCellUi>(tier, [] {}); });
}

void LuckplateUi::setHeaderPosition() {
    activityPage::placeHeaderByGameCfg(*this, {.countdown = "", .window = "titleBg1", .content = "titleBg2"});
    if (auto* description = field<engine::Label>("activityDescLabel")) description->setAnchorPoint({0, 0.75});
    const double x = constant("activity_base_x");
    // Third header row: with a base of 500 and a spacing of 40 it lies at 500 - 80 = 420, less
    // kThirdRowDrop.
    const double y =
        constant("activity_base_y") - 2 * constant("activity_spaceTitleAndTitle") - kThirdRowDrop;
    const int titleSize =
        static_cast<int>(engine::wholeOr(gameCfg::get("activity_fontSize"), 22, "activity_fontSize"));
    if (auto* title = field<engine::Label>("chargenumtitle")) {
        title->setAnchorPoint({0, 0.5});
        title->setPosition(x, y);
        // The font size is set before the title's width is read below, because the width depends
        // on it.
        title->setFontSize(titleSize);
        // The row is a chain: the gem picture stands after the title's width, and the number is
        // offset from the gem. If one is missing, those after it keep their layout positions.
        if (auto* gem = findField("Image_1")) {
            gem->setAnchorPoint({0, 0.5});
            gem->setPosition(x + title->contentSize().width + constant("activity_spaceTitleAndContent"), y);
            if (auto* number = field<engine::Label>("chargenum")) {
                number->setAnchorPoint({0, 0.5});
                number->setPosition(gem->position().x + kChargeNumOffset, y);
                number->setFontSize(titleSize);
            }
        }
    }
    activityPage::stretchPlate(*this, "titleBg3", "chargenumtitle");

    auto* label = field<engine::Label>("activityDescLabel");
    if (!label || !label->parent()) return;
    // The plain label remains as an anchor for the rich text, which takes its position and parent
    // from it.
    label->setVisible(false);
    const engine::Size box{activityPage::wrapWidthWithin(*label->parent(), label->position().x,
                                                         kDescriptionBox.width, kDescriptionMargin),
                           kDescriptionBox.height};
    description_ =
        RichTextNode::create(box, getlocal("luckplateDes", {thresholdsText(pListViewData_), pMaxNum_}), "",
                             kDescriptionFontSize, 0, engine::Color3B{255, 255, 255});
    description_->setName("activityDescLabelRich");
    // Anchored at its top left corner, so the description extends downwards from the label's
    // raised position.
    description_->setAnchorPoint({0, 1});
    description_->setPosition(label->position().x, label->position().y + kDescriptionLift);
    label->parent()->addChild(description_);
}

void LuckplateUi::fastTick(double) {
    // Read again on each frame, so a recharge shows up while the page is open.
    const nlohmann::json& plate = state();
    activityPage::refreshHeader(*this, plate, true);
    const double gems = engine::numberOr(engine::member(plate, "addgem"), 0);
    // The label is rewritten only when the total differs from the last one seen.
    if (onValueChange("addgem", gems)) setStringForLabel("chargenum", engine::numberText(gems));
}

void LuckplateUi::chargeButtonClick() {
    activityPage::openRecharge();
}
