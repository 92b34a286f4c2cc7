// What each widget kind draws: its parts in its look, its states, the parts it cuts, its shapes, texts
// and particles.

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "RenderTestSupport.h"
#include "engine/media/PictureSizes.h"
#include "engine/render/Placeholder.h"
#include "engine/render/ShapeGeometry.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/RichText.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/WaitLayer.h"
#include "support/CaseNames.h"

namespace render_test {
namespace {

using engine::Placeholder;

constexpr Color4B kWhite{255, 255, 255, 255};
// A mid grey backdrop lets added light be told from paint laid over: on black both would give the
// same colour.
constexpr Color4B kGrey{100, 100, 100, 255};

// Fixture for the widget tests: flat() supplies one-colour pictures, add() places a node in the
// tree, and shows() compares a pixel without raising a test failure.
class WidgetRender : public RenderTest {
  protected:
    // Runs before the fixture's members are destroyed, so the nodes leave the tree while
    // everything they were drawn with still exists.
    void TearDown() override { root->removeAllChildren(); }

    // The name decides the file, so two pictures used in the same test need different names or the
    // second would replace the first.
    std::string flat(const std::string& name, int width, int height, Color4B colour) {
        return writePicture("pics/" + name + ".png", width, height, [colour](int, int) { return colour; });
    }

    // Places a node under root and returns it in its own type. The reference stays good only while
    // the tree, or someone else, keeps the node; root->removeAllChildren() may end it.
    template <class T>
    T& add(std::shared_ptr<T> node, Vec2 at) {
        node->setPosition(at);
        // Taken before the move below, after which the pointer is empty.
        T& raw = *node;
        root->addChild(std::move(node));
        return raw;
    }

