/*
 * Builds one row from its step key: the configuration gives a stage id and rewards for that key,
 * and the row derives its title, its icons and the state of its button from them. Whether the
 * button works depends on two models, the highest cleared stage in `Challenge` and the claimed
 * entries in the seven-day state, both read while binding. A click sends the step key, not the
 * stage id, and reads the granted rewards out of the reply.
 */
#include "app/ui/active/milestones/SevenPlanCellUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/eventSevenCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Activity.h"
#include "app/models/Challenge.h"
#include "app/network/GameRequests.h"
#include "app/ui/active/ActivityPage.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/ui/Button.h"

REGISTER_CLASS(BaseUi, SevenPlanCellUi, std::string);
static const DevOpener devOpener{"SevenPlanCellUi",
                                 {.arguments = {{"key", DevOpener::Kind::Text}}, .sample = "s1"}};

std::string SevenPlanCellUi::filePath() {
    return uiPath("active", "SevenPlanCellUi");
}

SevenPlanCellUi::SevenPlanCellUi(std::string key)
    : BaseListViewCellUi(filePath()), positionIndex_(std::move(key)) {
    FLEET_HANDLERS(SevenPlanCellUi, GetButtonClick);
    setName("row " + positionIndex_);
}

const nlohmann::json& SevenPlanCellUi::chapterData() const {
    return engine::member(engine::member(eventSevenCfg::table().data(), "rewards"), positionIndex_);
}

// The second character is the chapter counted from 0, the third and fourth are the section. For
// "110304" that is chapter 1 and section 3, so the index is 1 * 4 + 3 = 7 and the result is {2,
// "challenge_indexName_7"}. An id whose characters there are not numbers gives {0, ""} like one
// that is too short.
std::pair<long long, std::string> SevenPlanCellUi::stageTitle(const std::string& cid) {
    if (cid.size() < 4) return {0, ""};
    const auto chapter = engine::numberOrTextOf(cid.substr(1, 1));
    const auto section = engine::numberOrTextOf(cid.substr(2, 2));
    if (!chapter || !section) return {0, ""};
    const auto index = engine::wholeNumber(*chapter * kSectionsAChapter + *section).value_or(0);
    return {engine::wholeNumber(*chapter).value_or(0) + 1, "challenge_indexName_" + std::to_string(index)};
}

// If either id cannot be read as a number the stage counts as not reached, which keeps the claim
// button disabled.
bool SevenPlanCellUi::reached(const std::string& cid) {
    const auto cleared = engine::numberOrTextOf(Challenge::instance().getMaxId(false));
    const auto stage = engine::numberOrTextOf(cid);
    return cleared && stage && *cleared >= *stage;
}

void SevenPlanCellUi::bindLocalString() {
    setLocalStringForButton("GetButton", "GrowthPlanCellGet");
}

void SevenPlanCellUi::bindUiNode() {
    const std::string cid = engine::valueText(engine::member(chapterData(), "cid"));
    // Only an entry that reads as exactly 1 counts as claimed. An entry without a number gives an
    // empty optional, which is unequal to 1.0, so the step counts as unclaimed.
    const bool claimed =
        engine::numberOrTextOf(
            engine::member(engine::member(Activity::instance().getSevenData(), "r"), positionIndex_)) == 1.0;
    setButtonDisable(field<engine::Button>("GetButton"), !(reached(cid) && !claimed));
    const auto [chapter, section] = stageTitle(cid);
    setStringForLabel("titleLabel", getlocal("activeSevenPlanCellTitle", {chapter, getlocal(section)}));
    if (auto* panel = field("rewardPanel"))
        activityPage::placeRewardIcons(*panel, engine::textOr(engine::member(chapterData(), "r")), 0,
                                       panel->contentSize().width / kIconsInPanel, kIconsTop);
}

void SevenPlanCellUi::GetButtonClick() {
    activityPage::claimMilestone(
        *this, "GetButton",
        [](const nlohmann::json& reply) {
            return engine::textOr(engine::member(engine::member(reply, "data"), "rewards"));
        },
        [this](engine::ReplyCallback done) { requests().activeSevenday(positionIndex_, std::move(done)); },
        false);
}
