/*
 * Builds the small scenes the renderer tests draw and reads back what was drawn. The fixture
 * empties the engine's shared caches, points file lookup at its own temporary folder and collects
 * log lines; its destructor undoes this, since those singletons outlive a test. A test writes its
 * pictures there, hangs nodes under the root, draws, and then reads single pixels, counts pixels
 * near a colour or takes the whole frame. Colours are compared with a tolerance because blending
 * and scaling round.
 */
#include "RenderTestSupport.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/media/FontCache.h"
#include "engine/media/PictureSizes.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/storage/FileUtils.h"

namespace render_test {

std::shared_ptr<engine::LayerColor> swatch(Rect box, Color4B color) {
    auto s = engine::LayerColor::create(color, box.size);
    s->setPosition(box.origin);
    return s;
}

std::shared_ptr<engine::Panel> clipSwatch(Rect box, Color4B color) {
    auto p = engine::Panel::create(box.size);
    p->setPosition(box.origin);
    p->setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    p->setBackgroundColor({color.r, color.g, color.b});
    // The background colour carries no alpha of its own, so the alpha goes in separately as the
    // opacity.
    p->setBackgroundColorOpacity(color.a);
    p->setClippingEnabled(true);
    return p;
}

std::shared_ptr<engine::NineSliceSprite> nineSlice(const std::string& picture, Rect capInsets, Rect box) {
    auto n = engine::NineSliceSprite::create(picture, capInsets);
    // With the anchor at the lower-left corner, the box's origin can serve as the position
    // unchanged.
    n->setAnchorPoint({0, 0});
    n->setPreferredSize(box.size);
    n->setPosition(box.origin);
    return n;
}

TextBlock::TextBlock(const std::string& text, int pointSize, const engine::TextStyle& s,
                     const engine::TextLayoutOptions& options)
    : font(&engine::FontCache::instance().fallback(pointSize)), style(s) {
    // The style's outline and shadow replace those in the given options, so that the box measured
    // by the layout and the text drawn from the style agree. This must come before the layout, and
    // the layout before the content size taken from it.
    engine::TextLayoutOptions o = options;
    o.outlineWidth = style.outlineWidth;
    if (style.shadow) {
        o.shadowX = static_cast<float>(style.shadowOffset.x);
        o.shadowY = static_cast<float>(style.shadowOffset.y);
    }
    layout = engine::TextLayout::layout(text, *font, o);
    setContentSize({layout.width, layout.height});
}

void addTestDrawers() {
    auto& drawers = engine::NodeDrawers::instance();
    drawers.add<TextBlock>([](const TextBlock& t, engine::DrawContext& ctx) {
        ctx.drawText(t.layout, *t.font, t.style, t.contentSize());
    });
}

RenderTest::RenderTest() {
    engine::FileUtils::instance().reset();
    engine::FileUtils::instance().setResourceRoot(resources.path());
    engine::SpriteFrameCache::instance().reset();
    engine::TextureCache::instance().reset();
    engine::PictureSizes::instance().reset();
    // The sink holds a pointer to this fixture and must not outlive it.
    engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    addTestDrawers();
}

RenderTest::~RenderTest() {
    // Taken out first: a line logged after the fixture is gone would be added to a destroyed
    // vector.
    engine::Log::setSink({});
    engine::SpriteFrameCache::instance().reset();
    engine::TextureCache::instance().reset();
    engine::PictureSizes::instance().reset();
    engine::FileUtils::instance().reset();
}

std::string RenderTest::writePicture(const std::string& relative, int width, int height,
                                     const std::function<Color4B(int x, int y)>& colourAt) const {
    const std::filesystem::path file = resources.path() / relative;
    std::filesystem::create_directories(file.parent_path());
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Gtest's fatal assertions work only in functions returning void, so a failed surface is
    // reported here and the function then returns by hand.
    EXPECT_NE(s, nullptr);
    if (!s) return relative;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            Color4B c = colourAt(x, y);
            // Rows are found by the pitch, which counts bytes and may exceed four times the width.
            auto* row =
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
            // Packs alpha into the top byte, then red, green and blue: {200, 0, 0, 128} becomes
            // 0x80C80000.
            row[x] =
                (std::uint32_t(c.a) << 24) | (std::uint32_t(c.r) << 16) | (std::uint32_t(c.g) << 8) | c.b;
        }
    EXPECT_EQ(IMG_SavePNG(s, file.string().c_str()), 0) << IMG_GetError();
    SDL_FreeSurface(s);
    return relative;
}

// Copies row by row and leaves out any padding, so index i is the pixel at x = i % width, y = i /
// width.
std::vector<std::uint32_t> pixelsOf(const engine::SoftwareRenderer& renderer) {
    const SDL_Surface* s = renderer.surface();
    std::vector<std::uint32_t> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) +
                                                                 y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

int RenderTest::countNear(const Rect& area, Color4B colour, int tolerance) const {
    int n = 0;
    // Steps through pixel centres, with the far edges left out: an area from 0 to 200 is read at
    // 0.5 up to 199.5, 200 times.
    for (double y = area.minY() + 0.5; y < area.maxY(); y += 1)
        for (double x = area.minX() + 0.5; x < area.maxX(); x += 1) {
            Color4B c = at(x, y);
            n += std::abs(c.r - colour.r) <= tolerance && std::abs(c.g - colour.g) <= tolerance &&
                 std::abs(c.b - colour.b) <= tolerance;
        }
    return n;
}

Color4B over(Color4B under, Color4B c) {
    auto mix = [&](int top, int bottom) {
        // Adding 127 rounds the division to the nearest value. For 200 at alpha 128 over black,
        // (25600 + 127) / 255 gives 100.
        return static_cast<std::uint8_t>((top * c.a + bottom * (255 - c.a) + 127) / 255);
    };
    return {mix(c.r, under.r), mix(c.g, under.g), mix(c.b, under.b), 255};
}

::testing::AssertionResult colourNear(const char* actualText, const char* expectedText, Color4B actual,
                                      Color4B expected, int tolerance) {
    const bool close = std::abs(actual.r - expected.r) <= tolerance &&
                       std::abs(actual.g - expected.g) <= tolerance &&
                       std::abs(actual.b - expected.b) <= tolerance;
    if (close) return ::testing::AssertionSuccess();
    auto text = [](Color4B c) {
        std::ostringstream out;
        // Channels are bytes, which a stream would print as characters without the casts.
        out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
        return out.str();
    };
    return ::testing::AssertionFailure()
           << actualText << " is " << text(actual) << ", expected " << expectedText << " " << text(expected);
}

}  // namespace render_test
