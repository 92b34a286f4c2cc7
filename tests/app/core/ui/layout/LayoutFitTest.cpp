#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "LayoutTestSupport.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/layout/LayoutFields.h"
#include "app/core/ui/layout/LayoutModule.h"

using layout_test::LayoutTest;

namespace {

// Where a node of the fitting layout stands and how large it is, for a display that is `dx` wider and
// `dy` taller than the design.
struct Expected {
    const char* field;
    double x, y, width, height;
};

class LayoutFitTest : public LayoutTest {
  protected:
    std::shared_ptr<BaseUi> buildOn(double width, double height) {
        director().setWinSize({width, height});
        return BaseUi::make<BaseUi>(BaseUi::uiPath("test", "FitUi"));
    }

    static std::vector<Expected> expected(double dx, double dy) {
        return {
            {"rootPanel", 0, 0, 640 + dx, 960 + dy},
            {"left", 60, 480, 100, 50},
            {"right", 580 + dx, 480, 100, 50},
            {"centre", 320 + dx / 2, 480, 100, 50},
            {"top", 320, 900 + dy, 100, 50},
            {"bottom", 320, 60, 100, 50},
            {"middle", 320, 400 + dy / 2, 100, 50},
            {"closeButton", 580 + dx, 900 + dy, 100, 50},
            {"bar", 320 + dx / 2, 300, 600 + dx, 50},
            {"shade", 0, 480 + dy / 2, 40, 900 + dy},
            {"listPanel", 20, 100, 600 + dx, 600 + dy},
            {"dialogPanel", 320 + dx / 2, 480 + dy / 2, 640 + dx, 960 + dy},
            {"inner", 600 + dx, 40, 20, 20},
            {"dialogBox", 320 + dx / 2, 480 + dy / 2, 500, 400},
            {"fixed", 100, 100, 10, 10},
            {"text", 200, 100, 10, 10},
            {"commonFrameUi", 0, 0, 640 + dx, 960 + dy},
        };
    }

    void check(const BaseUi& ui, double dx, double dy) {
        for (const auto& e : expected(dx, dy)) {
            const engine::Node* node = ui.field(e.field);
            ASSERT_NE(node, nullptr) << e.field;
            EXPECT_DOUBLE_EQ(node->position().x, e.x) << e.field << " on +" << dx << " x +" << dy;
            EXPECT_DOUBLE_EQ(node->position().y, e.y) << e.field << " on +" << dx << " x +" << dy;
            EXPECT_DOUBLE_EQ(node->contentSize().width, e.width) << e.field << " on +" << dx << " x +" << dy;
            EXPECT_DOUBLE_EQ(node->contentSize().height, e.height)
                << e.field << " on +" << dx << " x +" << dy;
        }
    }
};

TEST_F(LayoutFitTest, EveryNodeKeepsItsDesignPlaceOnADisplayOfTheDesignsSize) {
    auto ui = buildOn(640, 960);
    check(*ui, 0, 0);
    EXPECT_EQ(ui->contentSize(), (engine::Size{640, 960}));
}

TEST_F(LayoutFitTest, WiderTallerAndSmallerDisplaysMoveAndStretchNodesByTheirCodes) {
    const std::pair<double, double> displays[] = {{800, 960}, {640, 1136}, {720, 1280}, {600, 900}};
    for (auto [width, height] : displays) {
        auto ui = buildOn(width, height);
        check(*ui, width - 640, height - 960);
        // The canvas of a full-screen layout covers the display, and so does the screen.
        EXPECT_EQ(ui->contentSize(), (engine::Size{width, height}));
        auto* frame = dynamic_cast<BaseUi*>(ui->findField("commonFrameUi"));
        ASSERT_NE(frame, nullptr);
        const engine::Node* framed = frame->field("dialogPanel");
        EXPECT_DOUBLE_EQ(framed->position().x, width / 2);
        EXPECT_DOUBLE_EQ(framed->position().y, height / 2);
    }
}

TEST_F(LayoutFitTest, AFullScreenCanvasCoversTheDisplayWhateverItsCode) {
    director().setWinSize({720, 1280});
    auto module =
        LayoutModule::parse("ccs/ui/inline/Coded.json", nlohmann::json::parse(R"({"root": {"name": "Node",
        "children": [{"kind": "panel", "name": "XYN_rootPanel", "size": [640, 960], "position": [320, 480],
                      "anchor": [0.5, 0.5]}]}})"));
    LayoutFields fields;
    auto owner = module->create(fields);
    const engine::Node* canvas = fields.get("rootPanel");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->contentSize(), (engine::Size{720, 1280}));
    EXPECT_EQ(canvas->boundingBox(), (engine::Rect{{0, 0}, {720, 1280}}));
}

