/*
 * Builds the egg page once from the configuration, refreshes its texts as the activity data
 * changes, and drives a smash from tap to reward popup. A smash enters through setCrushEggs, which
 * raises the wait layer and sends the request; the reply leads to crack, the end of its animation
 * to endStep, and the closing of the popup to removeWaitLayer. cracking_ and pendingRewards_ carry
 * the smash between these steps, so that onExit can still show the rewards when the page leaves
 * midway.
 */
#include "app/ui/active/draws/CrushEggsUi.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/draws/CrushEggsRewardDialog.h"
#include "app/ui/active/draws/CrushEggsRewardSelectDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonMsgLvBoxDialog.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/JsonText.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"

REGISTER_CLASS(BaseUi, CrushEggsUi);

namespace {

constexpr int kWaitLayerZ = 1000;

// The optional callback runs when the popup closes. It is left out where the page is leaving or no
// longer running, since there is no wait layer left for it to lift.
void showRewards(const std::string& rewards, CommonRewardNewUi::Callback closed = {}) {
    BaseUi::make<CommonRewardNewUi>(rewards, std::move(closed))->show();
}

}  // namespace

CrushEggsUi::CrushEggsUi() : BaseUi(uiPath("active", "CrushEggsUi")) {
    FLEET_HANDLERS(CrushEggsUi, activity1ButtonClick, activity2ButtonClick, activity3ButtonClick,
                   activity4ButtonClick, activity5ButtonClick, chargeButtonClick);
}

CrushEggsUi::~CrushEggsUi() = default;

void CrushEggsUi::bindLocalString() {
    setLocalStringForLabel("integralTitleLabel", "moneytree_Integral");
    for (int i = 1; i <= 5; ++i)
        setLocalStringForButton("activity" + std::to_string(i) + "Button",
                                "moneytree_BtnName" + std::to_string(i));
}

// The framework binds the texts after the nodes: the starting values that the build overwrites are set
// here, before it.
void CrushEggsUi::bindUiNode() {
    setStringForLabel("integralLabel", "0");
    for (const char* label : {"btn1Label", "btn2Label", "btn3Label"})
        setStringForLabel(label, "");
    initLoading();
    if (auto* broken = field("eggboom")) broken->setVisible(false);
    if (auto* plate = field("titleSprite"); plate && plate->parent())
        activityPage::addTitle(*plate->parent(), plate->position(), "imActivity_moneytree");
}

// Sets texts only, no positions: the fixed captions, then empty strings for the labels that
// initLoading and fastTick fill.
void CrushEggsUi::setHeaderPosition() {
    setLocalStringForLabel("active_timeTitle", "accchargetimelab");
    setLocalStringForLabel("active_content", "active_info");
    setLocalStringForButton("chargeButton", "GrowthPlanGoToChage");
    setLocalStringForLabel("alltimeLableTitle", "limtankalltime");
    for (const char* label : {"active_time", "activityDescLabel", "alltimeLable"})
        setStringForLabel(label, "");
}

void CrushEggsUi::initLoading() {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(pActiveKey_);
    const nlohmann::json& cfg = ActivityCfg::instance().getCfgByKey(pActiveKey_);
    // Has to come before the description is set, because it empties activityDescLabel.
    setHeaderPosition();
    setStringForLabel("activityDescLabel", getlocal("moneytreeDes", {engine::member(cfg, "onePoint")}));
    changeLabel2Rich(field<engine::Label>("activityDescLabel"));
    // Only a code of 1 picks egg1.jpg; otherwise the page shows egg.jpg.
    const bool firstTheme = engine::numberOf(engine::member(state, "code")) == 1.0;
    loadTextureForSprite(field<engine::Sprite>("egg"), firstTheme ? "ccs/BigImages/background/egg1.jpg"
                                                                  : "ccs/BigImages/background/egg.jpg");
    // Covers the time before the first tick; from then on fastTick switches this label whenever
    // the free count changes.
    if (engine::numberOr(engine::member(state, "freeNum"), 0) <= 0)
        if (auto* free = field("btn1FreeLabel")) free->setVisible(false);
    // The index is the smash type less one: entry 0 is the price of one smash, 1 of ten, 2 of
    // fifty. setCrushEggs reads the array with at(), so all three entries must be here in this
    // order before a paid tap. A price missing from the configuration becomes 0, which the gem
    // check then lets pass.
    pPriceArr_.clear();
    const char* prices[] = {"oneGem", "tenGem", "fiftiethGem"};
    const char* labels[] = {"btn1Label", "btn2Label", "btn3Label"};
    for (int i = 0; i < 3; ++i) {
        pPriceArr_.push_back(engine::numberOr(engine::member(cfg, prices[i]), 0));
        setStringForLabel(labels[i], engine::numberText(pPriceArr_.back()));
    }
    if (resCfg::isLoaded()) resCfg::instance().addSpritesPlist("RES_goldEgg");
    // The member shares ownership with the parent node, so crack and endStep can use the sprite
    // without looking it up, even when there is no "Image" node to hang it on.
    pBaseEggSprite_ = PlatformManager::instance().createSprite("#ccs/UiImages/goldEgg/GE01.png");
    pBaseEggSprite_->setName("baseEgg");
    pBaseEggSprite_->setAnchorPoint({0.5, 0.5});
    if (auto* point = field("eggNode")) pBaseEggSprite_->setPosition(point->position());
    pBaseEggSprite_->setScale(kEggScale);
    if (auto* plate = field("Image")) plate->addChild(pBaseEggSprite_);
}

