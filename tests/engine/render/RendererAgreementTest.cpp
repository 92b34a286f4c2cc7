// The renderers against each other: the window's accelerated renderer (here over SDL's software-backed
// renderer, so that it runs without a GPU) draws what the software canvas draws, and a frame that draws
// only its damage ends with the pixels a whole redraw gives.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "RenderTestSupport.h"
#include "engine/render/AcceleratedRenderer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "support/CaseNames.h"

namespace render_test {
namespace {

// How far two frames of the same size differ: the share of pixels off by more than a rounding in some
// channel, and the mean difference of a channel.
struct Difference {
    // From 0 to 1.
    double farOff = 0;
    // From 0 to 255, over red, green and blue.
    double mean = 0;
};

Difference compare(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    Difference d;
    // Frames that cannot be compared count as entirely different, so every limit set on the result
    // fails.
    if (a.size() != b.size() || a.empty()) return {1, 255};
    std::size_t far = 0;
    double total = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int worst = 0;
        // The shifts pick blue, green and red; alpha in the top byte is left out.
        for (int shift : {0, 8, 16}) {
            const int delta = std::abs(int((a[i] >> shift) & 0xff) - int((b[i] >> shift) & 0xff));
            worst = std::max(worst, delta);
            total += delta;
        }
        // A pixel is judged by its worst channel and counts once, however many channels are off.
        // On a 200 x 200 canvas the limit of 0.03 used below allows fewer than 1200 such pixels.
        if (worst > 24) ++far;
    }
    d.farOff = double(far) / double(a.size());
    d.mean = total / (3.0 * double(a.size()));
    return d;
}

// Makes writePicture public, because the scene builders are free lambdas that receive the test as
// an argument and could not reach a protected member.
class PictureTest : public RenderTest {
  public:
    using RenderTest::writePicture;

    std::string quads() {
        return writePicture("pics/quads.png", 40, 40, [](int x, int y) {
            // The yellow quarter is half transparent, so scenes using this picture also test
            // blending along its turned and stretched edges.
            return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : Color4B{255, 255, 0, 128});
        });
    }
};

struct SceneCase {
    const char* what;
    // The root is handed over separately because it is a protected member of the fixture.
    std::function<void(PictureTest& test, engine::Node& root)> build;
};

class RendererAgreement : public PictureTest, public ::testing::WithParamInterface<SceneCase> {};

