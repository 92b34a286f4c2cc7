// The toasts: wrapping at the screen's width, the plate, rich text, stacking by the newest toast's height,
// folding after three seconds, clearing, a scene switch, the network layer's refusals; the war-point toast.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/ModelServices.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonDialogWarPointTipsUi.h"
#include "engine/media/PictureSizes.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

// Creates toasts directly to check their size and text, and raises them through CommonDialogTool,
// the network layer or the models' hook to check stacking, layering and lifetime. Ordinary toasts
// appear both in the tool's list, newest first, and as children of the running scene, and the
// tests compare the two. War-point toasts are found on the scene by tag instead. Timing tests step
// the clock to either side of each expected change.
class ToastsTest : public CommonDialogsTest {
  protected:
    static double centreY() { return engine::Director::instance().winSize().height / 2; }
    static double lineWidth(const std::string& text) {
        // Measured with the font and size of a plain toast, so the expected widths follow the font
        // rather than fixed numbers.
        return engine::Label::create(text, getFont(), CommonDialogTipsUi::kFontSize)->contentSize().width;
    }
    static double lineHeight(const std::string& text) {
        return engine::Label::create(text, getFont(), CommonDialogTipsUi::kFontSize)->contentSize().height;
    }
    // The display is made as wide as the one-line text times `factor`, plus the toasts' margin.
    static void screenForText(const std::string& text, double factor) {
        useDisplay({lineWidth(text) / factor + 150, 960});
        // Must follow the display change, so that the limit is worked out from the new width and
        // not kept from an earlier one.
        CommonDialogTipsUi::resetMaxWidth();
    }
    int toastsOnScene() const {
        int count = 0;
        // Counts what is really on the scene, independently of the tool's own list.
        for (const auto& child : scene->children())
            if (dynamic_cast<CommonDialogTipsUi*>(child.get())) ++count;
        return count;
    }
};

TEST_F(ToastsTest, ATextAsWideAsTheLimitStaysOnOneLineAndTwoPointOneTimesItWrapsIntoThree) {
    const std::string text = "The fleet returns to port";
    struct Case {
        double factor;
        double lines;
    };
    // At 2.1 times the limit two lines cannot hold the text, so it takes a third.
    for (const Case c : {Case{1.0, 1}, Case{2.1, 3}}) {
        SCOPED_TRACE(c.factor);
        screenForText(text, c.factor);
        auto toast = CommonDialogTipsUi::create(text);
        if (c.lines == 1) {
            EXPECT_EQ(toast->tipsHeight(), CommonDialogTipsUi::height);
            // A width of 0 leaves the label unconstrained; only a text that wraps is given the
            // limit as its width.
            EXPECT_EQ(toast->tipsContentLabel()->dimensions().width, 0);
        } else {
            EXPECT_DOUBLE_EQ(toast->tipsHeight(), c.lines * lineHeight(text));
            EXPECT_DOUBLE_EQ(toast->tipsContentLabel()->dimensions().width, CommonDialogTipsUi::maxWidth());
        }
    }
}

TEST_F(ToastsTest, ThePlateKeepsItsSizeForAShortTextAndStretchesToTheLongOnes) {
    // Must come before the first toast is made: the plate takes its size from this table, and the
    // 400 and 50 below are these numbers.
    engine::PictureSizes::instance().load({{"ccs/UiImages/mainUiFeeling/mainUi_plate2.png", {400, 50}}},
                                          "test");
    auto shortToast = CommonDialogTipsUi::create("Saved");
    EXPECT_EQ(shortToast->tipsBg()->contentSize(), (engine::Size{400, 50}));
    EXPECT_EQ(shortToast->tipsBg()->scaleX(), 1);
    EXPECT_EQ(shortToast->tipsBg()->scaleY(), 1);

    auto longToast = CommonDialogTipsUi::create("The alliance shop has new goods for every member today");
    const engine::Size label = longToast->tipsContentLabel()->contentSize();
    // The plate is stretched by scale while its content size stays the same. A label 600 wide, for
    // example, needs (600 + 100) / 400 = 1.75.
    EXPECT_DOUBLE_EQ(400 * longToast->tipsBg()->scaleX(), label.width + 100);
    EXPECT_DOUBLE_EQ(50 * longToast->tipsBg()->scaleY(), label.height + 4);
}

