/*
 * Feeds one step of the "attackcity" activity to the milestone row it extends: progress comes from
 * the activity's live state, threshold and rewards from the configuration entry under the row's
 * key. The base row compares the two each frame and calls send() when a claim is made. Both are
 * looked up anew on each call, so the row holds only its key and callback.
 */
#include "app/ui/active/AttackcityCellUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

// A row built by name gets no callback, which is why send() tests it first.
static const engine::ClassRegistrar<BaseUi> registrar{
    "AttackcityCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        return BaseUi::make<AttackcityCellUi>(args.is_array() && !args.empty() ? engine::valueText(args[0])
                                                                               : std::string());
    }};
static const DevOpener devOpener{"AttackcityCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string AttackcityCellUi::filePath() {
    return uiPath("active", "AttackcityCellUi");
}

AttackcityCellUi::AttackcityCellUi(std::string key, Callback callback)
    : MilestoneCellUi(filePath(), std::move(key)), callback_(std::move(callback)) {}

const nlohmann::json& AttackcityCellUi::state() const {
    return Activity::instance().getActivityDataByKey(kKey);
}

const nlohmann::json& AttackcityCellUi::step() const {
    return engine::member(engine::member(ActivityCfg::instance().getCfgByKey(kKey), "rewards"), key());
}

// Row "1" reads `jnum`, the others `hadcity`; a missing counter counts as 0.
double AttackcityCellUi::progress() const {
    return engine::numberOrTextOr(engine::member(state(), countsJnum() ? "jnum" : "hadcity"), 0);
}

double AttackcityCellUi::needed() const {
    return engine::numberOrTextOr(engine::member(step(), "num"), 0);
}

std::string AttackcityCellUi::rewards() const {
    return engine::textOr(engine::member(step(), "r"));
}

// The callback runs as soon as the request is handed over, so the page cannot take it as proof of
// success.
void AttackcityCellUi::send(engine::ReplyCallback done) {
    requests().getAttackCity(key(), std::move(done));
    if (callback_) callback_(key());
}

// Only row "1" has its progress in the text and needs it rewritten each frame; the others name
// just the threshold, set once here.
void AttackcityCellUi::initTexts() {
    if (countsJnum())
        refreshTexts();
    else
        setStringForLabel("acctitle1", getlocal("attackcitycelldes1", {needed()}));
}

void AttackcityCellUi::refreshTexts() {
    if (countsJnum()) setStringForLabel("acctitle1", getlocal("attackcitycelldes2", {progress(), needed()}));
}
