/*
 * Drives the widgets and drawing nodes through their public calls and reads back sizes, scales,
 * picture names and drawn parts, so no renderer is needed. The fixture registers frames of known
 * size by name, and widgets created from those names take their measurements from them. Tests of
 * touch hand the widget to the scene first and then send touches through the driver; the others
 * mostly work on a widget that stands alone. Expected numbers follow from the frame sizes, so
 * changing a size in the fixture changes the results of several tests.
 */
#include "engine/scene/SceneDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/DrawNode.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/NineSliceSprite.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/UiTestSupport.h"

using namespace engine;

namespace {

class WidgetTest : public ui_test::UiTest {
  protected:
    // The base class must run first, since it makes the scene that add() uses. The frame picture
    // is not square, so a mix-up of the two axes shows, and the tick is smaller than the box, so
    // stretching it would show too.
    void SetUp() override {
        UiTest::SetUp();
        addFrame("ui/btn_n.png", 120, 60);
        addFrame("ui/btn_p.png", 120, 60);
        addFrame("ui/btn_d.png", 120, 60);
        addFrame("ui/frame.png", 40, 30);
        addFrame("ui/box.png", 40, 40);
        addFrame("ui/tick.png", 30, 30);
    }
};

TEST_F(WidgetTest, PicturesGiveTheSizeUnlessTheWidgetKeepsItsOwn) {
    auto image = ImageView::create("ui/frame.png", TextureType::Frame);
    EXPECT_EQ(image->contentSize(), (Size{40, 30}));
    // Adapting to the picture, a size given is not kept.
    image->setContentSize({200, 100});
    EXPECT_EQ(image->contentSize(), (Size{40, 30}));
    // Keeping its own size, the picture is scaled to it.
    image->ignoreContentAdaptWithSize(false);
    // The size set earlier was remembered although 40 x 30 was reported, so it comes back here
    // without being set again.
    EXPECT_EQ(image->contentSize(), (Size{200, 100}));
    // Each axis has its own scale, 200 / 40 = 5 and 100 / 30 = 3.33, so the picture's proportions
    // are not kept.
    EXPECT_DOUBLE_EQ(image->picture().scaleX(), 5.0);
    EXPECT_DOUBLE_EQ(image->picture().scaleY(), 100.0 / 30);
    // As a nine-slice it is stretched instead, centred.
    image->setScale9Enabled(true);
    image->setCapInsets({{10, 5}, {20, 20}});
    EXPECT_EQ(image->picture().contentSize(), (Size{200, 100}));
    EXPECT_EQ(image->picture().scaleX(), 1.0);
    EXPECT_EQ(image->picture().position(), (Vec2{100, 50}));
    // The borders are what the insets leave over in the 40 x 30 picture: 10 before and 40 - 10 -
    // 20 = 10 after across, 5 and 30 - 5 - 20 = 5 down.
    EXPECT_EQ(image->picture().borders(), (NineSliceBorders{10, 5, 10, 5}));
    // A new picture keeps the nine-slice size.
    image->loadTexture("ui/box.png", TextureType::Frame);
    EXPECT_EQ(image->contentSize(), (Size{200, 100}));
    EXPECT_EQ(image->picture().contentSize(), (Size{200, 100}));
    EXPECT_EQ(image->picture().pictureSize(), (Size{40, 40}));
    // A timeline's picture key goes through showPicture, for image views and buttons alike.
    auto plain = ImageView::create("ui/frame.png", TextureType::Frame);
    plain->showPicture("ui/box.png");
    EXPECT_EQ(plain->pictureName(), "ui/box.png");
    // This view still adapts to its picture, so the new picture also changes its size, unlike the
    // nine-slice view above.
    EXPECT_EQ(plain->contentSize(), (Size{40, 40}));
    auto button = Button::create("ui/btn_n.png", "", "", TextureType::Frame);
    button->showPicture("ui/box.png");
    EXPECT_EQ(button->currentPicture().pictureName(), "ui/box.png");
    EXPECT_EQ(button->contentSize(), (Size{40, 40}));
}

TEST_F(WidgetTest, NineSliceBordersComeFromTheCapInsets) {
    // The borders are x, y, width - x - inset width and height - y - inset height. For the first
    // row the last one is 32 - 0 - 19 = 13. In the last row x = 300 is cut to 256 and y = 40 to
    // 32, which leaves 0 for the opposite borders instead of a negative number.
    struct Case {
        Rect insets;
        NineSliceBorders borders;
    } cases[] = {
        {{{0, 0}, {256, 19}}, {0, 0, 0, 13}},  // a picture 256 x 32 that stretches only its top rows
        {{{10, 10}, {236, 12}}, {10, 10, 10, 10}},
        {{}, {256.0 / 3, 32.0 / 3, 256.0 / 3, 32.0 / 3}},  // no insets: the middle third
        {{{300, 40}, {10, 10}}, {256, 32, 0, 0}},          // insets past the picture are kept inside it
    };
    addFrame("ui/bar9.png", 256, 32);
    for (const auto& c : cases) {
        auto sprite = NineSliceSprite::create("ui/bar9.png", c.insets);
        EXPECT_EQ(sprite->borders(), c.borders);
    }
}

TEST_F(WidgetTest, ButtonShowsThePictureOfItsLook) {
    auto b = Button::create("ui/btn_n.png", "ui/btn_p.png", "ui/btn_d.png", TextureType::Frame);
    b->setPosition(200, 300);
    // Touches reach only what is in the running scene. The scene takes over the shared pointer, so
    // the raw pointer is good until TearDown.
    Button* button = add(std::move(b));
    EXPECT_EQ(button->contentSize(), (Size{120, 60}));
    EXPECT_EQ(button->currentPicture().pictureName(), "ui/btn_n.png");
    touch.down(0, {200, 300});
    EXPECT_EQ(button->currentPicture().pictureName(), "ui/btn_p.png");
    touch.up(0, {200, 300});
    // Brightness alone switches the look. It is restored before setEnabled(false), so the second
    // disabled picture can only come from the enabled state.
    button->setBright(false);
    EXPECT_EQ(button->look(), Button::Look::Disabled);
    EXPECT_EQ(button->currentPicture().pictureName(), "ui/btn_d.png");
    button->setBright(true);
    button->setEnabled(false);
    EXPECT_EQ(button->currentPicture().pictureName(), "ui/btn_d.png");
}

TEST_F(WidgetTest, APressedZoomGrowsThePictureAndTitleWhilePressedAndKeepsTheHitBox) {
    auto b = Button::create("ui/btn_n.png", "", "", TextureType::Frame);
    b->setPosition(200, 300);
    b->setTitleText("Log in");
    // A nine-slice is stretched to its size and not scaled, so its scale at rest is 1 and any
    // other value below comes from the zoom alone.
    b->setScale9Enabled(true);
    b->setContentSize({200, 80});
    Button* button = add(std::move(b));
    button->setPressedActionEnabled(true);
    button->setZoomScale(0.1);
    touch.down(0, {200, 300});
    EXPECT_DOUBLE_EQ(button->currentPicture().scaleX(), 1.1);
    EXPECT_DOUBLE_EQ(button->titleLabel().scaleY(), 1.1);
    EXPECT_EQ(button->contentSize(), (Size{200, 80}));
    // A resize while pressed keeps the zoom on the new fit, never on top of the old one.
    button->setContentSize({240, 80});
    // A zoom multiplied onto the already zoomed scale would give 1.1 * 1.1 = 1.21 here.
    EXPECT_DOUBLE_EQ(button->currentPicture().scaleX(), 1.1);
    touch.up(0, {200, 300});
    EXPECT_DOUBLE_EQ(button->currentPicture().scaleX(), 1);
    EXPECT_DOUBLE_EQ(button->titleLabel().scaleX(), 1);
}

TEST_F(WidgetTest, ButtonWithoutADisabledPictureGreysTheNormalOne) {
    auto button = Button::create("ui/btn_n.png", "", "", TextureType::Frame);
    EXPECT_FALSE(button->currentPicture().isGrey());
    // With no disabled picture named, the normal one stays and grey is what marks the state, so
    // enabling the button again has to lift it.
    button->setEnabled(false);
    EXPECT_EQ(button->currentPicture().pictureName(), "ui/btn_n.png");
    EXPECT_TRUE(button->currentPicture().isGrey());
    EXPECT_FALSE(button->isGrey());  // the button's own grey flag stays the caller's
    button->setEnabled(true);
    EXPECT_FALSE(button->currentPicture().isGrey());
}

TEST_F(WidgetTest, ButtonTitleIsCentredAndMeasured) {
    auto button = Button::create("ui/btn_n.png", "", "", TextureType::Frame);
    button->setTitleText("Sail");
    button->setTitleFontSize(24);
    button->setTitleColor({255, 210, 0});
    const Label& title = button->titleLabel();
    EXPECT_EQ(title.position(), (Vec2{60, 30}));
    // A colour given without alpha becomes fully opaque.
    EXPECT_EQ(title.textColor(), (Color4B{255, 210, 0, 255}));
    EXPECT_GT(button->titleWidth(), 0);
    EXPECT_EQ(button->titleWidth(), title.contentSize().width);
    // The width in points depends on the font, so the test only asks that a longer title is wider.
    const double before = button->titleWidth();
    button->setTitleText("Sail at once");
    EXPECT_GT(button->titleWidth(), before);
    // Nine-slice with a size of its own: every look is stretched to it.
    button->setScale9Enabled(true);
    button->setContentSize({300, 80});
    EXPECT_EQ(button->currentPicture().contentSize(), (Size{300, 80}));
    // The title is centred again on every resize: half of 300 x 80. The reference taken earlier
    // still reads the live label.
    EXPECT_EQ(title.position(), (Vec2{150, 40}));
    // The two parts are the picture of the current look and the title.
    EXPECT_EQ(button->renderParts().size(), 2u);
}

TEST_F(WidgetTest, CheckBoxTogglesOnTapAndReportsIt) {
    auto box = CheckBox::create("ui/box.png", "", "ui/tick.png", "", "", TextureType::Frame);
    box->setPosition(100, 100);
    CheckBox* check = add(std::move(box));
    std::vector<CheckBox::EventType> events;
    check->addEventListener([&events](CheckBox&, CheckBox::EventType e) { events.push_back(e); });
    EXPECT_EQ(check->contentSize(), (Size{40, 40}));
    EXPECT_EQ(check->renderParts().size(), 1u);
    touch.tap(check);
    EXPECT_TRUE(check->isSelected());
    // The tick is drawn over the box, at its own size.
    ASSERT_EQ(check->renderParts().size(), 2u);
    // Stretched to the 40 x 40 box, the 30 x 30 tick would have a scale of 1.33.
    EXPECT_EQ(check->currentTick().scaleX(), 1.0);
    touch.tap(check);
    EXPECT_FALSE(check->isSelected());
    // Selecting by code reports no event, and a tap on a disabled box neither toggles nor reports.
    // The two events expected below therefore come from the first two taps.
    check->setSelected(true);
    check->setEnabled(false);
    touch.tap(check);
    EXPECT_TRUE(check->isSelected());
    EXPECT_EQ(events, (std::vector<CheckBox::EventType>{CheckBox::EventType::Selected,
                                                        CheckBox::EventType::Unselected}));
}

TEST_F(WidgetTest, PanelBackgroundAndClippingAreReadable) {
    auto panel = Panel::create({300, 200});
    panel->setBackgroundColorType(Panel::BackgroundColorType::Solid);
    panel->setBackgroundColor({0, 0, 0});
    panel->setBackgroundColorOpacity(216);
    panel->setClippingEnabled(true);
    EXPECT_NE(panel->describe().find("background=0,0,0/216"), std::string::npos);
    EXPECT_TRUE(panel->clipsChildren());
    // The solid colour is not a render part, so a panel without a background picture has none.
    EXPECT_TRUE(panel->renderParts().empty());
    // Insets and the nine-slice flag are set before there is a picture, so the panel has to keep
    // them and apply them when the picture comes.
    panel->setBackgroundImageCapInsets({{0, 0}, {40, 19}});
    panel->setBackgroundImageScale9Enabled(true);
    panel->setBackgroundImage("ui/frame.png", TextureType::Frame);
    ASSERT_NE(panel->backgroundImage(), nullptr);
    EXPECT_EQ(panel->backgroundImage()->contentSize(), (Size{300, 200}));
    panel->setContentSize({400, 100});
    // The picture follows the panel's size and is centred on it again, at half of 400 x 100.
    EXPECT_EQ(panel->backgroundImage()->contentSize(), (Size{400, 100}));
    EXPECT_EQ(panel->backgroundImage()->position(), (Vec2{200, 50}));
    // A missing picture is still named, for the renderer's placeholder.
    panel->setBackgroundImage("ccs/BigImages/none.png");
    EXPECT_EQ(panel->backgroundImage()->pictureName(), "ccs/BigImages/none.png");
}

TEST_F(WidgetTest, LoadingBarCoversItsPercentFromItsEdge) {
    addFrame("ui/bar.png", 200, 20);
    auto bar = LoadingBar::create("ui/bar.png", TextureType::Frame, 25);
    struct Case {
        double percent;
        LoadingBar::Direction direction;
        Rect covered;
    } cases[] = {
        {25, LoadingBar::Direction::Left, {{0, 0}, {50, 20}}},
        {25, LoadingBar::Direction::Right, {{150, 0}, {50, 20}}},
        {140, LoadingBar::Direction::Left, {{0, 0}, {200, 20}}},
        {-5, LoadingBar::Direction::Left, {{0, 0}, {0, 20}}},
        {std::nan(""), LoadingBar::Direction::Left, {{0, 0}, {0, 20}}},
    };
    for (const auto& c : cases) {
        bar->setDirection(c.direction);
        bar->setPercent(c.percent);
        EXPECT_EQ(bar->barRect(), c.covered) << c.percent;
    }
    // A nine-slice bar is as long as the part shown.
    bar->setScale9Enabled(true);
    bar->setDirection(LoadingBar::Direction::Left);
    bar->setPercent(60);
    // 60 percent of 200 is 120, and the centre moves to 60 so that the left edge stays at 0.
    EXPECT_EQ(bar->bar().contentSize(), (Size{120, 20}));
    EXPECT_EQ(bar->bar().position(), (Vec2{60, 10}));
}

TEST_F(WidgetTest, ProgressTimerBarShowsTheRightPartOfItsSprite) {
    addFrame("ui/hp.png", 100, 10);
    auto timer = ProgressTimer::create(Sprite::create("ui/hp.png"));
    timer->setType(ProgressTimer::Type::Bar);
    EXPECT_EQ(timer->contentSize(), (Size{100, 10}));
    // Bounds are fractions of the sprite, not points. On an axis with rate 1 the size is the
    // percentage and the start is midpoint * (1 - size): midpoint 1 at 30 percent starts at 0.7,
    // midpoint 0.5 at 50 percent at 0.25. An axis with rate 0 is shown whole.
    struct Case {
        Vec2 midpoint, rate;
        double percent;
        Rect bounds;
    } cases[] = {
        {{0, 0}, {1, 0}, 100, {{0, 0}, {1, 1}}},    {{0, 0}, {1, 0}, 30, {{0, 0}, {0.3, 1}}},
        {{1, 0}, {1, 0}, 30, {{0.7, 0}, {0.3, 1}}}, {{0.5, 0.5}, {1, 0}, 50, {{0.25, 0}, {0.5, 1}}},
        {{0, 0}, {0, 1}, 40, {{0, 0}, {1, 0.4}}},   {{0, 0}, {1, 0}, 250, {{0, 0}, {1, 1}}},
    };
    for (const auto& c : cases) {
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        const Rect b = timer->barBounds();
        // 1 - 0.3 is not exact in binary, hence the tolerance.
        EXPECT_NEAR(b.minX(), c.bounds.minX(), 1e-9) << c.percent;
        EXPECT_NEAR(b.size.width, c.bounds.size.width, 1e-9) << c.percent;
        EXPECT_NEAR(b.minY(), c.bounds.minY(), 1e-9) << c.percent;
        EXPECT_NEAR(b.size.height, c.bounds.size.height, 1e-9) << c.percent;
    }
}

TEST_F(WidgetTest, DrawingKindsKeepWhatTheyDraw) {
    auto layer = LayerColor::create({0, 0, 0, 128});
    EXPECT_EQ(layer->contentSize(), Director::instance().winSize());
    // The colour's alpha becomes the opacity of the node.
    EXPECT_EQ(layer->opacity(), 128);
    auto draw = DrawNode::create();
    draw->drawSolidRect({0, 0}, {10, 20}, {255, 0, 0, 255});
    draw->drawCircle({5, 5}, 3, 2, {0, 255, 0, 255});
    draw->drawPolygon({{1, 1}}, {255, 255, 255, 255}, 1, {0, 0, 0, 255});  // too few points: ignored
    ASSERT_EQ(draw->shapes().size(), 2u);
    // The rectangle is given by two opposite corners but kept as its four corner points.
    EXPECT_EQ(draw->shapes()[0].points.size(), 4u);
    EXPECT_EQ(draw->shapes()[1].points.size(), 3u);
    draw->clear();
    EXPECT_TRUE(draw->shapes().empty());
    auto clip = ClippingNode::create(DrawNode::create());
    clip->setInverted(true);
    clip->setAlphaThreshold(3);
    // The threshold is limited to 1, so 3 is not kept.
    EXPECT_EQ(clip->alphaThreshold(), 1.0);
    EXPECT_NE(clip->stencil(), nullptr);
}

TEST_F(WidgetTest, GreyAndAlphaMaskAreFlagsOfTheNode) {
    auto sprite = Sprite::create("ui/box.png");
    sprite->setGrey(true);
    // Set twice and cleared once: grey is a flag and not a count, so a single false must be
    // enough.
    sprite->setGrey(true);
    EXPECT_TRUE(sprite->isGrey());
    sprite->setGrey(false);
    EXPECT_FALSE(sprite->isGrey());
    auto image = ImageView::create("ui/box.png", TextureType::Frame);
    image->setAlphaMask("ccs/plist/common_alpha.pkm");
    EXPECT_EQ(image->alphaMask(), "ccs/plist/common_alpha.pkm");
    image->setGrey(true);
    // The dump walks the scene, so the image has to be added first; the move leaves the local
    // pointer empty, which is why its mask is checked before.
    add(std::move(image));
    EXPECT_NE(dumpScene(*scene).find("ImageView name=\"\" visible grey"), std::string::npos)
        << dumpScene(*scene);
}

}  // namespace