TEST_F(ToastsTest, ValueMarkupShowsAsRichTextAt24WhileAPlainTextKeepsItsColourAt28) {
    auto rich = CommonDialogTipsUi::create("[txt c3b:255,0,0 val:12] gems spent", engine::Color3B{1, 2, 3});
    auto node = labelRich(*rich->tipsContentLabel());
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->style().fontSize, CommonDialogTipsUi::kRichFontSize);
    // The colour passed in is not used for rich text: the base style is white, and colour comes
    // from the markup.
    EXPECT_EQ(node->style().color, (engine::Color3B{255, 255, 255}));

    auto plain = CommonDialogTipsUi::create("12 gems spent", engine::Color3B{1, 2, 3});
    EXPECT_EQ(labelRich(*plain->tipsContentLabel()), nullptr);
    EXPECT_EQ(plain->tipsContentLabel()->fontSize(), CommonDialogTipsUi::kFontSize);
    EXPECT_EQ(plain->tipsContentLabel()->textColor(), (engine::Color4B{1, 2, 3, 255}));
}

TEST_F(ToastsTest, ToastsStackNewestLowestSpacedByTheHeightOfTheNewest) {
    CommonDialogTool::tips("one");
    CommonDialogTool::tips("two");
    CommonDialogTool::tips("three");
    // Lists each toast's height above the screen's centre, newest first.
    auto heights = [] {
        std::vector<double> above;
        for (const auto& toast : CommonDialogTool::tipsList())
            above.push_back(toast->position().y - centreY());
        return above;
    };
    // The newest toast sits three of its own heights above the centre and each older one a height
    // further up: 3 * 50, 4 * 50, 5 * 50.
    EXPECT_EQ(heights(), (std::vector<double>{150, 200, 250}));
    EXPECT_EQ(CommonDialogTool::tipsList().front()->tipsContent(), "three");
    EXPECT_EQ(CommonDialogTool::tipsList().front()->position().x, 320);
    EXPECT_EQ(CommonDialogTool::tipsList().front()->localZOrder(), CommonDialogTool::tipsZOrder);

    const std::string longText(120, 'w');
    CommonDialogTool::tips(longText);
    const double h = CommonDialogTool::tipsList().front()->tipsHeight();
    // Makes sure the text really wrapped; with a one-line height the next check would not tell old
    // spacing from new.
    ASSERT_GT(h, CommonDialogTipsUi::height);
    // The older one-line toasts are spaced by the new height too: were h 100, the four would stand
    // at 300, 400, 500 and 600.
    EXPECT_EQ(heights(), (std::vector<double>{3 * h, 4 * h, 5 * h, 6 * h}));

    CommonDialogTool::tips("five");
    // A short newest toast brings the step back to 50, even for the tall toast now second in the
    // list.
    EXPECT_EQ(heights(), (std::vector<double>{150, 200, 250, 300, 350}));
}

TEST_F(ToastsTest, AToastFoldsAtThreeSecondsAndIsGoneATenthLater) {
    CommonDialogTool::tips("Saved");
    auto toast = CommonDialogTool::tipsList().front();
    // The steps add up to 2.95, 3.05 and 3.15 seconds: just before the fold, in the middle of it
    // and after its end at 3.1.
    runFor(2.95);
    EXPECT_EQ(toast->scaleY(), 1);
    runFor(0.1);
    EXPECT_LT(toast->scaleY(), 1);
    EXPECT_EQ(toast->scaleX(), 1);
    EXPECT_EQ(toast->parent(), scene.get());
    runFor(0.1);
    EXPECT_EQ(toast->parent(), nullptr);
    EXPECT_TRUE(CommonDialogTool::tipsList().empty());
}

TEST_F(ToastsTest, AfterRemoveAllTipsNothingIsListedOrLeftToFold) {
    CommonDialogTool::tips("one");
    CommonDialogTool::tips("two");
    auto toast = CommonDialogTool::tipsList().front();
    CommonDialogTool::removeAllTips();
    EXPECT_TRUE(CommonDialogTool::tipsList().empty());
    EXPECT_EQ(toastsOnScene(), 0);
    EXPECT_EQ(toast->numberOfRunningActions(), 0u);
    // Four seconds outlasts the full life of a toast, so a fold left running would have changed
    // the scale.
    runFor(4);
    EXPECT_EQ(toast->scaleY(), 1);
}

