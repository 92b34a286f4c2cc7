/*
 * Draws one star-reward row and claims its reward. `init` fills the texts and icons once, then
 * `checkRewardButtonStatus` takes the normal or the elite branch to draw the stars and the button.
 * A successful claim comes back to that same status method, so the texts and icons are not
 * rebuilt. The row stores no claim state of its own and asks the `Challenge` model each time it
 * draws or is tapped.
 */
#include "app/ui/challenge/ChallengeRewardListViewItemUi.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/challengeRewardCfg.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Challenge.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, ChallengeRewardListViewItemUi, int, int, int);
static const DevOpener devOpener{"ChallengeRewardListViewItemUi",
                                 {.arguments = {{"chapter", DevOpener::Kind::Number},
                                                {"gate", DevOpener::Kind::Number},
                                                {"grade", DevOpener::Kind::Number}},
                                  .sample = "1,1,0"}};

namespace {

constexpr const char* kStarEmpty = "ccs/UiImages/battle/star_flute.png";
constexpr const char* kRowDim = "ccs/UiImages/commonBg/common_img_ditiao.png";
constexpr const char* kRowLit = "ccs/UiImages/commonBg/common_img_dibanliang.png";

}  // namespace

ChallengeRewardListViewItemUi::ChallengeRewardListViewItemUi(int chapter, int bigChallenge, int grade)
    : BaseListViewCellUi(uiPath("challenge", "ChallengeRewardListViewItemUi")),
      chapter_(chapter),
      bigChallenge_(bigChallenge),
      grade_(grade) {}

// Turns the campaign-wide number into the row within its chapter, 1 to 4: 5 gives 1 and 8 gives 4.
// C++ lets a remainder be negative, so the added 4 keeps the result in range for numbers below 1:
// 0 gives -1, then 3, then row 4.
int ChallengeRewardListViewItemUi::rowNumber() const {
    return ((bigChallenge_ - 1) % 4 + 4) % 4 + 1;
}

// The icons and the box shown after a claim both read this string, so they name the same reward.
std::string ChallengeRewardListViewItemUi::rewardString() const {
    const nlohmann::json& row = isElite() ? spechallengeRewardCfg::at(chapter_, rowNumber())
                                          : challengeRewardCfg::at(chapter_, rowNumber());
    return engine::valueText(engine::member(row, "r"));
}

void ChallengeRewardListViewItemUi::init() {
    BaseListViewCellUi::init();
    initListItem();
}

// The button's own tap handler: the layout's click binding finds no handler on the row.
void ChallengeRewardListViewItemUi::bindUiEvent() {
    auto* button = dynamic_cast<engine::Button*>(findField("acceptButton"));
    if (!button) return;
    button->addClickEventListener(nullptr);
    // Only the end of a touch claims; a press, a move or a cancelled touch does nothing.
    button->addTouchEventListener(guarded([this](engine::Widget&, engine::TouchEventType type) {
        if (type == engine::TouchEventType::Ended) acceptReward();
    }));
}

void ChallengeRewardListViewItemUi::initListItem() {
    if (isElite()) {
        // The elite title depends on the chapter alone, so the rows of one chapter share it and
        // are told apart by the needed amount in the description. A normal row is named after its
        // own gate.
        setLocalStringForLabel("chapterNameLabel", "challenge_reward_chapter" + std::to_string(chapter_));
        const nlohmann::json& need = engine::member(spechallengeRewardCfg::at(chapter_, rowNumber()), "need");
        setStringForLabel("descriptLable", getlocal("challenge_senior_reward", {engine::valueText(need)}));
    } else {
        setLocalStringForLabel("chapterNameLabel", "challenge_indexName_" + std::to_string(bigChallenge_));
        setLocalStringForLabel("descriptLable", "challenge_junior_reward");
    }
    const std::vector<std::string> items = Split(rewardString(), "|");
    const char* places[] = {"centerFirstPanel", "centerSecondPanel"};
    // Each panel is cleared before its item is checked, so a reward with a single part leaves the
    // second panel empty. Parts after the second get no icon.
    for (std::size_t i = 0; i < std::size(places); ++i) {
        auto* place = findField(places[i]);
        if (!place) continue;
        place->removeAllChildren();
        if (i >= items.size() || items[i].empty()) continue;
        auto cell = BaseUi::make<CommonItemCellUi>(items[i], std::nullopt, std::nullopt, true);
        cell->setScale(kItemScale);
        cell->setAnchorPoint({0.5, 0.5});
        setShown(cell->findField("desLabel"), false);
        setShown(cell->findField("numLabel"), true);
        const engine::Size size = place->contentSize();
        cell->setPosition(size.width / 2, size.height / 2 - kItemDrop);
        cell->setName("rewardItem");
        place->addChild(cell);
    }
    checkRewardButtonStatus();
}

