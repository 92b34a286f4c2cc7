// Which drawer draws a node: its own kind's, else that of the nearest kind it derives from.

#include <gtest/gtest.h>

#include "engine/render/NodeDrawers.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

namespace {

// ShinyBadge reaches Sprite in two steps through Badge, so a lookup has to stop at the nearer one.
// Marker derives from Node alone, which leaves no registered kind above it.
struct Badge : engine::Sprite {};
struct ShinyBadge : Badge {};
struct Marker : engine::Node {};

TEST(NodeDrawers, ANodeIsDrawnByItsKindOrTheNearestKindItDerivesFrom) {
    engine::NodeDrawers drawers;
    // Being generic, this one no-op can serve for Sprite, Badge and ShinyBadge alike.
    auto nothing = [](const auto&, engine::DrawContext&) {};
    drawers.add<engine::Sprite>(nothing);
    drawers.add<Badge>(nothing);
    const struct {
        std::shared_ptr<engine::Node> node;
        const std::type_info* drawnAs;
    } cases[] = {{std::make_shared<engine::Sprite>(), &typeid(engine::Sprite)},
                 {std::make_shared<Badge>(), &typeid(Badge)},
                 {std::make_shared<ShinyBadge>(), &typeid(Badge)},
                 {std::make_shared<Marker>(), nullptr},
                 {std::make_shared<engine::Node>(), nullptr}};
    // The second round repeats every lookup on the same registry, so an answer found once,
    // including a null one, has to come out the same again.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            const engine::NodeDrawers::Drawer* d = drawers.find(*c.node);
            if (!c.drawnAs) {
                EXPECT_EQ(d, nullptr) << typeid(*c.node).name();
                continue;
            }
            // Stops the test here on null, since the next line reads through the pointer.
            ASSERT_NE(d, nullptr) << typeid(*c.node).name();
            EXPECT_EQ(d->kind, std::type_index(*c.drawnAs)) << typeid(*c.node).name() << " round " << round;
        }
    // A drawer added later for a derived kind takes over from what was found before.
    drawers.add<ShinyBadge>(nothing, [](const ShinyBadge&) { return engine::ChildClip{}; });
    EXPECT_EQ(drawers.find(ShinyBadge())->kind, std::type_index(typeid(ShinyBadge)));
    // Sprite is added again with nothing to call: its entry is still found, but draw is now empty.
    // Badge keeps its own entry.
    drawers.add<engine::Sprite>({}, {});
    EXPECT_FALSE(drawers.find(engine::Sprite())->draw) << "adding again replaces";
    EXPECT_EQ(drawers.find(Badge())->kind, std::type_index(typeid(Badge)));
}

TEST(NodeDrawers, TheProcessDrawersKnowTheEngineKinds) {
    // This is the process-wide registry as it stands, and the test adds nothing to it. A plain
    // Node has no drawer there, so its lookup gives null.
    auto& drawers = engine::NodeDrawers::instance();
    ASSERT_NE(drawers.find(engine::Sprite()), nullptr);
    EXPECT_TRUE(drawers.find(engine::Sprite())->draw);
    EXPECT_EQ(drawers.find(engine::Node()), nullptr);
}

}  // namespace
