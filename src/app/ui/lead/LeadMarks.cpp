/*
 * Picks the language-dependent hint pictures and builds the endless and one-off animations that
 * point at a button. The movements are relative, so a caller places the node first; runRound does
 * that itself, swingForever starts from wherever the node stands.
 */
#include "app/ui/lead/LeadMarks.h"

#include <cmath>

#include "app/config/GlobalFunctions.h"
#include "engine/scene/Action.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceSprite.h"

namespace LeadMarks {

std::string leaderHeadPicture() {
    if (getPlatLanguage() == "jp") return "languageRes/jp/common/leaderHead_img_1.webp";
    return "ccs/BigImages/userHead/leaderHead_img_1.webp";
}

std::string continuePicture() {
    return "languageRes/" + getPlatLanguage() + "/common/commonPanelParts_img_continue.png";
}

void runRound(engine::Node& node, engine::Vec2 start, const std::vector<engine::Vec2>& legs, double speed) {
    // An earlier round still running would add its moves to the new ones.
    node.stopAllActions();
    node.setPosition(start);
    // Written as a negation so that a speed that is not a number is refused as well as zero and
    // below.
    if (!(speed > 0)) return;
    double length = 0;
    engine::FiniteActions moves;
    for (engine::Vec2 leg : legs) {
        const double legLength = std::hypot(leg.x, leg.y);
        length += legLength;
        // The time follows the length, so the pace is the same on long and short sides: a leg of
        // 200 at speed 100 takes 2 seconds.
        moves.push_back(std::make_shared<engine::MoveBy>(legLength / speed, leg));
    }
    // Also covers an empty list of legs.
    if (length <= 0) return;
    node.runAction(std::make_shared<engine::RepeatForever>(std::make_shared<engine::Sequence>(moves)));
}

void swingForever(engine::Node& node, engine::Vec2 by, double seconds) {
    // Earlier actions are left running, so a caller that restarts a swing must stop the old one
    // first.
    node.runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::MoveBy>(seconds, by),
                         std::make_shared<engine::MoveBy>(seconds, engine::Vec2{-by.x, -by.y}))));
}

namespace {
constexpr double kRippleEndScale = 0.3;
constexpr double kSurroundMargin = 10;
}  // namespace

void playTapRipple(engine::Node& parent, engine::Vec2 at, engine::Size target) {
    // A target 150 wide gives (150 + 10) / 80 = 2, so the ring starts 5 outside the target on
    // either side.
    const double scaleX = (target.width + 10) / kRippleSize;
    const double scaleY = (target.height + 10) / kRippleSize;
    for (int i = 0; i < kRipples; ++i) {
        auto ripple = engine::Sprite::create(kFramePicture);
        ripple->setPosition(at);
        ripple->setScaleX(scaleX);
        ripple->setScaleY(scaleY);
        ripple->setOpacity(0);
        parent.addChild(ripple);
        ripple->runAction(engine::sequence(
            std::make_shared<engine::DelayTime>(i * kRippleGap),
            engine::spawn(engine::sequence(std::make_shared<engine::FadeIn>(kRippleFadeIn),
                                           std::make_shared<engine::FadeOut>(kRippleFadeOut)),
                          std::make_shared<engine::ScaleTo>(kRippleShrink, kRippleEndScale)),
            std::make_shared<engine::RemoveSelf>()));
    }
}

void setSurround(engine::Node& button) {
    if (button.getChildByTag(kSurroundTag)) return;
    const engine::Size size = button.contentSize();
    auto frame = engine::NineSliceSprite::create(kFramePicture);
    frame->setName("surround");
    frame->setPreferredSize({size.width + kSurroundMargin, size.height + kSurroundMargin});
    // A child's position counts from the button's lower left corner, so half the size is the
    // centre.
    frame->setPosition({size.width / 2, size.height / 2});
    button.addChild(frame, 0, kSurroundTag);
}

}  // namespace LeadMarks
