/*
 * Describes the recharge page to GemThresholdUi as a set of options and supplies its rows; the
 * page's own code is just this table and makeRow().
 */
#include "app/ui/active/EverychargeUi.h"

#include "app/ui/active/EverychargeCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, EverychargeUi);

// The options are designated initialisers, which C++ requires in the order the fields are
// declared, so a new one must go in its place. `rowClass` repeats the name under which the row
// class is registered and must change with it, as must the class built in makeRow().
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

// The row is made without a callback.
std::shared_ptr<BaseUi> EverychargeUi::makeRow(const std::string& key) {
    return BaseUi::make<EverychargeCellUi>(key);
}
