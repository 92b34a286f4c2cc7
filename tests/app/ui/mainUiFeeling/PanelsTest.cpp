// The top button bar's panels: the chat strips, the announcement strip, the task guide, the little helper,
// and the ship select panel.

#include "../mainUi/MainUiFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/ModelCenter.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/mainUiFeeling/MainUiFeelingAfficheUi.h"
#include "app/ui/mainUiFeeling/MainUiFeelingChatUi.h"
#include "app/ui/mainUiFeeling/MainUiFeelingChatUiB.h"
#include "app/ui/mainUiFeeling/MainUiLittleHelperUi.h"
#include "app/ui/mainUiFeeling/MainUiSelectShipUi.h"
#include "app/ui/mainUiFeeling/MainUiTaskGuideUi.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

using PanelsTest = MainUiTest;

TEST_F(PanelsTest, BothChatStripsShowTheNewestLineCutByTheirWindowAndOpenTheChatOnAnyTap) {
    // Two hundred wide letters make the line wider than its window, so there is something to cut.
    // The width comparison below confirms it.
    const std::string longText(200, 'w');
    // The line arrives before either strip exists, so a strip has to find the newest chat by
    // itself and cannot rely on being told when it comes in.
    ChatController::instance().addChat(
        {{"channel", 1}, {"sender", 7}, {"sendername", "Bo"}, {"content", {{"message", longText}}}});
    // Both strips are held through the type MainUiFeelingChatUi, so one loop body checks the two
    // layouts.
    for (auto strip : std::vector<std::shared_ptr<MainUiFeelingChatUi>>{show<MainUiFeelingChatUi>(),
                                                                        show<MainUiFeelingChatUiB>()}) {
        SCOPED_TRACE(strip->className());
        runFor(1);
        ASSERT_NE(strip->lineNode(), nullptr);
        EXPECT_EQ(strip->lineNode()->text(), "Bo:" + longText);
        auto* window = strip->field<engine::Panel>("labelPanel");
        EXPECT_TRUE(window->isClippingEnabled());
        // Clipping cuts what hangs beneath the panel, so the line has to be a child of this very
        // window.
        EXPECT_EQ(strip->lineNode()->parent(), window);
        EXPECT_GT(strip->lineNode()->contentSize().width, window->contentSize().width)
            << "the window cuts it";

        // The talk icon lies under the clear button, which takes its tap.
        opened.clear();
        int oldTaps = 0;
        // The counting handler would betray a tap that reached the old button. The tap aims at
        // that button's place, yet the dialog opens and the count stays at 0.
        strip->setHandler("chatButtonOldClick", [&oldTaps] { ++oldTaps; });
        ASSERT_TRUE(tap(*strip, "chatButtonOld"));
        EXPECT_EQ(opened, std::vector<std::string>{"ChatDialog"});
        EXPECT_EQ(oldTaps, 0);
        // Both strips were put up before the loop began. Taking this one away leaves the other
        // alone for its own tap.
        strip->removeFromParent();
    }
    // One click for each strip, so both layouts count their taps under the same id.
    EXPECT_EQ(clicks(18), 2);

    auto wide = show<MainUiFeelingChatUiB>();
    EXPECT_FALSE(wide->findField("Image1")->isVisible());
    EXPECT_TRUE(wide->findField("Image2")->isVisible());
}

