/*
 * Turns four portraits on a carousel, keeps a name field filled, and takes the chosen pair through
 * the checks to the creation of a character. A turn first changes the slot numbers in lsItem_;
 * playAnimation then moves the panels to those slots, and placeSwitch updates the front portrait,
 * midNode_, during the move. Join runs the local checks, then joinLogic after a delay, then
 * createCharacter. From the press of Join isReturn locks the carousel, and each refusal on that
 * path has to clear it again.
 */
#include "app/ui/login/ChooseUserPicDialog.h"

#include <nlohmann/json.hpp>

#include "app/assets/ResourceCache.h"
#include "app/config/AccountUtils.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/dev/DevOpener.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/OnSuccess.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "app/scenes/MainScene.h"
#include "app/ui/battle/controller/AttackController.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/login/CarouselTouches.h"
#include "app/ui/login/ChooseCountryDialog.h"
#include "app/ui/login/UserPicUi.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/EaseAction.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"

REGISTER_CLASS(BaseUi, ChooseUserPicDialog, int);
static const DevOpener devOpener{"ChooseUserPicDialog",
                                 {.arguments = {{"country", DevOpener::Kind::Number}}, .sample = "1"}};

namespace {

// The carousel's places: fractions of the screen from the bottom left, scale and drawing order.
struct Slot {
    double x, y, scale;
    int order;
};
// Row n - 1 holds slot n. The two side slots share drawing order 2, so they are drawn over the
// back portrait and under the front one.
constexpr Slot kItemConfig[ChooseUserPicDialog::kPlaces] = {
    {0.5, 0.5, 1, 3},     // 1: front
    {0.85, 0.7, 0.4, 2},  // 2: right
    {0.5, 0.8, 0.25, 1},  // 3: back
    {0.15, 0.7, 0.4, 2},  // 4: left
};
constexpr int kFrontSlot = 1;
constexpr int kRightSlot = 2;
constexpr int kBackSlot = 3;
constexpr int kLeftSlot = 4;

// These orders lie above the front portrait's 3, so that the arrows, the name row and the dice are
// not covered by a portrait passing through the front.
constexpr int kArrowOrder = 4;
constexpr int kNameRowOrder = 5;
constexpr int kDiceOrder = 10;
constexpr int kNameTaken = 1;
constexpr int kNameFree = 0;
// Flags from kNameTaken up to this one have a message text of their own; joinLogic builds the
// text's key from the number.
constexpr int kLastRefusalFlag = 4;
constexpr const char* kDiceFrames = "ccs/UiImages/login/login_sz_%d.png";
constexpr int kDiceLast = 4;
constexpr double kDiceFrameSeconds = 0.05;
constexpr double kGlowFrameSeconds = 1.0 / 7;

// The index counts from 1 and must lie in 1 to kPlaces. The constructor, toNext and toLast keep it
// there; the default 0 of a Place would fall before the table.
const Slot& slotOf(int index) {
    return kItemConfig[index - 1];
}

// The fractions are applied to the current window: at 1000 by 600, slot 2 (0.85, 0.7) lies at
// (850, 420).
engine::Vec2 slotPosition(const Slot& slot) {
    const engine::Size size = engine::Director::instance().winSize();
    return {slot.x * size.width, slot.y * size.height};
}

// Gives null for a missing node as well as for one that is not a sprite, so the callers test the
// result before they play it. The animation receives shared ownership of the sprite.
std::unique_ptr<FrameAnimation> animationOn(engine::Node* node) {
    auto* sprite = dynamic_cast<engine::Sprite*>(node);
    if (!sprite) return nullptr;
    return std::make_unique<FrameAnimation>(
        std::static_pointer_cast<engine::Sprite>(sprite->shared_from_this()));
}

}  // namespace

ChooseUserPicDialog::ChooseUserPicDialog(int country)
    : BaseDialog(uiPath("login", "ChooseUserPicDialog")),
      countryId(country),
      _randFlag(NewPlayerArt::campNumber(Player::instance().randCountry()) == country) {
    // Each portrait starts in the slot of its own number. Later turns change only the index: an
    // entry keeps its position in the array, which also gives the hero number and the matching
    // click handler.
    lsItem_ = {Place{"Hero_1", 1}, Place{"Hero_2", 2}, Place{"Hero_3", 3}, Place{"Hero_4", 4}};
    FLEET_HANDLERS(ChooseUserPicDialog, diceButtonClick, joinButtonClick);
}

ChooseUserPicDialog::~ChooseUserPicDialog() = default;

UserPicUi* ChooseUserPicDialog::widgetOf(const Place& place) const {
    // The widget's name is the holder's name with a suffix, as in "Hero_1UserPicUi".
    return field<UserPicUi>(place.node + "UserPicUi");
}

