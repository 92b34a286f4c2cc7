// Pictures as the renderer draws them: sprite frames (plain, rotated, trimmed), pixel formats, the grey
// and alpha-mask effects, nine-slice stretching and text.

#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/render/AlphaMaskFile.h"
#include "engine/render/Placeholder.h"
#include "engine/scene/Sprite.h"
#include "support/CaseNames.h"

namespace render_test {
namespace {

using engine::Sprite;

// A 64 x 32 sheet: frame "plain" at (0, 0), 20 x 10, red left half and green right half; frame
// "turned", the same picture stored a quarter turned clockwise at (30, 0) (10 x 20 there: red top,
// green bottom); frame "trimmed", a 10 x 10 blue square at (50, 0) cut from a 40 x 40 picture.
class SheetRender : public RenderTest {
  protected:
    // The base fixture's constructor has already emptied the caches and pointed the resource root
    // at the temporary folder, so the sheet can be written first and then loaded under its
    // relative path. The three frames share the one texture.
    void SetUp() override {
        const std::string sheet = writePicture("sheets/sheet.png", 64, 32, [](int x, int y) {
            if (x < 20 && y < 10) return x < 10 ? kRed : kGreen;
            // Turned clockwise, a picture's left edge becomes its top edge, so the red left half
            // of the upright picture is the upper ten rows here.
            if (x >= 30 && x < 40 && y < 20) return y < 10 ? kRed : kGreen;
            if (x >= 50 && x < 60 && y < 10) return kBlue;
            return Color4B{0, 0, 0, 0};
        });
        auto texture = engine::TextureCache::instance().addImage(sheet);
        // Registers a frame under the same name it carries, so that Sprite::create finds it by
        // that name as if it were a picture file.
        auto add = [&](const char* name, Rect rect, bool rotated, Vec2 offset, Size original) {
            auto f = std::make_shared<engine::SpriteFrame>();
            f->name = name;
            f->texture = texture;
            f->rect = rect;
            f->rotated = rotated;
            f->offset = offset;
            f->originalSize = original;
            engine::SpriteFrameCache::instance().addSpriteFrame(f, name);
        };
        add("plain", {{0, 0}, {20, 10}}, false, {}, {20, 10});
        // The size in the rect is the upright one, 20 x 10, although the picture takes up 10 x 20
        // on the sheet. The rotated flag tells the two apart.
        add("turned", {{30, 0}, {20, 10}}, true, {}, {20, 10});
        // The offset runs from the centre of the untrimmed picture to the centre of what was kept,
        // with y up: (20, 20) + (10, 5) = (30, 25). The square therefore covers x 25 to 35 and y
        // 20 to 30 of the 40 x 40 picture.
        add("trimmed", {{50, 0}, {10, 10}}, false, {10, 5}, {40, 40});
    }
};

struct FrameCase {
    const char* frame;
    Vec2 point;  // in the sprite's space
    Color4B expected;
};

// The fixture already derives from a gtest Test, so the parameter comes in through
// WithParamInterface and not through TestWithParam, which would bring a second Test base.
class FrameRender : public SheetRender, public ::testing::WithParamInterface<FrameCase> {};

TEST_P(FrameRender, DrawsTheFramesPartOfItsSheet) {
    const FrameCase& c = GetParam();
    auto sprite = Sprite::create(c.frame);
    // With the anchor at the lower-left corner a point of the sprite's space needs just the
    // position added: (5.5, 5.5) is read at (55.5, 55.5) on the canvas.
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(50, 50);
    root->addChild(sprite);
    draw();
    EXPECT_COLOUR(at(50 + c.point.x, 50 + c.point.y), c.expected)
        << c.frame << " at " << c.point.x << ", " << c.point.y;
}

// Points end in .5 to read pixel centres. The turned frame is read low and high in each half, so
// one drawn unturned or upside down fails. Its point at y 12.5 lies above the upright 20 x 10
// picture, yet would be coloured if the frame were drawn 10 x 20 as stored. For the trimmed frame,
// (25.5, 20.5) is the lower-left pixel of the kept square.
INSTANTIATE_TEST_SUITE_P(
    Cases, FrameRender,
    ::testing::Values(FrameCase{"plain", {5.5, 5.5}, kRed}, FrameCase{"plain", {15.5, 5.5}, kGreen},
                      FrameCase{"turned", {5.5, 1.5}, kRed}, FrameCase{"turned", {5.5, 8.5}, kRed},
                      FrameCase{"turned", {15.5, 1.5}, kGreen}, FrameCase{"turned", {15.5, 8.5}, kGreen},
                      FrameCase{"turned", {5.5, 12.5}, kBlack},
                      // Kept square centred 10 right and 5 up of the picture's centre.
                      FrameCase{"trimmed", {30.5, 25.5}, kBlue}, FrameCase{"trimmed", {20.5, 20.5}, kBlack},
                      FrameCase{"trimmed", {25.5, 20.5}, kBlue}),
    testing_support::CaseName<&FrameCase::frame>());

// The same sprite is drawn twice over blue, normally at x 20 and additively at x 100. Red then
// gives plain red on the left, but (255, 0, 0) + (0, 0, 255) = (255, 0, 255) on the right; the
// green half, read at x 115.5, gives (0, 255, 255).
TEST_F(SheetRender, AnAdditiveSpriteAddsItsColoursToWhatLiesBeneath) {
    root->addChild(swatch({{0, 0}, {200, 200}}, kBlue));
    for (bool additive : {false, true}) {
        auto sprite = Sprite::create("plain");
        sprite->setAnchorPoint({0, 0});
        sprite->setPosition(additive ? 100 : 20, 50);
        sprite->setAdditiveBlend(additive);
        root->addChild(sprite);
    }
    draw();
    EXPECT_COLOUR(at(25.5, 55.5), kRed);
    EXPECT_COLOUR(at(105.5, 55.5), (Color4B{255, 0, 255, 255}));
    EXPECT_COLOUR(at(115.5, 55.5), (Color4B{0, 255, 255, 255}));
}

// The sheet is never written, so the texture has no picture behind it. The fill expected is the
// one for icons, and "icon" occurs in the frame's name but not in the sheet's path, so the
// placeholder has to be chosen by the frame.
TEST_F(SheetRender, AFrameOfAMissingSheetIsAPlaceholderWithTheFramesName) {
    auto f = std::make_shared<engine::SpriteFrame>();
    f->name = "ccs/UiImages/gone/gone_icon.png";
    f->texture = engine::TextureCache::instance().addImage("sheets/gone.png");
    f->rect = {{0, 0}, {80, 40}};
    f->originalSize = {80, 40};
    engine::SpriteFrameCache::instance().addSpriteFrame(f, f->name);
    auto sprite = Sprite::create(f->name);
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    draw();
    // The 80 x 40 frame is centred on (100, 100) and covers x 60 to 140 and y 80 to 120. The first
    // two points are its outermost columns; the third is inside the border, where the fill is seen
    // blended over the black canvas.
    EXPECT_COLOUR(at(60.5, 100.5), engine::Placeholder::kFrame);
    EXPECT_COLOUR(at(139.5, 100.5), engine::Placeholder::kFrame);
    EXPECT_COLOUR(at(100.5, 83.5), over(kBlack, engine::Placeholder::fill(engine::PlaceholderKind::Icon)));
}

struct FormatCase {
    engine::PixelFormat format;
    Color4B picture;
    // Over black.
    Color4B expected;
};

class FormatRender : public RenderTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(FormatRender, PicturesKeepWhatTheirPixelFormatHolds) {
    const FormatCase& c = GetParam();
    const std::string path = writePicture("pics/flat.png", 20, 20, [&](int, int) { return c.picture; });
    // The format is set by path before the sprite first asks for the picture, so the picture is
    // loaded in that format. Both calls must use the same relative path that writePicture
    // returned.
    engine::TextureCache::instance().setPixelFormatFor(path, c.format);
    auto sprite = Sprite::create(path);
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    draw();
    EXPECT_COLOUR(at(100.5, 100.5), c.expected) << engine::pixelFormatName(c.format);
}

// Each channel is rounded to the nearest level the format has and widened again. With four bits
// 100 becomes level 6 of 15, which is 102. With five bits it becomes level 12 of 31, which is 99,
// and with six bits 150 becomes level 37 of 63, again 150. The half-transparent cases then blend
// over black: 200 x 128 / 255 = 100, and in four bits 204 x 136 / 255 = 109.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatRender,
    ::testing::Values(FormatCase{engine::PixelFormat::RGBA8888, {100, 150, 200, 255}, {100, 150, 200, 255}},
                      FormatCase{engine::PixelFormat::RGBA4444, {100, 150, 200, 255}, {102, 153, 204, 255}},
                      FormatCase{engine::PixelFormat::RGB565, {100, 150, 200, 255}, {99, 150, 197, 255}},
                      FormatCase{engine::PixelFormat::RGBA8888, {200, 0, 0, 128}, {100, 0, 0, 255}},
                      // Four bits of alpha: 128 becomes 136.
                      FormatCase{engine::PixelFormat::RGBA4444, {200, 0, 0, 128}, {109, 0, 0, 255}},
                      // No alpha at all: the half-transparent picture is opaque.
                      FormatCase{engine::PixelFormat::RGB565, {200, 0, 0, 128}, {197, 0, 0, 255}}),
    [](const ::testing::TestParamInfo<FormatCase>& info) {
        // Formats occur more than once in the list, and gtest needs distinct names within a suite,
        // so the index goes in as well.
        return testing_support::caseIdentifier(engine::pixelFormatName(info.param.format), info.index);
    });

// Grey is the usual weighted brightness: red gives 0.299 x 255 = 76 and blue 0.114 x 255 = 29. The
// sprite covers 80 to 120 both ways and its child 80 to 90, so (85.5, 85.5) reads the child and
// (110.5, 110.5) the sprite's own picture.
TEST_F(RenderTest, GreyEffectGreysTheNodesOwnPictureOnly) {
    auto sprite = Sprite::create(writePicture("pics/red.png", 40, 40, [](int, int) { return kRed; }));
    sprite->setPosition(100, 100);
    auto child = swatch({{0, 0}, {10, 10}}, kGreen);
    sprite->addChild(child);
    root->addChild(sprite);
    auto greyedSwatch = swatch({{10, 10}, {20, 20}}, kBlue);
    greyedSwatch->setGrey(true);
    root->addChild(greyedSwatch);
    sprite->setGrey(true);
    draw();
    EXPECT_COLOUR(at(110.5, 110.5), (Color4B{76, 76, 76, 255}));
    EXPECT_COLOUR(at(85.5, 85.5), kGreen) << "the child keeps its colours";
    EXPECT_COLOUR(at(20.5, 20.5), (Color4B{29, 29, 29, 255})) << "shapes are greyed too";
    // Nothing but the effect changes before the second frame, so switching it off has to count as
    // a change that repaints the sprite.
    sprite->setGrey(false);
    draw();
    EXPECT_COLOUR(at(110.5, 110.5), kRed);
}

TEST_F(RenderTest, AlphaMaskGivesThePictureTheMasksBrightnessAsAlpha) {
    auto sprite = Sprite::create(writePicture("pics/red.png", 40, 40, [](int, int) { return kRed; }));
    writePicture("masks/half.png", 20, 20, [](int x, int) {
        // Both halves are opaque, so a mask read by its alpha instead of its brightness would hide
        // nothing and the test would fail.
        return x < 10 ? Color4B{0, 0, 0, 255} : Color4B{255, 255, 255, 255};
    });
    sprite->setAlphaMask("masks/half.png");
    sprite->setPosition(100, 100);
    root->addChild(sprite);
    auto unmasked = Sprite::create("pics/red.png");
    unmasked->setPosition(30, 30);
    unmasked->setAlphaMask("masks/none.pkm");
    root->addChild(unmasked);
    draw();
    EXPECT_COLOUR(at(90.5, 100.5), kBlack);
    EXPECT_COLOUR(at(110.5, 100.5), kRed);
    EXPECT_COLOUR(at(30.5, 30.5), kRed) << "a missing mask leaves the picture as it is";
}

// One 4 x 4 ETC1 block in a ".pkm" file.
std::vector<std::uint8_t> pkmOf(std::array<std::uint8_t, 8> block) {
    // The header takes 16 bytes and the block eight, 24 in all. The rejection test counts on this
    // layout when it shortens the file and when it changes one header byte.
    std::vector<std::uint8_t> bytes{'P', 'K', 'M', ' ', '1', '0', 0, 0, 0, 4, 0, 4, 0, 4, 0, 4};
    bytes.insert(bytes.end(), block.begin(), block.end());
    return bytes;
}

struct PkmCase {
    const char* what;
    std::array<std::uint8_t, 8> block;
    // Alpha at (0, 0), (0, 1), (1, 0), (2, 0) and (0, 3) (x, y from the top-left).
    std::array<int, 5> expected;
};

// Decoding works on bytes alone, so no canvas or resource folder is needed here.
class PkmMask : public ::testing::TestWithParam<PkmCase> {};

TEST_P(PkmMask, DecodesEtc1Blocks) {
    const PkmCase& c = GetParam();
    auto image = engine::decodePkmAlpha(pkmOf(c.block));
    ASSERT_TRUE(image) << c.what;
    ASSERT_EQ(image->width, 4);
    ASSERT_EQ(image->height, 4);
    // The alpha values are stored row by row from the top, four to a row: (0, 1) is index 4 and
    // (0, 3) is index 12.
    auto alpha = [&](int x, int y) { return int(image->alpha[static_cast<std::size_t>(y * 4 + x)]); };
    EXPECT_EQ((std::array<int, 5>{alpha(0, 0), alpha(0, 1), alpha(1, 0), alpha(2, 0), alpha(0, 3)}),
              c.expected)
        << c.what;
}

// The numbers follow from base plus step. Side by side, 136 - 2 = 134, 136 + 8 = 144 and 136 + 2 =
// 138, while 255 + 2 is held at 255. In the differential case the columns give 132 + 2 = 134 and
// 123 + 2 = 125. Column 2 belongs to the second half when the halves lie side by side, and row 3
// does when they are stacked, so the points tell the two layouts apart.
INSTANTIATE_TEST_SUITE_P(
    Cases, PkmMask,
    ::testing::Values(
        // Separate colours 8 and 15 (136 and 255), side by side, modifier table 0 (2 and 8): pixel (0, 0)
        // takes the small step down, (0, 1) the large step up, the rest the small step up.
        PkmCase{"separate, side by side",
                {0x8f, 0x8f, 0x8f, 0x00, 0x00, 0x01, 0x00, 0x02},
                {134, 144, 138, 255, 138}},
        // The same with the halves stacked: the top two rows dark, the bottom two bright.
        PkmCase{
            "separate, stacked", {0x8f, 0x8f, 0x8f, 0x01, 0x00, 0x00, 0x00, 0x00}, {138, 138, 138, 138, 255}},
        // Differential: base 16 (132) and 16 - 1 (123), side by side; every pixel the small step up.
        PkmCase{"differential", {0x87, 0x87, 0x87, 0x02, 0x00, 0x00, 0x00, 0x00}, {134, 134, 134, 125, 134}}),
    testing_support::CaseName<&PkmCase::what>());

// Three ways to fail: a file shorter than its header, one whose header is whole but whose block is
// not (20 bytes are the header and half a block), and one of full length that differs in a single
// header byte.
TEST(PkmMaskFile, RejectsWhatIsNoEtc1File) {
    EXPECT_FALSE(engine::decodePkmAlpha(std::vector<std::uint8_t>{'P', 'K', 'M'}));
    auto cut = pkmOf({});
    cut.resize(20);
    EXPECT_FALSE(engine::decodePkmAlpha(cut)) << "a block cut short";
    auto other = pkmOf({});
    other[7] = 1;
    EXPECT_FALSE(engine::decodePkmAlpha(other)) << "another compression";
}

struct NineSliceCase {
    const char* what;
    Size box;
    Vec2 point;
    Color4B expected;
};

class NineSliceRender : public RenderTest, public ::testing::WithParamInterface<NineSliceCase> {};

TEST_P(NineSliceRender, CornersKeepTheirSizeEdgesAndCentreStretch) {
    const NineSliceCase& c = GetParam();
    // 30 x 30 in 10-pixel cells: red corners, green edges, blue centre.
    writePicture("pics/nine.png", 30, 30, [](int x, int y) {
        // A pixel in both an edge column and an edge row is a corner. The pattern is the same
        // upside down, so the direction of y does not matter in the picture.
        const bool edgeX = x < 10 || x >= 20, edgeY = y < 10 || y >= 20;
        return edgeX && edgeY ? kRed : edgeX || edgeY ? kGreen : kBlue;
    });
    // The cap insets name the stretchable middle cell, from (10, 10) and 10 x 10 in size; what
    // lies round it forms the corners and edges.
    root->addChild(nineSlice("pics/nine.png", {{10, 10}, {10, 10}}, {{20, 20}, c.box}));
    draw();
    EXPECT_COLOUR(at(20 + c.point.x, 20 + c.point.y), c.expected) << c.what;
}

// In the 100 x 60 box the corners stay 10 x 10 and the centre covers x 10 to 90 and y 10 to 50. So
// (9.5, 9.5) is the last corner pixel, (10.5, 10.5) the first of the centre and (90.5, 50.5) the
// first of the upper-right corner. In the 10 x 10 box two corners of 10 cannot fit side by side;
// shrunk to 5 each, they leave (7.5, 7.5) in a red one.
INSTANTIATE_TEST_SUITE_P(
    Cases, NineSliceRender,
    ::testing::Values(NineSliceCase{"lower-left corner", {100, 60}, {9.5, 9.5}, kRed},
                      NineSliceCase{"bottom edge", {100, 60}, {50.5, 5.5}, kGreen},
                      NineSliceCase{"left edge", {100, 60}, {5.5, 30.5}, kGreen},
                      NineSliceCase{"centre", {100, 60}, {50.5, 30.5}, kBlue},
                      NineSliceCase{"centre by the corner", {100, 60}, {10.5, 10.5}, kBlue},
                      NineSliceCase{"upper-right corner", {100, 60}, {90.5, 50.5}, kRed},
                      NineSliceCase{"corners shrunk into a small box", {10, 10}, {7.5, 7.5}, kRed}),
    testing_support::CaseName<&NineSliceCase::what>());

// The box covers x 40 to 160, so 159.5 is its last column and 160.5 the first one outside: the
// placeholder takes the size asked for and no more.
TEST_F(RenderTest, NineSliceOfAMissingPictureIsAPlaceholderOfTheBox) {
    root->addChild(nineSlice("ccs/UiImages/image9/common_img_jiemian04.png", {}, {{40, 40}, {120, 30}}));
    draw();
    EXPECT_COLOUR(at(40.5, 55.5), engine::Placeholder::kFrame);
    EXPECT_COLOUR(at(159.5, 55.5), engine::Placeholder::kFrame);
    EXPECT_COLOUR(at(160.5, 55.5), kBlack);
}

// Draws its picture over its content box as two triangles, each vertex naming its place in the picture.
class TrianglePicture : public engine::Node {
  public:
    std::string picture;
    // The places in the picture of the box's lower-left, lower-right, upper-right and upper-left corners.
    std::array<Vec2, 4> at;
    // The corner the triangles start from.
    int first = 0;
};

TEST_F(RenderTest, TrianglesShowThePictureAsTheirVerticesMapIt) {
    engine::NodeDrawers::instance().add<TrianglePicture>(
        [](const TrianglePicture& t, engine::DrawContext& ctx) {
            auto p = ctx.picture(t.picture);
            // A picture that cannot be had draws nothing, and the colour checks below then fail on
            // black.
            if (!p) return;
            const Size s = t.contentSize();
            // Corners run anticlockwise from the lower left, in the same order as the node's
            // places in the picture, so one index serves both.
            const Vec2 corner[4] = {{0, 0}, {s.width, 0}, {s.width, s.height}, {0, s.height}};
            // Counts k corners on from the starting one and wraps round: starting from corner 3,
            // v(0) is corner 3 and v(1) is corner 0.
            auto v = [&](int k) {
                const int i = (k + t.first) % 4;
                return engine::TexturedVertex{corner[i], t.at[static_cast<std::size_t>(i)], ctx.tint()};
            };
            // Both triangles share the diagonal from v(0) to v(2). An even starting corner splits
            // the box from lower left to upper right and an odd one along the other diagonal; the
            // picture must come out the same either way.
            const engine::TexturedVertex vertices[6] = {v(0), v(1), v(2), v(0), v(2), v(3)};
            ctx.drawTriangles(&*p, vertices);
        });
    writePicture("pics/quads.png", 40, 40,
                 [](int x, int y) { return y < 20 ? (x < 20 ? kRed : kGreen) : (x < 20 ? kBlue : kYellow); });
    // Places are fractions of the picture with y up, so (0, 0) is its lower-left corner, which is
    // blue. In the quarter turn the box's lower-left corner takes the place (1, 0), the picture's
    // lower right, and yellow is seen there.
    const struct {
        const char* what;
        std::array<Vec2, 4> at;
        // Upper left, upper right, lower left, lower right.
        std::array<Color4B, 4> seen;
    } cases[] = {
        {"as it is", {{{0, 0}, {1, 0}, {1, 1}, {0, 1}}}, {kRed, kGreen, kBlue, kYellow}},
        {"a quarter turned", {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}}, {kBlue, kRed, kYellow, kGreen}},
        {"three quarters turned", {{{0, 1}, {0, 0}, {1, 0}, {1, 1}}}, {kGreen, kYellow, kRed, kBlue}}};
    for (const auto& c : cases)
        for (int first = 0; first < 4; ++first) {
            auto node = std::make_shared<TrianglePicture>();
            node->picture = "pics/quads.png";
            node->at = c.at;
            node->first = first;
            node->setContentSize({40, 40});
            node->setPosition(80, 80);
            root->removeAllChildren();
            root->addChild(node);
            draw();
            // The node covers 80 to 120 both ways, so the four points fall near the middle of its
            // quarters, away from the colour borders. They also lie on or close to the diagonals,
            // where a seam between the triangles would show.
            EXPECT_COLOUR(at(90.5, 110.5), c.seen[0]) << c.what << " from corner " << first;
            EXPECT_COLOUR(at(110.5, 110.5), c.seen[1]) << c.what << " from corner " << first;
            EXPECT_COLOUR(at(90.5, 90.5), c.seen[2]) << c.what << " from corner " << first;
            EXPECT_COLOUR(at(110.5, 90.5), c.seen[3]) << c.what << " from corner " << first;
        }
}

