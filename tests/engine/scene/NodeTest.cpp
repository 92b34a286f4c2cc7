/*
 * Checks nodes alone and inside a running scene: nested transforms, hit areas, child order and
 * lookup, inherited looks, named fields, and the order of enter and exit. The transform cases form
 * a table of placement chains; one parameterised test builds each chain from the outside in, maps
 * a point to world space and maps it back. Only the membership tests use the scene fixture,
 * because a node enters when it joins a running scene; the others work on bare nodes.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/scene/Node.h"
#include "support/CaseNames.h"

using engine::Node;
using engine::Vec2;

namespace {

// The case table fills these members by position, so a new one belongs at the end, or existing
// rows change their meaning. Members left out describe an unscaled, unturned node at the origin.
struct Placement {
    Vec2 position = {};
    Vec2 anchor = {};
    engine::Size size = {};
    double scaleX = 1, scaleY = 1;
    double skewX = 0, skewY = 0;
    bool flipX = false, flipY = false;
};

std::shared_ptr<Node> placed(const Placement& p) {
    auto node = std::make_shared<Node>();
    node->setPosition(p.position);
    node->setAnchorPoint(p.anchor);
    node->setContentSize(p.size);
    node->setScaleX(p.scaleX);
    node->setScaleY(p.scaleY);
    // Two equal skews make a plain turn, as in the rows with 90 and 90; unequal ones tilt the axes
    // apart.
    node->setRotationSkewX(p.skewX);
    node->setRotationSkewY(p.skewY);
    node->setFlippedX(p.flipX);
    node->setFlippedY(p.flipY);
    return node;
}

struct TransformCase {
    const char* what;
    std::vector<Placement> chain;  // outermost first; the point is in the last node's space
    Vec2 local;
    Vec2 world;
};

class TransformTest : public ::testing::TestWithParam<TransformCase> {};

TEST_P(TransformTest, WorldPositionOfALocalPoint) {
    const TransformCase& c = GetParam();
    std::vector<std::shared_ptr<Node>> nodes;
    for (const Placement& p : c.chain) {
        nodes.push_back(placed(p));
        // Links each node to the one made just before it. The vector also keeps the outer nodes
        // alive while the innermost one is asked for its position.
        if (nodes.size() > 1) nodes[nodes.size() - 2]->addChild(nodes.back());
    }
    Vec2 world = nodes.back()->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-9) << c.what;
    EXPECT_NEAR(world.y, c.world.y, 1e-9) << c.what;
    // Starts from the computed point, not the expected one, so this checks that the two
    // conversions undo each other.
    Vec2 back = nodes.back()->convertToNodeSpace(world);
    EXPECT_NEAR(back.x, c.local.x, 1e-9) << c.what;
    EXPECT_NEAR(back.y, c.local.y, 1e-9) << c.what;
}

const double kSin30 = 0.5, kCos30 = std::sqrt(3.0) / 2;

// In the first row the anchor is the centre of a 20 by 10 box, so the corner lies at 100 - 10 and
// 100 - 5, that is (90, 95). In the last row the innermost origin is (10, 0) in the turned node;
// the clockwise turn makes that (0, -10), the offset (100, -10), the scale of 0.5 (50, -5), and
// the outer position (250, -5). A flip mirrors inside the content box: x 10 of 100 becomes 90, and
// a child's y 10 of 50 becomes 40.
INSTANTIATE_TEST_SUITE_P(
    Nested, TransformTest,
    ::testing::Values(
        TransformCase{"anchor at the centre", {{{100, 100}, {0.5, 0.5}, {20, 10}}}, {0, 0}, {90, 95}},
        TransformCase{"scaled parent, centred child",
                      {{{100, 100}, {0, 0}, {50, 50}, 2, 2}, {{10, 10}, {0.5, 0.5}, {20, 20}}},
                      {10, 10},
                      {120, 120}},
        TransformCase{"x and y scales apart", {{{0, 0}, {0, 0}, {10, 10}, 2, 3}}, {1, 1}, {2, 3}},
        TransformCase{"rotation is clockwise", {{{0, 0}, {0, 0}, {10, 10}, 1, 1, 90, 90}}, {10, 0}, {0, -10}},
        TransformCase{"x skew tilts the y axis",
                      {{{0, 0}, {0, 0}, {10, 10}, 1, 1, 30, 0}},
                      {0, 10},
                      {10 * kSin30, 10 * kCos30}},
        TransformCase{"y skew turns the x axis",
                      {{{0, 0}, {0, 0}, {10, 10}, 1, 1, 0, 30}},
                      {10, 0},
                      {10 * kCos30, -10 * kSin30}},
        TransformCase{"mirrored across the content box",
                      {{{0, 0}, {0, 0}, {100, 50}, 1, 1, 0, 0, true, false}},
                      {10, 5},
                      {90, 5}},
        TransformCase{"vertical mirror carries the children",
                      {{{0, 0}, {0, 0}, {100, 50}, 1, 1, 0, 0, false, true}, {{10, 10}, {0, 0}, {0, 0}}},
                      {0, 0},
                      {10, 40}},
        TransformCase{
            "scale, rotation and offset nested",
            {{{200, 0}, {0, 0}, {0, 0}, 0.5, 0.5}, {{100, 0}, {0, 0}, {0, 0}, 1, 1, 90, 90}, {{10, 0}}},
            {0, 0},
            {250, -5}}),
    testing_support::CaseName<&TransformCase::what>());

// Turned by 90 degrees about its centre at (200, 200), the 100 by 20 box spans x from 190 to 210
// and y from 150 to 250. boundingBox gives that upright span, not the unturned size.
TEST(NodeHitArea, FollowsTheTurnedBox) {
    auto node = placed({{200, 200}, {0.5, 0.5}, {100, 20}});
    node->setRotation(90);
    EXPECT_TRUE(node->hitTest({200, 245}));   // along the turned long side
    EXPECT_FALSE(node->hitTest({245, 200}));  // inside the unturned box only
    engine::Rect box = node->boundingBox();
    EXPECT_NEAR(box.minX(), 190, 1e-9);
    EXPECT_NEAR(box.minY(), 150, 1e-9);
    EXPECT_NEAR(box.size.width, 20, 1e-9);
    EXPECT_NEAR(box.size.height, 100, 1e-9);

    // A scale of 0 has no inverse, so no point can be mapped back into the node, and even its
    // centre must count as a miss.
    node->setScale(0);
    EXPECT_FALSE(node->hitTest({200, 200}));
}

// Gives the children in the order the parent holds them, which the tests take as the draw order.
std::vector<std::string> names(const Node& parent) {
    std::vector<std::string> out;
    for (const auto& child : parent.children())
        out.push_back(child->name());
    return out;
}

// b comes first for its z-order of -1, while a and c share 0 and keep the order in which they were
// added.
TEST(NodeTree, DrawOrderIsZThenInsertion) {
    Node parent;
    parent.addChild(std::make_shared<Node>(), 0, "a");
    parent.addChild(std::make_shared<Node>(), -1, "b");
    parent.addChild(std::make_shared<Node>(), 0, "c");
    parent.addChild(std::make_shared<Node>(), 1, "d");
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "a", "c", "d"}));

    parent.getChildByName("a")->setLocalZOrder(1);  // now above d, which has that z-order already
    EXPECT_EQ(names(parent), (std::vector<std::string>{"b", "c", "d", "a"}));
}

TEST(NodeTree, LookupByTagAndName) {
    Node parent;
    // The test holds its own pointer, so the node can still be asked for its parent after the
    // removal.
    auto tagged = std::make_shared<Node>();
    parent.addChild(tagged, 0, 1111);
    parent.addChild(std::make_shared<Node>(), 0, "rootPanel");
    auto grandchild = std::make_shared<Node>();
    parent.getChildByName("rootPanel")->addChild(grandchild, 0, "deep");

    EXPECT_EQ(parent.getChildByTag(1111), tagged.get());
    EXPECT_EQ(parent.getChildByTag(7), nullptr);
    EXPECT_NE(parent.getChildByName("rootPanel"), nullptr);
    EXPECT_EQ(parent.getChildByName("deep"), nullptr);  // direct children only
    EXPECT_EQ(grandchild->parent(), parent.getChildByName("rootPanel"));

    parent.removeChildByTag(1111);
    EXPECT_EQ(parent.getChildByTag(1111), nullptr);
    EXPECT_EQ(tagged->parent(), nullptr);
}

// A refused addChild leaves the tree as it was: b stays under its first parent, and a cannot be
// put below its own child.
TEST(NodeTree, RefusesASecondParentAndCycles) {
    auto a = std::make_shared<Node>();
    auto b = std::make_shared<Node>();
    a->addChild(b);
    Node other;
    other.addChild(b);
    EXPECT_EQ(b->parent(), a.get());
    b->addChild(a);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->childCount(), 0u);
}

// The switch sits on the parent and reaches children already added. Opacities multiply, 128 * 128
// / 255 = 64.25, shown as 64; the child's own colour is white, so the parent's colour comes
// through unchanged.
TEST(NodeLook, OpacityAndColourCascadeOnlyWhereEnabled) {
    auto parent = std::make_shared<Node>();
    auto child = std::make_shared<Node>();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(128);
    EXPECT_EQ(child->displayedOpacity(), 128);
    EXPECT_EQ(child->displayedColor(), (engine::Color3B{255, 255, 255}));

    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->displayedOpacity(), 64);
    EXPECT_EQ(child->displayedColor(), (engine::Color3B{255, 0, 128}));
}

TEST(NodeFields, KeepValuesByName) {
    Node node;
    node.setUserField("index", 3);
    // One pair that starts with a string makes a json object, so the value can be read back by its
    // key.
    node.setUserField("data", nlohmann::json{{"id", "100101"}});
    ASSERT_NE(node.userFieldAs<int>("index"), nullptr);
    EXPECT_EQ(*node.userFieldAs<int>("index"), 3);
    EXPECT_EQ(node.userFieldAs<std::string>("index"), nullptr);  // another type finds nothing
    EXPECT_EQ((*node.userFieldAs<nlohmann::json>("data"))["id"], "100101");
    EXPECT_TRUE(node.removeUserField("index"));
    EXPECT_EQ(node.userField("index"), nullptr);
}

// Records its own enter and exit in a shared log.
class RecordingNode : public Node {
  public:
    RecordingNode(std::string tag, std::vector<std::string>& log) : label_(std::move(tag)), log_(log) {}
    void onEnter() override { log_.push_back("enter " + label_); }
    void onExit() override { log_.push_back("exit " + label_); }

  private:
    std::string label_;
    // Shared by reference so that all nodes write to one sequence. The test declares the vector
    // before the nodes, so it outlives them.
    std::vector<std::string>& log_;
};

class NodeMembership : public scene_test::SceneTest {};

// A parent enters before its children but exits after them, while siblings keep their order both
// ways: A comes before B on entry and on exit.
TEST_F(NodeMembership, EnterAndExitOrderOfASubtree) {
    std::vector<std::string> log;
    auto root = std::make_shared<RecordingNode>("R", log);
    auto a = std::make_shared<RecordingNode>("A", log);
    a->addChild(std::make_shared<RecordingNode>("A1", log));
    root->addChild(a);
    root->addChild(std::make_shared<RecordingNode>("B", log));
    EXPECT_TRUE(log.empty());  // nothing enters before it joins the running scene

    scene->addChild(root);
    EXPECT_TRUE(a->isRunning());
    scene->removeChild(root.get());
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"enter R", "enter A", "enter A1", "enter B", "exit A1", "exit A",
                                             "exit B", "exit R"}));
}

// The node joins the scene again after the listener is removed, so a third entry in seen would
// mean the removal had failed.
TEST_F(NodeMembership, ListenersSeeEnterAndExit) {
    auto node = std::make_shared<Node>();
    std::vector<bool> seen;
    int id = node->addEnterExitListener([&](Node&, bool entered) { seen.push_back(entered); });
    scene->addChild(node);
    node->removeFromParent();
    node->removeEnterExitListener(id);
    scene->addChild(node);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

}  // namespace
