/*
 * Feeds one milestone row by overriding the hooks of MilestoneCellUi. Only the key is stored; the
 * step is read from the configuration and the counts from the activity state at each call, so the
 * row works with current values. The text carries the progress, so it is set in refreshTexts.
 */
#include "app/ui/active/TrainCellUi.h"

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

REGISTER_CLASS(BaseUi, TrainCellUi, std::string);
static const DevOpener devOpener{"TrainCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string TrainCellUi::filePath() {
    return uiPath("active", "TrainCellUi");
}

TrainCellUi::TrainCellUi(std::string key) : MilestoneCellUi(filePath(), std::move(key)) {}

const nlohmann::json& TrainCellUi::state() const {
    return Activity::instance().getActivityDataByKey("train");
}

const nlohmann::json& TrainCellUi::step() const {
    return engine::member(ActivityCfg::instance().getCfgByKey("train"), key());
}

// The step's "trainType", as text, picks the counter: a step of type 2 reads trainNum["2"], and a
// missing counter gives 0.
double TrainCellUi::progress() const {
    return engine::numberOrTextOr(engine::member(engine::member(state(), "trainNum"),
                                                 engine::valueText(engine::member(step(), "trainType"))),
                                  0);
}

double TrainCellUi::needed() const {
    return engine::numberOrTextOr(engine::member(step(), "num"), 0);
}

std::string TrainCellUi::rewards() const {
    return engine::textOr(engine::member(step(), "reward"));
}

void TrainCellUi::send(engine::ReplyCallback done) {
    requests().getTrainReward(key(), std::move(done));
}

void TrainCellUi::refreshTexts() {
    const std::string kind = engine::valueText(engine::member(step(), "trainType"));
    // Only these three kinds have a text here; for another kind the label stays as it was. Kind 2
    // with 4 of 10 done fills "trainCell_desc2" with 10, 4 and 10.
    if (kind != "1" && kind != "2" && kind != "3") return;
    const nlohmann::json& num = engine::member(step(), "num");
    setStringForLabel("acctitle1",
                      getlocal("trainCell_desc" + kind, {num, engine::numberText(progress()), num}));
}
