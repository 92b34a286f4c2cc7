// A small tree drawn headless: colours, the placeholder of a missing picture, clipping, turned and
// mirrored pictures, draw order, and the same pixels every time.

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>

#include "RenderTestSupport.h"
#include "engine/media/TextureCache.h"
#include "engine/render/Painter.h"
#include "engine/render/Placeholder.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"

namespace render_test {
namespace {

using engine::Placeholder;
using engine::Sprite;

// The tree builder hands only the red, green and blue of this colour to the panel, so the probes
// that expect it also rely on the panel being drawn fully opaque.
constexpr Color4B kPanel{30, 90, 160, 255};
constexpr Color4B kWhite{255, 255, 255, 255};

// A pixel of a picture read back from its file, at a design point (y up from the lower-left corner).
Color4B pixelOf(SDL_Surface* image, double x, double y) {
    // These zeros are overwritten by SDL_GetRGBA, which reports an alpha of 255 for a format that
    // has no alpha channel.
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // Image rows count down from the top while y counts up, so the row is mirrored: in a picture
    // 200 high, y 20.5 truncates to 20 and becomes row 200 - 1 - 20 = 179. Points must lie inside
    // the picture, since nothing here checks the range.
    const int column = static_cast<int>(x), row = image->h - 1 - static_cast<int>(y);
    // Rows are stepped by the pitch in bytes, because a row may carry padding beyond width times
    // bytes per pixel.
    const auto* line = static_cast<const std::uint8_t*>(image->pixels) + row * image->pitch;
    // Cleared first because a three-byte format fills only part of it. The copy by memcpy also
    // avoids reading a 32-bit value at an unaligned address.
    std::uint32_t p = 0;
    std::memcpy(&p, line + column * image->format->BytesPerPixel, image->format->BytesPerPixel);
    SDL_GetRGBA(p, image->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

// Fixture for the scene tests. Its helpers write pictures and fill root, but nothing is drawn
// until a test calls draw().
class SceneRender : public RenderTest {
  protected:
    // A 40 x 20 picture, red on its left half and green on its right.
    std::string halves() {
        // Columns 0 to 19 are red and 20 to 39 green. The returned path is what sprites are
        // created from and what the texture cache is told to drop.
        return writePicture("pics/halves.png", 40, 20, [](int x, int) { return x < 20 ? kRed : kGreen; });
    }

    // A panel with a colour, a label, a nine-slice image of a missing picture, a turned sprite and a
    // scroll view whose content reaches past its edge.
    void buildSmallTree() {
        // The panel stays at the origin and covers x 0..200, y 0..100, the lower half of the
        // canvas; what lies above it is seen against black.
        auto panel = engine::Panel::create({200, 100});
        panel->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
        panel->setBackgroundColor({kPanel.r, kPanel.g, kPanel.b});
        root->addChild(panel);
        auto label = engine::Label::create("Fleet", "", 24);
        label->setPosition(150, 122);
        root->addChild(label);
        // No test writes a file at this path, so the view has to fall back to its placeholder.
        auto missing = engine::ImageView::create("ccs/UiImages/missing/common_btn_blue_0.png");
        missing->setScale9Enabled(true);
        missing->setContentSize({140, 50});
        missing->setPosition(110, 170);
        root->addChild(missing);
        // Turned by 90 degrees, the 40 x 20 picture centred on (150, 50) stands 20 wide and 40
        // high, covering x 140..160, y 30..70.
        auto turned = Sprite::create(halves());
        turned->setPosition(150, 50);
        turned->setRotation(90);
        root->addChild(turned);
        // The view covers x 10..70, y 110..140. The bar goes into the inner container, whose
        // children are the ones the view scrolls and clips.
        auto scroll = engine::ScrollView::create({60, 30});
        scroll->setPosition(10, 110);
        auto wide = engine::LayerColor::create(kMagenta, {100, 10});
        wide->setPosition(30, 10);
        scroll->innerContainer().addChild(wide);
        root->addChild(scroll);
    }
};

// Probes are read from the saved PNG rather than from the renderer, so writing the file, its row
// order and its channel order are tested along with the drawing.
TEST_F(SceneRender, SmallTreeShowsColoursPlaceholderTurnedSpriteAndClipping) {
    buildSmallTree();
    draw();
    const auto shot = resources.path() / "shot.png";
    std::string error;
    // Fatal, because the load below needs the file; the two size checks after it are fatal too,
    // since pixelOf does no range check.
    ASSERT_TRUE(renderer.savePng(shot, &error)) << error;
    SDL_Surface* image = IMG_Load(shot.string().c_str());
    ASSERT_NE(image, nullptr) << IMG_GetError();
    ASSERT_EQ(image->w, 200);
    ASSERT_EQ(image->h, 200);
    auto png = [image](double x, double y) { return pixelOf(image, x, y); };
    EXPECT_COLOUR(png(20.5, 20.5), kPanel);
    // The placeholder covers x 40..180, y 145..195: its frame, then its dim fill inside.
    EXPECT_COLOUR(png(40.5, 170.5), Placeholder::kFrame);
    EXPECT_COLOUR(png(110.5, 194.5), Placeholder::kFrame);
    // The fill is expected as blended over the black canvas. The point lies 3.5 units in from both
    // edges, past the frame.
    EXPECT_COLOUR(png(43.5, 148.5), over(kBlack, Placeholder::fill(engine::PlaceholderKind::Panel)));
    // The counted box runs from (44, 149) to (176, 191), 4 units inside the placeholder, so no
    // frame pixel is taken for text. The tolerance of 40 lets softened glyph edges count.
    EXPECT_GT(
        countNear({{44, 149}, {132, 42}},
                  over(over(kBlack, Placeholder::fill(engine::PlaceholderKind::Panel)), Placeholder::kText),
                  40),
        10)
        << "the picture's name is written";
    // Text is checked by counting near-white pixels in an area, which does not depend on the exact
    // shape of the glyphs.
    EXPECT_GT(countNear({{110, 105}, {80, 35}}, kWhite, 10), 30) << "the label's text";
    // Turned a quarter clockwise: the picture's left (red) half is now on top.
    EXPECT_COLOUR(png(150.5, 60.5), kRed);
    EXPECT_COLOUR(png(150.5, 40.5), kGreen);
    // Inside the picture if it were not turned (x 130..170), but left of the turned one, so the
    // panel must show here.
    EXPECT_COLOUR(png(135.5, 50.5), kPanel);
    // The content reaches from x 40 to 140, but the view clips it at x 70.
    EXPECT_COLOUR(png(50.5, 125.5), kMagenta);
    // Pixel columns 69 and 70 lie on either side of the clip edge at 10 + 60 = 70, so an edge that
    // is one pixel off fails.
    EXPECT_COLOUR(png(69.5, 125.5), kMagenta);
    EXPECT_COLOUR(png(70.5, 125.5), kBlack);
    EXPECT_COLOUR(png(100.5, 125.5), kBlack);
    SDL_FreeSurface(image);
}

// Nothing in the tree changes between the frames, so any difference comes from state that an
// earlier frame left in the nodes or in the renderer.
TEST_F(SceneRender, TheSameTreeGivesTheSamePixelsEveryTime) {
    buildSmallTree();
    draw();
    const auto first = pixelsOf(renderer);
    draw();
    EXPECT_EQ(pixelsOf(renderer), first) << "a second frame";
    // This renderer has drawn no frame before, so the picture must not depend on what the first
    // one has loaded. It has the same canvas size, which the comparison needs.
    engine::SoftwareRenderer fresh{kCanvas};
    fresh.renderTree(*root);
    EXPECT_EQ(pixelsOf(fresh), first) << "another renderer";
}

// One row of the turning table. The expected colours are listed by where they end up on the
// canvas, not by where they sit in the picture.
struct TurnCase {
    const char* what;
    double rotation;
    bool flipX, flipY;
    double skewX;
    // The colours seen in the four quarters around the sprite's centre.
    Color4B upperLeft, upperRight, lowerLeft, lowerRight;
};

class TurnedSprite : public SceneRender, public ::testing::WithParamInterface<TurnCase> {};

TEST_P(TurnedSprite, ShowsThePictureTurnedAndMirrored) {
    const TurnCase& c = GetParam();
    // Four quadrants: red top-left, green top-right, blue bottom-left, yellow bottom-right.
    auto sprite = Sprite::create(writePicture("pics/quads.png", 40, 40, [](int x, int y) {
        // Here y counts down from the top of the picture, the opposite of the canvas points given
        // to at(), so y < 20 is the upper half.
        return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kYellow);
    }));
    sprite->setPosition(100, 100);
    sprite->setRotation(c.rotation);
    // A skew of 0 is not set at all, so the rotation set just before stands alone in those cases.
    if (c.skewX != 0) sprite->setRotationSkewX(c.skewX);
    // The flips are set after the rotation, yet the expected colours have the picture mirrored
    // first and turned afterwards; the result does not follow the order of the calls.
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    root->addChild(sprite);
    draw();
    // Points on the diagonals of the quadrants, 10 units out.
    EXPECT_COLOUR(at(90.5, 110.5), c.upperLeft) << c.what;
    EXPECT_COLOUR(at(110.5, 110.5), c.upperRight) << c.what;
    EXPECT_COLOUR(at(90.5, 90.5), c.lowerLeft) << c.what;
    EXPECT_COLOUR(at(110.5, 90.5), c.lowerRight) << c.what;
}

// A clockwise quarter moves lower left to upper left, and upper left to upper right. With the
// mirror first, green, red over yellow, blue turns into yellow, green over blue, red. Half a turn
// and a mirror both ways give the same four colours.
INSTANTIATE_TEST_SUITE_P(
    Cases, TurnedSprite,
    ::testing::Values(TurnCase{"upright", 0, false, false, 0, kRed, kGreen, kBlue, kYellow},
                      TurnCase{"a quarter clockwise", 90, false, false, 0, kBlue, kRed, kYellow, kGreen},
                      TurnCase{"half a turn", 180, false, false, 0, kYellow, kBlue, kGreen, kRed},
                      TurnCase{"mirrored left to right", 0, true, false, 0, kGreen, kRed, kYellow, kBlue},
                      TurnCase{"mirrored top to bottom", 0, false, true, 0, kBlue, kYellow, kRed, kGreen},
                      TurnCase{"mirrored both ways", 0, true, true, 0, kYellow, kBlue, kGreen, kRed},
                      TurnCase{"mirrored, then a quarter clockwise", 90, true, false, 0, kYellow, kGreen,
                               kBlue, kRed}));

TEST_F(SceneRender, AnEighthTurnPutsEachQuarterBetweenTwoOthers) {
    auto sprite = Sprite::create(writePicture("pics/quads.png", 40, 40, [](int x, int y) {
        return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kYellow);
    }));
    sprite->setPosition(100, 100);
    // The square becomes a diamond whose corners lie 20 times the root of 2, about 28 units, from
    // the centre. Red, once upper left, is now at the top.
    sprite->setRotation(45);
    root->addChild(sprite);
    draw();
    EXPECT_COLOUR(at(100.5, 114.5), kRed);
    EXPECT_COLOUR(at(114.5, 100.5), kGreen);
    EXPECT_COLOUR(at(85.5, 100.5), kBlue);
    EXPECT_COLOUR(at(100.5, 85.5), kYellow);
    // This point is 18.5 units out on both axes, inside the unturned square that ends at 120; the
    // diamond holds only points whose two distances add up to 28 or less, and these make 37.
    EXPECT_COLOUR(at(118.5, 118.5), kBlack) << "the corner of the unturned picture";
}

TEST_F(SceneRender, SkewSlantsThePicture) {
    // A 20-wide white bar 100 high, its y axis slanted 30 degrees clockwise: the top shifts right.
    auto bar = Sprite::create(writePicture("pics/bar.png", 20, 100, [](int, int) {
        return Color4B{255, 255, 255, 255};
    }));
    bar->setPosition(100, 100);
    bar->setRotationSkewX(30);
    root->addChild(bar);
    draw();
    // tan(30 degrees) * 40 is about 23 units to the right, 40 units above the centre.
    EXPECT_COLOUR(at(123.5, 140.5), (Color4B{255, 255, 255, 255}));
    // An upright bar would cover x 90..110 at this height; the slanted one has moved to about x
    // 113..133.
    EXPECT_COLOUR(at(100.5, 140.5), kBlack);
    // Below the centre the slant goes the other way: 40 units down, the middle of the bar is about
    // 23 units to the left.
    EXPECT_COLOUR(at(77.5, 60.5), (Color4B{255, 255, 255, 255}));
}

TEST_F(SceneRender, DrawOrderFollowsZOrderAndHiddenNodesHideTheirChildren) {
    // Child boxes are given in the parent's coordinates, and the parent starts at (20, 20). On the
    // canvas the three children cover 10..40, 60..100 and 80..120 on both axes.
    auto parent = swatch({{20, 20}, {100, 100}}, kRed);
    // Below zero: behind the parent's own colour; at or above zero: over it, later ones over earlier.
    auto behind = swatch({{-10, -10}, {30, 30}}, kGreen);
    auto first = swatch({{40, 40}, {40, 40}}, kBlue);
    auto later = swatch({{60, 60}, {40, 40}}, kYellow);
    parent->addChild(later, 1);
    parent->addChild(first, 1);
    parent->addChild(behind, -1);
    // Both were added at z 1 with this one second, which would put it on top. Lowering it to 0
    // must re-order children already added, so yellow wins in the overlap from 80 to 100.
    first->setLocalZOrder(0);
    root->addChild(parent);
    auto hidden = swatch({{150, 150}, {40, 40}}, kMagenta);
    hidden->addChild(swatch({{5, 5}, {10, 10}}, kGreen));
    hidden->setVisible(false);
    root->addChild(hidden);
    // An alpha of 0 hides only the node's own colour; unlike setVisible(false), it leaves the
    // child to be drawn.
    auto clear = swatch({{150, 20}, {40, 40}}, {255, 255, 255, 0});
    clear->addChild(swatch({{5, 5}, {10, 10}}, kGreen));
    root->addChild(clear);
    draw();
    EXPECT_COLOUR(at(15.5, 15.5), kGreen) << "the part of the z -1 child outside its parent";
    EXPECT_COLOUR(at(25.5, 25.5), kRed) << "the parent over its z -1 child";
    EXPECT_COLOUR(at(65.5, 65.5), kBlue);
    EXPECT_COLOUR(at(85.5, 85.5), kYellow) << "z 1 over the re-ordered z 0";
    EXPECT_COLOUR(at(160.5, 160.5), kBlack) << "a hidden node's child";
    EXPECT_COLOUR(at(160.5, 30.5), kGreen) << "a transparent node's child";
}

// One row of the look table. The picture's alpha, the sprite's opacity and the parent's opacity
// are separate inputs, and the parent's is meant to count only where cascade is set.
struct LookCase {
    const char* what;
    Color4B picture;
    engine::Color3B tint;
    std::uint8_t opacity;
    std::uint8_t parentOpacity;
    bool cascade;
    Color4B expected;
};

class SpriteLook : public SceneRender, public ::testing::WithParamInterface<LookCase> {};

TEST_P(SpriteLook, TintAndOpacityAreApplied) {
    const LookCase& c = GetParam();
    // A bare node with no picture, there only to lend its opacity to the sprite.
    auto parent = std::make_shared<engine::Node>();
    parent->setOpacity(c.parentOpacity);
    parent->setCascadeOpacityEnabled(c.cascade);
    auto sprite = Sprite::create(writePicture("pics/flat.png", 20, 20, [&](int, int) { return c.picture; }));
    sprite->setPosition(100, 100);
    sprite->setColor(c.tint);
    sprite->setOpacity(c.opacity);
    parent->addChild(sprite);
    root->addChild(parent);
    draw();
    EXPECT_COLOUR(at(100.5, 100.5), c.expected) << c.what;
}

// The results are what is left over a black canvas. An opacity of 128 scales 200 to 200 * 128 /
// 255, about 100, whether it comes from the sprite, the picture or a cascading parent. A tint
// multiplies channel by channel in the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteLook,
    ::testing::Values(
        LookCase{"as it is", {200, 100, 50, 255}, {255, 255, 255}, 255, 255, false, {200, 100, 50, 255}},
        LookCase{"tinted", {200, 200, 200, 255}, {255, 128, 0}, 255, 255, false, {200, 100, 0, 255}},
        LookCase{"half opaque", {200, 100, 50, 255}, {255, 255, 255}, 128, 255, false, {100, 50, 25, 255}},
        LookCase{"half-transparent picture",
                 {200, 100, 50, 128},
                 {255, 255, 255},
                 255,
                 255,
                 false,
                 {100, 50, 25, 255}},
        LookCase{"parent's opacity cascading",
                 {200, 100, 50, 255},
                 {255, 255, 255},
                 255,
                 128,
                 true,
                 {100, 50, 25, 255}},
        LookCase{"parent's opacity kept to itself",
                 {200, 100, 50, 255},
                 {255, 255, 255},
                 255,
                 128,
                 false,
                 {200, 100, 50, 255}}));

TEST_F(SceneRender, AFileThatIsNoPictureIsAPlaceholderReportedOnce) {
    // The file exists but cannot be decoded, which is a different failure from a path with no
    // file.
    resources.write("pics/broken.png", "not a picture at all");
    auto sprite = Sprite::create("pics/broken.png");
    // The size is given by hand, so the placeholder covers x 70..130 and the probe at 70.5 falls
    // on its left frame.
    sprite->setContentSize({60, 60});
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    // Several frames, so a report made again at each draw would be counted more than once.
    for (int i = 0; i < 3; ++i)
        draw();
    EXPECT_COLOUR(at(70.5, 100.5), Placeholder::kFrame);
    int reports = 0;
    for (const auto& line : logs)
        reports += line.find("broken.png") != std::string::npos;
    EXPECT_EQ(reports, 1);
}

TEST_F(SceneRender, ReleasedPicturesAreDroppedAfterAWhile) {
    const std::string path = halves();
    auto sprite = Sprite::create(path);
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    draw();
    EXPECT_EQ(renderer.picturesHeld(), 1u);
    // The tree and this test each hold the sprite, so both references must go; the cache's entry
    // for the path is removed next. Only then is the renderer's own copy the last one left.
    sprite->removeFromParent();
    sprite.reset();
    engine::TextureCache::instance().remove(path);
    // The renderer may keep an unused picture for a while, but after this many further frames none
    // may remain.
    for (std::uint64_t i = 0; i < engine::Painter::kSweepEvery; ++i)
        draw();
    EXPECT_EQ(renderer.picturesHeld(), 0u);
}

}  // namespace
}  // namespace render_test
