/*
 * Turns a three-place carousel by renumbering the slots of the camps and then animating each panel
 * to its new slot. Swipes, arrows and side taps all change the indexes through toNext or toLast,
 * and playAnimation follows; halfway through the move campSwitch restyles each camp for its new
 * place. Join only sets flags: the centre emblem's next callback reaches frameEvent, which starts
 * the selection effect and later the cover. The timeline's "actionDone" event then leads to
 * animationDone, which swaps in the next screen. isReturn locks the turning, while isChoose marks
 * a choice waiting for that callback.
 */
#include "app/ui/login/ChooseCountryDialog.h"

#include <nlohmann/json.hpp>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Player.h"
#include "app/network/StatsHelper.h"
#include "app/platform/LoginUserRecord.h"
#include "app/ui/login/CarouselTouches.h"
#include "app/ui/login/ChooseUserPicDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

REGISTER_CLASS(BaseUi, ChooseCountryDialog);

namespace {

// The carousel's places: fractions of the screen from the bottom left, scale and drawing order.
struct Slot {
    double x, y, scale;
    int order;
};
constexpr Slot kItemConfig[ChooseCountryDialog::kCamps] = {
    {0.5, 0.5, 1, 2},    // 1: centre
    {0.2, 0.7, 0.5, 1},  // 2: upper left
    {0.8, 0.7, 0.5, 1},  // 3: upper right
};
constexpr int kCentreSlot = 1;
constexpr int kUpperLeftSlot = 2;

constexpr engine::Color3B kSideTint{100, 100, 100};
constexpr engine::Color3B kUntinted{255, 255, 255};
constexpr engine::Color3B kTipColour{255, 210, 0};
constexpr int kTipFontSize = 30;
constexpr double kSideBadgeScale = 1.5;
constexpr double kGlowFrameSeconds = 1.0 / 7;

// Slots count from 1, so the index must stay within 1 to 3; toNext and toLast keep it there by
// wrapping.
const Slot& slotOf(int index) {
    return kItemConfig[index - 1];
}

// On a screen of 1000 by 600, slot 2 lies at (200, 420).
engine::Vec2 slotPosition(const Slot& slot) {
    const engine::Size size = engine::Director::instance().winSize();
    return {slot.x * size.width, slot.y * size.height};
}

}  // namespace

// Each camp starts in the slot of its own number. The colour is the one styleCentre gives to the
// two lines while the camp is in the centre.
ChooseCountryDialog::ChooseCountryDialog() : BaseDialog(uiPath("login", "ChooseCountryDialog")) {
    lsItem_ = {Camp{"CT1", 1, 1, nullptr, {255, 0, 0}}, Camp{"CT2", 2, 2, nullptr, {0, 0, 255}},
               Camp{"CT3", 3, 3, nullptr, {0, 255, 0}}};
    FLEET_HANDLERS(ChooseCountryDialog, leftButtonClick, rightButtonClick, CT1ButtonClick, CT2ButtonClick,
                   CT3ButtonClick, joinButtonClick);
    resCfg::instance().addCountrySelectAnimation();
}

ChooseCountryDialog::~ChooseCountryDialog() = default;

void ChooseCountryDialog::bindLocalString() {
    setLocalStringForLabel("titleLabel", "chooseCountry");
    setLocalStringForButton("joinButton", "Countryjoin");
    setLocalStringForLabel("lbDesc", "login_systemTip");
    changeLabel2UiRich(field<engine::Label>("lbDesc"), kTipColour, kTipFontSize);
    StatsHelper::newGuild(3);
    auto arrow = [this](void (ChooseCountryDialog::*turn)()) {
        return guarded([this, turn] { (this->*turn)(); });
    };
    CarouselTouches::setArrowEvent(field("leftButton"), arrow(&ChooseCountryDialog::leftButtonClick));
    CarouselTouches::setArrowEvent(field("rightButton"), arrow(&ChooseCountryDialog::rightButtonClick));
}

void ChooseCountryDialog::init() {
    BaseDialog::init();
    if (auto* swipeOn = field("backGround")) {
        // The lock test holds the screen weakly, so the listener does not keep it alive. Once the
        // screen is gone the test answers locked, and no new touch is followed.
        std::weak_ptr<engine::Node> weak = weak_from_this();
        auto self = [weak] { return std::static_pointer_cast<ChooseCountryDialog>(weak.lock()); };
        CarouselTouches::listenForSwipes(
            *swipeOn,
            [self] {
                auto screen = self();
                return !screen || screen->isReturn;
            },
            guarded([this](CarouselTouches::Turn turn) {
                // A swipe to the right brings the upper left camp into the centre, so the panels
                // follow the finger.
                if (turn == CarouselTouches::Turn::Right)
                    toNext();
                else
                    toLast();
                playAnimation();
            }));
    }
    isChoose = false;
    isReturn = false;
    stopCCSAction();
    // All three camps get the badge picture here; initAnimateParam then decides which one is
    // visible.
    const std::string badge = NewPlayerArt::recommendationBadge();
    for (const Camp& camp : lsItem_)
        loadTextureForSprite(dynamic_cast<engine::Sprite*>(part(camp, "flag")), badge);
    ResourceCache::current().addSpriteFrames(NewPlayerArt::kJoinGlowSheet, NewPlayerArt::kJoinGlowTexture);
    if (auto* glow = field<engine::Sprite>("animButton")) {
        joinGlow_ = std::make_unique<FrameAnimation>(
            std::static_pointer_cast<engine::Sprite>(glow->shared_from_this()));
        joinGlow_->play(NewPlayerArt::kJoinGlowFrames, 1, NewPlayerArt::kJoinGlowLast, kGlowFrameSeconds, -1);
    }
    initAnimateParam();
}

