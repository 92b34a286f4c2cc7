#pragma once
// A small canvas, a resource folder of fixture pictures, shorthands for the toolkit's colour boxes and
// nine-slice pictures, and a text block: a kind of the tests' own drawn with the drawing context's text,
// for the renderer's tests.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/media/TextLayout.h"
#include "engine/render/DrawContext.h"
#include "engine/render/NodeDrawers.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Panel.h"
#include "support/TempDir.h"

namespace render_test {

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Vec2;

// A colour layer over `box` (in the parent's space), in the colour's alpha.
std::shared_ptr<engine::LayerColor> swatch(Rect box, Color4B color);

// A panel filled with the colour (at its alpha) that cuts its children to its box.
std::shared_ptr<engine::Panel> clipSwatch(Rect box, Color4B color);

// A nine-slice sprite stretched over `box`, its lower-left corner at the box's.
std::shared_ptr<engine::NineSliceSprite> nineSlice(const std::string& picture, Rect capInsets, Rect box);

// Lines of text laid out in the system font, drawn in its content box.
class TextBlock : public engine::Node {
  public:
    TextBlock(const std::string& text, int pointSize, const engine::TextStyle& style,
              const engine::TextLayoutOptions& options = {});
    const engine::Font* font;
    engine::TextLayoutResult layout;
    engine::TextStyle style;
};

// Adds the text block's drawer (again: adding replaces).
void addTestDrawers();

class RenderTest : public ::testing::Test {
  protected:
    static constexpr Size kCanvas{200, 200};

    RenderTest();
    ~RenderTest() override;

    // Writes a PNG picture below the resource folder; `colourAt` gives each pixel, y from the top.
    std::string writePicture(const std::string& relative, int width, int height,
                             const std::function<Color4B(int x, int y)>& colourAt) const;
    void draw() { renderer.renderTree(*root); }
    Color4B at(double x, double y) const { return renderer.pixelAt({x, y}); }
    // How many pixels of the design rectangle are within `tolerance` of `colour` in every channel.
    int countNear(const Rect& area, Color4B colour, int tolerance) const;

    testing_support::TempDir resources;
    engine::SoftwareRenderer renderer{kCanvas};
    std::shared_ptr<engine::Node> root = std::make_shared<engine::Node>();
    std::vector<std::string> logs;
};

// A renderer's last frame, rows from the top.
std::vector<std::uint32_t> pixelsOf(const engine::SoftwareRenderer& renderer);

// `colour` drawn with alpha `alpha` over opaque `under`.
Color4B over(Color4B under, Color4B colour);

::testing::AssertionResult colourNear(const char* actualText, const char* expectedText, Color4B actual,
                                      Color4B expected, int tolerance = 3);
#define EXPECT_COLOUR(actual, expected) EXPECT_PRED_FORMAT2(::render_test::colourNear, actual, expected)

constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kMagenta{255, 0, 255, 255};
constexpr Color4B kYellow{255, 255, 0, 255};

}  // namespace render_test
