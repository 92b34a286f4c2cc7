/*
 * Fills one reward row whose string key selects its data in the war-point configuration.
 * bindUiNode builds the reward strip once and calls fastTick for the first title; later fastTick
 * calls rewrite only the title. Both paths treat the special row apart from the numbered brackets.
 */
#include "app/ui/active/rankings/FightingRankingCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/dev/DevOpener.h"
#include "app/models/ActivityCfg.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/rankings/FightingRankingUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"

REGISTER_CLASS(BaseUi, FightingRankingCellUi, std::string);
static const DevOpener devOpener{"FightingRankingCellUi",
                                 {.arguments = {{"ranking", DevOpener::Kind::Text}}, .sample = "1"}};

namespace {

// Looked up again on each call instead of being stored, so the title follows a configuration that
// changes later.
const nlohmann::json& config() {
    return ActivityCfg::instance().getCfgByKey(FightingRankingUi::kKey);
}

// Brackets are keyed by text, so row "3" reads rankRewards, then "3".
const nlohmann::json& bracket(const std::string& ranking) {
    return engine::member(engine::member(config(), "rankRewards"), ranking);
}

}  // namespace

FightingRankingCellUi::FightingRankingCellUi(std::string ranking)
    : BaseListViewCellUi(uiPath("active", "FightingRankingCellUi")), ranking_(std::move(ranking)) {
    // The name uses the member, because the parameter has already been moved from.
    setName("row " + ranking_);
}

void FightingRankingCellUi::bindUiNode() {
    loadReward();
    // Sets the title at once instead of waiting for the first frame.
    fastTick(0);
}

void FightingRankingCellUi::loadReward() {
    auto* panel = field("rewardPanel");
    if (!panel) return;
    // The special row's gift sits at the top of the configuration, a bracket's gift inside the
    // bracket.
    const nlohmann::json& gift = ranking_ == kSpecialRow ? engine::member(config(), "specialRewards")
                                                         : engine::member(bracket(ranking_), "gift");
    auto strip = activityPage::rewardStrip(*panel, engine::textOr(gift, ""),
                                           {kRewardSlotWidth, kRewardSlotHeight}, true);
    strip->setBounceEnabled(false);
    // A drag that starts on a reward scrolls the page's list.
    strip->setSwallowTouches(false);
}

void FightingRankingCellUi::fastTick(double) {
    if (ranking_ == kSpecialRow) {
        setLocalStringForLabel("titleLabel", "limActivity_warpoint_reward");
        return;
    }
    const nlohmann::json& range = bracket(ranking_);
    if (!range.is_object()) return;
    // Equal ends give the one-place text, others the range: 1 and 1 pass a single number, 4 and 10
    // pass both. The ends are compared as numbers.
    const nlohmann::json& up = engine::member(range, "rankUp");
    const nlohmann::json& down = engine::member(range, "rankDown");
    setStringForLabel("titleLabel", engine::numberOr(up, 0) == engine::numberOr(down, 0)
                                        ? getlocal("limtankrankingnum", {up})
                                        : getlocal("limtankrankingnums", {up, down}));
}
