/*
 * Fills in what the shared threshold page leaves to its subclasses: the threshold configuration,
 * the row size and the rows themselves, besides its own texts and button. Page and rows use the
 * same activity key, taken from the row class, so both read the same activity.
 */
#include "app/ui/active/milestones/ChallengeBossUi.h"

#include <nlohmann/json.hpp>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/milestones/ChallengeBossCellUi.h"
#include "engine/core/ClassRegistry.h"

REGISTER_CLASS(BaseUi, ChallengeBossUi);

ChallengeBossUi::ChallengeBossUi() : ThresholdPageUi("ChallengeBossUi", ChallengeBossCellUi::kKey) {
    FLEET_HANDLERS(ChallengeBossUi, chargeButtonClick);
}

void ChallengeBossUi::bindLocalString() {
    ThresholdPageUi::bindLocalString();
    setLocalStringForLabel("activityDescLabel", "challengeboss_desc");
    setLocalStringForButton("chargeButton", "challengeboss_button");
}

const nlohmann::json& ChallengeBossUi::thresholds() const {
    return ActivityCfg::instance().getCfgByKey(activityKey());
}

engine::Size ChallengeBossUi::rowSize() const {
    // Measured from the layout file the rows load themselves, so a changed row layout changes this
    // size with it.
    return BaseUi::getStaticSize("ChallengeBossCellUi", ChallengeBossCellUi::filePath());
}

std::shared_ptr<BaseUi> ChallengeBossUi::makeRow(const std::string& key, RowCallback back) const {
    return BaseUi::make<ChallengeBossCellUi>(key, std::move(back));
}

void ChallengeBossUi::chargeButtonClick() {
    BaseDialog::openDialogUi("WorldNpcDialog");
}
