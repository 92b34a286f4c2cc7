// The reveal of a new scheme (its card, its looping timelines, any tap closing it) and the source dialogs
// with their links.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/Reward.h"
#include "app/ui/painting/PaintingDialog.h"
#include "app/ui/painting/PaintingFixture.h"
#include "app/ui/painting/PaintingLinkCell.h"
#include "app/ui/painting/PaintingLinkDialogForAll.h"
#include "app/ui/painting/PaintingLinkDialogForOne.h"
#include "app/ui/painting/PaintingObtain.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Label.h"

namespace painting_test {
namespace {

using nlohmann::json;

// Opens the reveal of a scheme and the dialogs that list where schemes come from, and checks what
// they show, which taps close them and where their links lead. The two kinds treat a tap beside
// the panel in opposite ways: the reveal closes, while a source dialog stays. Dialogs stack, so a
// closing tap is followed by a frame and a look at the top dialog or at the closed dialog's name.
class PaintingRevealTest : public PaintingTest {
  protected:
    // Passes the arguments on to the dialog's constructor and gives it 0.3 s of frames to open.
    template <class T, class... Args>
    std::shared_ptr<T> open(Args&&... args) {
        auto dialog = BaseUi::make<T>(std::forward<Args>(args)...);
        dialog->show();
        runFor(0.3);
        return dialog;
    }
    // The picture `sprite` of `screen` shows when its timeline reaches `last`, and on the frame after.
    std::pair<std::string, std::string> aroundTheEnd(BaseUi& screen, const char* sprite, int last) {
        engine::Timeline* timeline = screen.animation();
        std::string atEnd;
        // The timeline is already under way when the watch begins, so three lengths leave room to
        // meet the last frame and the one after it.
        for (int frame = 0; frame < 3 * last; ++frame) {
            runFrames(1);
            // The picture is kept while the timeline stands on `last`; the first step away from it
            // gives the second picture. After a wrap that is the first image again.
            if (timeline->currentFrame() == last)
                atEnd = picture(screen, sprite);
            else if (!atEnd.empty())
                return {atEnd, picture(screen, sprite)};
        }
        // Reached if the timeline never came to `last` or never left it. The empty second string
        // then fails the comparison instead of leaving the test to run forever.
        return {atEnd, {}};
    }
};

TEST_F(PaintingRevealTest, TheRevealShowsTheSchemeInItsQualityAndBothTimelinesLoop) {
    auto reveal = open<PaintingObtain>("11100010");
    EXPECT_EQ(picture(*reveal, "spPaintBg"), "ccs/UiImages/painting/painting_get_quality_5");
    EXPECT_EQ(text(*reveal, "txtName"), getlocal("painting11100010"));
    // The quality colour has no alpha, while the label reports one, so the expected colour is
    // built with 255.
    const engine::Color3B colour = getQualityColor(5);
    EXPECT_EQ(reveal->field<engine::Label>("txtName")->textColor(),
              (engine::Color4B{colour.r, colour.g, colour.b, 255}));
    EXPECT_EQ(text(*reveal, "txtShipName"), "(" + getlocal("tank11100") + ")");

    // The last image, 011, must give way to 001 on the next frame. A timeline that stopped at
    // frame 100 would never show that change.
    EXPECT_EQ(aroundTheEnd(*reveal, "xiaohuo", 100),
              std::make_pair(std::string("ccs/UiImages/paintingXiaLuo/xialuo011"),
                             std::string("ccs/UiImages/paintingXiaLuo/xialuo001")));
    // The wing is a screen of its own inside the reveal with its own, longer timeline, 110 frames
    // against 100, so it is watched separately.
    auto* wing = reveal->field<BaseUi>("nodeWingEffect");
    ASSERT_NE(wing, nullptr);
    EXPECT_EQ(aroundTheEnd(*wing, "spWing", 110),
              std::make_pair(std::string("ccs/UiImages/paintingTuZhuang/tuzhuang012"),
                             std::string("ccs/UiImages/paintingTuZhuang/tuzhuang001")));
}

// The first tap closes the reveal, so it is opened afresh for the tap near the screen's corner.
TEST_F(PaintingRevealTest, ATapOnTheCardOrBesideItClosesTheReveal) {
    auto reveal = open<PaintingObtain>("1");
    EXPECT_EQ(picture(*reveal, "spPaintBg"), "ccs/UiImages/painting/painting_get_quality_3");
    ASSERT_TRUE(touch.tap(reveal->field("spPainting")));
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("PaintingObtain"), nullptr);
    open<PaintingObtain>("1");
    touch.tapAt({5, 5});
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("PaintingObtain"), nullptr);
}

TEST_F(PaintingRevealTest, TheSourceDialogsListTheirLinksAndIgnoreTapsBesideThePanel) {
    auto all = open<PaintingLinkDialogForAll>();
    EXPECT_EQ(all->links(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(text(*all, "okButton"), getlocal("confirm"));
    auto* first = dynamic_cast<BaseUi*>(find(*all, "listView.1"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(*first, "txtContent"), getlocal("painting_link_1"));
    touch.tapAt({5, 5});
    runFrames(1);
    // The same corner tap that closes the reveal must leave this dialog on top.
    EXPECT_EQ(BaseDialog::topDialog(), all);

    auto one = open<PaintingLinkDialogForOne>("1020001");
    EXPECT_EQ(one->links(), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(text(*one, "txtPaintName"), getlocal("painting1020001"));
    EXPECT_EQ(text(*one, "txtShipName"), getlocal("tank10200"));
    // The button closes only its own dialog, so the list of all sources beneath it comes back to
    // the top.
    ASSERT_TRUE(tap(*one, "okButton"));
    runFrames(1);
    EXPECT_EQ(BaseDialog::topDialog(), all);
}

TEST_F(PaintingRevealTest, LinksLeadToThePaintScreensTabsAndCloseTheSources) {
    // Starts on another tab than the link's target, so that the switch to the combine tab can be
    // seen.
    auto screen = open<PaintingDialog>(std::string(PaintingDialog::kPaintingTab));
    open<PaintingLinkDialogForAll>();
    auto one = open<PaintingLinkDialogForOne>("1");
    // With the paint screen already open, link 1 must reuse it: its tab changes, and both source
    // dialogs above it go.
    ASSERT_TRUE(tap(*one, "listView.1.btnLink"));
    runFrames(1);
    EXPECT_EQ(screen->currentTab(), PaintingDialog::kCombineTab);
    EXPECT_EQ(BaseDialog::topDialog(), screen) << "both source dialogs closed";

    screen->close();
    runFrames(1);
    // Now no paint screen is open, so following link 2 has to open one, on the exchange tab.
    PaintingLinkCell::follow("2");
    runFrames(1);
    auto opened = top<PaintingDialog>();
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->currentTab(), PaintingDialog::kExchangeTab);

    // A link that leads nowhere answers with a toast.
    PaintingLinkCell::follow("3");
    EXPECT_EQ(testing_support::toastsOldestFirst().back(), getlocal("unopened"));
}

}  // namespace
}  // namespace painting_test