engine::Node* ChooseCountryDialog::panelOf(const Camp& camp) const {
    return field(camp.node);
}

engine::Node* ChooseCountryDialog::part(const Camp& camp, const std::string& suffix) const {
    return field(camp.node + suffix);
}

// Places the panels directly, without a move, so the screen opens with the recommended camp
// already in the centre. One turn is enough: camp 2 stands in slot 2 and comes in by toNext, camp
// 3 stands in slot 3 and comes in by toLast.
void ChooseCountryDialog::initAnimateParam() {
    recommended_ = NewPlayerArt::campNumber(Player::instance().randCountry());
    if (recommended_ && *recommended_ != 1) {
        if (lsItem_[static_cast<std::size_t>(*recommended_ - 1)].index == kUpperLeftSlot)
            toNext();
        else
            toLast();
    }
    for (std::size_t i = 0; i < lsItem_.size(); ++i) {
        Camp& camp = lsItem_[i];
        if (auto* emblem = dynamic_cast<engine::Sprite*>(part(camp, "plateSprite"))) {
            camp.anim = std::make_shared<FrameAnimation>(
                std::static_pointer_cast<engine::Sprite>(emblem->shared_from_this()));
            camp.anim->setImagePath(NewPlayerArt::emblemFrames(camp.effect));
            camp.anim->setFrames(kEmblemStill, kEmblemLast);
            camp.anim->setRepeat(-1);
            camp.anim->setFps(kEmblemFrameSeconds);
            // The emblem is put on its still frame before the styling below, because styleCentre
            // starts the loop for the centre camp.
            camp.anim->stopAtFrame(kEmblemStill);
            camp.anim->setCallBack(guarded([this, i] { frameEvent(lsItem_[i]); }));
        }
        // An empty recommendation equals no camp number, so all the badges are then hidden.
        if (auto* badge = part(camp, "flag")) badge->setVisible(recommended_ == camp.effect);
        if (camp.index == kCentreSlot)
            styleCentre(camp);
        else
            styleSide(camp);
        if (auto* panel = panelOf(camp)) {
            panel->setPosition(slotPosition(slotOf(camp.index)));
            panel->setScale(slotOf(camp.index).scale);
        }
    }
}

// Undoes what styleCentre sets on the same nodes, apart from the emblem's loop, which campSwitch
// stops. A property added to one of the two needs its counterpart in the other.
void ChooseCountryDialog::styleSide(Camp& camp) {
    if (auto* emblem = part(camp, "plateSprite")) emblem->setColor(kSideTint);
    setLocalStringForLabel(camp.node + "Name", "login_camp_" + camp.node);
    if (auto* badge = part(camp, "flag")) badge->setScale(kSideBadgeScale);
    if (auto* area = dynamic_cast<engine::Button*>(part(camp, "Button"))) area->setTouchEnabled(true);
}

void ChooseCountryDialog::styleCentre(Camp& camp) {
    // Points into the screen's own array, whose elements never move; turning changes their
    // indexes, not their order.
    midNode_ = &camp;
    if (auto* badge = part(camp, "flag")) badge->setScale(1);
    if (auto* emblem = part(camp, "plateSprite")) emblem->setColor(kUntinted);
    setStringForLabel(camp.node + "Name", "");
    setLocalStringForLabel("lbCountry", "login_camp_" + camp.node);
    setLocalStringForLabel("lbDescCountry", "login_camp_desc_" + camp.node);
    if (camp.anim) camp.anim->play();
    for (const char* line : {"upLine", "downLine"})
        if (auto* node = field(line)) node->setColor(camp.color);
    // The centre camp must not be tapped: toIndex expects a camp at a side.
    if (auto* area = dynamic_cast<engine::Button*>(part(camp, "Button"))) area->setTouchEnabled(false);
}

// The slots go 2 to 1, 1 to 3 and 3 to 2, so the upper left camp becomes the centre.
void ChooseCountryDialog::toNext() {
    for (Camp& camp : lsItem_)
        camp.index = camp.index == 1 ? kCamps : camp.index - 1;
}