    // Allows 3 steps of difference in each colour channel and ignores alpha: 97 passes for 100, 96
    // does not. It returns a bool so that a loop can stop at its first wrong pixel.
    bool shows(Vec2 p, Color4B colour) const {
        const Color4B c = at(p.x, p.y);
        return std::abs(c.r - colour.r) <= 3 && std::abs(c.g - colour.g) <= 3 &&
               std::abs(c.b - colour.b) <= 3;
    }
};

// One row of the look table. setUp receives both the view and its parent, as some looks come from
// the parent.
struct LookCase {
    const char* what;
    std::function<void(engine::ImageView& view, engine::Node& parent)> setUp;
    Color4B expected;
};

class PartLook : public WidgetRender, public ::testing::WithParamInterface<LookCase> {};

TEST_P(PartLook, AWidgetsPictureTakesTheWidgetsLook) {
    const LookCase& c = GetParam();
    auto parent = std::make_shared<engine::Node>();
    auto view = engine::ImageView::create(flat("flat", 20, 20, {200, 100, 50, 255}));
    view->setPosition(100, 100);
    // The pointer is handed to the parent on the next line, so the view is reached through this
    // reference from then on.
    engine::ImageView& v = *view;
    parent->addChild(std::move(view));
    root->addChild(parent);
    // Runs once the view is already attached, so a look set on the parent must reach a child it
    // already has.
    c.setUp(v, *parent);
    draw();
    EXPECT_COLOUR(at(100.5, 100.5), c.expected) << c.what;
}

// Grey weighs the channels by brightness: 0.299 * 200 + 0.587 * 100 + 0.114 * 50 is about 124. The
// tint gives 100 * 128 / 255, about 50, for green and 0 for blue. A hidden view leaves the black
// canvas.
INSTANTIATE_TEST_SUITE_P(
    Cases, PartLook,
    ::testing::Values(LookCase{"as it is", [](auto&, auto&) {}, {200, 100, 50, 255}},
                      LookCase{"tinted",
                               [](auto& v, auto&) {
                                   v.setColor({255, 128, 0});
                               },
                               {200, 50, 0, 255}},
                      LookCase{"half opaque", [](auto& v, auto&) { v.setOpacity(128); }, {100, 50, 25, 255}},
                      LookCase{"grey", [](auto& v, auto&) { v.setGrey(true); }, {124, 124, 124, 255}},
                      LookCase{"in a parent whose opacity cascades",
                               [](auto&, auto& p) {
                                   // The opacity is set before cascading is switched on, so
                                   // switching it on must also bring in a value that is already
                                   // there.
                                   p.setOpacity(128);
                                   p.setCascadeOpacityEnabled(true);
                               },
                               {100, 50, 25, 255}},
                      LookCase{"hidden", [](auto& v, auto&) { v.setVisible(false); }, kBlack}),
    testing_support::CaseName<&LookCase::what>());

TEST_F(WidgetRender, GreyAndMaskReachTheWidgetsPictureButNotItsChildren) {
    // The picture covers x 30..70, y 80..120, and its child the 10 x 10 at the lower-left corner.
    // One probe is taken outside the child and one inside it.
    auto& grey = add(engine::ImageView::create(flat("red", 40, 40, kRed)), {50, 100});
    grey.setGrey(true);
    grey.addChild(engine::LayerColor::create(kGreen, {10, 10}));
    // The mask is white on its left half: only that half of the picture shows.
    auto& masked = add(engine::ImageView::create(flat("blue", 40, 40, kBlue)), {150, 100});
    // Both halves of the mask are fully opaque, so it is the brightness of the mask that hides the
    // right half, not its alpha. The picture covers x 130..170 and is cut at x 150.
    masked.setAlphaMask(writePicture("pics/mask.png", 40, 40, [](int x, int) {
        return x < 20 ? kWhite : Color4B{0, 0, 0, 255};
    }));
    draw();
    EXPECT_COLOUR(at(60.5, 110.5), (Color4B{76, 76, 76, 255}));
    EXPECT_COLOUR(at(35.5, 85.5), kGreen) << "the child keeps its colours";
    EXPECT_COLOUR(at(140.5, 100.5), kBlue);
    EXPECT_COLOUR(at(160.5, 100.5), kBlack);
}

// One row of the button table: three switches that may disagree, and the colour of the picture
// that must win.
struct ButtonCase {
    const char* what;
    bool highlighted;
    bool enabled;
    bool bright;
    Color4B picture;
};

class ButtonLook : public WidgetRender, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonLook, ShowsThePictureOfItsLookUnderItsTitle) {
    const ButtonCase& c = GetParam();
    auto& button = add(engine::Button::create(flat("normal", 80, 40, kRed), flat("pressed", 80, 40, kGreen)),
                       {100, 100});
    button.setTitleText("OK");
    button.setTitleFontSize(24);
    button.setTitleColor({255, 255, 255});
    button.setEnabled(c.enabled);
    button.setBright(c.bright);
    // Set last, after the enabled and bright switches. In the dimmed case it asks for the pressed
    // picture, yet the grey normal one is expected, so a button that is not bright ignores the
    // highlight.
    button.setHighlighted(c.highlighted);
    draw();
    // The button covers x 60..140, y 80..120; the title sits in its middle.
    EXPECT_COLOUR(at(63.5, 83.5), c.picture) << c.what;
    // The title must stay white in all four cases, also where the picture beneath it turns grey.
    // The counted area, x 80..120, y 85..115, leaves out the corner where the picture is probed.
    EXPECT_GT(countNear({{80, 85}, {40, 30}}, kWhite, 10), 20) << c.what << ": the title";
    // Lies 3.5 units left of the button, so a look that enlarged the picture by that much would be
    // noticed.
    EXPECT_COLOUR(at(56.5, 100.5), kBlack) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonLook,
                         ::testing::Values(ButtonCase{"normal", false, true, true, kRed},
                                           ButtonCase{"pressed", true, true, true, kGreen},
                                           // Without a disabled picture: the normal one in grey.
                                           ButtonCase{"disabled", false, false, true, {76, 76, 76, 255}},
                                           ButtonCase{"dimmed", true, true, false, {76, 76, 76, 255}}),
                         testing_support::CaseName<&ButtonCase::what>());

// One row of the missing-picture table: how to make the node, and the size and kind its
// placeholder must have.
struct MissingCase {
    const char* what;
    // A function rather than a finished node, because the parameters are built before any test
    // body runs, while the node has to be created after the size table is loaded.
    std::function<std::shared_ptr<engine::Node>()> make;
    // Where the placeholder lands, centred on (100, 100).
    Size size;
    engine::PlaceholderKind kind;
};

class MissingPictureRender : public WidgetRender, public ::testing::WithParamInterface<MissingCase> {};

// A node whose picture is missing takes the size the table gives the picture, or the default size, and
// shows a placeholder of that size in the colours of its kind.
TEST_P(MissingPictureRender, TakesTheTablesSizeAndDrawsAPlaceholderThere) {
    const MissingCase& c = GetParam();
    // Must come before make(), as the size is expected to be settled when the node is created.
    engine::PictureSizes::instance().load({{"ccs/test/ship.png", {90, 50}},
                                           {"ccs/test/btn_go.png", {120, 40}},
                                           {"ccs/test/panel_bg.png", {160, 60}}},
                                          "test");
    auto node = c.make();
    // Checked before the node is added or drawn, so the size may not depend on a first frame.
    EXPECT_EQ(node->contentSize(), c.size) << c.what;
    add(std::move(node), {100, 100});
    draw();
    // A 90 x 50 picture gives x 55..145, y 75..125. The edge probes then sit half a unit inside
    // each side, in the outermost pixel of the frame.
    const Rect box{{100 - c.size.width / 2, 100 - c.size.height / 2}, c.size};
    for (Vec2 edge : {Vec2{box.minX() + 0.5, 100.5}, Vec2{box.maxX() - 0.5, 100.5},
                      Vec2{100.5, box.minY() + 0.5}, Vec2{100.5, box.maxY() - 0.5}})
        EXPECT_COLOUR(at(edge.x, edge.y), Placeholder::kFrame)
            << c.what << " at " << edge.x << ", " << edge.y;
    // Close to the corner, past the frame but away from the middle, where a name or a title may be
    // written.
    EXPECT_COLOUR(at(box.minX() + 3.5, box.minY() + 3.5), over(kBlack, Placeholder::fill(c.kind))) << c.what;
    EXPECT_COLOUR(at(box.maxX() + 1.5, 100.5), kBlack) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MissingPictureRender,
    ::testing::Values(MissingCase{"sprite",
                                  [] { return engine::Sprite::create("ccs/test/ship.png"); },
                                  {90, 50},
                                  engine::PlaceholderKind::Picture},
                      MissingCase{"sprite of an unknown picture",
                                  [] { return engine::Sprite::create("ccs/test/nobody.png"); },
                                  engine::PictureSizes::kDefaultSize, engine::PlaceholderKind::Picture},
                      MissingCase{"icon", [] { return engine::Sprite::create("ccs/test/item_icon_3.png"); },
                                  engine::PictureSizes::kDefaultSize, engine::PlaceholderKind::Icon},
                      MissingCase{"button, its title over the picture",
                                  [] {
                                      // The title must not change the size: the button keeps the
                                      // 120 x 40 of its picture.
                                      auto button = engine::Button::create("ccs/test/btn_go.png");
                                      button->setTitleText("Go");
                                      return button;
                                  },
                                  {120, 40},
                                  engine::PlaceholderKind::Button},
                      MissingCase{"nine-slice image",
                                  [] {
                                      // The table lists this picture as a .png while the view asks
                                      // for a .webp, so the size has to be found whatever the
                                      // extension. No content size is set, so 160 x 60 can come
                                      // only from the table.
                                      auto image = engine::ImageView::create("ccs/test/panel_bg.webp");
                                      image->setScale9Enabled(true);
                                      return image;
                                  },
                                  {160, 60},
                                  engine::PlaceholderKind::Panel}));

TEST_F(WidgetRender, APanelsMissingBackgroundAndABarsMissingPictureKeepTheirTableSize) {
    engine::PictureSizes::instance().load(
        {{"ccs/test/panel_bg.png", {160, 60}}, {"ccs/test/bar.png", {100, 20}}}, "test");
    auto panel = engine::Panel::create({180, 100});
    // The panel keeps its own 180 x 100; the table's size applies to the background picture alone.
    panel->setBackgroundImage("ccs/test/panel_bg.png");
    add(std::move(panel), {10, 20});  // the picture, centred: x 20..180, y 40..100
    auto& bar =
        add(engine::LoadingBar::create("ccs/test/bar.png", engine::TextureType::File, 50), {100, 150});
    // The bar's size is that of the whole picture, although only 50 percent of it is shown.
    EXPECT_EQ(bar.contentSize(), (Size{100, 20}));
    draw();
    EXPECT_COLOUR(at(20.5, 70.5), Placeholder::kFrame);
    // The right frame is visible too, so the picture is drawn whole and at its own width rather
    // than stretched to the panel's 180.
    EXPECT_COLOUR(at(179.5, 70.5), Placeholder::kFrame);
    EXPECT_COLOUR(at(23.5, 43.5), over(kBlack, Placeholder::fill(engine::PlaceholderKind::Panel)));
    // Half the bar shows: x 50..100 of 50..150.
    EXPECT_COLOUR(at(50.5, 150.5), Placeholder::kFrame);
    EXPECT_COLOUR(at(53.5, 143.5), over(kBlack, Placeholder::fill(engine::PlaceholderKind::Picture)));
    // Inside the bar's box but beyond its half, where neither the fill nor the frame may show.
    EXPECT_COLOUR(at(120.5, 150.5), kBlack);
}

// A transparent hit area over a panel shows where it takes taps as a thin outline and leaves the panel
// beneath it, text and all, as it is.
TEST_F(WidgetRender, AClearButtonsMissingPictureIsAnOutlineThatHidesNothingBeneathIt) {
    // The third entry marks the picture as clear, which replaces the usual filled placeholder with
    // an outline.
    engine::PictureSizes::instance().load(
        nlohmann::json::parse(R"({"ccs/test/ClearBtn.png": [100, 100, "clear"]})"), "test");
    // Added first so that it lies beneath the button; it fills the whole canvas, so each pixel the
    // button touches differs from plain grey.
    add(engine::LayerColor::create(kGrey, {200, 200}), {0, 0});
    auto button = engine::Button::create("ccs/test/ClearBtn.png");
    button->setScale9Enabled(true);
    // Replaces the table's 100 x 100, so the outline must follow the button's own size and not
    // that of the picture.
    button->setContentSize({120, 60});
    add(std::move(button), {100, 100});  // x 40..160, y 70..130
    draw();
    // The outline is expected as blended with the grey below it, not as a colour of its own on
    // top.
    const Color4B outline = over(kGrey, Placeholder::kClearFrame);
    for (Vec2 edge : {Vec2{40.5, 100.5}, Vec2{159.5, 100.5}, Vec2{100.5, 70.5}, Vec2{100.5, 129.5}})
        EXPECT_COLOUR(at(edge.x, edge.y), outline) << edge.x << ", " << edge.y;
    // With a tolerance of 0, all 6496 pixels from (42, 72) to (158, 128) must be untouched, so
    // even a very faint fill would fail. The area starts 2 units inside the edge, which also
    // limits how thick the outline may be.
    EXPECT_EQ(countNear({{42, 72}, {116, 56}}, kGrey, 0), 116 * 56) << "no fill and no name inside";
    EXPECT_COLOUR(at(38.5, 100.5), kGrey);
}

// A stand-in emitter shows a few dots in the emitter's colour near its place.
TEST_F(WidgetRender, AStandInEmitterDrawsAFewDotsInItsNodesColourAroundItsPlace) {
    auto& emitter = add(engine::ParticleSystem::create(engine::ParticleDescription::standIn()), {100, 100});
    // The colour is set on the node, not in the description, and the dots are expected to take it.
    emitter.setColor({0, 255, 0});
    // Sixty steps of a sixtieth make one second of emission, advanced by hand so that the test
    // does not depend on a clock.
    for (int i = 0; i < 60; ++i)
        emitter.update(1.0 / 60);
    // Fatal, since the counts below would say nothing about colour if no particle were alive.
    ASSERT_GT(emitter.particleCount(), 0u);
    draw();
    // The wide tolerance also takes in dots dimmed by soft edges. It still cannot confuse pure
    // green with white, whose red and blue are 255 away.
    EXPECT_GT(countNear({{50, 50}, {100, 100}}, {0, 255, 0, 255}, 150), 0);
    EXPECT_EQ(countNear({{50, 50}, {100, 100}}, kWhite, 150), 0) << "green, not white";
    EXPECT_EQ(countNear({{0, 0}, {200, 40}}, kBlack, 0), 200 * 40) << "nothing far from its place";
}

TEST_F(WidgetRender, ACheckBoxShowsItsTickOnlyWhileSelected) {
    // The tick is smaller than the box: centred, it covers 90..110 on both axes while the box
    // covers 80..120. That leaves a rim where the box shows in either state.
    const std::string box = flat("box", 40, 40, kBlue), tick = flat("tick", 20, 20, kYellow);
    auto& check = add(engine::CheckBox::create(box, "", tick, "", ""), {100, 100});
    // The same check box goes from unselected to selected between two frames, so the second draw
    // must notice the change.
    for (bool selected : {false, true}) {
        check.setSelected(selected);
        draw();
        EXPECT_COLOUR(at(100.5, 100.5), selected ? kYellow : kBlue) << selected;
        // In the rim around the tick, so the tick is laid over the box and does not replace it.
        EXPECT_COLOUR(at(84.5, 84.5), kBlue) << selected;
    }
}

TEST_F(WidgetRender, APasswordBoxDrawsAsterisksOnly) {
    // Builds a new box each time, so the frames differ only in the text and the password setting.
    // Each call also draws over the frame before it.
    auto frameOf = [this](const std::string& text, bool password) {
        root->removeAllChildren();
        auto& box = add(engine::EditBox::create({160, 40}), {100, 100});
        box.setFont("", 20);
        box.setPasswordEnabled(password);
        box.setText(text);
        draw();
        return pixelsOf(renderer);
    };
    const auto hidden = frameOf("secret", true);
    // Reads the frame just drawn, so it has to stay before the next call to frameOf. It also rules
    // out that the frames compared below match only because both are empty.
    EXPECT_GT(countNear({{20, 80}, {160, 40}}, kWhite, 10), 20) << "something is shown";
    // The word has six letters, so six plain asterisks must give exactly the same pixels.
    EXPECT_EQ(hidden, frameOf("******", false));
    // Shows that the password setting matters: without it the same text gives a different frame.
    EXPECT_NE(hidden, frameOf("secret", false));
}

TEST_F(WidgetRender, ATextBoxKeepsItsTextAndPlaceholderInsideItself) {
    for (bool placeholder : {false, true}) {
        root->removeAllChildren();
        auto& box = add(engine::EditBox::create({60, 30}), {100, 100});
        box.setFont("", 24);
        box.setPlaceholderFont("", 24);
        // The placeholder is made white so that one count serves for both kinds of text.
        box.setPlaceholderFontColor(kWhite);
        // At size 24 this is far wider than the 60 units of the box, so without clipping it would
        // run out at the sides.
        const std::string text = "WWWW WWWW WWWW WWWW";
        if (placeholder)
            box.setPlaceHolder(text);
        else
            box.setText(text);
        draw();
        // The box covers x 70..130, y 85..115. Something must be visible inside, or the empty
        // surroundings checked next would prove nothing.
        EXPECT_GT(countNear({{70, 85}, {60, 30}}, kWhite, 60), 20) << placeholder;
        // This and the next three areas cover the whole canvas outside the box: 2 * 17000 + 2 *
        // 2100 = 38200 pixels, and with the box's 1800 that makes 40000. With a tolerance of 0, a
        // single faint stray pixel fails.
        EXPECT_EQ(countNear({{0, 0}, {200, 85}}, kBlack, 0), 200 * 85) << placeholder << ": below";
        EXPECT_EQ(countNear({{0, 115}, {200, 85}}, kBlack, 0), 200 * 85) << placeholder << ": above";
        EXPECT_EQ(countNear({{130, 85}, {70, 30}}, kBlack, 0), 70 * 30) << placeholder << ": right";
        EXPECT_EQ(countNear({{0, 85}, {70, 30}}, kBlack, 0), 70 * 30) << placeholder << ": left";
    }
}

// One state of the bar. The direction names the edge the bar is fixed to: Left grows to the right,
// Right grows to the left.
struct BarCase {
    engine::LoadingBar::Direction direction;
    double percent;
    double shownTo;  // the bar shows from its growing edge up to this x; the rest is black
};

TEST_F(WidgetRender, ALoadingBarShowsItsPercentFromItsEdge) {
    using Direction = engine::LoadingBar::Direction;
    // The bar covers x 50..150.
    const BarCase cases[] = {{Direction::Left, 40, 90},
                             {Direction::Right, 40, 110},
                             {Direction::Left, 0, 50},
                             {Direction::Left, 100, 150},
                             {Direction::Right, 100, 50}};
    // One bar goes through all the cases, so a change of direction or percent must take effect on
    // a bar that was already drawn, including going back to 0 and up again.
    auto& bar = add(engine::LoadingBar::create(flat("bar", 100, 20, kWhite)), {100, 100});
    for (const BarCase& c : cases) {
        bar.setDirection(c.direction);
        bar.setPercent(c.percent);
        draw();
        const bool left = c.direction == Direction::Left;
        // Visits the centre of each of the 100 pixel columns the bar can cover.
        for (double x = 50.5; x < 150; x += 1) {
            // At 40 percent from the left, x 50.5 to 89.5 are white; from the right, 110.5 to
            // 149.5. The edges lie on whole numbers and the samples on halves, so no sample falls
            // exactly on an edge.
            const bool shown = left ? x < c.shownTo : x > c.shownTo;
            // Fatal, so a wrong edge is reported once and not for each column after it.
            ASSERT_TRUE(shows({x, 100.5}, shown ? kWhite : kBlack)) << c.percent << "% at x " << x;
        }
    }
}

// One row of the timer table. The last four flags say which probes, one in each quarter of the
// sprite, should be lit.
struct TimerCase {
    const char* what;
    engine::ProgressTimer::Type type;
    double percent;
    bool reverse;
    // The midpoint is given in fractions of the sprite with y upwards, and the rate says along
    // which axes a bar grows: (0, 1) with (0, 1) starts at the top edge and spreads downwards
    // only.
    Vec2 midpoint, rate;
    // Whether the upper-left, upper-right, lower-left and lower-right quarters show.
    bool ul, ur, ll, lr;
};

class TimerRender : public WidgetRender, public ::testing::WithParamInterface<TimerCase> {};

TEST_P(TimerRender, ShowsThePartOfItsSpriteItsPercentageSweeps) {
    const TimerCase& c = GetParam();
    // The timer draws through the sprite it is given; at 80 x 80 that covers 60..140 on both axes.
    auto& timer =
        add(engine::ProgressTimer::create(engine::Sprite::create(flat("disc", 80, 80, kWhite))), {100, 100});
    timer.setType(c.type);
    timer.setMidpoint(c.midpoint);
    timer.setBarChangeRate(c.rate);
    timer.setReverseDirection(c.reverse);
    timer.setPercentage(c.percent);
    draw();
    auto colour = [](bool on) { return on ? kWhite : kBlack; };
    // The probes lie on the diagonals, so clockwise from twelve the sweep reaches upper right at
    // about 12.5 percent, lower right at 37.5, lower left at 62.5 and upper left at 87.5. Hence 60
    // percent lights two of them and 80 percent three.
    EXPECT_COLOUR(at(80.5, 120.5), colour(c.ul)) << c.what;
    EXPECT_COLOUR(at(120.5, 120.5), colour(c.ur)) << c.what;
    EXPECT_COLOUR(at(80.5, 80.5), colour(c.ll)) << c.what;
    EXPECT_COLOUR(at(120.5, 80.5), colour(c.lr)) << c.what;
}

using TimerType = engine::ProgressTimer::Type;
// Counter-clockwise, 25 percent reaches the upper left first. The two bars at 50 percent end at
// the sprite's centre line, at x 100 or y 100, so each lights one pair of quarters.
INSTANTIATE_TEST_SUITE_P(
    Cases, TimerRender,
    ::testing::Values(
        TimerCase{"a quarter, clockwise from twelve",
                  TimerType::Radial,
                  25,
                  false,
                  {0.5, 0.5},
                  {1, 1},
                  false,
                  true,
                  false,
                  false},
        TimerCase{"a quarter, counter-clockwise",
                  TimerType::Radial,
                  25,
                  true,
                  {0.5, 0.5},
                  {1, 1},
                  true,
                  false,
                  false,
                  false},
        TimerCase{"60 percent stops short of the lower left",
                  TimerType::Radial,
                  60,
                  false,
                  {0.5, 0.5},
                  {1, 1},
                  false,
                  true,
                  false,
                  true},
        TimerCase{"80 percent", TimerType::Radial, 80, false, {0.5, 0.5}, {1, 1}, false, true, true, true},
        TimerCase{"none", TimerType::Radial, 0, false, {0.5, 0.5}, {1, 1}, false, false, false, false},
        TimerCase{"all", TimerType::Radial, 100, false, {0.5, 0.5}, {1, 1}, true, true, true, true},
        TimerCase{"a bar from the left", TimerType::Bar, 50, false, {0, 0}, {1, 0}, true, false, true, false},
        TimerCase{"a bar from the top", TimerType::Bar, 50, false, {0, 1}, {0, 1}, true, true, false, false}),
    testing_support::CaseName<&TimerCase::what>());

TEST_F(WidgetRender, ColourLayersFillTheirBoxTheVideoIsABoxAndTheWaitLayerNothing) {
    // An opaque base over the whole canvas, so the translucent layer and the video's box have a
    // known colour to blend with.
    add(engine::LayerColor::create({0, 128, 0, 255}, {200, 200}), {0, 0});
    add(engine::LayerColor::create({255, 0, 0, 128}, {50, 50}), {10, 10});
    auto video = engine::VideoPlayer::create({80, 60});
    video->setFileName("video/intro.mp4");
    add(std::move(video), {120, 120});
    // Added last and so on top of everything; if it drew a veil or a box of its own, the probes
    // below would be off.
    add(engine::WaitLayer::create(), {0, 0});
    draw();
    EXPECT_COLOUR(at(150.5, 40.5), (Color4B{0, 128, 0, 255}));
    // Half-opaque red over this green gives about (128, 64, 0): both layers remain visible.
    EXPECT_COLOUR(at(30.5, 30.5), over({0, 128, 0, 255}, {255, 0, 0, 128}));
    // The video's box covers x 80..160, y 90..150.
    EXPECT_COLOUR(at(80.5, 120.5), Placeholder::kFrame);
    EXPECT_COLOUR(at(84.5, 120.5),
                  over({0, 128, 0, 255}, Placeholder::fill(engine::PlaceholderKind::Picture)));
}

TEST_F(WidgetRender, DrawNodesDrawTheirShapes) {
    // The node sits at the origin, so the coordinates of the shapes are canvas points.
    auto& shapes = add(engine::DrawNode::create(), {0, 0});
    shapes.drawDot({40, 40}, 10, kRed);
    // With a radius of 5 the segment covers y 25..35, and its round ends reach x 75 and 145. The
    // probe at 143.5 is therefore past the end point but still on the shape.
    shapes.drawSegment({80, 30}, {140, 30}, 5, kGreen);
    // Running through y 100.5, the centre of a pixel row, the thin line colours that row; the
    // probe two rows up must be clear.
    shapes.drawLine({20, 100.5}, {180, 100.5}, kBlue);
    // An L, its corner notch left open; its border 4 wide about its edges.
    shapes.drawPolygon({{20, 130}, {80, 130}, {80, 145}, {40, 145}, {40, 190}, {20, 190}}, kYellow, 4,
                       kMagenta);
    // The two points are opposite corners, not a corner and a size, and only the outline is drawn.
    shapes.drawRect({100.5, 130.5}, {180.5, 190.5}, kWhite);
    draw();
    // All the shapes are drawn in one frame and then probed by name, so a failure tells which part
    // of which shape is wrong.
    const struct {
        const char* what;
        Vec2 point;
        Color4B colour;
    } probes[] = {
        {"dot centre", {40.5, 40.5}, kRed},
        {"dot edge", {47.5, 40.5}, kRed},
        {"beyond the dot", {52.5, 40.5}, kBlack},
        {"segment", {110.5, 30.5}, kGreen},
        {"segment's round end", {143.5, 30.5}, kGreen},
        {"beside the segment", {110.5, 37.5}, kBlack},
        {"line", {100.5, 100.5}, kBlue},
        {"beside the line", {100.5, 102.5}, kBlack},
        {"in the L's upright", {30.5, 170.5}, kYellow},
        {"in the L's foot", {70.5, 137.5}, kYellow},
        {"in the notch", {60.5, 170.5}, kBlack},
        {"on the L's border", {20.5, 160.5}, kMagenta},
        {"outside the L's border", {15.5, 160.5}, kBlack},
        {"rectangle's edge", {140.5, 130.5}, kWhite},
        {"inside the outlined rectangle", {140.5, 160.5}, kBlack},
    };
    for (const auto& p : probes)
        EXPECT_COLOUR(at(p.point.x, p.point.y), p.colour) << p.what;
}

TEST_F(WidgetRender, RichTextDrawsEachElementInItsColour) {
    auto rich = engine::RichText::create();
    // Both elements have the same text and size, so the change of colour falls at half the total
    // width; the split into two halves below depends on that.
    rich->pushBackElement({1, {255, 0, 0}, 255, "MMMM", "", 24});
    rich->pushBackElement({2, {0, 0, 255}, 255, "MMMM", "", 24});
    // Lays out the elements, so the size can be read before anything is drawn.
    rich->formatText();
    const Size size = rich->contentSize();
    // Fatal, because an empty layout would leave the areas below with nothing to count.
    ASSERT_GT(size.width, 40);
    auto& text = add(std::move(rich), {100, 100});
    draw();
    const Rect box{{100 - size.width / 2, 100 - size.height / 2}, size};
    const Rect left{box.origin, {size.width / 2, size.height}};
    const Rect right{{box.minX() + size.width / 2, box.minY()}, {size.width / 2, size.height}};
    EXPECT_GT(countNear(left, kRed, 60), 20);
    // No blue in the left half and no red in the right: the elements stand side by side in the
    // order they were added.
    EXPECT_EQ(countNear(left, kBlue, 60), 0);
    EXPECT_GT(countNear(right, kBlue, 60), 20);
    EXPECT_EQ(countNear(right, kRed, 60), 0);
    // The opacity of the whole text must apply on top of the 255 each element was given.
    text.setOpacity(0);
    draw();
    EXPECT_EQ(countNear(box, kRed, 60) + countNear(box, kBlue, 60), 0) << "at no opacity";
}

TEST_F(WidgetRender, LabelsDrawTheirShadowAndOutlineUnderTheText) {
    // Large letters with thick strokes leave many pixels of pure colour, so the counts do not hang
    // on softened edges.
    auto& label = add(engine::Label::create("HH", "", 48), {100, 100});
    label.setTextColor(kWhite);
    const Rect all{{0, 0}, kCanvas};
    draw();
    // Kept as the measure for the last check, where the white should be nearly unchanged.
    const int plain = countNear(all, kWhite, 10);
    EXPECT_GT(plain, 100);
    // No red or blue before the effects are on, so what is counted later comes from them alone.
    EXPECT_EQ(countNear(all, kRed, 10) + countNear(all, kBlue, 10), 0);
    label.enableOutline(kRed, 3);
    // With y upwards, this offset moves the shadow 6 units right and 6 down, far enough to come
    // out from behind the 3-unit outline.
    label.enableShadow(kBlue, {6, -6});
    draw();
    EXPECT_GT(countNear(all, kRed, 10), 50) << "the outline";
    EXPECT_GT(countNear(all, kBlue, 10), 50) << "the shadow";
    // The count may shift by a fifth, as glyph edges now blend with the outline instead of with
    // black. An outline or a shadow painted over the letters would remove far more white.
    EXPECT_NEAR(countNear(all, kWhite, 10), plain, plain / 5) << "the text itself over both";
}

// One row of the particle table: how particles are blended, whether they use a picture or the
// plain soft dot, and the colour expected at the centre.
struct ParticleCase {
    const char* what;
    int blendDestination;
    bool picture;
    Color4B centre;
};

class ParticleRender : public WidgetRender, public ::testing::WithParamInterface<ParticleCase> {};

TEST_P(ParticleRender, EachParticleIsDrawnAtItsPlaceBlendedAsDescribed) {
    const ParticleCase& c = GetParam();
    add(engine::LayerColor::create(kGrey, {200, 200}), {0, 0});
    engine::ParticleDescription d;
    // In the 0.05 seconds simulated below, a rate of 100 would give about five particles; the
    // limit keeps it to one, so no overlap changes the colour.
    d.maxParticles = 1;
    d.emissionRate = 100;
    d.lifespan = {10, 0};
    // A size of 40 reaches 20 units from the centre, so the probe 25 units above must still be
    // grey.
    d.startSize = {40, 0};
    d.finishSize = {-1, 0};
    // Start and finish are the same, so the colour does not depend on the particle's age. A red of
    // 0.4 is 0.4 * 255 = 102.
    d.startColor = d.finishColor = {0.4, 0, 0, 1};
    // Without variance the colour is exact and the expected values can be fixed numbers.
    d.startColorVariance = d.finishColorVariance = {0, 0, 0, 0};
    d.blendDestination = c.blendDestination;
    if (c.picture) d.texture = flat("spark", 8, 8, kWhite);
    auto& emitter = add(engine::ParticleSystem::create(d), {100.5, 100.5});
    emitter.update(0.05);
    // Fatal, as the centre would otherwise be plain backdrop.
    ASSERT_EQ(emitter.particleCount(), 1u);
    draw();
    EXPECT_COLOUR(at(100.5, 100.5), c.centre) << c.what;
    EXPECT_COLOUR(at(100.5, 125.5), kGrey) << c.what << ": beyond the particle";
    if (c.picture) {
        // Lies 18 units out on both axes: within the 40-unit square, but about 25 from the centre
        // and so beyond a round dot of radius 20. Only a particle with a picture can fill it.
        EXPECT_COLOUR(at(118.5, 118.5), c.centre) << c.what << ": the picture's square corner";
    }
}

// Laid over, the opaque red replaces the grey and leaves (102, 0, 0). Added, it raises only the
// red channel, 100 + 102 = 202, and green and blue stay at 100.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParticleRender,
    ::testing::Values(ParticleCase{"laid over", 771, false, {102, 0, 0, 255}},
                      // A soft dot is a little short of full strength even at its centre.
                      ParticleCase{"added", 1, false, {200, 100, 100, 255}},
                      ParticleCase{"a picture laid over", 771, true, {102, 0, 0, 255}},
                      ParticleCase{"a picture added", 1, true, {202, 100, 100, 255}}),
    testing_support::CaseName<&ParticleCase::what>());