void ChooseUserPicDialog::bindLocalString() {
    setLocalStringForLabel("titleLabel", "chooseUser");
    setLocalStringForLabel("lbName", "login_user_name");
    setLocalStringForLabel("lbDesc", "login_register_name_len");
    setLocalStringForButton("joinButton", "join");
    if (auto* box = field<engine::EditBox>("inputTextField")) {
        box->setMaxLength(kNameLength);
        box->setPlaceHolder(getlocal("chat_inputHolder"));
    }
    using Handler = void (ChooseUserPicDialog::*)();
    // The order must match lsItem_: entry i calls toIndex(i), so a swapped pair would bring the
    // wrong portrait to the front.
    constexpr Handler kPlaceHandlers[kPlaces] = {
        &ChooseUserPicDialog::Hero_1_ButtonClick, &ChooseUserPicDialog::Hero_2_ButtonClick,
        &ChooseUserPicDialog::Hero_3_ButtonClick, &ChooseUserPicDialog::Hero_4_ButtonClick};
    auto later = [this](Handler handler) { return guarded([this, handler] { (this->*handler)(); }); };
    for (std::size_t i = 0; i < lsItem_.size(); ++i)
        if (UserPicUi* widget = widgetOf(lsItem_[i]))
            widget->setHeroInfo(countryId, static_cast<int>(i) + 1,
                                [handler = later(kPlaceHandlers[i])](int) { handler(); });
    // Comes before the touch handlers below are set, so that midNode_ and the enabled portrait are
    // in place when the first turn arrives.
    initAnimateParam();
    if (auto* swipeOn = field("backGround")) {
        std::weak_ptr<engine::Node> weak = weak_from_this();
        CarouselTouches::listenForSwipes(
            *swipeOn,
            [weak] {
                // The test answers true once Join is under way or the dialog has gone. It holds
                // the dialog weakly, so the listener does not keep it alive.
                auto self = std::static_pointer_cast<ChooseUserPicDialog>(weak.lock());
                return !self || self->isReturn;
            },
            guarded([this](CarouselTouches::Turn turn) {
                // A swipe turns the same way as the arrow of its side, but neither reads nor sets
                // isAnimating: a swipe during a move restarts the move towards the new slots.
                if (turn == CarouselTouches::Turn::Right)
                    toNext();
                else
                    toLast();
                playAnimation();
            }));
    }
    if (auto* dice = field("diceButton")) dice->setLocalZOrder(kDiceOrder);
    for (const char* name : {"leftButton", "rightButton"})
        if (auto* arrow = field(name)) arrow->setLocalZOrder(kArrowOrder);
    CarouselTouches::setArrowEvent(field("leftButton"), later(&ChooseUserPicDialog::leftButtonClick));
    CarouselTouches::setArrowEvent(field("rightButton"), later(&ChooseUserPicDialog::rightButtonClick));
}

void ChooseUserPicDialog::init() {
    BaseDialog::init();
    if (auto* back = field<engine::ImageView>("backButton")) {
        loadTextureForImage(back, NewPlayerArt::backPicture());
        back->setTouchEnabled(true);
        back->addTouchEventListener([click = guarded([this] { backButtonClick(); })](
                                        engine::Widget& image, engine::TouchEventType type) {
            // The button grows while it is held. Moving the finger leaves it enlarged; an ended or
            // cancelled touch restores the size, and only an ended one counts as a click.
            if (type == engine::TouchEventType::Began) {
                image.setScale(kBackPressedScale);
                return;
            }
            if (type == engine::TouchEventType::Moved) return;
            image.setScale(1);
            if (type == engine::TouchEventType::Ended) click();
        });
    }
    playCCSAction(0, kCoverLastFrame, false, 1);
    proposeName(1);
    dice_ = animationOn(field("diceImage"));
    if (auto* row = field("midPanel")) row->setLocalZOrder(kNameRowOrder);
    // The sheet is put into the cache before the glow starts, since the animation takes its frames
    // from there.
    ResourceCache::current().addSpriteFrames(NewPlayerArt::kJoinGlowSheet, NewPlayerArt::kJoinGlowTexture);
    joinGlow_ = animationOn(field("animButton"));
    if (joinGlow_)
        joinGlow_->play(NewPlayerArt::kJoinGlowFrames, 1, NewPlayerArt::kJoinGlowLast, kGlowFrameSeconds, -1);
}

// Applies the starting slots at once, without a move. Only the front portrait is enabled, and it
// becomes midNode_.
void ChooseUserPicDialog::initAnimateParam() {
    for (const Place& place : lsItem_) {
        UserPicUi* widget = widgetOf(place);
        if (!widget) continue;
        const bool front = place.index == kFrontSlot;
        widget->setDisable(!front);
        widget->setHeroIndex(place.index);
        if (front) midNode_ = widget;
    }
}

