// Children cut by their parent: content-box clipping, nested and turned, and stencils with their
// inverted and alpha-threshold forms.

#include <gtest/gtest.h>

#include <cmath>

#include "RenderTestSupport.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ClippingNode.h"
#include "support/CaseNames.h"

namespace render_test {
namespace {

// The inner clip is placed relative to the outer one. The outer spans 20 to 120 both ways, the
// inner 70 to 170 across and 70 to 100 up, so both let through only x 70 to 120 and y 70 to 100.
// Each sample that misses fails just one of the two clips.
TEST_F(RenderTest, NestedClipsCutToWhatBothLetThrough) {
    auto outer = clipSwatch({{20, 20}, {100, 100}}, {40, 40, 40, 255});
    auto inner = clipSwatch({{50, 50}, {100, 30}}, {80, 80, 80, 255});
    inner->addChild(swatch({{-100, -100}, {400, 400}}, kMagenta));
    outer->addChild(inner);
    root->addChild(outer);
    draw();
    EXPECT_COLOUR(at(100.5, 85.5), kMagenta);
    EXPECT_COLOUR(at(125.5, 85.5), kBlack) << "inside the inner clip, outside the outer";
    EXPECT_COLOUR(at(100.5, 60.5), (Color4B{40, 40, 40, 255})) << "inside the outer clip, outside the inner";
}

// The square turns about its centre at (100, 100). Its corners then reach 30 x 1.414 = 42.4 along
// the axes, while its edges stay 30 from the centre. The sample 25.5 right and 25.5 up is 36 away
// along the diagonal, so it is cut.
TEST_F(RenderTest, ATurnedClipCutsAlongItsTurnedEdges) {
    // The clip's own colour is fully transparent, so a black sample means that the child was cut
    // there.
    auto clip = clipSwatch({{100, 100}, {60, 60}}, {0, 0, 0, 0});
    clip->setAnchorPoint({0.5, 0.5});
    clip->setRotation(45);
    clip->addChild(swatch({{-100, -100}, {300, 300}}, kMagenta));
    root->addChild(clip);
    draw();
    EXPECT_COLOUR(at(100.5, 100.5), kMagenta);
    EXPECT_COLOUR(at(100.5, 140.5), kMagenta) << "the top corner of the turned square reaches 42 up";
    EXPECT_COLOUR(at(125.5, 125.5), kBlack) << "the corner of the unturned square";
    EXPECT_COLOUR(at(75.5, 75.5), kBlack);
}

TEST_F(RenderTest, AClipOutsideTheCanvasShowsNothingOfItsChildren) {
    auto clip = clipSwatch({{300, 300}, {50, 50}}, kRed);
    // Relative to the clip this starts at -400, which is -100 on the canvas, and it reaches 700:
    // uncut, it would cover every pixel.
    clip->addChild(swatch({{-400, -400}, {800, 800}}, kMagenta));
    root->addChild(clip);
    draw();
    EXPECT_EQ(countNear({{0, 0}, kCanvas}, kMagenta, 0), 0);
}

// One row of the stencil table; `what` also gives the test case its name.
struct StencilCase {
    const char* what;
    bool inverted;
    double threshold;
    // Whether the child shows over the stencil's opaque half, its faint half, and off the stencil.
    bool onOpaque, onFaint, off;
};

class StencilRender : public RenderTest, public ::testing::WithParamInterface<StencilCase> {};

TEST_P(StencilRender, ChildrenShowWhereTheStencilLetsThem) {
    const StencilCase& c = GetParam();
    // A 60 x 40 stencil: opaque on its left half, alpha 64 on its right half.
    auto stencil = engine::Sprite::create(writePicture("pics/stencil.png", 60, 40, [](int x, int) {
        return x < 30 ? Color4B{255, 255, 255, 255} : Color4B{255, 255, 255, 64};
    }));
    // The position is the sprite's centre, so the stencil covers x 70 to 130 and y 80 to 120. The
    // halves meet at x = 100, and the samples at 85.5 and 115.5 lie in the middle of each.
    stencil->setPosition(100, 100);
    auto holder = engine::ClippingNode::create();
    holder->setStencil(stencil);
    holder->setInverted(c.inverted);
    holder->setAlphaThreshold(c.threshold);
    holder->addChild(swatch({{0, 0}, kCanvas}, kMagenta));
    root->addChild(holder);
    draw();
    EXPECT_COLOUR(at(85.5, 100.5), c.onOpaque ? kMagenta : kBlack) << c.what << ": opaque half";
    EXPECT_COLOUR(at(115.5, 100.5), c.onFaint ? kMagenta : kBlack) << c.what << ": faint half";
    EXPECT_COLOUR(at(20.5, 20.5), c.off ? kMagenta : kBlack) << c.what << ": off the stencil";
}

// The faint half has alpha 64 / 255, about 0.25: below a threshold of 0.5 but above 0.1. A
// threshold of 1 applies no alpha test, so the faint half counts as covered too. Inverting swaps
// what passes: with 0.5 the faint half counts as uncovered, so the child shows there and off the
// stencil.
INSTANTIATE_TEST_SUITE_P(Cases, StencilRender,
                         ::testing::Values(StencilCase{"wherever it covers", false, 1, true, true, false},
                                           StencilCase{"alpha above a half", false, 0.5, true, false, false},
                                           StencilCase{"alpha above a tenth", false, 0.1, true, true, false},
                                           StencilCase{"inverted", true, 1, false, false, true},
                                           StencilCase{"inverted, alpha above a half", true, 0.5, false, true,
                                                       true}),
                         testing_support::CaseName<&StencilCase::what>());

TEST_F(RenderTest, StencilledChildrenKeepTheirTransparency) {
    auto holder = engine::ClippingNode::create();
    holder->setStencil(swatch({{0, 0}, {100, 200}}, {255, 255, 255, 255}));
    holder->addChild(swatch({{0, 0}, kCanvas}, {255, 0, 0, 128}));
    // Added before the holder so that it lies behind; the half-transparent red must blend with it
    // once, as it would without a stencil.
    root->addChild(swatch({{0, 0}, kCanvas}, kBlue));
    root->addChild(holder);
    draw();
    EXPECT_COLOUR(at(50.5, 50.5), over(kBlue, {255, 0, 0, 128}));
    EXPECT_COLOUR(at(150.5, 50.5), kBlue);
}

// No stencil acts like a stencil that covers nothing: the plain form lets nothing through, the
// inverted form everything.
TEST_F(RenderTest, AClippingNodeWithoutAStencilShowsItsChildrenOnlyWhenInverted) {
    for (bool inverted : {false, true}) {
        auto holder = engine::ClippingNode::create();
        holder->setInverted(inverted);
        holder->addChild(swatch({{0, 0}, kCanvas}, kMagenta));
        root->removeAllChildren();
        root->addChild(holder);
        draw();
        EXPECT_COLOUR(at(100.5, 100.5), inverted ? kMagenta : kBlack) << (inverted ? "inverted" : "plain");
    }
}

TEST_F(RenderTest, TreesBeyondReasonStillGiveAFrame) {
    // A stencil that holds its own clipping node, a node at no real place, and one scaled past any screen.
    auto holder = engine::ClippingNode::create();
    auto stencil = std::make_shared<engine::Node>();
    stencil->addChild(holder);
    // Drawing the holder needs the stencil, which contains the holder again, so the drawing has to
    // stop itself at some depth.
    holder->setStencil(stencil);
    holder->addChild(swatch({{0, 0}, {50, 50}}, kMagenta));
    root->addChild(stencil);
    auto nowhere = swatch({{std::nan(""), 0}, {10, 10}}, kRed);
    root->addChild(nowhere);
    auto huge = swatch({{0, 0}, {10, 10}}, kRed);
    huge->setScale(1e12);
    root->addChild(huge);
    root->addChild(swatch({{150, 150}, {20, 20}}, kGreen));
    draw();
    draw();
    EXPECT_COLOUR(at(160.5, 160.5), kGreen);
    // Neither red node may leave a pixel, although the huge one would cover the canvas if it were
    // painted.
    EXPECT_EQ(countNear({{0, 0}, kCanvas}, kRed, 0), 0);
    int reports = 0;
    for (const auto& line : logs)
        reports += line.find("too deep") != std::string::npos;
    // Two draws of the endless tree leave a single report, not one for each frame or level.
    EXPECT_EQ(reports, 1);
    // Breaks the loop in which holder and stencil refer to each other.
    holder->setStencil(nullptr);
}

}  // namespace
}  // namespace render_test
