#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <nlohmann/json.hpp>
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

TEST_F(LayoutFitTest, ALandscapeCanvasCoversTheDisplayAndItsNodesKeepTheirPlacesByTheirCodes) {
    auto module = LayoutModule::parse("ccs/ui/inline/Wide.json", nlohmann::json::parse(R"({"root": {
        "name": "Node", "children": [{"kind": "panel", "name": "rootPanel", "size": [1125, 750], "children": [
            {"kind": "panel", "name": "XYN_dialogPanel", "size": [900, 450], "position": [562.5, 375],
             "anchor": [0.5, 0.5]},
            {"kind": "panel", "name": "plainPanel", "size": [100, 50], "position": [500, 300]},
            {"kind": "panel", "name": "TRN_closeButton", "size": [50, 50], "position": [1100, 725],
             "anchor": [0.5, 0.5]},
            {"kind": "panel", "name": "WXN_strip", "size": [300, 20], "position": [562.5, 100],
             "anchor": [0.5, 0.5]}]}]}})"));
    const std::pair<double, double> displays[] = {{1125, 750}, {640, 960}, {1334, 750}};
    for (auto [width, height] : displays) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        director().setWinSize({width, height});
        LayoutFields fields;
        auto owner = module->create(fields);
        const double dx = width - 1125, dy = height - 750;
        EXPECT_EQ(fields.get("rootPanel")->contentSize(), (engine::Size{width, height}));
        EXPECT_EQ(fields.get("dialogPanel")->position(), (engine::Vec2{width / 2, height / 2}));
        EXPECT_EQ(fields.get("dialogPanel")->contentSize(), (engine::Size{900, 450}));
        EXPECT_EQ(fields.get("plainPanel")->position(), (engine::Vec2{500, 300}));
        EXPECT_EQ(fields.get("closeButton")->position(), (engine::Vec2{1100 + dx, 725 + dy}));
        // A display narrower than the strip's margins leaves it no width, not less than none.
        const double strip = std::max(0.0, 300 + dx);
        EXPECT_EQ(fields.get("strip")->contentSize(), (engine::Size{strip, 20}));
        EXPECT_DOUBLE_EQ(fields.get("strip")->position().x, 562.5 + dx / 2);
    }
}

TEST_F(LayoutFitTest, ALandscapeLayoutThatFitsByWidthIsScaledWholeOnANarrowerDisplay) {
    const char* layout = R"({"fitWidth": "%s", "root": {"name": "Node", "children": [
        {"kind": "panel", "name": "rootPanel", "size": [%d, 750], "children": [
            {"kind": "panel", "name": "TRN_closeButton", "size": [50, 50], "position": [1100, 725]}]}]}})";
    struct Case {
        const char* fit;
        double width, height, scale, y;
        int canvas = 1125;
    };
    const Case cases[] = {{"top", 640, 960, 640 / 1125.0, 960 - 750 * 640 / 1125.0},
                          {"centre", 640, 960, 640 / 1125.0, (960 - 750 * 640 / 1125.0) / 2},
                          {"top", 1334, 750, 1, 0},
                          // Any landscape canvas, such as the gunnery field's, scales by its own width.
                          {"centre", 640, 960, 640 / 1334.0, (960 - 750 * 640 / 1334.0) / 2, 1334}};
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
        // Scaled, the canvas keeps its design; on a wide display the usual fitting holds.
        const double dx = c.scale == 1 ? c.width - 1125 : 0;
        EXPECT_EQ(fields.get("closeButton")->position(), (engine::Vec2{1100 + dx, 725}));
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