TEST_F(PanelsTest, TheTaskGuideStandsEmptyAndStillAndOpensTheTasks) {
    auto guide = show<MainUiTaskGuideUi>();
    // Nothing in this test has given the model a main task, so the three labels have to be blank.
    for (const char* label : {"taskinfo", "taskstep", "tasknum"})
        EXPECT_EQ(guide->field<engine::Label>(label)->string(), "") << label;
    EXPECT_FALSE(guide->findField("completSprite")->isVisible());
    EXPECT_FALSE(guide->animation()->isPlaying());
    ASSERT_TRUE(tap(*guide, "taskGuidButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"TasksDialog"});

    // The sweep as its timeline has it: the streaks cross the strip, brightest in the middle.
    guide->animation()->gotoFrameAndPause(105);
    EXPECT_EQ(guide->findField("completSprite1")->position(), (engine::Vec2{222, 6}));
    EXPECT_EQ(guide->findField("completSprite1")->opacity(), 255);
    EXPECT_DOUBLE_EQ(guide->findField("completSprite2")->scaleX(), 1);
    guide->animation()->gotoFrameAndPause(150);
    EXPECT_EQ(guide->findField("completSprite2")->position(), (engine::Vec2{426.24, 49}));
    EXPECT_EQ(guide->findField("completSprite2")->opacity(), 0);
}

TEST_F(PanelsTest, TheTaskGuideShowsTheMainTaskAndClaimsItOnceDone) {
    // The field f decides what the button does. With 0 it opens the task list and sends nothing,
    // with 1 it sends the claim and opens nothing.
    ModelCenter::instance().fill({{"maintask", {{"id", "20"}, {"num", 8}, {"f", 0}}}});
    auto guide = show<MainUiTaskGuideUi>();
    runFrames(1);
    EXPECT_EQ(guide->field<engine::Label>("taskinfo")->string(), getlocal("task_desc_54", {"10"}))
        << "task 20 asks for player level 10";
    EXPECT_EQ(guide->field<engine::Label>("tasknum")->string(), "8/10");
    EXPECT_FALSE(guide->findField("completSprite")->isVisible());
    ASSERT_TRUE(tap(*guide, "taskGuidButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"TasksDialog"});
    EXPECT_TRUE(commands().empty());

    ModelCenter::instance().fill({{"maintask", {{"id", "4"}, {"num", 1}, {"f", 1}}}});
    // The guide is already on screen when the model changes, and one frame is enough for it to
    // redraw.
    runFrames(1);
    EXPECT_EQ(guide->field<engine::Label>("tasknum")->string(), "1/100106");
    EXPECT_TRUE(guide->findField("completSprite")->isVisible());
    ASSERT_TRUE(tap(*guide, "taskGuidButton"));
    EXPECT_EQ(lastRequest()["cmd"], "task.getmaintaskreward");
    // The list was not cleared after the earlier tap and still holds that TasksDialog, so a size
    // of 1 means the claim added no screen.
    EXPECT_EQ(opened.size(), 1u) << "a done task is claimed, not opened";
    // The reply itself carries the next task with f at 0, so the done mark has to go out without
    // another fill by the test.
    answer({{"maintask", {{"id", "5"}, {"num", 0}, {"f", 0}}}});
    runFrames(1);
    EXPECT_EQ(toasts().back(), getlocal("GetSuccess"));
    EXPECT_FALSE(guide->findField("completSprite")->isVisible()) << "the reply's block moved the chain on";
}

TEST_F(PanelsTest, TheLittleHelperShowsItsOpenStateAndOpensTheGuide) {
    auto helper = show<MainUiLittleHelperUi>();
    EXPECT_TRUE(helper->findField("openPanel")->isVisible());
    EXPECT_FALSE(helper->findField("shutPanel")->isVisible());
    EXPECT_EQ(helper->field<engine::Label>("zhushouLabel")->string(), "Get stronger");
    // The portrait lies over the clear button and lets the tap through.
    touch.tapAt(testing_support::TouchDriver::centreOf(*helper->findField("meinvSprite")));
    EXPECT_EQ(opened, std::vector<std::string>{"StrongerDialog"});
}

TEST_F(PanelsTest, TheSelectShipPanelClosesThroughItsFrameAndTheAnnouncementStripIsEmpty) {
    // This panel opens through its own show method, unlike the strips, which the fixture puts up.
    // Half a second passes before it is read or tapped.
    auto panel = BaseUi::make<MainUiSelectShipUi>();
    panel->show();
    runFor(0.5);
    EXPECT_EQ(panel->findField("listviewPanel")->contentSize(), (engine::Size{620, 830}));
    // The dotted name reaches the close button inside the nested CommonNewUi frame.
    ASSERT_TRUE(tap(*panel, "CommonNewUi.closeButton"));
    // The test still holds the panel through its shared pointer, so it can be asked after closing
    // whether it has left the running scene.
    EXPECT_FALSE(panel->isRunning());

    auto affiche = show<MainUiFeelingAfficheUi>();
    EXPECT_TRUE(affiche->field<engine::Panel>("labelPanel")->isClippingEnabled());
    // No announcement was given, so the clipping window has nothing in it.
    EXPECT_TRUE(affiche->findField("labelPanel")->children().empty());
}

}  // namespace
}  // namespace main_ui_test
