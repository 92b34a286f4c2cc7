/*
 * Fills the panel along two separate paths. `setChallengeId` rebuilds the drop icons once per
 * call, while `fastTick` rewrites the number labels from the stage's config row and the progress
 * and rank models. The two paths share only `challengeId_`, so storing a new id is enough to move
 * the numbers. `addLeadLayer` stands apart: it touches neither the stored id nor the layout and
 * builds a detached node from the id it is given.
 */
#include "app/ui/challenge/ChallengeNewSideUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/models/Challenge.h"
#include "app/models/MilitaryRank.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/lead/LeadMarks.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"

REGISTER_CLASS(BaseUi, ChallengeNewSideUi);

namespace {

constexpr double kEyeShown = 0.3;
constexpr double kEyeHidden = 3;
constexpr double kContinueDrop = 11;
constexpr double kContinueSeconds = 0.6;
constexpr int kStoryFontSize = 24;

// The fallback of 0 lets a label show "0" where the row gives no usable whole number.
long long rowNumber(const nlohmann::json& row, const char* key) {
    return engine::wholeOr(engine::member(row, key), 0, key);
}

}  // namespace

ChallengeNewSideUi::ChallengeNewSideUi() : BaseUi(uiPath("challenge", "ChallengeNewSideUi")) {}

void ChallengeNewSideUi::bindLocalString() {
    setStringForLabel("passTitleLabel", getlocal("challenge_leftNum2") + ":");
    setStringForLabel("needOil", getlocal("cost") + ":");
    setLocalStringForLabel("winGetLabel", "challenge_win_get");
    setLocalStringForLabel("dropLabel", "challenge_win_canGet");
}

// The id is stored before the panel is looked up, so the numbers follow the new stage even in a
// layout that has no `rewardlistPanel`. The old icons go first, so a second call with the same id
// rebuilds the row instead of stacking icons on it.
void ChallengeNewSideUi::setChallengeId(const std::string& challengeId) {
    challengeId_ = challengeId;
    auto* row = field("rewardlistPanel");
    if (!row) return;
    row->removeAllChildren();
    const engine::Node* caption = field("dropLabel");
    const double captionX = caption ? caption->position().x : 0;
    const engine::Size panel = row->contentSize();
    const std::vector<std::string> drops = Challenge::instance().getDrop(challengeId, false);
    for (std::size_t i = 0; i < drops.size(); ++i) {
        // A skipped drop keeps its slot, because both position and name come from `i` and not from
        // the number of icons added. If only the first and third drops are valid, they are named
        // "drop1" and "drop3" with a gap between them.
        if (!is_valid_reward(drops[i])) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(drops[i], std::nullopt, std::nullopt, true);
        const engine::Size size = cell->contentSize();
        const double width = size.width * kDropScale;
        cell->setAnchorPoint({0.5, 0.5});
        setShown(cell->findField("desLabel"), false);
        setShown(cell->findField("numLabel"), false);
        cell->setScale(kDropScale);
        // The row starts at the caption's x. For an icon 100 wide and captionX 50, `width` is 80,
        // so the first centre is 50 + 40 - 15 = 75 and the next lies 80 + 60 further, at 215. The
        // y uses the unscaled height: a 100-high icon in a 120-high panel gets -10 + 10 = 0.
        cell->setPosition(captionX + width / 2 - kDropInset + static_cast<double>(i) * (width + kDropGap),
                          (size.height - panel.height) / 2 + kDropRise);
        cell->setName("drop" + std::to_string(i + 1));
        row->addChild(cell);
    }
}

void ChallengeNewSideUi::fastTick(double) {
    const nlohmann::json& row = challengeCfg::get(challengeId_);
    // Without a config row for the id the labels keep their last text.
    if (!row.is_object()) return;
    const auto& rank = MilitaryRank::instance();
    setStringForLabel("goldNumLabel", std::to_string(rank.getPrivilegeAddValue(
                                          MilitaryRank::NormalChallengeGold,
                                          static_cast<double>(rowNumber(row, "gold")), false)));
    setStringForLabel("expNumLabel", std::to_string(rank.getPrivilegeAddValue(
                                         MilitaryRank::NormalChallengeExp,
                                         static_cast<double>(rowNumber(row, "exp")), false)));
    // The daily limit comes from the table and the attacks left from the progress model, so three
    // left of five reads "3/5".
    const long long day = rowNumber(row, "dayAtkCount");
    setStringForLabel("leftNum", std::to_string(Challenge::instance().getAttacksLeft(challengeId_, false)) +
                                     "/" + std::to_string(day));
    setStringForLabel("needOilNum", std::to_string(rowNumber(row, "costOil")));
}

std::shared_ptr<engine::Node> ChallengeNewSideUi::addLeadLayer(const std::string& stageId) const {
    const engine::Size screen = engine::Director::instance().winSize();
    auto layer = engine::LayerColor::create({0, 0, 0, 100}, screen);
    layer->setName("sideLeadLayer");
    auto& platform = PlatformManager::instance();

    auto instructor = platform.createSprite("ccs/BigImages/commonPanel/NoviceInstructors.png");
    const engine::Size figure = instructor->contentSize();
    instructor->setAnchorPoint({0, 0});
    instructor->setPosition(0, 0);
    // The order values put the bubble (2) over the figure (1), which matters because they overlap:
    // the bubble's lower-left corner sits at 60% of the figure's width and height.
    layer->addChild(instructor, 1);
    auto eye = platform.createSprite("ccs/BigImages/commonPanel/NoviceInstructors_eye.png");
    eye->setAnchorPoint({0, 0});
    eye->setName("instructorEye");
    // One round lasts 3.3 seconds, with the eye picture visible for the first 0.3. As a child of
    // the instructor at its lower-left corner, it stays aligned wherever the figure is placed.
    eye->runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::Show>(), std::make_shared<engine::DelayTime>(kEyeShown),
                         std::make_shared<engine::Hide>(), std::make_shared<engine::DelayTime>(kEyeHidden))));
    instructor->addChild(eye, 1);

    auto bubble = platform.createSprite("ccs/UiImages/commonB/BubbleFrame.png");
    const engine::Size box = bubble->contentSize();
    bubble->setAnchorPoint({0, 0});
    bubble->setPosition(figure.width * 0.6, figure.height * 0.6);
    layer->addChild(bubble, 2);
    auto text = engine::Label::create(getlocal("challenge_dialog_" + stageId), getFont(), kStoryFontSize);
    // Anchored by its top-left corner at 90% of the bubble's height and 70% high, the text box
    // ends at 20%. That leaves the strip around 12% free for the continue line, so a change to one
    // of these shares has to respect the others.
    text->setDimensions({box.width * 0.85, box.height * 0.7});
    text->setAnchorPoint({0, 1});
    text->setPosition(box.width * 0.08, box.height * 0.9);
    bubble->addChild(text, 1);
    auto more = engine::Label::create(getlocal("leadContinue"), getFont(), kStoryFontSize);
    // The right edge is pinned at 80% of the width, so a longer translation grows to the left,
    // away from the icon at 90%.
    more->setAnchorPoint({1, 0.5});
    more->setPosition(box.width * 0.8, box.height * 0.12);
    bubble->addChild(more, 1);
    auto next = platform.createSprite("ccs/UiImages/commonB/ClickContinue.png");
    next->setPosition(box.width * 0.9, box.height * 0.12);
    LeadMarks::swingForever(*next, {0, -kContinueDrop}, kContinueSeconds);
    bubble->addChild(next, 1);
    return layer;
}