TEST_P(RendererAgreement, TheAcceleratedRendererDrawsWhatTheSoftwareCanvasDraws) {
    // Both renderers draw the same tree, the software canvas first; its frame is the one the other
    // is measured against.
    GetParam().build(*this, *root);
    draw();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // Works through the SDL renderer, so the enclosing block ends its life before that is
        // destroyed. The surface goes last, because the SDL renderer draws into it.
        engine::AcceleratedRenderer accelerated(sdl, kCanvas);
        ASSERT_TRUE(accelerated.ready());
        accelerated.renderTree(*root);
        const Difference d = compare(accelerated.readPixels(), pixelsOf(renderer));
        // The two need not agree to the last bit, since they may round and filter differently. One
        // limit catches a misplaced or missing shape, the other a slight shift of colour over the
        // whole frame.
        EXPECT_LT(d.farOff, 0.03) << "share of pixels far off";
        EXPECT_LT(d.mean, 3.0) << "mean difference";
        // A second frame draws nothing new, and leaves the picture as it was.
        const auto first = accelerated.readPixels();
        // Nothing in the tree has changed, so the comparison is exact here: blending a translucent
        // node a second time would already show.
        accelerated.renderTree(*root);
        EXPECT_EQ(accelerated.readPixels(), first);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RendererAgreement,
    ::testing::Values(
        SceneCase{"colours over each other",
                  [](PictureTest&, engine::Node& root) {
                      root.addChild(swatch({{10, 10}, {120, 90}}, {200, 30, 30, 255}));
                      root.addChild(swatch({{50, 40}, {130, 140}}, {20, 200, 60, 140}));
                      // A dark layer over everything leaves 39 / 255, about 15%, of what lies
                      // beneath, so the blend results are themselves blended again.
                      root.addChild(swatch({{0, 0}, {200, 200}}, {0, 0, 0, 216}));
                  }},
        SceneCase{"pictures stretched, turned and faded",
                  [](PictureTest& test, engine::Node& root) {
                      const std::string file = test.quads();
                      auto plain = engine::Sprite::create(file);
                      plain->setPosition(40, 40);
                      root.addChild(plain);
                      auto stretched = engine::Sprite::create(file);
                      stretched->setPosition(120, 60);
                      // Unequal factors make the 40 x 40 picture 60 x 90, and the opacity then
                      // fades its already translucent quarter further.
                      stretched->setScaleX(1.5);
                      stretched->setScaleY(2.25);
                      stretched->setOpacity(180);
                      root.addChild(stretched);
                      auto turned = engine::Sprite::create(file);
                      turned->setPosition(70, 150);
                      turned->setRotation(30);
                      root.addChild(turned);
                      auto tinted = engine::Sprite::create(file);
                      tinted->setPosition(160, 160);
                      tinted->setColor({255, 120, 60});
                      root.addChild(tinted);
                  }},
        SceneCase{"a nine-slice picture, a placeholder and text",
                  [](PictureTest& test, engine::Node& root) {
                      // The insets leave a border of 10 round a middle of 20 x 20, which grows to
                      // 130 x 50 in the 150 x 70 box.
                      root.addChild(nineSlice(test.quads(), {{10, 10}, {20, 20}}, {{10, 10}, {150, 70}}));
                      // Never written, so a placeholder is drawn in its stead, by way of the
                      // nine-slice setting and the content size.
                      auto missing = engine::ImageView::create("ccs/UiImages/missing/common_btn_blue_0.png");
                      missing->setScale9Enabled(true);
                      missing->setContentSize({140, 50});
                      missing->setPosition(100, 120);
                      root.addChild(missing);
                      auto label = engine::Label::create("Fleet 舰队", "", 24);
                      label->enableShadow({200, 0, 0, 255}, {2, -2});
                      label->enableOutline({0, 0, 200, 255}, 2);
                      label->setPosition(100, 175);
                      root.addChild(label);
                  }},
        SceneCase{"clipped children",
                  [](PictureTest&, engine::Node& root) {
                      auto clip = clipSwatch({{20, 20}, {100, 100}}, {30, 90, 160, 255});
                      // The child's place is in the panel's space: on the canvas it runs from 70
                      // to 190, and the panel cuts it at 120.
                      auto inside = swatch({{50, 50}, {120, 120}}, {250, 250, 0, 200});
                      clip->addChild(inside);
                      root.addChild(clip);
                  }}),
    testing_support::CaseName<&SceneCase::what>());

