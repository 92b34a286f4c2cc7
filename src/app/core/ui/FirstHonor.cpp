/*
 * Puts one glow sprite at the centre of a node and runs an endless swell and fade on it. The tag
 * set on the glow lets the next call find and remove it first.
 */
#include "app/core/ui/FirstHonor.h"

#include <memory>

#include "engine/scene/Action.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"

namespace {

constexpr int kGlowOrder = -1;
constexpr double kSwellSeconds = 1.2;
constexpr double kLargeScale = 1.15;
constexpr double kSmallScale = 0.95;
constexpr std::uint8_t kBright = 255;
constexpr std::uint8_t kDim = 110;

}  // namespace

void setFirstHonor(engine::Node* node) {
    if (!node) return;
    if (auto* old = node->getChildByTag(kFirstHonorTag)) old->removeFromParent();
    auto glow = engine::Sprite::create(kFirstHonorGlow);
    glow->setTag(kFirstHonorTag);
    const engine::Size size = node->contentSize();
    glow->setPosition({size.width / 2, size.height / 2});
    // Opacity and scale start at the values where the loop ends, so the first round looks like the
    // others.
    glow->setOpacity(kDim);
    glow->setScale(kSmallScale);
    node->addChild(glow, kGlowOrder);
    // Scale and opacity change together, 1.2 s up and 1.2 s down: 2.4 s a round.
    glow->runAction(std::make_shared<engine::RepeatForever>(
        engine::sequence(engine::spawn(std::make_shared<engine::ScaleTo>(kSwellSeconds, kLargeScale),
                                       std::make_shared<engine::FadeTo>(kSwellSeconds, kBright)),
                         engine::spawn(std::make_shared<engine::ScaleTo>(kSwellSeconds, kSmallScale),
                                       std::make_shared<engine::FadeTo>(kSwellSeconds, kDim)))));
}