TEST_F(ToastsTest, TheFirstToastAfterASceneSwitchShowsOnTheNewScene) {
    CommonDialogTool::tips("before");
    auto next = std::make_shared<engine::Scene>();
    engine::Director::instance().replaceScene(next);
    // The director switches scenes on the next frame, so one has to pass before the new scene can
    // take a toast.
    runFrames(1);
    CommonDialogTool::tips("after");
    const auto listed = CommonDialogTool::tipsList();
    // A size of one shows that the old scene's toast is no longer listed.
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed.front()->tipsContent(), "after");
    EXPECT_EQ(listed.front()->parent(), next.get());
    EXPECT_EQ(listed.front()->position().y - centreY(), 150);
}

TEST_F(ToastsTest, ARefusedRequestsToastIsASharedToastAboveTheDialogs) {
    // A ret other than 0 is a refusal; 7 ends up as the parameter of the general refusal text.
    base().checkServerData(R"({"ret": 7, "cmd": "arena.getranksection", "data": {}})");
    ASSERT_EQ(CommonDialogTool::tipsList().size(), 1u);
    auto toast = CommonDialogTool::tipsList().front();
    EXPECT_EQ(toast->parent(), scene.get());
    EXPECT_EQ(toast->localZOrder(), 1001);
    EXPECT_EQ(toast->tipsContent(), getlocal("error_server_refused", {"7"}));
}

TEST_F(ToastsTest, ARefusalByACodeOfTheResultTableReadsAsThePlayersText) {
    base().checkServerData(R"({"ret": -3, "cmd": "tech.upgrade", "data": {}})");
    ASSERT_EQ(CommonDialogTool::tipsList().size(), 1u);
    const std::string shown = CommonDialogTool::tipsList().front()->tipsContent();
    EXPECT_EQ(shown, getlocal("error_code_-3"));
    // The raw code must not reach the player, neither as a number nor inside the text key
    // "error_code_-3".
    EXPECT_EQ(shown.find("-3"), std::string::npos) << shown;
}

TEST_F(ToastsTest, TheWarPointToastShowsTheSignedChangeInItsColour) {
    struct Case {
        double delta;
        std::string text;
        engine::Color3B color;
    };
    const auto red = commonCfg::instance().colour("colorRed");
    ASSERT_TRUE(red);
    const engine::Color3B lost{red->r, red->g, red->b};
    // Only a gain gets a plus sign and green. Zero has no sign and shares the colour of a loss.
    const Case cases[] = {{12, getlocal("arena_warpiont") + "+12", {0, 255, 0}},
                          {-5, getlocal("arena_warpiont") + "-5", lost},
                          {0, getlocal("arena_warpiont") + "0", lost}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.delta);
        auto toast = CommonDialogWarPointTipsUi::create(c.delta);
        EXPECT_EQ(toast->tipsContentLabel()->string(), c.text);
        EXPECT_EQ(toast->color(), c.color);
        EXPECT_EQ(toast->tipsContentLabel()->fontSize(), CommonDialogWarPointTipsUi::kFontSize);
        EXPECT_EQ(toast->contentSize(), toast->tipsBg()->contentSize());
    }
}

TEST_F(ToastsTest, TwoWarPointToastsDropInOverEachOtherAndLeaveASecondAfterThePlate) {
    // The models' war-point hook is this toast.
    ModelServices::warPointTips(12);
    CommonDialogTool::warPointTips(3);
    std::vector<engine::Node*> toasts;
    // Walks the children because getChildByTag gives a single node, and both toasts carry the same
    // tag.
    for (const auto& child : scene->children())
        if (child->tag() == CommonDialogTool::kWarPointTag) toasts.push_back(child.get());
    ASSERT_EQ(toasts.size(), 2u);
    for (auto* toast : toasts) {
        EXPECT_EQ(toast->localZOrder(), 1002);
        // They start 50 above the top edge of the 960-high screen and come to rest 80 below it, a
        // drop of 130.
        EXPECT_EQ(toast->position().y, 960 + 50);
    }
    runFor(0.45);
    for (auto* toast : toasts)
        EXPECT_EQ(toast->position().y, 960 - 80);
    // At 1.7 seconds in all a toast is still there; at 2.0 the lookup by tag finds none, so both
    // have gone.
    runFor(1.25);
    EXPECT_NE(scene->getChildByTag(CommonDialogTool::kWarPointTag), nullptr);
    runFor(0.3);
    EXPECT_EQ(scene->getChildByTag(CommonDialogTool::kWarPointTag), nullptr);
}

}  // namespace
}  // namespace shared_layouts_test
