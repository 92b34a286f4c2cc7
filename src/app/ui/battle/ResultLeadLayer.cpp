/*
 * Puts a window-sized touch layer over one button and claims the touches that begin outside that
 * button. `create` makes the layer and has `pointAt` measure the button in world space. The
 * rectangle and centre stored there later decide which touches pass and where the ripple plays.
 * The listener is built once in the constructor but attached only between `onEnter` and `onExit`.
 */
#include "app/ui/battle/ResultLeadLayer.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/platform/PlatformManager.h"
#include "app/ui/lead/LeadMarks.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"

namespace {
constexpr double kSpeechWidthShare = 0.7;
constexpr double kSpeechHeightShare = 0.9;
constexpr double kSpeechLeftShare = 0.3;
}  // namespace

std::shared_ptr<ResultLeadLayer> ResultLeadLayer::create(engine::Node& button, double bounce) {
    auto layer = std::make_shared<ResultLeadLayer>();
    layer->pointAt(button, bounce);
    return layer;
}

ResultLeadLayer::ResultLeadLayer() : listener_(std::make_shared<engine::TouchListener>()) {
    setName(kName);
    setContentSize(engine::Director::instance().winSize());
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](const engine::Touch& touch) { return touchBegan(touch); };
}

ResultLeadLayer::~ResultLeadLayer() = default;

void ResultLeadLayer::onEnter() {
    engine::Node::onEnter();
    engine::TouchDispatcher::instance().attach(*this, listener_);
}

void ResultLeadLayer::onExit() {
    engine::TouchDispatcher::instance().detach(*this, listener_.get());
    engine::Node::onExit();
}

// The button is measured once, here, so a button that moves or resizes later keeps its old touch
// rectangle and ripple point.
void ResultLeadLayer::pointAt(engine::Node& button, double bounce) {
    LeadMarks::setSurround(button);
    objSize_ = button.contentSize();
    const engine::Vec2 lowerLeft = button.convertToWorldSpace({0, 0});
    const engine::Vec2 upperRight = button.convertToWorldSpace({objSize_.width, objSize_.height});
    touchRect_ = {lowerLeft, {upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y}};
    centerPoint_ = {(lowerLeft.x + upperRight.x) / 2, (lowerLeft.y + upperRight.y) / 2};

    handSp_ = PlatformManager::instance().createSprite(std::string(LeadMarks::kHandPicture));
    const double handWidth = handSp_->contentSize().width;
    handSp_->setRotation(kHandTurn);
    handSp_->setScale(kHandScale);
    // The picture has been turned by a quarter, so its width now runs upward: a button top at 200
    // and a hand width of 50 put the hand at y 250.
    handSp_->setPosition(convertToNodeSpace({centerPoint_.x, upperRight.y + handWidth}));
    LeadMarks::swingForever(*handSp_, {0, bounce}, kBounceSeconds);
    addChild(handSp_);
}

void ResultLeadLayer::addSpeechPanel(const std::string& text) {
    // A second call keeps the first panel together with its text.
    if (speech_) return;
    const engine::Size screen = engine::Director::instance().winSize();
    auto panel = PlatformManager::instance().createSprite(std::string(LeadMarks::kBoxPicture));
    panel->setName("speechPanel");
    panel->setAnchorPoint({1, 0});
    // This is the right edge of the centred design area, where the panel's right corner is
    // anchored: a screen 960 wide gives 160 + 640 = 800.
    panel->setPosition(convertToNodeSpace({(screen.width - kDesignWidth) / 2 + kDesignWidth, 0}));
    const engine::Size box = panel->contentSize();

    auto portrait = PlatformManager::instance().createSprite(LeadMarks::leaderHeadPicture());
    portrait->setName("leaderHead");
    portrait->setAnchorPoint({0, 0});
    // A third of the portrait hangs out over the panel's left edge.
    portrait->setPosition({-portrait->contentSize().width / 3, 0});
    panel->addChild(portrait);

    auto words = RichTextNode::create({box.width * kSpeechWidthShare, box.height * kSpeechHeightShare}, text,
                                      "", kSpeechFontSize);
    words->setName("speechText");
    words->setAnchorPoint({0, 1});
    words->setPosition({box.width * kSpeechLeftShare, box.height * kSpeechHeightShare});
    panel->addChild(words);
    speech_ = panel;
    addChild(panel);
}

void ResultLeadLayer::setActionToClick(engine::Vec2 screenPosition) {
    LeadMarks::playTapRipple(*this, convertToNodeSpace(screenPosition), objSize_);
}

bool ResultLeadLayer::touchBegan(const engine::Touch& touch) {
    // Returning false leaves the touch unclaimed so that it can reach the button; a claimed one is
    // swallowed and goes no further.
    if (touchRect_.contains(touch.location)) return false;
    setActionToClick(centerPoint_);
    return true;
}