// Declared early because PanelCase names the fixture in its setUp, while the fixture in turn needs
// PanelCase as its parameter type.
class PanelRender;

// One row of the panel table. setUp also gets the test itself, for cases that have to write a
// picture, and each probe pairs a canvas point with its colour.
struct PanelCase {
    const char* what;
    std::function<void(engine::Panel& panel, PanelRender& test)> setUp;
    std::vector<std::pair<Vec2, Color4B>> probes;
};

// The set-up functions are not members of the fixture, so the inherited picture writer is made
// public here for them to call.
class PanelRender : public WidgetRender, public ::testing::WithParamInterface<PanelCase> {
  public:
    using WidgetRender::writePicture;
};

TEST_P(PanelRender, DrawsItsColourItsPictureAndCutsItsChildren) {
    const PanelCase& c = GetParam();
    // The panel covers x 50..150, y 50..110.
    auto& panel = add(engine::Panel::create({100, 60}), {50, 50});
    // The panel is already in the tree at this point, so its settings must take effect on an
    // attached node.
    c.setUp(panel, *this);
    draw();
    for (const auto& [point, colour] : c.probes)
        EXPECT_COLOUR(at(point.x, point.y), colour) << c.what << " at " << point.x << ", " << point.y;
}

// Gives a panel a plain background. The colour setter takes only red, green and blue, so the alpha
// is passed separately as the background's opacity.
void solid(engine::Panel& panel, Color4B colour) {
    panel.setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    panel.setBackgroundColor({colour.r, colour.g, colour.b});
    panel.setBackgroundColorOpacity(colour.a);
}

