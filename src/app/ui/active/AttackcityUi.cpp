/*
 * Fills the threshold page with the city-attack activity: the base is given the activity key, and
 * the overrides here supply its texts, the configured steps, the row size and the rows themselves.
 * Page and rows read the same configuration table under the same key. Each frame the page also
 * copies the city count into the third header line.
 */
#include "app/ui/active/AttackcityUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/AttackcityCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, AttackcityUi);

AttackcityUi::AttackcityUi() : ThresholdPageUi("AttackcityUi", AttackcityCellUi::kKey) {
    FLEET_HANDLERS(AttackcityUi, chargeButtonClick);
}

void AttackcityUi::bindLocalString() {
    ThresholdPageUi::bindLocalString();
    setLocalStringForLabel("activityDescLabel", "attackcityDes");
    setLocalStringForLabel("chargenumtitle", "attackcityNum");
    setLocalStringForButton("chargeButton", "building_countryBattle");
}

const nlohmann::json& AttackcityUi::thresholds() const {
    return engine::member(ActivityCfg::instance().getCfgByKey(activityKey()), "rewards");
}

engine::Size AttackcityUi::rowSize() const {
    return BaseUi::getStaticSize("AttackcityCellUi", AttackcityCellUi::filePath());
}

// `back` goes into the row, which calls it with its key when a claim is sent, not when the reply
// arrives.
std::shared_ptr<BaseUi> AttackcityUi::makeRow(const std::string& key, RowCallback back) const {
    return BaseUi::make<AttackcityCellUi>(key, std::move(back));
}

void AttackcityUi::placeHeader() {
    ThresholdPageUi::placeHeader();
    activityPage::placeThirdHeaderRow(*this, "chargenumtitle", "chargenum", "titleBg3");
}

// Without a state record the label keeps its last text. The figure is `hadcity`, so it can differ
// from the count of row "1", which goes by `jnum`.
void AttackcityUi::fastTick(double dt) {
    ThresholdPageUi::fastTick(dt);
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(activityKey());
    if (state.is_object())
        setStringForLabel("chargenum", engine::valueText(engine::member(state, "hadcity")));
}

void AttackcityUi::chargeButtonClick() {
    activityPage::openCountryBattle();
}
