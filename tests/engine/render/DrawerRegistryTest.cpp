// Which drawer draws a node: its own kind's, else that of the nearest kind it derives from.

#include <gtest/gtest.h>

#include "engine/render/NodeDrawers.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/WaitLayer.h"

namespace {

// Kinds at different distances from a registered one: Badge gets its own drawer, ShinyBadge has
// Badge nearer than Sprite, and Marker has only the plain Node above it, for which no drawer is
// added.
struct Badge : engine::Sprite {};
struct ShinyBadge : Badge {};
struct Marker : engine::Node {};

TEST(NodeDrawers, ANodeIsDrawnByItsKindOrTheNearestKindItDerivesFrom) {
    engine::NodeDrawers drawers;
    // Does nothing because the test only looks at which entry is found and never draws. Its
    // generic first parameter lets one lambda serve several kinds.
    auto nothing = [](const auto&, engine::DrawContext&) {};
    drawers.add<engine::Sprite>(nothing);
    drawers.add<Badge>(nothing);
    const struct {
        std::shared_ptr<engine::Node> node;
        // The kind whose drawer should be found, or null when there should be none.
        const std::type_info* drawnAs;
    } cases[] = {{std::make_shared<engine::Sprite>(), &typeid(engine::Sprite)},
                 {std::make_shared<Badge>(), &typeid(Badge)},
                 {std::make_shared<ShinyBadge>(), &typeid(Badge)},
                 {std::make_shared<Marker>(), nullptr},
                 {std::make_shared<engine::Node>(), nullptr}};
    // The second round asks for the same kinds again, so a repeated lookup has to give the same
    // answer as the first, including the answer that there is none.
    for (int round = 0; round < 2; ++round)
        for (const auto& c : cases) {
            // The node goes in as a plain Node reference, so the lookup has to work from its
            // run-time type.
            const engine::NodeDrawers::Drawer* d = drawers.find(*c.node);
            if (!c.drawnAs) {
                EXPECT_EQ(d, nullptr) << typeid(*c.node).name();
                continue;
            }
            ASSERT_NE(d, nullptr) << typeid(*c.node).name();
            EXPECT_EQ(d->kind, std::type_index(*c.drawnAs)) << typeid(*c.node).name() << " round " << round;
        }
    // A drawer added later for a derived kind takes over from what was found before.
    drawers.add<ShinyBadge>(nothing, [](const ShinyBadge&) { return engine::ChildClip{}; });
    // The loop above found Badge's drawer for this kind; an answer kept from then would now be out
    // of date.
    EXPECT_EQ(drawers.find(ShinyBadge())->kind, std::type_index(typeid(ShinyBadge)));
    // An entry with an empty draw function still counts as an entry: find returns it rather than
    // null, and the emptiness shows that the first one was replaced. Badge keeps its own,
    // untouched by the change to its base.
    drawers.add<engine::Sprite>({}, {});
    EXPECT_FALSE(drawers.find(engine::Sprite())->draw) << "adding again replaces";
    EXPECT_EQ(drawers.find(Badge())->kind, std::type_index(typeid(Badge)));
}

// Reads the table shared by the whole process and adds nothing to it, unlike the test above, which
// fills a table of its own.
TEST(NodeDrawers, TheProcessDrawersKnowTheEngineKinds) {
    auto& drawers = engine::NodeDrawers::instance();
    // Where the two types in a row differ, the kind has no drawer of its own and uses that of a
    // base: the scrolling views fall back to Panel, ImageView and CheckBox to Widget. A new drawer
    // for one of these kinds means changing its row. Plain nodes and scenes draw nothing
    // themselves.
    const struct {
        std::shared_ptr<engine::Node> node;
        const std::type_info* drawnAs;
    } cases[] = {
        {std::make_shared<engine::Sprite>(), &typeid(engine::Sprite)},
        {std::make_shared<engine::NineSliceSprite>(), &typeid(engine::NineSliceSprite)},
        {std::make_shared<engine::Label>(), &typeid(engine::Label)},
        {std::make_shared<engine::Panel>(), &typeid(engine::Panel)},
        {std::make_shared<engine::ScrollView>(), &typeid(engine::Panel)},
        {std::make_shared<engine::ListView>(), &typeid(engine::Panel)},
        {std::make_shared<engine::PageView>(), &typeid(engine::Panel)},
        {std::make_shared<engine::ImageView>(), &typeid(engine::Widget)},
        {std::make_shared<engine::Button>(), &typeid(engine::Button)},
        {std::make_shared<engine::CheckBox>(), &typeid(engine::Widget)},
        {std::make_shared<engine::EditBox>(), &typeid(engine::EditBox)},
        {std::make_shared<engine::LoadingBar>(), &typeid(engine::LoadingBar)},
        {std::make_shared<engine::RichText>(), &typeid(engine::RichText)},
        {std::make_shared<engine::VideoPlayer>(), &typeid(engine::VideoPlayer)},
        {std::make_shared<engine::ProgressTimer>(), &typeid(engine::ProgressTimer)},
        {std::make_shared<engine::ClippingNode>(), &typeid(engine::ClippingNode)},
        {std::make_shared<engine::LayerColor>(), &typeid(engine::LayerColor)},
        {std::make_shared<engine::DrawNode>(), &typeid(engine::DrawNode)},
        {std::make_shared<engine::ParticleSystem>(), &typeid(engine::ParticleSystem)},
        {std::make_shared<engine::Node>(), nullptr},
        {std::make_shared<engine::Scene>(), nullptr},
    };
    for (const auto& c : cases) {
        const engine::NodeDrawers::Drawer* d = drawers.find(*c.node);
        if (!c.drawnAs) {
            EXPECT_EQ(d, nullptr) << c.node->kind();
            continue;
        }
        ASSERT_NE(d, nullptr) << c.node->kind();
        EXPECT_EQ(d->kind, std::type_index(*c.drawnAs)) << c.node->kind();
    }
    // The wait layer takes touches and shows nothing.
    EXPECT_EQ(drawers.find(engine::WaitLayer()), nullptr);
    // The director is shared by the process too, so it is reset before another test runs.
    engine::Director::reset();
}

}  // namespace
