/*
 * Builds the first-attack hint and answers how much a stage's next attack reset costs and whether
 * the player may sweep. The price functions read the stage's resetCost list together with the
 * number of resets already used. offerReset takes its price from the same lookup, then carries it
 * through the question to the request and its reply. Nothing is kept here between calls: stage
 * data, player and gates are read again each time.
 */
#include "app/ui/challenge/ChallengeRouteSteps.h"

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/challengeCfg.h"
#include "app/core/ui/BaseUi.h"
#include "app/models/Challenge.h"
#include "app/models/FeatureGate.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/RechargeOffer.h"
#include "app/ui/lead/LeadMarks.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/TouchDispatcher.h"

namespace challenge_route {

namespace {

// The eye overlay shows for 0.3 of every 3.3 seconds, which reads as a blink.
constexpr double kEyeShown = 0.3;
constexpr double kEyeHidden = 3;
constexpr double kContinueDrop = 11;
constexpr double kContinueSeconds = 0.6;
constexpr int kHintFontSize = 26;
constexpr int kContinueFontSize = 23;

// A stage without a resetCost list yields an empty list, so callers test the size rather than
// handle a missing value.
nlohmann::json resetPrices(const std::string& stageId) {
    return engine::arrayOr(engine::member(challengeCfg::get(stageId), "resetCost"));
}

// Places count from 1 and the list from 0, so place 1 reads entry 0. The place must lie between 1
// and the list's size, because at() throws outside it; both callers check that first.
long long priceAt(const nlohmann::json& prices, long long place) {
    return engine::wholeOr(prices.at(static_cast<std::size_t>(place - 1)), 0, "resetCost");
}

}  // namespace

// Sizes and positions follow the pictures' own sizes, not fixed points, so replacing a picture
// moves the parts hung on it. The caller adds the returned layer to a parent and removes it in
// onFirstTouch; nothing here takes it down.
std::shared_ptr<engine::Node> makeHintLayer(const std::string& stageId, std::function<void()> onFirstTouch) {
    const engine::Size screen = engine::Director::instance().winSize();
    auto layer = engine::LayerColor::create({0, 0, 0, 100}, screen);
    layer->setName("hintLayer");
    auto& platform = PlatformManager::instance();

    auto instructor = platform.createSprite("ccs/BigImages/commonPanel/NoviceInstructors.png");
    const engine::Size figure = instructor->contentSize();
    instructor->setName("hintInstructor");
    instructor->setAnchorPoint({0, 0});
    instructor->setPosition(figure.width * 0.2, 0);
    layer->addChild(instructor, 1);

    auto eyes = platform.createSprite("ccs/BigImages/commonPanel/NoviceInstructors_eye.png");
    eyes->setName("hintEyes");
    eyes->setPosition(figure.width / 2, figure.height / 2);
    eyes->setVisible(false);
    eyes->runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::Show>(), std::make_shared<engine::DelayTime>(kEyeShown),
                         std::make_shared<engine::Hide>(), std::make_shared<engine::DelayTime>(kEyeHidden))));
    // The eyes are a child of the instructor, so their centre position is in the figure's own
    // coordinates and follows it.
    instructor->addChild(eyes, 1);

    auto bubble = platform.createSprite("ccs/UiImages/commonB/BubbleFrame.png");
    const engine::Size box = bubble->contentSize();
    bubble->setName("hintBubble");
    bubble->setFlippedY(true);
    bubble->setAnchorPoint({0, 1});
    // The bubble hangs by its upper left corner. For a figure 500 wide and 600 high the corner
    // stands at x 100 + 460 = 560 and y 288.
    bubble->setPosition(figure.width * 0.2 + figure.width * 0.92, figure.height * 0.48);
    layer->addChild(bubble, 2);

    auto text = engine::Label::create(getlocal("challenge_dialog_" + stageId), getFont(), kHintFontSize);
    text->setName("hintText");
    // In a bubble of 400 by 200 the text area is 340 by 180 and starts at (40, 180), so it leaves
    // a margin of 40 on the left and 20 at the right and top.
    text->setDimensions({box.width * 0.85, box.height * 0.9});
    text->setAnchorPoint({0, 1});
    text->setPosition(box.width * 0.1, box.height * 0.9);
    bubble->addChild(text, 1);
    auto more = engine::Label::create(getlocal("leadContinue"), getFont(), kContinueFontSize);
    more->setAnchorPoint({1, 0.5});
    more->setPosition(box.width * 0.85, box.height * 0.1);
    bubble->addChild(more, 1);
    auto tapIcon = platform.createSprite("ccs/UiImages/commonB/ClickContinue.png");
    tapIcon->setPosition(box.width * 0.9, box.height * 0.15);
    LeadMarks::swingForever(*tapIcon, {0, -kContinueDrop}, kContinueSeconds);
    bubble->addChild(tapIcon, 1);

    auto listener = std::make_shared<engine::TouchListener>();
    listener->setSwallowTouches(true);
    // The callback is stored inside the listener, so holding it strongly would make the listener
    // own itself and never be freed.
    std::weak_ptr<engine::TouchListener> weakListener = listener;
    listener->onBegan = [weakListener, onFirstTouch = std::move(onFirstTouch)](const engine::Touch&) {
        // This strong pointer also keeps the listener, and the callback stored in it, alive while
        // onFirstTouch removes the layer.
        auto own = weakListener.lock();
        if (!own || !own->isEnabled()) return true;
        // Switched off before the callback runs, so a second touch cannot start the fight twice.
        own->setEnabled(false);
        if (onFirstTouch) onFirstTouch();
        return true;
    };
    engine::TouchDispatcher::instance().attach(*layer, listener, kHintPriority);
    return layer;
}

