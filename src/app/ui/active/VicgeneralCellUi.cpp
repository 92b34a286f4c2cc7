/*
 * Gives one threshold row its data by overriding the hooks of MilestoneCellUi. The row stores just
 * its key and looks up the threshold and the state at each call. The text names only the
 * threshold, not the progress, so setting it once in initTexts is enough.
 */
#include "app/ui/active/VicgeneralCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"

REGISTER_CLASS(BaseUi, VicgeneralCellUi, std::string);
static const DevOpener devOpener{"VicgeneralCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string VicgeneralCellUi::filePath() {
    return uiPath("active", "VicgeneralCellUi");
}

VicgeneralCellUi::VicgeneralCellUi(std::string key) : MilestoneCellUi(filePath(), std::move(key)) {}

const nlohmann::json& VicgeneralCellUi::state() const {
    return Activity::instance().getActivityDataByKey("vicgeneral");
}

// The thresholds sit one level down, under "rewards", beside the "points" table that the page
// reads.
const nlohmann::json& VicgeneralCellUi::step() const {
    return engine::member(engine::member(ActivityCfg::instance().getCfgByKey("vicgeneral"), "rewards"),
                          key());
}

// The points are one total shared by the rows, so the key plays no part: with 50 points, the rows
// asking for 20 and 80 both report 50.
double VicgeneralCellUi::progress() const {
    return engine::numberOrTextOr(engine::member(state(), "point"), 0);
}

double VicgeneralCellUi::needed() const {
    return engine::numberOrTextOr(engine::member(step(), "points"), 0);
}

std::string VicgeneralCellUi::rewards() const {
    return engine::textOr(engine::member(step(), "r"));
}

void VicgeneralCellUi::send(engine::ReplyCallback done) {
    requests().activeVicgeneral(key(), std::move(done));
}

void VicgeneralCellUi::initTexts() {
    setStringForLabel("acctitle1", getlocal("vicgeneralcelldes", {engine::member(step(), "points")}));
}