// Moves each portrait one slot on, with 4 wrapping to 1, so the left portrait comes to the front.
// Only the numbers change here; playAnimation has to follow to show it.
void ChooseUserPicDialog::toNext() {
    for (Place& place : lsItem_)
        place.index = place.index == kPlaces ? 1 : place.index + 1;
}

// The reverse of toNext: 2 becomes 1, so the right portrait comes to the front, and 1 wraps to 4.
void ChooseUserPicDialog::toLast() {
    for (Place& place : lsItem_)
        place.index = place.index == 1 ? kPlaces : place.index - 1;
}

// Brings the tapped portrait to the front by the shorter way. From the right one step back
// suffices (2 to 1), from the left one step on (4 to 1), and from the back it takes two (3 to 4 to
// 1). A tap on the front portrait changes nothing.
void ChooseUserPicDialog::toIndex(std::size_t which) {
    if (isReturn || which >= lsItem_.size()) return;
    switch (lsItem_[which].index) {
        case kRightSlot:
            toLast();
            break;
        case kLeftSlot:
            toNext();
            break;
        case kBackSlot:
            toNext();
            toNext();
            break;
        default:
            return;
    }
    playAnimation();
}

void ChooseUserPicDialog::leftButtonClick() {
    // Further arrow presses are ignored until placeSwitch has put the new front portrait in place,
    // 0.25 s after the start. That is before the 0.4 s move ends, so the next press may interrupt
    // its last part.
    if (isAnimating || isReturn) return;
    isAnimating = true;
    toLast();
    playAnimation();
}

void ChooseUserPicDialog::rightButtonClick() {
    if (isAnimating || isReturn) return;
    isAnimating = true;
    toNext();
    playAnimation();
}

void ChooseUserPicDialog::playAnimation() {
    for (std::size_t i = 0; i < lsItem_.size(); ++i) {
        engine::Node* panel = field(lsItem_[i].node);
        if (!panel) continue;
        const Slot& slot = slotOf(lsItem_[i].index);
        // Stopping the panel's actions also drops the switch of a move still under way.
        panel->stopAllActions();
        auto move = engine::eased(std::make_shared<engine::MoveTo>(kMoveSeconds, slotPosition(slot)),
                                  engine::Easing::BackInOut);
        auto scale = engine::eased(std::make_shared<engine::ScaleTo>(kMoveSeconds, slot.scale),
                                   engine::Easing::BackInOut);
        // The switch comes 0.25 s into the 0.4 s move, so the drawing order changes while the
        // portraits pass each other. It captures the position i and reads the slot when it fires.
        auto switchLater = std::make_shared<engine::Sequence>(engine::FiniteActions{
            std::make_shared<engine::DelayTime>(kSwitchSeconds),
            std::make_shared<engine::CallFunc>(guarded([this, i] { placeSwitch(lsItem_[i]); }))});
        panel->runAction(std::make_shared<engine::Spawn>(engine::FiniteActions{move, scale, switchLater}));
    }
}

// Brings one portrait's state into line with its slot. The portrait that arrives in front becomes
// the choice and frees the arrows; the others are disabled.
void ChooseUserPicDialog::placeSwitch(const Place& place) {
    if (UserPicUi* widget = widgetOf(place)) {
        const bool front = place.index == kFrontSlot;
        widget->setDisable(!front);
        if (front) {
            midNode_ = widget;
            isAnimating = false;
        }
    }
    if (engine::Node* panel = field(place.node)) panel->setLocalZOrder(slotOf(place.index).order);
}

void ChooseUserPicDialog::setName(const std::string& name) {
    if (auto* box = field<engine::EditBox>("inputTextField")) box->setText(name);
}

std::string ChooseUserPicDialog::fieldText() const {
    auto* box = field<engine::EditBox>("inputTextField");
    // A missing field reads as an empty name, which joinButtonClick turns down.
    return box ? box->text() : std::string();
}

// Each round asks about one name and starts the next from the reply, so the requests follow one
// another. The name enters the field only after the reply; randname already holds it while the
// request is out.
void ChooseUserPicDialog::proposeName(int round) {
    const std::string name = Player::instance().getRandomName();
    randname = name;
    requests().checkname(name, onSuccess([this, name, round](const nlohmann::json& data) {
                             if (engine::wholeOf(engine::member(data, "nameflag")) == kNameTaken) {
                                 // Rounds count from 1, so the reply of round 10 starts no further
                                 // one.
                                 if (round < kProposalRounds) proposeName(round + 1);
                                 return;
                             }
                             setName(name);
                         }));
}

void ChooseUserPicDialog::diceButtonClick() {
    randname = Player::instance().getRandomName();
    setName(randname);
    if (dice_) dice_->play(kDiceFrames, 1, kDiceLast, kDiceFrameSeconds, 1);
}

