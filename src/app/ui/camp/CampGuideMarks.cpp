/*
 * Builds the marks that lead the player: a frame with a swinging hand on a button, a talk panel
 * over the screen, and lights, frame and hand on a portrait. The button's mark is kept only as a
 * tagged child, so adding, finding and removing it all go through that tag. The portrait's nodes
 * are held by `PaintingGuide`, which takes them off again in `remove`.
 */
#include "app/ui/camp/CampGuideMarks.h"

#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/lead/LeadMarks.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Panel.h"

namespace CampGuideMarks {
namespace {

constexpr double kFigureShift = -30;
constexpr double kContinueDrop = 11;
constexpr double kContinueSeconds = 0.6;
constexpr int kTextFontSize = 26;
// The share of the portrait's size that the lights circle.
constexpr double kRoundWidth = 0.87;
constexpr double kRoundHeight = 0.85;
constexpr double kPortraitHandX = -30;
constexpr double kPortraitHandHeight = 0.75;
constexpr double kPortraitHandScale = 3;
constexpr double kButtonHandScale = -1.5;

// Accepts an empty pointer and leaves the pointer empty, so `PaintingGuide::remove` may run before
// `build` or twice in a row.
template <class T>
void removeNode(std::shared_ptr<T>& node) {
    if (node) node->removeFromParent();
    node.reset();
}

}  // namespace

void addButtonGuide(engine::Node& button) {
    // Guides may be set repeatedly; without this check a second frame and hand would pile up under
    // the same tag.
    if (hasButtonGuide(button)) return;
    const engine::Size size = button.contentSize();
    auto frame = engine::NineSliceSprite::create(LeadMarks::kFramePicture);
    frame->setAnchorPoint({0, 0});
    frame->setPreferredSize(size);
    button.addChild(frame, 0, kButtonGuideTag);
    auto hand = engine::Sprite::create(LeadMarks::kHandPicture);
    // The negative scale turns the hand over on both axes and the flip undoes the sideways half.
    // It also makes the picture reach right from its anchor, towards the button, though the anchor
    // is its right edge.
    hand->setScale(kButtonHandScale);
    hand->setFlippedX(true);
    hand->setAnchorPoint({1, 0.5});
    hand->setPosition(-size.width / 2, size.height / 2);
    LeadMarks::swingForever(*hand, {-kSwing, 0}, kSwingSeconds);
    // The hand hangs on the frame, so removing the tagged frame takes both away.
    frame->addChild(hand);
}

void removeButtonGuide(engine::Node* button) {
    if (button) button->removeChildByTag(kButtonGuideTag);
}

bool hasButtonGuide(const engine::Node& button) {
    return button.getChildByTag(kButtonGuideTag) != nullptr;
}

std::shared_ptr<engine::Widget> makeTalkPanel(engine::Size screen, const std::string& text,
                                              std::function<void()> onDismiss, double boxBottom) {
    auto panel = engine::Panel::create(screen);
    panel->setName("talkPanel");
    panel->setTag(kTalkPanelTag);
    panel->setTouchEnabled(true);
    panel->setSwallowTouches(true);
    // Only a finished tap counts, and the panel does not remove itself: that is left to
    // `onDismiss`, which may be empty.
    panel->addTouchEventListener(
        [onDismiss = std::move(onDismiss)](engine::Widget&, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Ended && onDismiss) onDismiss();
        });
    auto layer = std::make_shared<engine::Node>();
    layer->setContentSize(screen);
    panel->addChild(layer);

    auto box = engine::Sprite::create(LeadMarks::kBoxPicture);
    box->setAnchorPoint({0, 0});
    box->setPosition(0, boxBottom);
    layer->addChild(box);
    const engine::Size boxSize = box->contentSize();
    auto figure = engine::Sprite::create(LeadMarks::leaderHeadPicture());
    figure->setAnchorPoint({0, 0});
    figure->setPosition(kFigureShift, 0);
    box->addChild(figure);
    auto next = engine::Sprite::create(LeadMarks::continuePicture());
    next->setPosition(0.9 * boxSize.width, 0.2 * boxSize.height);
    LeadMarks::swingForever(*next, {0, -kContinueDrop}, kContinueSeconds);
    box->addChild(next);
    // The text fills the box to the right of the figure: in a box of 1000 by 200 it starts at x
    // 300, is 700 wide and hangs down from y 180.
    auto line = RichTextNode::create(engine::Size{0.7 * boxSize.width, 0.9 * boxSize.height}, text, "",
                                     kTextFontSize);
    line->setAnchorPoint({0, 1});
    line->setPosition(0.3 * boxSize.width, 0.9 * boxSize.height);
    box->addChild(line);
    return panel;
}

// Call `remove` before building again, as the members are overwritten here. A portrait of 200 by
// 100 gives a round of 174 by 85.
void PaintingGuide::build(engine::Node& portrait, engine::Vec2 origin) {
    const engine::Size size = portrait.contentSize();
    const double w = kRoundWidth * size.width;
    const double h = kRoundHeight * size.height;
    lights = engine::ParticleSystem::create(LeadMarks::kSparks);
    portrait.addChild(lights);
    LeadMarks::runRound(*lights, origin, {{w, 0}, {0, h}, {-w, 0}, {0, -h}}, kLightSpeed);
    lights_2 = engine::ParticleSystem::create(LeadMarks::kSparks);
    portrait.addChild(lights_2);
    // Starts at the corner opposite the first light and runs the same way round, so the two are
    // half a round apart; each path's four legs sum to zero and end where they began.
    LeadMarks::runRound(*lights_2, {origin.x + w, origin.y + h}, {{-w, 0}, {0, -h}, {w, 0}, {0, h}},
                        kLightSpeed);
    KuangLine = engine::NineSliceSprite::create(LeadMarks::kFramePicture);
    KuangLine->setAnchorPoint({0, 0});
    KuangLine->setPosition(origin);
    KuangLine->setPreferredSize({w, h});
    portrait.addChild(KuangLine);
    handSp = engine::Sprite::create(LeadMarks::kHandPicture);
    handSp->setAnchorPoint({1, 0.5});
    handSp->setPosition(kPortraitHandX, kPortraitHandHeight * h);
    handSp->setScale(kPortraitHandScale);
    LeadMarks::swingForever(*handSp, {kSwing, 0}, kSwingSeconds);
    portrait.addChild(handSp);
}

void PaintingGuide::remove() {
    removeNode(KuangLine);
    removeNode(handSp);
    removeNode(lights);
    removeNode(lights_2);
}

}  // namespace CampGuideMarks
