/*
 * Draws one reward chest from two records that it looks up again on each call: the activity's
 * state, with the player's count and claims, and the configuration step stored under the row's
 * key. The chest picture comes from comparing the two, and the tap handler repeats the same
 * comparisons to choose between a preview and a claim. The row keeps no progress of its own, so a
 * claim shows once the state carries it.
 */
#include "app/ui/active/milestones/ChallengeBossCellUi.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/network/GameRequests.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/militaryRank/MilitaryExploittemDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"

static const engine::ClassRegistrar<BaseUi, ChallengeBossCellUi> registrar{
    "ChallengeBossCellUi", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // Takes the first argument as text for the key; without an argument array, or with an
        // empty one, the key is empty. A row made here has no callback.
        return BaseUi::make<ChallengeBossCellUi>(args.is_array() && !args.empty() ? engine::valueText(args[0])
                                                                                  : std::string());
    }};
static const DevOpener devOpener{"ChallengeBossCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "1"}};

std::string ChallengeBossCellUi::filePath() {
    return uiPath("active", "ChallengeBossCellUi");
}

ChallengeBossCellUi::ChallengeBossCellUi(std::string key, Callback callback)
    : BaseListViewCellUi(filePath()), key_(std::move(key)), callback_(std::move(callback)) {
    FLEET_HANDLERS(ChallengeBossCellUi, getButtonClick);
    setName("row " + key_);
}

const nlohmann::json& ChallengeBossCellUi::state() const {
    return Activity::instance().getActivityDataByKey(kKey);
}

const nlohmann::json& ChallengeBossCellUi::step() const {
    return engine::member(ActivityCfg::instance().getCfgByKey(kKey), key_);
}

double ChallengeBossCellUi::needed() const {
    return engine::numberOrTextOr(engine::member(step(), "num"), 0);
}

double ChallengeBossCellUi::progress() const {
    // A count of 14 against a need of 10 gives 10, and a missing count gives 0. The cap never
    // hides a reached step, since progress() < needed() is false from the need upwards.
    return std::min(engine::numberOrTextOr(engine::member(state(), "num"), 0), needed());
}

bool ChallengeBossCellUi::claimed() const {
    return engine::numberOrTextOr(engine::member(engine::member(state(), "hadget"), key_), 0) == 1;
}

std::string ChallengeBossCellUi::chest() const {
    // Reaching the need is tested before the claim, so a claim mark on a step below its need still
    // shows the closed chest.
    if (progress() < needed()) return kClosed;
    return claimed() ? kEmptied : kOpen;
}

void ChallengeBossCellUi::bindUiNode() {
    setLocalStringForLabel("getRewardLabel", "challengeboss_cell_label");
    refresh();
}

void ChallengeBossCellUi::fastTick(double) {
    refresh();
}

// A row whose state or configuration is missing draws nothing.
void ChallengeBossCellUi::refresh() {
    if (!state().is_object() || !step().is_object()) return;
    setStringForLabel("acctitle1", getlocal("challengeboss_title", {needed(), progress(), needed()}));
    const std::string picture = chest();
    // The refresh runs every frame, so the texture is loaded only when the picture path differs
    // from the last one.
    if (onValueChange("chest", picture)) loadTextureForSprite(field<engine::Sprite>("chestSprite"), picture);
}

void ChallengeBossCellUi::getButtonClick() {
    if (!state().is_object() || !step().is_object()) return;
    const std::string preview = engine::textOr(engine::member(step(), "rPreview"));
    if (progress() < needed()) {
        BaseUi::make<MilitaryExploittemDialog>(preview)->show();
        return;
    }
    if (claimed()) {
        BaseUi::make<MilitaryExploittemDialog>(preview, kClaimedPreview)->show();
        return;
    }
    const std::string key = key_;
    const Callback callback = callback_;
    activityPage::claimMilestone(
        *this, "getButton",
        [](const nlohmann::json& reply) {
            // The rewards passed on come from the server's reply, not from the configured preview
            // text.
            return engine::textOr(engine::member(engine::member(reply, "data"), "rewards"));
        },
        [this, key, callback](engine::ReplyCallback done) {
            requests().getChallengeBOSSReward(key, std::move(done));
            // Runs as soon as the request is handed over, so the callback must not take the chest
            // for claimed yet.
            if (callback) callback(key);
        },
        true);
}
