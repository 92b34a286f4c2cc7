/*
 * Supplies one milestone row with its data by overriding the hooks of MilestoneCellUi. The row
 * keeps only its key: the step comes from the configuration and the counts from the activity
 * state, both looked up again at each call, so nothing has to be refreshed when they change. The
 * same key names the step in the claim request.
 */
#include "app/ui/active/TankCollectCellUi.h"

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

REGISTER_CLASS(BaseUi, TankCollectCellUi, std::string);
static const DevOpener devOpener{"TankCollectCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string TankCollectCellUi::filePath() {
    return uiPath("active", "TankCollectCellUi");
}

TankCollectCellUi::TankCollectCellUi(std::string key) : MilestoneCellUi(filePath(), std::move(key)) {}

const nlohmann::json& TankCollectCellUi::state() const {
    return Activity::instance().getTankCollect();
}

const nlohmann::json& TankCollectCellUi::step() const {
    return engine::member(ActivityCfg::instance().getCfgByKey("tankcollect"), key());
}

// The count is found in two steps: the step's quality, turned into text, is the key into the
// state's "collect" table. A step of quality 3 reads collect["3"]; with no such entry the progress
// is 0.
double TankCollectCellUi::progress() const {
    return engine::numberOrTextOr(engine::member(engine::member(state(), "collect"),
                                                 engine::valueText(engine::member(step(), "quality"))),
                                  0);
}

double TankCollectCellUi::needed() const {
    return engine::numberOrTextOr(engine::member(step(), "num"), 0);
}

std::string TankCollectCellUi::rewards() const {
    return engine::textOr(engine::member(step(), "gift"));
}

void TankCollectCellUi::send(engine::ReplyCallback done) {
    requests().getTankCollectReward(key(), std::move(done));
}

void TankCollectCellUi::initTexts() {
    setStringForLabel(
        "acctitle1", getlocal("tankcollectCelldes",
                              {engine::member(step(), "num"),
                               getlocal("quality_" + engine::valueText(engine::member(step(), "quality")))}));
}
