/*
 * Configures the shared threshold page for the daily recharge, supplies its rows and moves the
 * hint label. The base sets the hint's text by the rule; the override here then places and fits it
 * by the boxes of its neighbours.
 */
#include "app/ui/active/thresholds/EverychargeUi.h"

#include "app/core/ui/TextFit.h"
#include "app/ui/active/thresholds/EverychargeCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, EverychargeUi);

namespace {

// Between the hint and the recharge button.
constexpr double kHintGap = 10;

}  // namespace

EverychargeUi::EverychargeUi()
    : GemThresholdUi(uiPath("active", "EverychargeUi"), {.activityKey = kKey,
                                                         .totalField = "addgem",
                                                         .title = "limActivity_everychargeTitle",
                                                         .titlePlate = "Sprite1",
                                                         .description = "everychargedes",
                                                         .richDescription = false,
                                                         .totalTitleField = "chargenumtitle",
                                                         .totalTitle = "accchargecharge",
                                                         .totalLabel = "chargenum",
                                                         .goToRecharge = true,
                                                         .redLastDay = true,
                                                         .hintField = "timelimitLable",
                                                         .hint = "everychargetips",
                                                         .rowClass = "EverychargeCellUi"}) {}

// The base call comes first because it puts the translated hint into the label, and the fitting
// below reads that text back.
void EverychargeUi::bindLocalString() {
    GemThresholdUi::bindLocalString();
    auto* hint = field<engine::Label>("timelimitLable");
    const auto* total = field("chargenumtitle");
    const auto* description = field("activityDescLabel");
    const auto* button = field("chargeButton");
    // The position needs all four nodes; with one missing the hint stays where the layout has it.
    if (!hint || !total || !description || !button) return;
    const engine::Rect totalBox = total->boundingBox();
    hint->setAnchorPoint({0, 0.5});
    // The left-middle anchor makes this point the hint's left edge and its vertical middle. With
    // the total's top at 500 and the description's bottom at 540, the hint is centred on 520.
    hint->setPosition(totalBox.minX(), (totalBox.maxY() + description->boundingBox().minY()) / 2);
    // The width runs from the hint's left edge to just before the button: a button starting at 400
    // and a total starting at 20 leave 400 - 20 - 10 = 370.
    TextFit::setText(*hint, hint->string(), button->boundingBox().minX() - totalBox.minX() - kHintGap);
}

std::shared_ptr<BaseUi> EverychargeUi::makeRow(const std::string& key) {
    return BaseUi::make<EverychargeCellUi>(key);
}