// Adds a bar that sticks out 30 units on both sides of the 100-wide panel: on the canvas it covers
// x 20..180, y 70..80, while the panel covers x 50..150.
void wideChild(engine::Panel& panel) {
    auto child = engine::LayerColor::create(kMagenta, {160, 10});
    child->setPosition(-30, 20);
    panel.addChild(child);
}

// Blue at 128 over black gives (0, 0, 128). Grey turns pure red into 0.299 * 255, about 76, in
// each channel, so it works on a panel's colour as well as on pictures.
INSTANTIATE_TEST_SUITE_P(
    Cases, PanelRender,
    ::testing::Values(PanelCase{"a colour at its own opacity",
                                [](auto& p, auto&) {
                                    solid(p, {0, 0, 255, 128});
                                },
                                {{{100.5, 80.5}, {0, 0, 128, 255}}, {{45.5, 80.5}, kBlack}}},
                      PanelCase{"grey",
                                [](auto& p, auto&) {
                                    solid(p, kRed);
                                    p.setGrey(true);
                                },
                                {{{100.5, 80.5}, {76, 76, 76, 255}}}},
                      PanelCase{"a nine-slice picture",
                                [](auto& p, auto& t) {
                                    // 30 x 30: a blue rim 10 wide about a red centre.
                                    p.setBackgroundImage(
                                        t.writePicture("pics/frame.png", 30, 30, [](int x, int y) {
                                            return x >= 10 && x < 20 && y >= 10 && y < 20 ? kRed : kBlue;
                                        }));
                                    // This is the middle part as origin and size, and it matches
                                    // the red square. The 10-unit rims keep their width, so on the
                                    // 100 x 60 panel the red covers 80 x 40.
                                    p.setBackgroundImageCapInsets({{10, 10}, {10, 10}});
                                    p.setBackgroundImageScale9Enabled(true);
                                },
                                {{{55.5, 80.5}, kBlue},
                                 {{100.5, 80.5}, kRed},
                                 {{144.5, 80.5}, kBlue},
                                 {{100.5, 55.5}, kBlue},
                                 {{100.5, 104.5}, kBlue}}},
                      PanelCase{"clipping its children",
                                [](auto& p, auto&) {
                                    // The same child is used with and without clipping; only the
                                    // probes outside the panel differ between the two cases.
                                    p.setClippingEnabled(true);
                                    wideChild(p);
                                },
                                {{{60.5, 75.5}, kMagenta}, {{45.5, 75.5}, kBlack}, {{155.5, 75.5}, kBlack}}},
                      PanelCase{"not clipping",
                                [](auto& p, auto&) { wideChild(p); },
                                {{{45.5, 75.5}, kMagenta}, {{155.5, 75.5}, kMagenta}}}),
    testing_support::CaseName<&PanelCase::what>());