void ChallengeRewardListViewItemUi::checkRewardButtonStatus() {
    if (isElite())
        changeSeniorRewardStatus();
    else
        changeJuniorRewardStatus();
}

void ChallengeRewardListViewItemUi::changeJuniorRewardStatus() {
    // The star lookup takes the chapter worked out from the gate, (8 - 1) / 4 + 1 = 2 for gate 8,
    // while the claim state uses `chapter_`. For the rows the reward dialog makes, the two are
    // equal.
    const int gateChapter = (bigChallenge_ - 1) / 4 + 1;
    drawStars(Challenge::instance().getMaxChallengeStar(gateChapter, bigChallenge_),
              "ccs/UiImages/battle/star_silver.png");
    drawState(Challenge::instance().getRewardButtonStatus(false, chapter_, rowNumber()));
}

// Here `bigChallenge_` counts elite stages and not gates, so the stars are those of a single
// stage, looked up by the id made from that number.
void ChallengeRewardListViewItemUi::changeSeniorRewardStatus() {
    drawStars(Challenge::instance().getStar(Challenge::eliteStageId(bigChallenge_), true),
              "ccs/UiImages/battle/star_gold.png");
    drawState(Challenge::instance().getRewardButtonStatus(true, chapter_, rowNumber()));
}

// Star i is lit from i stars on: 2 stars light the first two and leave the third empty, and values
// above 3 light all three.
void ChallengeRewardListViewItemUi::drawStars(long long stars, const char* lit) {
    auto& platform = PlatformManager::instance();
    for (int i = 1; i <= 3; ++i)
        if (auto* star = dynamic_cast<engine::Sprite*>(findField("starImage0" + std::to_string(i))))
            platform.loadTextureForSprite(*star, stars >= i ? lit : kStarEmpty);
}

void ChallengeRewardListViewItemUi::drawState(long long state) {
    // The state indexes `titles` below, so anything but 1 (claimable) or 2 (claimed) is forced to
    // 0 (not reached) to stay inside the array. The lit background covers both 1 and 2; only 1
    // enables the button.
    if (state != 1 && state != 2) state = 0;
    if (auto* background = dynamic_cast<engine::ImageView*>(findField("backgroundSprite")))
        PlatformManager::instance().loadTextureForImage(*background, state == 0 ? kRowDim : kRowLit);
    static const char* const titles[] = {"challenge_reward_button_not_arrival",
                                         "challenge_reward_button_accept",
                                         "challenge_reward_button_already_accept"};
    setLocalStringForButton("acceptButton", titles[state]);
    if (auto* button = dynamic_cast<engine::Button*>(findField("acceptButton"))) {
        button->setEnabled(state == 1);
        button->setBright(state == 1);
    }
}

void ChallengeRewardListViewItemUi::acceptReward() {
    // The model is asked again at the tap, because the button shows the state of the last draw,
    // which may have changed since.
    if (Challenge::instance().getRewardButtonStatus(isElite(), chapter_, rowNumber()) != 1) return;
    // The request names the campaign ("s" for elite, "j" for normal) and the row within the
    // chapter, 1 to 4, not the campaign-wide number.
    requests().getreward(isElite() ? "s" : "j", chapter_, rowNumber(), [this](const engine::Reply& reply) {
        // A claim answered after the dialog closed has no row left to redraw.
        if (!isRunning()) {
            base().checkServerData(reply, false);
            return;
        }
        auto [ok, envelope] = base().checkServerData(reply);
        // A refused claim returns before the button is touched, so it stays enabled and the player
        // can try again.
        if (!ok) {
            CommonDialogTool::tips(getlocal("challenge_reward_accept_fault"));
            return;
        }
        BaseUi::make<CommonGetRewardDialog>(getlocal("storage_getreward_title"), rewardString(), 1)->show();
        if (auto* button = dynamic_cast<engine::Button*>(findField("acceptButton"))) {
            button->setEnabled(false);
            button->setBright(false);
        }
        // This redraw has the last word on the button: it overrides the disabling above with
        // whatever state the model reports now, and changes the caption to match.
        checkRewardButtonStatus();
    });
}
