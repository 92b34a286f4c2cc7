/*
 * Builds two particle descriptions from the node's size and hangs an emitter for each on the node
 * under fixed tags. Lengths are fractions of the box, so one recipe fits buttons of different
 * sizes. The size is read once per call, so a node resized later needs the call again.
 */
#include "app/core/ui/FireSurround.h"

#include "engine/scene/ParticleSystem.h"

namespace {

using Description = engine::ParticleDescription;

constexpr int kFireOrder = -1;

// Flames along the bottom edge, rising and fading from orange to red.
Description flames(engine::Size size) {
    Description fire;
    fire.maxParticles = 80;
    fire.emissionRate = 60;
    fire.lifespan = {0.7, 0.25};
    fire.angle = {90, 12};
    fire.speed = {size.height * 0.9, size.height * 0.3};
    fire.startSize = {size.height * 0.45, size.height * 0.15};
    fire.finishSize = {size.height * 0.1, 0};
    fire.startColor = {1.0, 0.62, 0.18, 0.9};
    fire.finishColor = {0.85, 0.12, 0.04, 0};
    // Centre and variance are both half the width, so flames start anywhere along the edge: a 200
    // wide box gives 100 ± 100.
    fire.sourcePosition = {size.width / 2, 0};
    fire.sourcePositionVariance = {size.width / 2, size.height * 0.1};
    fire.blendSource = 770;
    fire.blendDestination = 1;
    return fire;
}

// Small yellow sparks over the whole box, drifting up.
Description sparks(engine::Size size) {
    Description spark;
    spark.maxParticles = 40;
    spark.emissionRate = 25;
    spark.lifespan = {0.9, 0.3};
    spark.angle = {90, 40};
    spark.speed = {size.height * 0.5, size.height * 0.2};
    spark.startSize = {size.height * 0.12, size.height * 0.05};
    spark.finishSize = {0, 0};
    spark.startColor = {1.0, 0.9, 0.4, 1};
    spark.finishColor = {1.0, 0.45, 0.1, 0};
    spark.sourcePosition = {size.width / 2, size.height / 2};
    spark.sourcePositionVariance = {size.width / 2, size.height / 2};
    spark.blendSource = 770;
    spark.blendDestination = 1;
    return spark;
}

}  // namespace

void setFireSurround(engine::Node& node) {
    const engine::Size size = node.contentSize();
    // Whatever child holds tag 1 or 2 goes, so the node's other children must not use these tags.
    for (int tag : kFireTags)
        if (auto* old = node.getChildByTag(tag)) old->removeFromParent();
    auto fire = engine::ParticleSystem::create(flames(size));
    fire->setName("fireSurround");
    node.addChild(fire, kFireOrder, kFireTags[0]);
    auto spark = engine::ParticleSystem::create(sparks(size));
    spark->setName("fireSparks");
    // One order above the flames, so the sparks are drawn over them.
    node.addChild(spark, kFireOrder + 1, kFireTags[1]);
}