void CrushEggsUi::fastTick(double) {
    const nlohmann::json& state = Activity::instance().getActivityDataByKey(pActiveKey_);
    if (!state.is_object()) return;
    setStringForLabel("active_time", activityPage::windowText(state));
    const double left = activityPage::secondsLeft(state);
    // onValueChange keeps the last value under each name, so the label is rewritten only when the
    // value differs and not on each frame.
    if (onValueChange("alltime", left)) setStringForLabel("alltimeLable", activityTime(left));
    const nlohmann::json& point = engine::member(state, "point");
    if (onValueChange("point", point)) setStringForLabel("integralLabel", engine::valueText(point));
    const double freeNum = engine::numberOr(engine::member(state, "freeNum"), 0);
    // From here on the work is needed only when the free count changes: the first button swaps its
    // price and icon for the free label, or back.
    if (!onValueChange("freeNum", freeNum)) return;
    pFreeNum_ = freeNum;
    const bool free = freeNum > 0;
    for (const char* paid : {"btn1Label", "btn1Icon"})
        if (auto* node = field(paid)) node->setVisible(!free);
    auto* label = field<engine::Label>("btn1FreeLabel");
    if (!label) return;
    if (free) {
        label->setString(getlocal("moneytree_Free", {freeNum}));
        // The text has to be set first, because the rich version is made from what the label
        // holds.
        changeLabel2Rich(label);
    } else {
        label->setVisible(false);
        // The rich text is a node of its own beside the plain label, so it is hidden along with
        // it.
        if (auto rich = labelRich(*label)) rich->setVisible(false);
    }
}

// Type 0 has no price and skips the gem check; its index would be -1. For type 2 the check reads
// entry 1, the price of ten: with 90 gems and a price of 100 a tip appears, and neither layer nor
// request is made.
void CrushEggsUi::setCrushEggs(int type) {
    if (type >= 1 && type <= 3 &&
        Player::instance().gem() < pPriceArr_.at(static_cast<std::size_t>(type - 1))) {
        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
        return;
    }
    const engine::Size screen = engine::Director::instance().winSize();
    waitLayer_ = std::make_shared<engine::Widget>();
    waitLayer_->setName("waitLayer");
    waitLayer_->setContentSize(screen);
    waitLayer_->setTouchEnabled(true);
    waitLayer_->setSwallowTouches(true);
    addChild(waitLayer_, kWaitLayerZ);
    // The request queue gives a head up after its time-out without calling back, and drops a duplicate
    // without calling back: the layer must not outlive either.
    auto abandon = guarded([this](double) {
        // Once the egg is cracking the layer belongs to the animation and the popup, so the
        // time-out leaves it alone.
        if (!cracking_) removeWaitLayer();
    });
    // Scheduled before the request goes out, because the reply handler captures this handle to
    // cancel the time-out.
    const auto giveUp = waitLayer_->scheduleOnce(std::move(abandon), SocketHelper::kTimeout);
    requests().getActiveMoneyTreeRewards(type, [this, giveUp](const engine::Reply& reply) {
        const auto [ok, envelope] = base().checkServerData(reply);
        // The time-out is scheduled on the layer; once the layer is gone there is nothing left to
        // cancel.
        if (waitLayer_) waitLayer_->unschedule(giveUp);
        if (!ok) {
            removeWaitLayer();
            return;
        }
        std::string rewards = engine::textOr(engine::member(engine::member(envelope, "data"), "rewards"));
        // A page that has left the scene cannot play the animation, so the rewards are shown at
        // once instead of being lost.
        if (isRunning())
            crack(std::move(rewards));
        else
            showRewards(rewards);
    });
}

