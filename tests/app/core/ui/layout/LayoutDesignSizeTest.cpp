// What a person sees of a layout without its art, and the timeline's hold on nodes: a node whose picture
// is missing keeps its layout size and is drawn as a framed, named placeholder of that size; tracks name
// nodes by key where two share a name; a panel's opacity reaches everything inside it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "LayoutTestSupport.h"
#include "app/config/PictureSizeTable.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/LayoutModule.h"
#include "app/core/ui/layout/LayoutReader.h"
#include "engine/render/Placeholder.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ProgressTimer.h"

using layout_test::LayoutTest;

namespace {

// Goes through nlohmann first, so text that isn't valid JSON throws from there, before
// LayoutModule can judge the layout itself.
std::shared_ptr<const LayoutModule> parse(const std::string& text) {
    return LayoutModule::parse("ccs/ui/inline/Inline.json", nlohmann::json::parse(text));
}

// A canvas of 300 x 200 holding `children`.
std::string canvas(const std::string& children, const std::string& timeline = R"({"duration": 0})") {
    // The children text lands inside a JSON array, so several nodes are parted by commas with none
    // after the last. The tail closes the panel's list, the panel, Node's list and the root, in
    // that order; then the timeline follows as a sibling of the root.
    return R"({"root": {"name": "Node", "children": [{"kind": "panel", "name": "rootPanel", "size": [300, 200],
              "children": [)" +
           children + "]}]}, \"timeline\": " + timeline + "}";
}

class LayoutDesignSizeTest : public LayoutTest {
  protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // The 24 x 24 expected of the listed picture below rests on this table.
        loadPictureSizeTable();
    }
    // Keeps the tree in the fixture, so plain node pointers taken from the fields stay good after
    // this returns. A second call in one test replaces the owner. The check is an EXPECT because
    // gtest's ASSERT macros can't be used in a function that returns a value.
    std::shared_ptr<engine::Node> build(const std::string& text) {
        auto module = parse(text);
        owner = module->create(fields);
        EXPECT_NE(owner, nullptr);
        return owner;
    }
    LayoutFields fields;
    // The nodes live as long as their owner.
    std::shared_ptr<engine::Node> owner;
};