std::optional<long long> nextResetPrice(const std::string& stageId) {
    const nlohmann::json prices = resetPrices(stageId);
    const long long used = Challenge::instance().getRestTimes(stageId);
    // With prices 10, 20 and 30, two used resets give the third price, 30, and three used give
    // nothing. A negative count gives nothing too.
    if (used < 0 || static_cast<long long>(prices.size()) <= used) return std::nullopt;
    return priceAt(prices, used + 1);
}

std::optional<long long> shownResetPrice(const std::string& stageId) {
    // With prices 10, 20 and 30 all used, the next price is missing and the last one, 30, is
    // returned, for display only; offerReset asks nextResetPrice and refuses.
    if (auto next = nextResetPrice(stageId)) return next;
    const nlohmann::json prices = resetPrices(stageId);
    if (prices.empty()) return std::nullopt;
    return priceAt(prices, static_cast<long long>(prices.size()));
}

bool offerReset(BaseUi& owner, const std::string& stageId, const std::string& title,
                ShortOfGems shortOfGems) {
    const std::optional<long long> next = nextResetPrice(stageId);
    if (!next) {
        CommonDialogTool::tips(getlocal("challenge_reset_max"));
        return false;
    }
    // The price is fixed when the question opens, while the gems are read when yes is pressed, so
    // gems gained or spent in between count.
    const long long price = *next;
    CommonDialogTool::dialog(
        title, getlocal("challenge_reset_confirm", {price}),
        owner.guarded(
            [screen = &owner, stageId, price, shortOfGems](CommonDialog& box) {
                if (Player::instance().gem() < price) {
                    if (shortOfGems == ShortOfGems::Say) {
                        CommonDialogTool::tips(getlocal("error_gemNotEnough"));
                        return;
                    }
                    box.close();
                    RechargeOffer::show();
                    return;
                }
                // The player may close the question before the reply arrives, so the reply holds
                // it weakly and closes it only if it still exists.
                std::weak_ptr<engine::Node> weakBox = box.shared_from_this();
                screen->requests().resetAttackTimes(stageId, [screen, weakBox](const engine::Reply& reply) {
                    // A reset answered after its screen left the scene has no question left to answer.
                    if (!screen->isRunning()) {
                        base().checkServerData(reply, false);
                        return;
                    }
                    auto [ok, envelope] = base().checkServerData(reply);
                    // A refused reset leaves the question open, so yes can be pressed again.
                    if (!ok) return;
                    if (auto open = std::static_pointer_cast<CommonDialog>(weakBox.lock())) open->close();
                    CommonDialogTool::tips(getlocal("challenge_reset_succuess"));
                });
            },
            [](CommonDialog& box) { box.close(); }));
    return true;
}

bool sweepLevelReached() {
    return FeatureGate::enter(
        {.levelKey = "saodangNeedLevel", .absentLevel = 0, .levelRefusal = "challenge_saodang_needLevel"});
}

}  // namespace challenge_route