TEST(ShapeGeometry, PolygonsAreCutIntoTrianglesCoveringThemOnce) {
    // Adds up the areas of a flat list of points taken three at a time. Absolute values make the
    // winding irrelevant, and they also stop overlapping triangles from cancelling out, so
    // covering a spot twice gives too large a total.
    auto area = [](const std::vector<Vec2>& t) {
        double total = 0;
        // Written as i + 2 < size, so an empty or too short list gives 0 and the unsigned index
        // cannot wrap.
        for (std::size_t i = 0; i + 2 < t.size(); i += 3)
            total += std::abs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) -
                              (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) /
                     2;
        return total;
    };
    // The expected areas are sums of rectangles: the L is 900 + 900 = 1800, and the comb is a base
    // of 150 with teeth of 75 and 150, together 375. The clockwise square checks that the
    // direction of the points does not matter, and the two-point line must enclose nothing.
    const struct {
        const char* what;
        std::vector<Vec2> polygon;
        double area;
    } cases[] = {
        {"a square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, 100},
        {"a square clockwise", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 100},
        {"an L", {{0, 0}, {60, 0}, {60, 15}, {20, 15}, {20, 60}, {0, 60}}, 60 * 15 + 20 * 45},
        {"a comb",
         {{0, 0}, {30, 0}, {30, 20}, {25, 20}, {25, 5}, {15, 5}, {15, 20}, {5, 20}, {5, 5}, {0, 5}},
         30 * 5 + 5 * 15 + 10 * 15},
        {"a line", {{0, 0}, {10, 0}}, 0},
    };
    // The tolerance only takes up rounding; a missing or an extra triangle would be off by far
    // more.
    for (const auto& c : cases)
        EXPECT_NEAR(area(engine::triangulate(c.polygon)), c.area, 1e-9) << c.what;
}

}  // namespace
}  // namespace render_test