void ChooseUserPicDialog::backButtonClick() {
    engine::Node* parent = this->parent();
    if (!parent) return;
    // Removal from the parent may drop the last owner while this method still runs, so a reference
    // is held until its end. The parent is fetched first because it is needed to add the camp
    // choice.
    auto keep = shared_from_this();
    parent->addChild(BaseUi::make<ChooseCountryDialog>());
    removeFromParent();
    StatsHelper::newGuild(5);
}

void ChooseUserPicDialog::joinButtonClick() {
    const std::string name = fieldText();
    // The three checks go from the empty name to the filtered one to the malformed one. Each shows
    // its own tip and returns before isReturn is set, so the carousel stays free.
    if (name.empty()) {
        CommonDialogTool::tips(getlocal("chooseNameNil"));
        return;
    }
    if (shiled(name)) {
        CommonDialogTool::tips(getlocal("content_shiled"));
        return;
    }
    if (!checkUserName(name)) {
        CommonDialogTool::tips(getlocal("content_error"));
        return;
    }
    // The name is copied now, so editing the field during the 1.5 s wait does not change what is
    // sent.
    after(kCheckDelay, [this, name] { joinLogic(name); });
    if (midNode_) midNode_->chooseThis();
    isReturn = true;
}

void ChooseUserPicDialog::joinLogic(const std::string& name) {
    requests().checkname(name, [this, name](const engine::Reply& reply) {
        // The reply is examined here instead of through onSuccess, because a failed request must
        // also show a tip and free the carousel.
        auto [ok, envelope] = base().checkServerData(reply);
        if (!ok) {
            CommonDialogTool::tips(getlocal("network_error_text"));
            isReturn = false;
            return;
        }
        const auto flag = engine::wholeOf(engine::member(engine::member(envelope, "data"), "nameflag"));
        // A missing flag does not equal kNameFree, so it counts as a refusal. On success isReturn
        // stays set while the creation is requested.
        if (flag == kNameFree) {
            createCharacter(name);
            return;
        }
        // Flag 2 shows the text "checkNameError_2". A missing flag or one outside 1 to 4 frees the
        // carousel without a tip.
        if (flag && *flag >= kNameTaken && *flag <= kLastRefusalFlag)
            CommonDialogTool::tips(getlocal("checkNameError_" + std::to_string(*flag)));
        isReturn = false;
    });
}

void ChooseUserPicDialog::createCharacter(const std::string& name) {
    // The portrait number follows from the front hero and the camp together; without a front
    // portrait there is none, and no request is made.
    const auto portrait =
        midNode_ ? NewPlayerArt::portraitNumber(midNode_->heroIdx, countryId) : std::nullopt;
    if (!portrait) {
        engine::log("ChooseUserPicDialog: no portrait of camp ", countryId, " in front; nothing is created");
        isReturn = false;
        return;
    }
    // The account as it is when the character is asked for; it is remembered once the server accepts.
    const Base& b = base();
    // The order is user id, name, zone, portrait, pid and plugin id. SaveSignedAccountInfo below
    // receives the entries by position, so both places must change together.
    const SignedAccount account = {Player::instance().uidText(),
                                   name,
                                   b.curZoneID ? std::to_string(*b.curZoneID) : std::string(),
                                   std::to_string(*portrait),
                                   Player::instance().getPid().value_or(""),
                                   UserDefaultXML("login_pluginId", "0")};
    // The main screen is looked up before the request, while the present scene is still running;
    // by the time of the reply another scene may have taken its place.
    std::weak_ptr<engine::Node> mainRoot;
    if (auto scene = engine::Director::instance().runningScene())
        if (engine::Node* root = scene->getChildByTag(MainScene::kMainUiTag))
            mainRoot = root->weak_from_this();
    std::weak_ptr<engine::Node> weak = weak_from_this();
    AttackController::instance().attackNewbieGuide(
        name, *portrait, _randFlag, [weak, mainRoot, account](bool accepted) {
            // The callback does not capture the dialog itself. The lock gives null once the dialog
            // has gone, hence the tests of self before each use.
            auto self = std::static_pointer_cast<ChooseUserPicDialog>(weak.lock());
            if (!accepted) {
                if (self) self->isReturn = false;
                return;
            }
            // The character exists now: the account is remembered and the main screen shown even if this
            // screen has gone meanwhile.
            SaveSignedAccountInfo(account[0], account[1], account[2], account[3], account[4], account[5]);
            // The director's scheduler is used because the dialog is removed just below, and a
            // timer of its own would go with it before the 2 s are over.
            engine::Director::instance().scheduler().scheduleOnce(
                [mainRoot](double) {
                    if (auto root = mainRoot.lock()) root->setVisible(true);
                },
                kRevealDelay);
            if (self) self->removeFromParent();
        });
    // Reported when the request has been made, without waiting for the server's answer.
    StatsHelper::newGuild(6);
}
