/*
 * Checks the shared dialog frames and the close bars laid over them: their size and panels, title,
 * background picture and close callbacks. A frame and its bar are separate screens, so the tests
 * make them on their own, through the class registry or with show(), and look up their nodes by
 * field name. The last test compares the two on the screen, because a bar's button has to lie over
 * the button drawn by its frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "DialogTestSupport.h"
#include "app/core/ui/dialogs/CommonDialogFrame1CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame1Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame3CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame3Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrame5CloseUi.h"
#include "app/core/ui/dialogs/CommonDialogFrame5Ui.h"
#include "app/core/ui/dialogs/CommonDialogFrameBigUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

namespace dialogs_test {
namespace {

// The centre of a node's box on the screen.
engine::Vec2 centreOnScreen(const engine::Node& node) {
    // Goes through world space, so that nodes under different parents, with their own scales and
    // offsets, can be compared.
    return node.convertToWorldSpace({node.contentSize().width / 2, node.contentSize().height / 2});
}

double distance(engine::Vec2 a, engine::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_F(DialogTest, EveryFrameAndBarCoversTheDisplayWithItsCanvas) {
    // The portrait canvas (640 x 960) and the landscape one (1125 x 750) are both stretched to the display;
    // a landscape box keeps its size.
    struct Case {
        const char* name;
        // Empty where the size of the box is not checked; the box itself must exist in every row.
        std::optional<engine::Size> box;
    };
    const Case cases[] = {
        {"CommonDialogFrame1Ui", {}},      {"CommonDialogFrame2Ui", engine::Size{900, 450}},
        {"CommonDialogFrame3Ui", {}},      {"CommonDialogFrame4Ui", engine::Size{850, 550}},
        {"CommonDialogFrame5Ui", {}},      {"CommonDialogFrame6Ui", engine::Size{1000, 600}},
        {"CommonDialogFrame7Ui", {}},      {"CommonDialogFrameBigUi", {}},
        {"CommonDialogFrame1CloseUi", {}}, {"CommonDialogFrame2CloseUi", engine::Size{900, 450}},
        {"CommonDialogFrame3CloseUi", {}}, {"CommonDialogFrame4CloseUi", engine::Size{850, 550}},
        {"CommonDialogFrame5CloseUi", {}}, {"CommonDialogFrame6CloseUi", engine::Size{1000, 600}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made by its name, so a class missing from the registry fails here as well, with null.
        auto screen = engine::ClassRegistry::instance().create<BaseUi>(c.name);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->contentSize(), (engine::Size{640, 960}));
        if (c.box) {
            const engine::Node* box = screen->findField("dialogPanel");
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->contentSize(), *c.box);
        }
        EXPECT_NE(screen->findField("dialogPanel"), nullptr);
        // Frames have a bigPanel and bars do not. The name tells them apart:
        // "CommonDialogFrame1CloseUi" contains "Close" and so must have none.
        EXPECT_EQ(screen->findField("bigPanel") != nullptr,
                  std::string(c.name).find("Close") == std::string::npos);
    }
    // A layout problem logged by any of the screens above fails the test, and the first line
    // logged is shown with the failure.
    EXPECT_FALSE(loggedLineWith("layout ")) << (logged.empty() ? "" : logged.front());
}

TEST_F(DialogTest, AFrameLayoutWithoutBigPanelRaisesItsError) {
    struct Broken : CommonDialogFrameBaseNoFullScreenUi {
        Broken() : CommonDialogFrameBaseNoFullScreenUi(uiPath("test", "NoBigPanelFrame")) {}
    };
    try {
        BaseUi::make<Broken>();
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& error) {
        // The error is raised while the frame is being made, and its text is the fixed message
        // followed by the layout's name, here "NoBigPanelFrame".
        EXPECT_EQ(std::string(error.what()),
                  std::string(CommonDialogFrameBaseNoFullScreenUi::kNoBigPanelError) + "NoBigPanelFrame");
    }
}

TEST_F(DialogTest, TheFullScreenFrameStartsWithItsBackgroundAndWithoutItsOptionalPanels) {
    auto frame = show<CommonDialogFrame1Ui>();
    EXPECT_TRUE(frame->findField("imageBg")->isVisible());
    EXPECT_TRUE(frame->findField("PanelCommonHeader")->isVisible());
    EXPECT_FALSE(frame->findField("clipNode")->isVisible());
    EXPECT_FALSE(frame->findField("bgImgPanel")->isVisible());
    frame->setBackGroundVisible(false);
    EXPECT_FALSE(frame->findField("imageBg")->isVisible());
}

TEST_F(DialogTest, SetTitleColourPersistsForLaterTitles) {
    auto frame = show<CommonDialogFrame1Ui>();
    auto* label = frame->field<engine::Label>("dialogTitleLabel");
    frame->setTitle("camp", engine::Color3B{255, 0, 0});
    // No colour is given this time, so the label keeps the red of the call before and does not
    // return to the layout's colour.
    frame->setTitle("arena");
    EXPECT_EQ(label->string(), "arena");
    EXPECT_EQ(label->color(), (engine::Color3B{255, 0, 0}));
}

TEST_F(DialogTest, TheBackgroundPictureIsClippedToTheGivenSize) {
    auto frame = show<CommonDialogFrame1Ui>();
    frame->setBgImage("ccs/UiImages/battleBgRes/sunny_weather_001.png");
    engine::Node* clip = frame->findField("clipNode");
    EXPECT_TRUE(clip->isVisible());
    EXPECT_EQ(clip->contentSize(), (engine::Size{640, 960}));
    frame->setBgImage("ccs/UiImages/battleBgRes/sunny_weather_001.png", engine::Size{640, 400});
    // Only the clipping area shrinks, to 640 x 400. The picture stays at (320, 480), the centre of
    // the whole canvas, and is not centred again in the smaller area.
    EXPECT_EQ(clip->contentSize(), (engine::Size{640, 400}));
    EXPECT_EQ(frame->findField("imgBg")->position(), (engine::Vec2{320, 480}));

    auto first = std::make_shared<engine::Node>();
    auto second = std::make_shared<engine::Node>();
    frame->setBgImgPanel(first);
    // A second panel is added on top of the first and does not replace it, so the holder ends with
    // two children and the newest is last.
    frame->setBgImgPanel(second);
    engine::Node* holder = frame->findField("bgImgPanel");
    EXPECT_TRUE(holder->isVisible());
    ASSERT_EQ(holder->childCount(), 2u);
    EXPECT_EQ(holder->children().back().get(), second.get());
}

TEST_F(DialogTest, FrameCloseButtonsAndBarsRunTheirCallbackOnlyOnceStored) {
    int closes = 0;
    auto big = show<CommonDialogFrameBigUi>();
    // No callback is stored yet: the tap still reaches the button but has no effect, which is why
    // the count is 1 and not 2 after the next tap.
    EXPECT_TRUE(tap(*big, "closeButton"));
    big->setCloseCallback([&] { ++closes; });
    EXPECT_TRUE(tap(*big, "closeButton"));
    EXPECT_EQ(closes, 1);

    auto five = show<CommonDialogFrame5Ui>();
    five->setCloseCallback([&] { ++closes; });
    // This frame's own button stays hidden even with a callback stored, so `closes` gains nothing
    // here and ends at 2: one from the big frame and one from the bar.
    EXPECT_FALSE(five->findField("closeButton")->isVisible());

    auto bar = show<CommonDialogFrame3CloseUi>();
    EXPECT_TRUE(tap(*bar, "closeButton"));
    bar->setCloseCallback([&] { ++closes; });
    EXPECT_TRUE(tap(*bar, "closeButton"));
    EXPECT_EQ(closes, 2);

    auto home = show<CommonDialogFrame1CloseUi>();
    EXPECT_FALSE(home->findField("mainButton")->isVisible());
}

TEST_F(DialogTest, BarButtonsLieOverTheFramesOwnCloseButtons) {
    auto frame3 = show<CommonDialogFrame3Ui>();
    auto bar3 = show<CommonDialogFrame3CloseUi>();
    auto frame5 = show<CommonDialogFrame5Ui>();
    auto bar5 = show<CommonDialogFrame5CloseUi>();
    // Measures the straight distance between the two centres. An offset of 6 across and 8 up is
    // exactly 10 and would already fail.
    EXPECT_LT(distance(centreOnScreen(*frame3->findField("closeButton")),
                       centreOnScreen(*bar3->findField("closeButton"))),
              10);
    EXPECT_LT(distance(centreOnScreen(*frame5->findField("closeButton")),
                       centreOnScreen(*bar5->findField("closeButton"))),
              5);
}

}  // namespace
}  // namespace dialogs_test