TEST_F(RenderTest, TextIsDrawnInItsBoxWithShadowAndOutline) {
    engine::TextStyle plain;
    plain.color = kYellow;
    auto text = std::make_shared<TextBlock>("Fleet 舰队", 28, plain);
    text->setPosition(20, 120);
    root->addChild(text);
    engine::TextStyle decorated = plain;
    decorated.shadow = true;
    decorated.shadowOffset = {3, -3};
    decorated.shadowColor = kRed;
    decorated.outlineWidth = 2;
    decorated.outlineColor = kBlue;
    auto fancy = std::make_shared<TextBlock>("Fleet 舰队", 28, decorated);
    fancy->setPosition(20, 40);
    root->addChild(fancy);
    draw();
    const Rect plainBox{text->position(), text->contentSize()};
    const Rect fancyBox{fancy->position(), fancy->contentSize()};
    // An empty or very narrow layout would make the counts below meaningless, so the test stops
    // here.
    ASSERT_GT(plainBox.size.width, 60);
    EXPECT_GT(countNear(plainBox, kYellow, 10), 50);
    // The wider tolerance lets softened red or blue edges count too, and there must still be none
    // of them in undecorated text.
    EXPECT_EQ(countNear(plainBox, kRed, 60) + countNear(plainBox, kBlue, 60), 0);
    // Every yellow pixel of the canvas must be found in one of the two boxes. The sum holds
    // because the boxes do not overlap; otherwise shared pixels would count twice.
    EXPECT_EQ(countNear({{0, 0}, kCanvas}, kYellow, 10),
              countNear(plainBox, kYellow, 10) + countNear(fancyBox, kYellow, 10))
        << "no text outside its box";
    EXPECT_GT(countNear(fancyBox, kYellow, 10), 20);
    EXPECT_GT(countNear(fancyBox, kRed, 60), 20) << "shadow";
    EXPECT_GT(countNear(fancyBox, kBlue, 60), 20) << "outline";
}

}  // namespace
}  // namespace render_test
