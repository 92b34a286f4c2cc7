/*
 * Configures the shared threshold page for recharged gems and supplies its rows. What the page
 * draws follows from the rule handed to the base, which calls makeRow() when the list needs a
 * cell.
 */
#include "app/ui/active/thresholds/AccchargeUi.h"

#include "app/ui/active/thresholds/AccchargeCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AccchargeUi);

// rowClass only sizes the list's slots while makeRow() decides what fills them, so both must name
// the same class. The empty hintField makes the base skip the hint.
AccchargeUi::AccchargeUi()
    : GemThresholdUi(uiPath("active", "AccchargeUi"), {.activityKey = kKey,
                                                       .totalField = "addgem",
                                                       .title = "limActivity_accchargeTitle",
                                                       .titlePlate = "Sprite2",
                                                       .description = "accchargeDes",
                                                       .richDescription = false,
                                                       .totalTitleField = "chargenumtitle",
                                                       .totalTitle = "accchargecharge",
                                                       .totalLabel = "chargenum",
                                                       .goToRecharge = true,
                                                       .redLastDay = false,
                                                       .hintField = "",
                                                       .hint = "",
                                                       .rowClass = "AccchargeCellUi"}) {}

// No callback is passed: the page notices a claim by the changed number of claimed rows, not from
// the row.
std::shared_ptr<BaseUi> AccchargeUi::makeRow(const std::string& key) {
    return BaseUi::make<AccchargeCellUi>(key);
}