// The reverse of toNext: 3 to 1, 1 to 2 and 2 to 3, so the upper right camp becomes the centre.
void ChooseCountryDialog::toLast() {
    for (Camp& camp : lsItem_)
        camp.index = camp.index == kCamps ? 1 : camp.index + 1;
}

void ChooseCountryDialog::toIndex(std::size_t which) {
    if (isReturn || which >= lsItem_.size()) return;
    if (lsItem_[which].index == kUpperLeftSlot)
        toNext();
    else
        toLast();
    playAnimation();
}

void ChooseCountryDialog::leftButtonClick() {
    if (isReturn) return;
    toLast();
    playAnimation();
}

void ChooseCountryDialog::rightButtonClick() {
    if (isReturn) return;
    toNext();
    playAnimation();
}

void ChooseCountryDialog::playAnimation() {
    for (std::size_t i = 0; i < lsItem_.size(); ++i) {
        Camp& camp = lsItem_[i];
        engine::Node* panel = panelOf(camp);
        if (!panel) continue;
        const Slot& slot = slotOf(camp.index);
        // The drawing order changes at once rather than with the move, so the camp bound for the
        // centre is in front from the start.
        panel->setLocalZOrder(slot.order);
        // Stopping the panel's actions also drops the camp switch of a move still under way.
        panel->stopAllActions();
        auto move = engine::eased(std::make_shared<engine::MoveTo>(kMoveSeconds, slotPosition(slot)),
                                  engine::Easing::ExponentialOut);
        auto scale = engine::eased(std::make_shared<engine::ScaleTo>(kMoveSeconds, slot.scale),
                                   engine::Easing::ExponentialOut);
        // The restyling comes 0.25 s into the 0.5 s move. It reads the camp's index when it fires,
        // not when it was queued.
        auto campSwitchLater = std::make_shared<engine::Sequence>(engine::FiniteActions{
            std::make_shared<engine::DelayTime>(kSwitchSeconds),
            std::make_shared<engine::CallFunc>(guarded([this, i] { campSwitch(lsItem_[i]); }))});
        panel->runAction(
            std::make_shared<engine::Spawn>(engine::FiniteActions{move, scale, campSwitchLater}));
    }
}

void ChooseCountryDialog::campSwitch(Camp& camp) {
    // Stills the emblem of a camp that has left the centre; for the new centre camp, styleCentre
    // starts the loop again right after.
    if (camp.anim) camp.anim->stopAtFrame(kEmblemStill);
    if (camp.index == kCentreSlot)
        styleCentre(camp);
    else
        styleSide(camp);
}

// The effect does not start here but at the centre emblem's next callback. A second press before
// that is ignored.
void ChooseCountryDialog::joinButtonClick() {
    if (isChoose) return;
    isChoose = true;
    isReturn = true;
    setLoginUserInfo("1");
}

void ChooseCountryDialog::frameEvent(Camp& camp) {
    // The running loop reports here before Join as well, and those calls must do nothing.
    if (!isChoose || !camp.anim) return;
    chosen_ = camp.effect;
    camp.anim->stopAtFrame(kEmblemStill);
    // The selection effect plays on the emblem's own driver; its end must not come back here.
    camp.anim->setCallBack({});
    camp.anim->play(NewPlayerArt::selectionFrames(camp.effect), 1, kSelectionFrames, kSelectionFrameSeconds,
                    1);
    // The effect lasts 12 times 0.125 s, or 1.5 s, so the cover begins 0.1 s before it ends.
    after(kCoverDelay, [this] { playCCSAction(0, kCoverLastFrame, false, 1); });
    // isReturn stays set, so the carousel remains locked during the effect and the cover.
    isChoose = false;
}

void ChooseCountryDialog::onFrameEvent(const engine::FrameEvent& event) {
    if (event.name == "actionDone") animationDone();
}

void ChooseCountryDialog::animationDone() {
    engine::Node* parent = this->parent();
    // Without a recorded choice there is no camp to pass on, and handedOver_ keeps a repeated
    // event from adding a second screen.
    if (handedOver_ || !parent || !chosen_) return;
    handedOver_ = true;
    // Removal may drop the last other reference to this screen, so it is held until the function
    // ends. The parent was read beforehand because it is needed to add the next screen.
    auto keep = shared_from_this();
    parent->addChild(BaseUi::make<ChooseUserPicDialog>(*chosen_));
    removeFromParent();
    StatsHelper::newGuild(4);
}

void ChooseCountryDialog::onEnter() {
    // Off the dialog stack and the refresh list: the framework's entry is left out on purpose.
    engine::Panel::onEnter();
    isChoose = false;
    isReturn = false;
}

// Stops the emblem drivers before the nodes leave the scene, and calls Panel directly to match
// onEnter.
void ChooseCountryDialog::onExit() {
    for (Camp& camp : lsItem_)
        if (camp.anim) camp.anim->stop();
    engine::Panel::onExit();
}
