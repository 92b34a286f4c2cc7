/*
 * Configures the shared threshold page for spent gems and supplies its rows; the base does the
 * drawing, the list and the refreshing by the rule given here.
 */
#include "app/ui/active/thresholds/AccspendUi.h"

#include "app/ui/active/thresholds/AccspendCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, AccspendUi);

// With goToRecharge false the base sets neither the click handler nor the title of a recharge
// button. The rich description takes its box and font size from activityDescLabel, so that label
// must be in the layout for the text to appear.
AccspendUi::AccspendUi()
    : GemThresholdUi(uiPath("active", "AccspendUi"), {.activityKey = kKey,
                                                      .totalField = "usegem",
                                                      .title = "limActivity_accspendTitle",
                                                      .titlePlate = "sprite2",
                                                      .description = "acccspendDes",
                                                      .richDescription = true,
                                                      .totalTitleField = "spendnumtitle",
                                                      .totalTitle = "acccspendCellcharge",
                                                      .totalLabel = "spendnum",
                                                      .goToRecharge = false,
                                                      .redLastDay = false,
                                                      .hintField = "",
                                                      .hint = "",
                                                      .rowClass = "AccspendCellUi"}) {}

// Must build the class named in rowClass, since the slots are measured from that class's layout.
std::shared_ptr<BaseUi> AccspendUi::makeRow(const std::string& key) {
    return BaseUi::make<AccspendCellUi>(key);
}
