/*
 * Covers the way from a layout file to a tree of nodes: parsing into a LayoutModule, caching it,
 * creating nodes and fields, nesting screens, badges and timelines. Small layouts are parsed from
 * inline text, others are read from the test resources or written to a temporary folder. A "probe"
 * node kind records the state of the build at the moment each such node is made, which lets a test
 * check the order of steps. Further tests feed in self-nesting, very deep and broken layouts and
 * compare the log lines and the remaining nodes.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "LayoutTestSupport.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/layout/ExportedLayout.h"
#include "app/core/ui/layout/LayoutBuild.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/LayoutKinds.h"
#include "app/core/ui/layout/LayoutModule.h"
#include "app/core/ui/layout/LayoutNesting.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "app/core/ui/layout/RedPointSource.h"
#include "app/models/Misc.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "support/TempDir.h"

using layout_test::LayoutTest;

namespace {

std::shared_ptr<BaseUi> screen(const std::string& name) {
    return BaseUi::make<BaseUi>(BaseUi::uiPath("test", name));
}

// Skips the file and the cache; the path is just the name the module goes by. The text must be
// valid JSON, as json::parse throws otherwise.
std::shared_ptr<const LayoutModule> parse(const std::string& text) {
    return LayoutModule::parse("ccs/ui/inline/Inline.json", nlohmann::json::parse(text));
}

// What a "probe" node saw when it was made.
struct ProbeSeen {
    std::string name;
    // How many cache calls had been made by then; if it equals the final count, no picture was
    // loaded after the node.
    std::size_t cacheCalls;
    bool parentAttached;
};
// The probe kind is stored in the shared LayoutKinds, outside any fixture, so its maker reports
// through these globals. SetUp renews both for each test.
std::vector<ProbeSeen> probes;
testing_support::RecordingResourceCache* probeCache = nullptr;

void addProbeKind() {
    LayoutNodeKind kind;
    // Differs from a sprite's default of (0.5, 0.5); a kind sets the anchor its nodes get when the
    // layout gives none.
    kind.defaultAnchor = {0, 0};
    kind.make = [](const LayoutNodeTemplate& t, LayoutBuild& build) {
        // The template names its parent by index into the nodes built so far. Parents therefore
        // have to be made first, and at() throws if the index is out of range.
        const auto& parent = build.nodes.at(static_cast<std::size_t>(t.parent));
        // The parent counts as attached when it already has a parent of its own, so a subtree put
        // together loose and joined later would record false.
        probes.push_back({t.designName, probeCache->calls.size(), parent && parent->parent() != nullptr});
        return std::make_shared<engine::Node>();
    };
    LayoutKinds::instance().add("probe", kind);
}

class LayoutBuildTest : public LayoutTest {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        probes.clear();
        // `cache` comes from the base SetUp, so this has to follow it.
        probeCache = cache.get();
        addProbeKind();
    }
};

TEST_F(LayoutBuildTest, NodesAreStoredUnderTheirFieldNamesAndKeepTheirDesignNames) {
    auto ui = screen("NamesUi");
    // A prefix such as XYN_ is cut from the field name, while the node keeps the full design name.
    // Lookups by field and by node name therefore need different strings.
    ASSERT_NE(ui->findField("oldPanel"), nullptr);
    EXPECT_EQ(ui->field("oldPanel")->name(), "XYN_oldPanel");
    EXPECT_EQ(ui->field("oldPanel")->tag(), 7);
    EXPECT_EQ(ui->findField("XYN_oldPanel"), nullptr);
    EXPECT_EQ(ui->field("Node_0")->name(), "Node_0");
    EXPECT_EQ(ui->field("Node_0")->parent(), ui->field("oldPanel"));
    // An underscore inside a name does not make its first part a prefix; this one is stored whole.
    EXPECT_EQ(ui->field("skill1_CampTankSkillCellUi")->name(), "skill1_CampTankSkillCellUi");
    EXPECT_EQ(ui->field("Node"), ui->uiRootNode());
    EXPECT_EQ(ui->uiRootNode()->parent(), ui.get());
    EXPECT_EQ(ui->contentSize(), (engine::Size{640, 960}));
}

TEST_F(LayoutBuildTest, TheLaterOfTwoNodesWithOneFieldNameHoldsTheFieldAndItsTrack) {
    auto ui = screen("NamesUi");
    engine::Node* twin = ui->field("twin");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->name(), "TXN_twin");
    // XYN_twin and TXN_twin both shorten to "twin". The earlier node loses the field but stays in
    // the tree, where its design name still finds it.
    engine::Node* earlier = ui->field("rootPanel")->getChildByName("XYN_twin");
    ASSERT_NE(earlier, nullptr);
    scene->addChild(ui);
    runFrames(5);
    // The track names the shared field, so it moves the later node to x 50 and leaves the earlier
    // one at (10, 10).
    EXPECT_NEAR(twin->position().x, 50, 1e-6);
    EXPECT_EQ(earlier->position(), (engine::Vec2{10, 10}));
}

TEST_F(LayoutBuildTest, PicturesLoadBeforeAnyNodeAndParentsComeBeforeChildrenInDrawingOrder) {
    auto module = parse(R"({
        "textures": ["ccs/plist/common.plist", "ccs/BigImages/sea.png", "ccs/BigImages/map.jpg"],
        "root": {"name": "Node", "children": [
            {"kind": "probe", "name": "A", "children": [
                {"kind": "probe", "name": "A1"}, {"kind": "probe", "name": "A2"}]},
            {"kind": "probe", "name": "B"}]}})");
    LayoutFields fields;
    auto owner = module->create(fields);
    ASSERT_NE(owner, nullptr);
    // A .plist loads as a sheet together with its .webp picture, and .png and .jpg names are
    // turned into .webp.
    EXPECT_EQ(cache->calls,
              (std::vector<std::string>{"sheet+ ccs/plist/common.plist ccs/plist/common.webp",
                                        "image+ ccs/BigImages/sea.webp", "image+ ccs/BigImages/map.webp"}));
    ASSERT_EQ(probes.size(), 4u);
    // Depth first: A, then its children A1 and A2, then its sibling B.
    const char* order[] = {"A", "A1", "A2", "B"};
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(probes[i].name, order[i]);
        // All three loads are done before the first node is made, so a node can rely on its
        // picture.
        EXPECT_EQ(probes[i].cacheCalls, 3u) << order[i];
        EXPECT_TRUE(probes[i].parentAttached) << order[i];
    }
    const auto& children = fields.get("A")->children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->name(), "A1");
    EXPECT_EQ(children[1]->name(), "A2");
    EXPECT_EQ(fields.uiRootNode()->parent(), owner.get());
}

TEST_F(LayoutBuildTest, AnAbsentAnchorLeavesTheKindsDefault) {
    auto module = parse(R"({"root": {"name": "Node", "children": [
        {"kind": "node", "name": "plain"},
        {"kind": "sprite", "name": "picture"},
        {"kind": "nested", "name": "innerUi", "folder": "test", "class": "InnerUi"},
        {"kind": "sprite", "name": "given", "anchor": [0.2, 0.8]}]}})");
    LayoutFields fields;
    auto owner = module->create(fields);
    struct Case {
        const char* field;
        engine::Vec2 anchor;
    };
    // The default depends on the kind: a sprite is centred, a plain node and a nested screen use
    // the lower left corner. A given anchor wins.
    const Case cases[] = {
        {"plain", {0, 0}}, {"picture", {0.5, 0.5}}, {"innerUi", {0, 0}}, {"given", {0.2, 0.8}}};
    for (const auto& c : cases) {
        ASSERT_NE(fields.get(c.field), nullptr) << c.field;
        EXPECT_EQ(fields.get(c.field)->anchorPoint(), c.anchor) << c.field;
    }
}

TEST_F(LayoutBuildTest, SetValueLeavesTheDefaultForEveryAbsentArgument) {
    // Sets each property to an unusual value, so that an argument wrongly applied as zero or as a
    // default is noticed.
    auto prepared = [] {
        auto n = std::make_shared<engine::Node>();
        n->setTag(3);
        n->setContentSize({1, 2});
        n->setPosition(3, 4);
        n->setAnchorPoint({0.25, 0.75});
        n->setColor({1, 2, 3});
        n->setOpacity(9);
        return n;
    };
    auto none = prepared();
    // Empty braces stand for absent arguments. Apart from the name, nothing on the node may
    // change.
    LayoutResHelper::setValue(*none, nullptr, "n", {}, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(none->name(), "n");
    EXPECT_EQ(none->tag(), 3);
    EXPECT_EQ(none->contentSize(), (engine::Size{1, 2}));
    EXPECT_EQ(none->position(), (engine::Vec2{3, 4}));
    EXPECT_EQ(none->anchorPoint(), (engine::Vec2{0.25, 0.75}));
    EXPECT_EQ(none->color(), (engine::Color3B{1, 2, 3}));
    EXPECT_EQ(none->opacity(), 9);

    // Each argument alone changes its own property and nothing else.
    auto tagged = prepared();
    LayoutResHelper::setValue(*tagged, nullptr, "n", 8, {}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(tagged->tag(), 8);
    EXPECT_EQ(tagged->position(), (engine::Vec2{3, 4}));
    auto sized = prepared();
    LayoutResHelper::setValue(*sized, nullptr, "n", {}, engine::Size{5, 6}, {}, {}, {}, {}, {}, {});
    EXPECT_EQ(sized->contentSize(), (engine::Size{5, 6}));
    EXPECT_EQ(sized->tag(), 3);
    auto placed = prepared();
    LayoutResHelper::setValue(*placed, nullptr, "n", {}, {}, engine::Vec2{7, 8}, {}, {}, {}, {}, {});
    EXPECT_EQ(placed->position(), (engine::Vec2{7, 8}));
    EXPECT_EQ(placed->anchorPoint(), (engine::Vec2{0.25, 0.75}));
    auto tinted = prepared();
    // The colour carries an alpha of 255, yet the opacity stays at 9, because opacity has an
    // argument of its own.
    LayoutResHelper::setValue(*tinted, nullptr, "n", {}, {}, {}, {}, engine::Color4B{9, 8, 7, 255}, {}, {},
                              {});
    EXPECT_EQ(tinted->color(), (engine::Color3B{9, 8, 7}));
    EXPECT_EQ(tinted->opacity(), 9);
    auto faded = prepared();
    // An opacity of 0 is a real value and must not be mistaken for an absent one.
    LayoutResHelper::setValue(*faded, nullptr, "n", {}, {}, {}, {}, {}, 0, {}, {});
    EXPECT_EQ(faded->opacity(), 0);
    EXPECT_EQ(faded->color(), (engine::Color3B{1, 2, 3}));
}

class ProbeCellUi : public BaseUi {
  public:
    ProbeCellUi() : BaseUi(uiPath("test", "ProbeCellUi")) {}
    // The layout creates this class without arguments, so the test lends it a log through a static
    // pointer; null means no logging.
    static std::vector<std::string>* events;

  protected:
    void bindUiNode() override {
        if (events)
            events->push_back(std::string("ProbeCellUi bindUiNode ") +
                              (findField("iconSprite") ? "with icon" : "bare"));
    }
};
std::vector<std::string>* ProbeCellUi::events = nullptr;

class NestingScreen : public BaseUi {
  public:
    explicit NestingScreen(std::vector<std::string>* events)
        : BaseUi(uiPath("test", "NestUi")), events_(events) {}

  protected:
    // Runs after the nested screens are complete, which the order of the shared log shows.
    void bindUiNode() override { events_->push_back("NestUi bindUiNode"); }

  private:
    std::vector<std::string>* events_;
};

TEST_F(LayoutBuildTest, NestedScreensAreTheirRegisteredClassElseAPlainScreenOfTheNestedLayout) {
    // Must come before the screen is made, since the class is looked up during the build.
    registerScreen<ProbeCellUi>("ProbeCellUi");
    std::vector<std::string> events;
    ProbeCellUi::events = &events;
    auto ui = BaseUi::make<NestingScreen>(&events);
    // The vector is local to this test, so the static pointer is cleared as soon as the screen is
    // built.
    ProbeCellUi::events = nullptr;

    // The nested screen built its layout and ran its hooks inside the outer screen's construction.
    EXPECT_EQ(events, (std::vector<std::string>{"ProbeCellUi bindUiNode with icon", "NestUi bindUiNode"}));
    auto* probe = dynamic_cast<ProbeCellUi*>(ui->findField("probeCellUi"));
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->contentSize(), (engine::Size{120, 80}));
    EXPECT_EQ(probe->position(), (engine::Vec2{10, 20}));
    EXPECT_EQ(probe->parent(), ui->field("rootPanel"));

    // PlainCellUi has no registered class, so a plain BaseUi stands in, named after its layout and
    // with its fields filled.
    auto* plain = dynamic_cast<BaseUi*>(ui->findField("plainCellUi"));
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(dynamic_cast<ProbeCellUi*>(plain), nullptr);
    EXPECT_EQ(plain->className(), "PlainCellUi");
    EXPECT_NE(plain->findField("titleNode"), nullptr);
    EXPECT_EQ(plain->contentSize(), (engine::Size{90, 60}));

    // A nested layout without a file still gives a screen, just one without fields, so the outer
    // screen is built in full.
    auto* missing = dynamic_cast<BaseUi*>(ui->findField("missingUi"));
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->fields().size(), 0u);
    EXPECT_TRUE(loggedLineWith("ccs/ui/test/NoSuchUi.json: no such file"));
}

// A layout of `ccs/ui/test/<name>` whose canvas holds `nested` nested screens of each class named, then
// `plain` plain nodes.
std::string nestingLayout(const std::vector<std::string>& nested, int plain = 0) {
    // The nested screens come first and are numbered from 0, so "inner0", the field nestedDepth
    // follows, exists whenever `nested` is not empty.
    nlohmann::json children = nlohmann::json::array();
    for (std::size_t i = 0; i < nested.size(); ++i)
        children.push_back({{"kind", "nested"},
                            {"name", "inner" + std::to_string(i)},
                            {"folder", "test"},
                            {"class", nested[i]}});
    for (int i = 0; i < plain; ++i)
        children.push_back({{"kind", "node"}, {"name", "plain" + std::to_string(i)}});
    const nlohmann::json panel = {
        {"kind", "panel"}, {"name", "rootPanel"}, {"size", {50, 50}}, {"children", children}};
    // The array is spelled out because braces around a single JSON value may copy that value and
    // not wrap it in a list.
    const nlohmann::json root = {{"name", "Node"}, {"children", nlohmann::json::array({panel})}};
    return nlohmann::json{{"root", root}}.dump();
}

std::size_t nodesBelow(const engine::Node& node) {
    // The node itself is not counted: a canvas with two leaves gives 2, and its parent gives 3.
    std::size_t count = 0;
    for (const auto& child : node.children())
        count += 1 + nodesBelow(*child);
    return count;
}

// Screens nested inside each other from `ui` through the fields inner0.
int nestedDepth(BaseUi* ui) {
    int depth = 0;
    // Counts `ui` itself, so a screen with nothing nested gives 1. The walk ends where inner0 is
    // missing or is a plain node and not a screen; the limit of 100 ends it if the nesting bound
    // fails.
    for (BaseUi* at = ui; at && depth < 100; at = dynamic_cast<BaseUi*>(at->findField("inner0")))
        ++depth;
    return depth;
}

TEST_F(LayoutBuildTest, ALayoutThatNestsItselfLeavesItsNestedScreensOutWithOneLineInBothBuilders) {
    testing_support::TempDir dir;
    addResourceFolder(dir.path().string());
    for (const bool exported : {false, true}) {
        for (std::size_t children : {1u, 2u, 3u}) {
            SCOPED_TRACE((exported ? "exported, " : "module, ") + std::to_string(children) + " children");
            const std::string name = "Self" + std::to_string(children) + "Ui";
            const std::string text = nestingLayout(std::vector<std::string>(children, name));
            // Module and exported layouts share the name but not the ending, so each round builds
            // from its own file.
            dir.write("ccs/ui/test/" + name + (exported ? ".csb" : ".json"), text);
            // Has to be set before uiPath is called below, which picks the ending by it.
            GameConfigStore::instance().set("gameCfg", "useLayoutModules", !exported);
            logged.clear();
            if (exported) {
                ExportedLayout::Tree tree = ExportedLayout::load(BaseUi::uiPath("test", name));
                ASSERT_NE(tree.root, nullptr);
                // The count starts at the layout's root, so the canvas adds one: with 2 nested
                // screens it is 3.
                EXPECT_EQ(nodesBelow(*tree.root), 1 + children) << "the canvas and an empty node a screen";
            } else {
                auto ui = screen(name);
                // The inner screen is left out as an empty node, so the chain ends at the outer
                // screen.
                EXPECT_EQ(nestedDepth(ui.get()), 1);
                EXPECT_EQ(nodesBelow(*ui->field("rootPanel")), children);
            }
            // One line for the whole build, even where three nested screens are left out.
            ASSERT_EQ(logged.size(), 1u);
            EXPECT_NE(logged[0].find("already being built"), std::string::npos) << logged[0];
        }
    }
}

TEST_F(LayoutBuildTest, NestingStopsSixteenLayoutsDeepAndABuildStopsAtItsNodeBound) {
    testing_support::TempDir dir;
    addResourceFolder(dir.path().string());
    // Each layout of a chain nests the next, each of a fan nests the next twice, down to leaves of 600
    // nodes: unbounded, the fan would make 2^14 leaves.
    for (int i = 0; i < 20; ++i)
        dir.write("ccs/ui/test/Chain" + std::to_string(i) + "Ui.json",
                  nestingLayout({"Chain" + std::to_string(i + 1) + "Ui"}));
    // Fan0 to Fan14 are 15 layouts deep, inside the limit of 16, so only the node bound can end
    // this build. Its full size would be 16384 leaves of 600 nodes, close to ten million.
    for (int i = 0; i < 14; ++i) {
        const std::string next = "Fan" + std::to_string(i + 1) + "Ui";
        dir.write("ccs/ui/test/Fan" + std::to_string(i) + "Ui.json", nestingLayout({next, next}));
    }
    dir.write("ccs/ui/test/Fan14Ui.json", nestingLayout({}, 600));

    auto chain = screen("Chain0Ui");
    EXPECT_EQ(nestedDepth(chain.get()), 16);
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find("nested more than 16 deep"), std::string::npos) << logged[0];

    logged.clear();
    auto fan = screen("Fan0Ui");
    EXPECT_LE(nodesBelow(*fan), LayoutNesting::kMaxNodes);
    // The lower limit shows that reaching the bound trims the build and does not discard it; the
    // slack is more than one leaf's 600 nodes.
    EXPECT_GT(nodesBelow(*fan), LayoutNesting::kMaxNodes - 1000) << "the build goes on to its bound";
    ASSERT_EQ(logged.size(), 1u) << logged[0] << "\n" << logged.back();
    EXPECT_NE(logged[0].find("more than 10000 nodes"), std::string::npos) << logged[0];

    logged.clear();
    // The counts belong to one outermost build. If the fan's total were carried over, this chain
    // would come out shorter.
    auto again = screen("Chain0Ui");
    EXPECT_EQ(nestedDepth(again.get()), 16) << "the next build starts with its own bounds";
}

class TestRedPoints : public RedPointSource {
  public:
    // A key that was never set reads as false.
    bool isSet(const std::string& key) const override { return keys.count(key) && keys.at(key); }
    SubscriptionId subscribe(const std::string& key, Listener listener) override {
        // Ids start at 1 and are not used again, so an old id cannot remove a newer listener.
        listeners[++next] = {key, std::move(listener)};
        return next;
    }
    void unsubscribe(SubscriptionId id) override { listeners.erase(id); }
    void set(const std::string& key, bool value) {
        // Stored before the listeners run, so one that asks isSet gets the new value.
        keys[key] = value;
        // A listener may subscribe or unsubscribe while it is called, which would change the map
        // during the loop. Going through a copy avoids that.
        auto copy = listeners;
        for (auto& [id, entry] : copy)
            if (entry.first == key) entry.second(value);
    }
    std::map<std::string, bool> keys;
    std::map<SubscriptionId, std::pair<std::string, Listener>> listeners;
    SubscriptionId next = 0;
};

TEST_F(LayoutBuildTest, ABadgeFollowsItsKeyWhileItsScreenIsOnTheScene) {
    auto points = std::make_shared<TestRedPoints>();
    RedPointSource::install(points);
    auto ui = screen("BadgeUi");
    engine::Node* badge = ui->field("REDPOINT_VIP");
    ASSERT_NE(badge, nullptr);

    scene->addChild(ui);
    // Entering reads the current state of the key, which is still unset.
    EXPECT_FALSE(badge->isVisible());
    points->set("REDPOINT_VIP", true);
    EXPECT_TRUE(badge->isVisible());
    // Another key's change must not touch this badge.
    points->set("REDPOINT_SHOP", false);
    EXPECT_TRUE(badge->isVisible());
    points->set("REDPOINT_VIP", false);
    EXPECT_FALSE(badge->isVisible());

    ui->removeFromParent();
    EXPECT_TRUE(points->listeners.empty());
    // The change comes while nobody listens, so the badge keeps its old state. It catches up on
    // entering again by reading the key, not from a notification.
    points->set("REDPOINT_VIP", true);
    EXPECT_FALSE(badge->isVisible());
    scene->addChild(ui);
    EXPECT_TRUE(badge->isVisible());
}

TEST_F(LayoutBuildTest, ABadgeWithoutARedPointSourceStaysHiddenAndADroppedBadgeLetsGoOfItsKey) {
    auto hidden = screen("BadgeUi");
    scene->addChild(hidden);
    EXPECT_FALSE(hidden->field("REDPOINT_VIP")->isVisible());

    auto points = std::make_shared<TestRedPoints>();
    RedPointSource::install(points);
    auto ui = screen("BadgeUi");
    scene->addChild(ui);
    // The first screen entered before there was a source and does not subscribe later, so the one
    // listener belongs to the second screen.
    ASSERT_EQ(points->listeners.size(), 1u);
    // Taken out without leaving the scene first: the subscription goes with the node.
    ui->field("rootPanel")->removeAllChildren();
    EXPECT_TRUE(points->listeners.empty());
}

TEST_F(LayoutBuildTest, TheLayoutMakesItsTimelineAndTheScreenStartsIt) {
    auto module = LayoutCache::instance().module("ccs/ui/test/AnimUi.json");
    ASSERT_NE(module, nullptr);
    LayoutFields fields;
    auto owner = module->create(fields);
    ASSERT_NE(fields.animation(), nullptr);
    EXPECT_EQ(fields.animation()->duration(), 60);
    EXPECT_EQ(fields.animation()->trackCount(), 2u);
    // Creating the nodes leaves the timeline stopped; it is BaseUi that starts it, looping from
    // frame 0.
    EXPECT_FALSE(fields.animation()->isPlaying());

    auto ui = screen("AnimUi");
    ASSERT_NE(ui->animation(), nullptr);
    EXPECT_TRUE(ui->animation()->isPlaying());
    EXPECT_TRUE(ui->animation()->isLooping());
    EXPECT_EQ(ui->animation()->currentFrame(), 0);
    EXPECT_EQ(ui->field("starSprite")->position(), (engine::Vec2{0, 0}));
}

TEST_F(LayoutBuildTest, AFileIsParsedOnceAndEveryBuildMakesFreshNodes) {
    auto first = LayoutCache::instance().module("ccs/ui/test/NamesUi.json");
    auto second = LayoutCache::instance().module("ccs/ui/test/NamesUi.json");
    ASSERT_NE(first, nullptr);
    // The cache hands out the same parsed module for the same path.
    EXPECT_EQ(first, second);
    auto a = screen("NamesUi");
    auto b = screen("NamesUi");
    // The module holds just templates, so two screens can change their nodes without affecting
    // each other.
    EXPECT_NE(a->field("oldPanel"), b->field("oldPanel"));
    EXPECT_EQ(first->nodes().size(), 7u);
}

TEST_F(LayoutBuildTest, ALayoutOfPicturesOnlyLoadsThemAndBuildsNothing) {
    auto ui = screen("PicturesOnlyUi");
    EXPECT_EQ(cache->callsOf("sheet+ "),
              (std::vector<std::string>{"ccs/plist/battle.plist ccs/plist/battle.webp"}));
    // Without a "root" there is no root node, so callers have to allow for null here.
    EXPECT_EQ(ui->uiRootNode(), nullptr);
    EXPECT_EQ(ui->childCount(), 0u);
    EXPECT_TRUE(loggedLineWith("has no rootPanel"));
}

class BrokenLayoutTest : public LayoutBuildTest {
  protected:
    void SetUp() override {
        LayoutBuildTest::SetUp();
        // Makes files written to `temp` loadable by their usual ccs/ui path. The folder is a
        // fixture member and so exists before SetUp runs.
        addResourceFolder(temp.path().string());
    }
    testing_support::TempDir temp;
};

TEST_F(BrokenLayoutTest, ABrokenFileIsReportedOnceAndItsScreenHasNoNodes) {
    struct Case {
        const char* file;
        const char* reason;
    };
    const std::string canvas = R"({"kind": "node", "name": "rootPanel", "size": [10, 10]})";
    // Puts the broken child after a correct canvas, so the child is the one cause of the failure.
    auto withChild = [&](const std::string& child) {
        return R"({"root": {"name": "Node", "children": [)" + canvas + ", " + child + "]}}";
    };
    // Pairs a file's text with a part of the message it must produce. The cases go from the file
    // as a whole through the root and single nodes to textures and timeline tracks. Limits are
    // tested just outside where it matters: opacity ends at 255, so 256 is refused.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{", "not valid JSON"},
        {"[1, 2]", "the file is not a record"},
        {R"({"root": {"kind": "sprite", "name": "Node"}})", "of the root must be \"node\""},
        {withChild(R"({"name": "x"})"), "node \"x\": \"kind\" is missing"},
        {withChild(R"({"kind": "hologram", "name": "x"})"), "names no kind of node: \"hologram\""},
        {withChild(R"({"kind": "node"})"), "\"name\" is missing"},
        {withChild(R"({"kind": "node", "name": "x", "color": [300, 0, 0]})"), "0 to 255"},
        {withChild(R"({"kind": "node", "name": "x", "size": [-1, 2]})"), "must not be negative"},
        {withChild(R"({"kind": "node", "name": "x", "position": "middle"})"), "list of 2 numbers"},
        {withChild(R"({"kind": "node", "name": "x", "opacity": 256})"), "from 0 to 255"},
        {withChild(R"({"kind": "node", "name": "x", "children": {}})"), "must be a list"},
        {withChild(R"({"kind": "sprite", "name": "x", "picture": "../../secret.png"})"),
         "inside the package"},
        {withChild(R"({"kind": "nested", "name": "x", "folder": "test", "class": "../Evil"})"), "plain name"},
        {R"({"textures": ["/etc/passwd"]})", "relative paths inside the package"},
        {R"({"timeline": {"tracks": [{"node": "rootPanel", "property": "wobble", "frames": []}]}})",
         "names no property"},
        {R"({"timeline": {"tracks": [{"node": "a", "property": "position", "frames": [{"frame": 1, "x": 1}]}]}})",
         "\"y\" is missing"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Results are remembered by path, so each case gets a file of its own.
        const std::string name = "Broken" + std::to_string(i) + "Ui";
        temp.write("ccs/ui/bad/" + name + ".json", cases[i].first);
        logged.clear();
        auto ui = BaseUi::make<BaseUi>(BaseUi::uiPath("bad", name));
        // One bad node rejects the whole file: even the correct rootPanel beside it is not built.
        EXPECT_EQ(ui->childCount(), 0u) << cases[i].first;
        EXPECT_TRUE(loggedLineWith(cases[i].second))
            << cases[i].first << " logged " << (logged.empty() ? "nothing" : logged.front());
        logged.clear();
        // The second build finds the remembered failure and stays silent, which keeps a screen
        // opened often from filling the log.
        BaseUi::make<BaseUi>(BaseUi::uiPath("bad", name));
        EXPECT_FALSE(loggedLineWith(cases[i].second)) << "reported again: " << cases[i].first;
    }
}

TEST_F(BrokenLayoutTest, UnknownKeysAndTracksOfNoNodeAreReportedAndTheRestIsBuilt) {
    temp.write("ccs/ui/bad/TypoUi.json", R"({"root": {"name": "Node", "children": [
        {"kind": "sprite", "name": "rootPanel", "size": [10, 10], "colour": [1, 2, 3], "_note": "kept"}]},
        "timeline": {"duration": 5, "tracks": [
            {"node": "nothing", "property": "position", "frames": [{"frame": 0, "x": 1, "y": 1}]}]}})");
    auto ui = BaseUi::make<BaseUi>(BaseUi::uiPath("bad", "TypoUi"));
    // Unlike the broken files above, these mistakes cost only the part concerned, and the node
    // with the unknown key is still made.
    EXPECT_NE(ui->findField("rootPanel"), nullptr);
    EXPECT_TRUE(loggedLineWith("node \"rootPanel\": unknown key \"colour\""));
    // A key that starts with an underscore is taken as a note and not reported.
    EXPECT_FALSE(loggedLineWith("_note"));
    EXPECT_TRUE(loggedLineWith("track 0 names no node: \"nothing\"; the track is left out"));
    // The timeline itself is still made; it just has no track left.
    EXPECT_EQ(ui->animation()->trackCount(), 0u);
}

}  // namespace