TEST_F(PictureTest, AFrameBlendedByManyThreadsIsTheOneSdlDraws) {
    // More pixels than the compositor blends alone (Compositor::kSharedFrom): threads share them, each
    // over its band of rows.
    const Size canvas{640, 960};
    const std::string file = quads();
    for (int i = 0; i < 10; ++i)
        root->addChild(swatch({{0, 0}, canvas}, {static_cast<std::uint8_t>(25 * i), 90, 200, 40}));
    for (int i = 0; i < 40; ++i) {
        auto sprite = engine::Sprite::create(file);
        // The sprites run up the canvas in a diagonal from (16, 30) to (601, 888), with scales
        // from 1 to 4 and turns of 9 degrees each, so that they overlap one another and cross many
        // rows.
        sprite->setPosition(16 + i * 15, 30 + i * 22);
        sprite->setScale(1 + i % 4);
        sprite->setRotation(i * 9);
        root->addChild(sprite);
    }
    // The fixture's own renderer has the small canvas, so a larger one is made for this test.
    engine::SoftwareRenderer software{canvas};
    software.renderTree(*root);
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 640, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        engine::AcceleratedRenderer accelerated(sdl, canvas);
        accelerated.renderTree(*root);
        const Difference d = compare(accelerated.readPixels(), pixelsOf(software));
        EXPECT_LT(d.farOff, 0.03) << "share of pixels far off";
        EXPECT_LT(d.mean, 3.0) << "mean difference";
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

// A series of changes to a small tree, each followed by `check` naming it.
class DamageRedraw : public PictureTest {
  protected:
    // Each step changes the tree left by the one before, and check must draw it before returning:
    // the renderer under test finds its damage against its previous frame, so a skipped draw would
    // merge two steps into one.
    void changeStepByStep(const std::function<void(const char* step)>& check) {
        auto back = swatch({{0, 0}, {200, 200}}, {30, 40, 50, 255});
        auto box = swatch({{20, 20}, {60, 40}}, {200, 30, 30, 255});
        auto glass = swatch({{70, 60}, {80, 80}}, {20, 200, 60, 120});
        auto sprite = engine::Sprite::create(quads());
        sprite->setPosition(150, 150);
        auto label = engine::Label::create("Fleet", "", 20);
        label->setPosition(60, 170);
        auto window = clipSwatch({{120, 20}, {60, 60}}, {90, 90, 200, 255});
        // Starts outside the window's lower-left corner, so 30 x 30 of its 40 x 40 show.
        auto inside = swatch({{-10, -10}, {40, 40}}, {250, 250, 0, 200});
        window->addChild(inside);
        for (const auto& n :
             std::initializer_list<std::shared_ptr<engine::Node>>{back, box, glass, sprite, label, window})
            root->addChild(n);
        check("first");
        box->setPosition(90, 30);
        check("moved");
        glass->setOpacity(40);
        check("faded");
        sprite->setRotation(45);
        check("turned");
        label->setString("Fleet at sea");
        check("new text");
        // By now the box overlaps both the glass and the window. Raising it changes no place or
        // size, just which one is seen where they meet.
        box->setLocalZOrder(5);
        check("brought to the front");
        glass->setVisible(false);
        check("hidden");
        // Resized while hidden, so the next frame has to draw it at a size that no earlier frame
        // showed.
        glass->setContentSize({120, 30});
        glass->setVisible(true);
        check("resized and shown");
        sprite->setColor({90, 200, 255});
        check("tinted");
        // The new place reaches past the window's upper and right edges: in its 60 x 60 space the
        // child now runs to 70 and 75. What lies beyond the clip must stay as it was.
        inside->setPosition(30, 35);
        check("moved inside a clip");
        // The removed label is no longer in the tree when the next frame is drawn, so the place to
        // repaint must be known from the frame before.
        label->removeFromParent();
        check("removed");
        root->addChild(swatch({{5, 100}, {40, 40}}, {255, 255, 255, 255}));
        check("added");
    }
};

TEST_F(DamageRedraw, OnTheSoftwareCanvasOnlyTheDamageIsDrawnAndTheFrameIsTheWholeOne) {
    bool first = true;
    changeStepByStep([&](const char* step) {
        draw();
        // A fresh renderer has no earlier frame to build on and draws everything, which makes it
        // the measure for the frame built from damage. The two must agree exactly, because both
        // use the same drawing code.
        engine::SoftwareRenderer whole{kCanvas};
        whole.renderTree(*root);
        EXPECT_EQ(pixelsOf(renderer), pixelsOf(whole)) << step;
        // The first frame has nothing to keep and is left out of the limits on the share.
        if (!first) {
            EXPECT_GT(renderer.lastDamageShare(), 0) << step;
            EXPECT_LT(renderer.lastDamageShare(), 0.6) << step << ": only the old and new places";
        }
        first = false;
        const auto before = pixelsOf(renderer);
        // Drawing again with no change between must find no damage and leave every pixel alone.
        draw();
        EXPECT_EQ(renderer.lastDamageShare(), 0) << step << ", then nothing changed";
        EXPECT_EQ(pixelsOf(renderer), before) << step << ", then nothing changed";
    });
}

TEST_F(DamageRedraw, WithTheAcceleratedRendererOnlyTheDamageIsDrawnAndTheFrameIsTheWholeOne) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 200, 200, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    {
        // Lives through all the steps, while a new renderer draws the whole frame at each one.
        // Both work through the same SDL renderer, so this one's picture must survive the other's
        // drawing in between.
        engine::AcceleratedRenderer frames(sdl, kCanvas);
        changeStepByStep([&](const char* step) {
            frames.renderTree(*root);
            engine::AcceleratedRenderer whole(sdl, kCanvas);
            whole.renderTree(*root);
            EXPECT_EQ(frames.readPixels(), whole.readPixels()) << step;
        });
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(target);
}

// Stencils cut in parts by the damage, and drawn again from their kept composition while they draw the
// same: every frame ends with the pixels a whole redraw gives, whatever changed around, under, over or
// inside a stencil.
TEST_F(DamageRedraw, StencilsDrawnInPartsGiveTheWholeFrame) {
    const std::string file = quads();
    auto under = swatch({{30, 30}, {40, 40}}, {30, 160, 90, 255});
    // Lies well away from the stencil, both here and where it is moved later, so its change should
    // not disturb the stencil's result.
    auto far = swatch({{150, 150}, {30, 30}}, {200, 200, 40, 255});
    // A stencil opaque on its top half and faint below, letting through alpha above a half.
    auto mask = engine::Sprite::create(writePicture("pics/mask.png", 80, 60, [](int, int y) {
        return y < 30 ? Color4B{255, 255, 255, 255} : Color4B{255, 255, 255, 64};
    }));
    mask->setPosition(60, 60);
    auto holder = engine::ClippingNode::create(mask);
    // The upper half's alpha of 255 passes and the lower half's 64 / 255, about 0.25, does not.
    // With the 80 x 60 mask centred on (60, 60), content shows in y 60 to 90; once inverted, the
    // upper half is what hides it.
    holder->setAlphaThreshold(0.5);
    auto stretched = engine::Sprite::create(file);
    stretched->setPosition(55, 65);
    stretched->setScale(1.75);
    auto label = engine::Label::create("Fleet", "", 18);
    label->setPosition(60, 70);
    // A hole cut in the content by a stencil inside it.
    auto hole = engine::ClippingNode::create(swatch({{50, 55}, {14, 14}}, {255, 255, 255, 255}));
    // Inverted, so the pane shows everywhere but in the 14 x 14 square. This puts one stencil
    // inside another, and the outer one must notice changes made in the inner.
    hole->setInverted(true);
    auto pane = swatch({{20, 20}, {90, 90}}, {240, 240, 240, 180});
    hole->addChild(pane);
    for (const auto& n : std::initializer_list<std::shared_ptr<engine::Node>>{stretched, label, hole})
        holder->addChild(n);
    auto over = swatch({{90, 40}, {12, 12}}, {255, 0, 255, 255});
    for (const auto& n : std::initializer_list<std::shared_ptr<engine::Node>>{under, far, holder, over})
        root->addChild(n);
    // The assertion inside leaves the lambda and not the test, so later steps still run after a
    // size mismatch.
    auto check = [&](const char* step) {
        draw();
        engine::SoftwareRenderer whole{kCanvas};
        whole.renderTree(*root);
        const auto drawn = pixelsOf(renderer), expected = pixelsOf(whole);
        ASSERT_EQ(drawn.size(), expected.size());
        std::size_t off = 0, first = 0;
        // Counts all differing pixels but remembers the first alone, to keep a failure readable.
        // Index 4030 on the 200-wide canvas is reported as (30, 20).
        for (std::size_t i = 0; i < drawn.size(); ++i)
            if (drawn[i] != expected[i] && off++ == 0) first = i;
        EXPECT_EQ(off, 0u) << step << ": the first at (" << first % 200 << ", " << first / 200
                           << ") from the top";
    };
    check("first");
    far->setPosition(140, 10);
    check("something far off moved");
    // The colour under the stencil changes while mask and content stay the same, so a composition
    // kept from before must still blend with the new background.
    under->setColor({200, 40, 40});
    check("something under the stencil changed");
    over->setPosition(70, 70);
    check("something over the stencil moved");
    label->setString("Fleet at sea");
    check("its content changed");
    pane->setPosition(40, 30);
    check("the content of the stencil inside it moved");
    // Moving the mask uncovers content at one side and hides it at the other, though the content
    // itself has not moved.
    mask->setPosition(75, 55);
    check("the stencil moved");
    holder->setInverted(true);
    check("inverted");
    // Repeats the earlier step with the stencil inverted, since a different part of the holder now
    // lets the background through.
    under->setColor({40, 40, 200});
    check("something under the inverted stencil changed");
    holder->setVisible(false);
    check("hidden");
    holder->setVisible(true);
    check("shown again");
}

// A dialog over a busy scene: what the scene drew under the full-canvas dim is kept and copied back, and
// drawn again only where the scene changed; every frame is the one a whole redraw gives.
TEST_F(DamageRedraw, UnderAFullCanvasDimTheSceneIsDrawnAgainOnlyWhereItChanged) {
    const std::string file = quads();
    std::vector<std::shared_ptr<engine::Node>> scene;
    // Ten columns by eight rows of 20 x 25 cells fill the canvas, with narrow gaps between the
    // swatches. Every other one is translucent. The colours stay within a byte: 3 x 79 = 237 and
    // 250 - 237 = 13.
    for (int i = 0; i < 80; ++i)
        scene.push_back(
            swatch({{double(i % 10) * 20, double(i / 10) * 25}, {18, 22}},
                   {std::uint8_t(i * 3), 90, std::uint8_t(250 - i * 3), std::uint8_t(i % 2 ? 255 : 150)}));
    auto window = clipSwatch({{110, 110}, {60, 60}}, {90, 90, 200, 255});
    auto inside = swatch({{-10, -10}, {40, 40}}, {250, 250, 0, 200});
    window->addChild(inside);
    auto boat = engine::Sprite::create(file);
    boat->setPosition(40, 150);
    scene.push_back(window);
    scene.push_back(boat);
    for (const auto& n : scene)
        root->addChild(n);
    // Covers the canvas exactly and is translucent, so the scene beneath still counts in every
    // pixel.
    auto dim = swatch({{0, 0}, {200, 200}}, {0, 0, 0, 150});
    auto box = swatch({{-40, -30}, {80, 60}}, {230, 220, 200, 255});
    box->setPosition(100, 100);
    box->setScale(0.2);
    auto title = engine::Label::create("Leave the game?", "", 14);
    title->setPosition(40, 30);
    box->addChild(title);
    // Added after the scene and before the dialog: order among the children decides that the dim
    // darkens the one and not the other.
    root->addChild(dim);
    root->addChild(box);
    auto check = [&](const char* step) {
        draw();
        engine::SoftwareRenderer whole{kCanvas};
        whole.renderTree(*root);
        EXPECT_EQ(pixelsOf(renderer), pixelsOf(whole)) << step;
    };
    check("the dialog appears");
    // Grows past full size and comes back, so the last step shrinks the dialog and uncovers a rim
    // that must again show the dimmed scene.
    for (double scale : {0.4, 0.7, 1.05, 1.0}) {
        box->setScale(scale);
        check("the dialog grows");
    }
    // Two changes in one frame, one on each side of the dim: the boat's old and new places must be
    // drawn again beneath it while the dialog shrinks above.
    boat->setPosition(60, 140);
    box->setScale(0.9);
    check("a ship moves under the dim while the dialog grows");
    inside->setPosition(20, 25);
    check("something moves inside a clip under the dim");
    // Swatch 7 is in the bottom row and swatch 70 in the top row, at x 140 and x 0, so the damage
    // falls in two places far apart.
    scene[7]->setOpacity(40);
    scene[70]->setColor({255, 0, 0});
    check("two parts of the scene change");
    // The scene rests in this step, so a copy kept from before must already hold the two changes
    // just made.
    box->setScale(1.0);
    check("only the dialog changes again");
    // Every pixel of the canvas changes although the scene beneath does not.
    dim->setOpacity(90);
    check("the dim fades");
    // Without the dim the scene shows at full brightness, and no darkened pixels may be left over
    // from earlier frames.
    dim->removeFromParent();
    check("the dim goes");
    root->addChild(swatch({{0, 0}, {200, 200}}, {0, 0, 0, 100}), 0);
    box->setPosition(110, 90);
    check("a new dim comes");
    box->setPosition(90, 110);
    check("the dialog moves over it");
}

}  // namespace
}  // namespace render_test