// Holds the rewards back while the egg cracks. They are stored before cracking_ is set, since
// onExit takes that flag to mean that pendingRewards_ waits to be shown. The 9 frames of 0.15 s
// take 1.35 s, then endStep runs.
void CrushEggsUi::crack(std::string rewards) {
    pendingRewards_ = std::move(rewards);
    cracking_ = true;
    if (!waitLayer_) {
        // A reply that came after the give-up still cracks the egg behind its own layer.
        const engine::Size screen = engine::Director::instance().winSize();
        waitLayer_ = std::make_shared<engine::Widget>();
        waitLayer_->setName("waitLayer");
        waitLayer_->setContentSize(screen);
        waitLayer_->setTouchEnabled(true);
        addChild(waitLayer_, kWaitLayerZ);
    }
    // Undoes what an earlier endStep left behind: the whole egg hidden, the broken egg and its
    // light visible.
    pBaseEggSprite_->setVisible(true);
    if (auto* light = field("eggFrame1")) light->setVisible(false);
    if (auto* broken = field("eggboom")) broken->setVisible(false);
    auto frames = FrameAnimation::frameNames("ccs/UiImages/goldEgg/GE%02d.png", 1, kCrackFrames);
    pBaseEggSprite_->runAction(
        engine::sequence(std::make_shared<engine::Animate>(std::move(frames), kCrackFrameSeconds),
                         std::make_shared<engine::CallFunc>(guarded([this] { endStep(); }))));
}

// Clears cracking_ before the popup opens, so a page that leaves while the popup is up does not
// show the same rewards again from onExit.
void CrushEggsUi::endStep() {
    cracking_ = false;
    pBaseEggSprite_->stopAllActions();
    pBaseEggSprite_->setVisible(false);
    if (auto* broken = field("eggboom")) broken->setVisible(true);
    if (auto* lightNode = field<engine::Sprite>("eggFrame1")) {
        // field gives a raw pointer while the frame driver takes a shared one. The static cast is
        // sound because field was already asked for a Sprite.
        auto light = std::static_pointer_cast<engine::Sprite>(lightNode->shared_from_this());
        // One driver for the light: a new smash restarts it instead of stacking a second loop.
        if (diceAnim_) diceAnim_->stop();
        diceAnim_ = std::make_unique<FrameAnimation>(light);
        light->setVisible(true);
        // The -1 makes the light loop: 8 frames of a sixth of a second give a round of about 1.33
        // s.
        diceAnim_->play("ccs/UiImages/goldEgg/eggFrame%d.png", 1, kLightFrames, kLightFrameSeconds, -1);
    }
    // The exchange empties pendingRewards_, so each smash's rewards are handed over once. The wait
    // layer stays up under the popup and goes only when the popup closes.
    showRewards(std::exchange(pendingRewards_, {}), guarded([this] { removeWaitLayer(); }));
}

// Does nothing without a layer, so the time-out, a refusal, the popup's close and onExit can call
// it in whatever order they come. The reset is what turns blocked() false.
void CrushEggsUi::removeWaitLayer() {
    if (!waitLayer_) return;
    waitLayer_->removeFromParent();
    waitLayer_.reset();
}

void CrushEggsUi::onExit() {
    // A page that leaves while the egg cracks still shows what the smash won.
    if (cracking_) {
        cracking_ = false;
        showRewards(std::exchange(pendingRewards_, {}));
    }
    // Also covers leaving before the reply: the layer goes here, and the reply then finds the page
    // not running and shows the rewards directly.
    removeWaitLayer();
    BaseUi::onExit();
}

void CrushEggsUi::activity1ButtonClick() {
    BaseUi::make<CommonMsgLvBoxDialog>(
        getlocal("defenseOilRewardBtn"),
        CommonMsgLvBoxDialog::Content{BaseUi::make<CrushEggsRewardSelectDialog>()})
        ->show();
}

void CrushEggsUi::activity2ButtonClick() {
    CommonMsgBoxDialog::Button confirm{.color = "blue", .title = getlocal("confirm"), .index = 1, .pos = 0.5};
    BaseUi::make<CommonMsgBoxDialog>(getlocal("crushEggsUi_reward"), std::vector{confirm},
                                     CommonMsgBoxDialog::Content{BaseUi::make<CrushEggsRewardDialog>()})
        ->show();
}

void CrushEggsUi::activity3ButtonClick() {
    // pFreeNum_ is -1 until fastTick first stores a count, so a tap before that is treated as a
    // paid smash and goes through the gem check.
    setCrushEggs(pFreeNum_ > 0 ? kFree : 1);
}

void CrushEggsUi::activity4ButtonClick() {
    setCrushEggs(2);
}

void CrushEggsUi::activity5ButtonClick() {
    setCrushEggs(3);
}

void CrushEggsUi::chargeButtonClick() {
    activityPage::openRecharge();
}