// The sprites cover the order of choice: a layout size wins even over a listed picture (40 x 40,
// not 24 x 24), then the table's size, and 64 x 64 when neither is known.
TEST_F(LayoutDesignSizeTest, AMissingPictureTakesItsLayoutSizeAheadOfTheTableAndTheDefault) {
    build(canvas(R"(
        {"kind": "sprite", "name": "sized", "size": [200, 100], "picture": "ccs/UiImages/test/absent.png"},
        {"kind": "sprite", "name": "unsized", "picture": "ccs/UiImages/test/absent.png"},
        {"kind": "sprite", "name": "listed", "picture": "ccs/UiImages/common/commonPanel_tips_red_1.png"},
        {"kind": "sprite", "name": "listedSized", "size": [40, 40], "picture": "ccs/UiImages/common/commonPanel_tips_red_1.png"},
        {"kind": "image", "name": "image", "size": [120, 30], "picture": "ccs/UiImages/test/absent.png"},
        {"kind": "button", "name": "button", "size": [90, 44], "normal": "ccs/UiImages/test/absent.png", "title": "Go"},
        {"kind": "progress", "name": "bar", "size": [245, 24], "picture": "ccs/UiImages/test/absent.png"})"));
    struct Case {
        const char* field;
        engine::Size size;
    } cases[] = {{"sized", {200, 100}},     {"unsized", {64, 64}}, {"listed", {24, 24}},
                 {"listedSized", {40, 40}}, {"image", {120, 30}},  {"button", {90, 44}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(fields.get(c.field)->contentSize(), c.size);
    }
    // Checked apart from the others because its type matters too: the cast gives null for any
    // other kind of node, and the assertion stops before the pointer is used.
    auto* bar = dynamic_cast<engine::ProgressTimer*>(fields.get("bar"));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->contentSize(), (engine::Size{245, 24}));
    // A button keeps its size when its look changes.
    auto* button = dynamic_cast<engine::Button*>(fields.get("button"));
    button->setEnabled(false);
    EXPECT_EQ(button->contentSize(), (engine::Size{90, 44}));
}

TEST_F(LayoutDesignSizeTest, AMissingPictureIsDrawnFramedAndNamedAtItsLayoutSize) {
    // A 200 x 100 sprite centred at (150, 100) leaves a margin of 50 on each side of the 300 x 200
    // canvas, so points both on and off the box can be sampled.
    build(canvas(
        R"({"kind": "sprite", "name": "sized", "size": [200, 100], "position": [150, 100],
            "picture": "ccs/UiImages/test/harbourView.png"})"));
    engine::SoftwareRenderer renderer{{300, 200}};
    renderer.renderTree(*owner);
    // Allows a difference of 3 per colour channel and ignores alpha.
    auto near = [](engine::Color4B a, engine::Color4B b) {
        return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
    };
    // The frame runs along the box's edges, 50 to 250 across and 50 to 150 up.
    EXPECT_TRUE(near(renderer.pixelAt({50.5, 100}), engine::Placeholder::kFrame));
    EXPECT_TRUE(near(renderer.pixelAt({249.5, 100}), engine::Placeholder::kFrame));
    EXPECT_TRUE(near(renderer.pixelAt({150, 149.5}), engine::Placeholder::kFrame));
    // Ten units left of the box, which shows that the frame colour isn't simply everywhere.
    EXPECT_FALSE(near(renderer.pixelAt({40, 100}), engine::Placeholder::kFrame));
    // Its name stands in the top-left corner, in text brighter than the fill.
    int bright = 0;
    // Samples 85 x 16 points, starting 5 units in from the left edge and stopping 5 below the top
    // one at 150, which keeps the frame out of the count.
    for (double x = 55; x < 140; ++x)
        for (double y = 130; y < 146; ++y)
            if (renderer.pixelAt({x, y}).r > 150) ++bright;
    EXPECT_GT(bright, 20);
}

TEST_F(LayoutDesignSizeTest, TracksNameNodesByKeyWhereTwoShareANameAndAKeyIsUniqueInItsFile) {
    // Both twins start at the origin, so only their own tracks can set them apart.
    build(canvas(R"(
        {"kind": "sprite", "name": "twin", "key": "first", "position": [0, 0]},
        {"kind": "sprite", "name": "twin", "key": "second", "position": [0, 0]})",
                 R"({"duration": 10, "tracks": [
        {"key": "first", "property": "position", "frames": [{"frame": 0, "x": 0, "y": 0}, {"frame": 10, "x": 100, "y": 0}]},
        {"key": "second", "property": "position", "frames": [{"frame": 0, "x": 0, "y": 50}, {"frame": 10, "x": 0, "y": 150}]}]})"));
    auto timeline = fields.animation();
    ASSERT_NE(timeline, nullptr);
    auto* root = fields.uiRootNode();
    root->runAction(timeline);
    timeline->play(0, 10, false);
    // Five sixtieths of a second is frame 5 of 10, halfway: the first twin goes from x 0 to 50 of
    // 100, the second from y 50 to 100 on its way to 150.
    timeline->step(5.0 / 60);
    auto* panel = fields.get("rootPanel");
    // The shared name can't tell the twins apart, so they are read by their order in the panel;
    // the count is asserted before indexing.
    ASSERT_EQ(panel->children().size(), 2u);
    EXPECT_EQ(panel->children()[0]->position(), (engine::Vec2{50, 0}));
    EXPECT_EQ(panel->children()[1]->position(), (engine::Vec2{0, 100}));

    // The names differ here, so the repeated key alone is what gets refused, already at parsing
    // and before any node is created.
    EXPECT_THROW(
        parse(canvas(
            R"({"kind": "sprite", "name": "a", "key": "k"}, {"kind": "sprite", "name": "b", "key": "k"})")),
        LayoutFormatError);
}

TEST_F(LayoutDesignSizeTest, APanelsOpacityReachesEverythingInsideIt) {
    // The sprite sits two panels below the one with the opacity, and neither it nor the inner
    // panel sets its own.
    build(canvas(R"(
        {"kind": "panel", "name": "group", "size": [100, 100], "opacity": 0, "children": [
           {"kind": "panel", "name": "inner", "size": [50, 50], "children": [
              {"kind": "sprite", "name": "cloud", "picture": "ccs/UiImages/test/absent.png"}]}]})"));
    EXPECT_EQ(fields.get("cloud")->displayedOpacity(), 0);
    // Changing the group after the build must reach the sprite as well, and starting from 0 shows
    // that a hidden subtree comes back.
    fields.get("group")->setOpacity(128);
    EXPECT_EQ(fields.get("cloud")->displayedOpacity(), 128);
}

}  // namespace