// Where a node stands on the display, in display units.
engine::Rect onDisplay(const engine::Node& node) {
    return node.nodeToWorldTransform().apply(engine::Rect{{0, 0}, node.contentSize()});
}

void expectNear(const engine::Rect& a, const engine::Rect& b, const char* what) {
    EXPECT_NEAR(a.minX(), b.minX(), 1e-6) << what;
    EXPECT_NEAR(a.minY(), b.minY(), 1e-6) << what;
    EXPECT_NEAR(a.maxX(), b.maxX(), 1e-6) << what;
    EXPECT_NEAR(a.maxY(), b.maxY(), 1e-6) << what;
}

bool inside(const engine::Rect& inner, const engine::Rect& outer) {
    return inner.minX() >= outer.minX() - 1e-6 && inner.minY() >= outer.minY() - 1e-6 &&
           inner.maxX() <= outer.maxX() + 1e-6 && inner.maxY() <= outer.maxY() + 1e-6;
}

// The wide dialog fits whole on every display: scaled down where the display cannot hold it, its canvas
// then covering the rest of the display, its box, both frames' boxes and the list inside the box
// together at the centre, and its coded nodes at their edges.
TEST_F(LayoutFitTest, ALandscapeCanvasFitsWholeOnEveryDisplayAndItsCanvasCoversIt) {
    struct Case {
        double width, height;
        double scale;
    };
    const Case cases[] = {{1125, 750, 1},
                          {640, 960, 640 / 1125.0},
                          {750, 1334, 750 / 1125.0},
                          {960, 640, 960 / 1125.0},
                          {1334, 750, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        director().setWinSize({c.width, c.height});
        auto ui = BaseUi::make<BaseUi>(BaseUi::uiPath("test", "WideUi"));
        const engine::Rect display{{0, 0}, {c.width, c.height}};
        EXPECT_DOUBLE_EQ(ui->uiRootNode()->scaleX(), c.scale);
        // The canvas, the dialog's dim and the area whose taps it takes, covers the display.
        expectNear(onDisplay(*ui->field("rootPanel")), display, "rootPanel");
        EXPECT_NEAR(ui->contentSize().width, c.width, 1e-6);
        EXPECT_NEAR(ui->contentSize().height, c.height, 1e-6);

        const engine::Vec2 centre{c.width / 2, c.height / 2};
        const engine::Rect box = onDisplay(*ui->field("dialogPanel"));
        EXPECT_NEAR(box.minX() + box.size.width / 2, centre.x, 1e-6);
        EXPECT_NEAR(box.minY() + box.size.height / 2, centre.y, 1e-6);
        EXPECT_NEAR(box.size.width, 900 * c.scale, 1e-6) << "the box keeps its design size";
        EXPECT_TRUE(inside(box, display));
        for (const char* frame : {"frameUi", "wideFrameUi"}) {
            auto* nested = dynamic_cast<BaseUi*>(ui->field(frame));
            ASSERT_NE(nested, nullptr) << frame;
            expectNear(onDisplay(*nested->field("rootPanel")), display, frame);
            const engine::Rect framed = onDisplay(*nested->field("dialogPanel"));
            EXPECT_NEAR(framed.minX() + framed.size.width / 2, centre.x, 1e-6) << frame;
            EXPECT_NEAR(framed.minY() + framed.size.height / 2, centre.y, 1e-6) << frame;
        }
        EXPECT_TRUE(inside(onDisplay(*ui->field("listPanel")), box)) << "the list stays in its box";
        EXPECT_EQ(ui->field("listPanel")->position(), (engine::Vec2{650, 75}));

        // In canvas units: what the canvas grew by, over the design.
        const double gx = c.width / c.scale - 1125, gy = c.height / c.scale - 750;
        EXPECT_NEAR(ui->field("plainPanel")->position().x, 500 + gx / 2, 1e-6) << "no code: with the box";
        EXPECT_NEAR(ui->field("plainPanel")->position().y, 300 + gy / 2, 1e-6);
        EXPECT_NEAR(ui->field("closeButton")->position().x, 1100 + gx, 1e-6) << "the top-right corner";
        EXPECT_NEAR(ui->field("closeButton")->position().y, 725 + gy, 1e-6);
        EXPECT_EQ(ui->field("chatPanel")->position(), (engine::Vec2{10, 10})) << "the bottom-left corner";
        EXPECT_NEAR(ui->field("strip")->contentSize().width, 300 + gx, 1e-6);
        EXPECT_NEAR(ui->field("strip")->position().y, 100 + gy / 2, 1e-6);
    }
}

// The reverse: a portrait canvas in a landscape window fits whole at its height, covers the window, and
// its nodes keep their places by their codes, those without a code with the centred design.
TEST_F(LayoutFitTest, APortraitCanvasFitsWholeOnALandscapeDisplay) {
    struct Case {
        double width, height;
        double scale;
    };
    const Case cases[] = {{1125, 750, 750 / 960.0}, {960, 640, 640 / 960.0}, {1440, 960, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        auto ui = buildOn(c.width, c.height);
        EXPECT_DOUBLE_EQ(ui->uiRootNode()->scaleX(), c.scale);
        expectNear(onDisplay(*ui->field("rootPanel")), {{0, 0}, {c.width, c.height}}, "rootPanel");
        const double dx = c.width / c.scale - 640;
        // The nodes whose codes say nothing across stand with the design, at the centre.
        const std::set<std::string> unsetAcross = {"top", "bottom", "middle", "fixed", "text"};
        for (const auto& e : expected(dx, 0)) {
            const engine::Node* node = ui->field(e.field);
            ASSERT_NE(node, nullptr) << e.field;
            EXPECT_NEAR(node->position().x, e.x + (unsetAcross.count(e.field) ? dx / 2 : 0), 1e-6) << e.field;
            EXPECT_NEAR(node->position().y, e.y, 1e-6) << e.field;
            EXPECT_NEAR(node->contentSize().width, e.width, 1e-6) << e.field;
        }
        auto* frame = dynamic_cast<BaseUi*>(ui->findField("commonFrameUi"));
        ASSERT_NE(frame, nullptr);
        const engine::Rect framed = onDisplay(*frame->field("dialogPanel"));
        EXPECT_NEAR(framed.minX() + framed.size.width / 2, c.width / 2, 1e-6);
        EXPECT_NEAR(framed.minY() + framed.size.height / 2, c.height / 2, 1e-6);
    }
}

// A crew dialog of a line-up ship stands at the top of a narrower display, scaled to its width, with its
// canvas alone: the screen below it stays in view.
TEST_F(LayoutFitTest, ALandscapeLayoutAtTheTopIsScaledToTheWidthAndCoversItsCanvasOnly) {
    const char* layout = R"({"fitWidth": "%s", "root": {"name": "Node", "children": [
        {"kind": "panel", "name": "rootPanel", "size": [%d, 750], "children": [
            {"kind": "panel", "name": "TRN_closeButton", "size": [50, 50], "position": [1100, 725]}]}]}})";
    struct Case {
        const char* fit;
        double width, height, scale, y;
        int canvas = 1125;
    };
    const Case cases[] = {{"top", 640, 960, 640 / 1125.0, 960 - 750 * 640 / 1125.0},
                          {"top", 1334, 750, 1, 0},
                          // Any landscape canvas that says how it fits, such as the gunnery field's, is
                          // a full-screen one, scaled by its own width.
                          {"centre", 640, 960, 640 / 1334.0, 0, 1334}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fit << " on " << c.width << " x " << c.height);
        char text[512];
        std::snprintf(text, sizeof text, layout, c.fit, c.canvas);
        auto module = LayoutModule::parse("ccs/ui/inline/Scaled.json", nlohmann::json::parse(text));
        director().setWinSize({c.width, c.height});
        LayoutFields fields;
        auto owner = module->create(fields);
        const engine::Node* root = fields.uiRootNode();
        EXPECT_DOUBLE_EQ(root->scaleX(), c.scale);
        EXPECT_DOUBLE_EQ(root->position().y, c.y);
        const bool top = std::string(c.fit) == "top";
        const engine::Size covered{c.width / c.scale, c.height / c.scale};
        const engine::Size canvas = top && c.scale != 1 ? engine::Size{1125, 750} : covered;
        EXPECT_EQ(fields.get("rootPanel")->contentSize(), canvas);
        const double dx = covered.width - c.canvas, dy = top && c.scale != 1 ? 0 : covered.height - 750;
        EXPECT_EQ(fields.get("closeButton")->position(), (engine::Vec2{1100 + dx, 725 + dy}));
    }
    EXPECT_THROW(
        LayoutModule::parse("ccs/ui/inline/Bad.json", nlohmann::json::parse(R"({"fitWidth": "left"})")),
        std::exception);
}

TEST_F(LayoutFitTest, ALayoutSmallerThanTheScreenIsNotFitted) {
    director().setWinSize({800, 1136});
    auto cell = BaseUi::make<BaseUi>(BaseUi::uiPath("test", "PlainCellUi"));
    EXPECT_EQ(cell->contentSize(), (engine::Size{90, 60}));
    EXPECT_EQ(cell->field("titleNode")->position(), (engine::Vec2{45, 50}));
}

}  // namespace
