/*
 * Checks how open dialogs share one stack: which of them carries the dim, which takes touches, how
 * they are shown and closed, and what the back key and the openers by name do with them. The tests
 * build small fixture layouts, step frames, send touches, then read the dialog and the static
 * lists of BaseDialog. Those lists, Misc, the registries and the native bridge outlive a single
 * dialog, so several tests clear them between steps. An outside tap is ignored while a show
 * animation plays, so kShowFrames frames go first where such a tap has to count.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "app/core/ui/dialogs/AppExit.h"
#include "app/core/ui/dialogs/DialogOpener.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/SwitchRecord.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/device/PhoneBridge.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"

namespace dialogs_test {
namespace {

constexpr engine::Vec2 kBeside{40, 60};
constexpr engine::Vec2 kCentre{320, 480};
// Past the longest show animation.
constexpr int kShowFrames = 20;

// A guide step waits.
void makeGuideBusy() {
    // The step stays pending until Misc::reset(), so a test that goes on to check an idle guide
    // has to reset it first.
    Misc::instance().setLeadNextTo(5);
}

TEST_F(DialogTest, OnlyTheTopDialogDimsAndClosingHandsTheDimDown) {
    auto lower = open("PlainDialog");
    auto upper = open("PopDialog");
    EXPECT_EQ(lower->currentDim(), 0);
    EXPECT_EQ(upper->currentDim(), BaseDialog::normalOpacity);
    EXPECT_EQ(BaseDialog::topDialog(), upper);

    // Set while the dialog is covered. The 100 read after the close shows that the dim handed down
    // is the dialog's own stored value and not normalOpacity.
    lower->setDialogOuterOpacity(100);
    upper->close();
    EXPECT_EQ(lower->currentDim(), 100);
    EXPECT_EQ(BaseDialog::showingDialog().size(), 1u);
}

TEST_F(DialogTest, ADialogWithoutDimNeitherTakesNorHandsBackTheDim) {
    auto lower = open("PlainDialog");
    // Made by hand and not with open(), because the dim has to be switched off before show() can
    // take it from the dialog below.
    auto tip = BaseUi::make<TestDialog>("PlainDialog");
    tip->setDialogOuterOpacityEnabled(false);
    tip->show();
    EXPECT_EQ(lower->currentDim(), BaseDialog::normalOpacity);
    EXPECT_EQ(tip->currentDim(), 0);

    // The upper dialog without dim leaves; the lower one keeps its dim even after it was set to 0.
    lower->setDialogOuterOpacity(0);
    tip->close();
    EXPECT_EQ(lower->currentDim(), 0);
}

TEST_F(DialogTest, ASlideInDialogStartsUndimmedAndGetsItsDimBackLater) {
    auto slide = open("SlideDialog");
    EXPECT_EQ(slide->actionType(), BaseDialog::kSlideAction);
    EXPECT_EQ(slide->currentDim(), 0);
    // Opening and closing another dialog is what gives the dim back: no frame has run, so the end
    // of the slide cannot have done it.
    auto over = open("PlainDialog");
    over->close();
    EXPECT_EQ(slide->currentDim(), BaseDialog::normalOpacity);
}

TEST_F(DialogTest, TheFrameChoosesTheShowAnimation) {
    struct Case {
        const char* layout;
        int action;
        bool hasFrame;
        bool hasBar;
    };
    // Frame and bar vary apart from each other. StillDialog has a frame yet no action, and
    // NewUiDialog slides without a bar, so a frame alone brings no animation and a missing bar
    // does not prevent one.
    const Case cases[] = {
        {"PlainDialog", BaseDialog::kNoAction, false, false},
        {"PopDialog", BaseDialog::kPopAction, true, true},
        {"SlideDialog", BaseDialog::kSlideAction, true, true},
        {"StillDialog", BaseDialog::kNoAction, true, false},
        {"NewUiDialog", BaseDialog::kSlideAction, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        auto dialog = BaseUi::make<TestDialog>(c.layout);
        EXPECT_EQ(dialog->actionType(), c.action);
        EXPECT_EQ(dialog->frameUi() != nullptr, c.hasFrame);
        EXPECT_EQ(dialog->closeUi() != nullptr, c.hasBar);
    }
}

TEST_F(DialogTest, ThePopGrowsTheBoxesWhileTheGuideIsIdleAndCallsBackOnALaterFrame) {
    auto dialog = BaseUi::make<TestDialog>("PopDialog");
    int showed = 0;
    dialog->setShowedCallback([&] { ++showed; });
    dialog->show();
    engine::Node* box = dialog->findField("dialogPanel");
    engine::Node* frameBox = dialog->frameUi()->findField("dialogPanel");
    EXPECT_TRUE(dialog->isShowActionPlaying());
    EXPECT_DOUBLE_EQ(box->scaleX(), 0);
    // Three frames land in the middle of the growth. Both boxes must have the same scale there, or
    // the frame would come apart from its content.
    runFrames(3);
    EXPECT_GT(box->scaleX(), 0);
    EXPECT_DOUBLE_EQ(frameBox->scaleX(), box->scaleX());
    runFrames(kShowFrames);
    EXPECT_FALSE(dialog->isShowActionPlaying());
    EXPECT_DOUBLE_EQ(box->scaleX(), 1);
    EXPECT_EQ(showed, 1);
}

TEST_F(DialogTest, TheSlideMovesTheBoxAndTheFrameInFromTheLeft) {
    auto dialog = open("SlideDialog");
    engine::Node* box = dialog->findField("dialogPanel");
    // Both start one canvas width, 640, to the left of their final place: the box at 320 - 640 =
    // -320 and the frame at 0 - 640 = -640.
    EXPECT_DOUBLE_EQ(box->position().x, -320);
    EXPECT_DOUBLE_EQ(dialog->frameUi()->position().x, -640);
    runFrames(kShowFrames);
    EXPECT_DOUBLE_EQ(box->position().x, 320);
    EXPECT_DOUBLE_EQ(dialog->frameUi()->position().x, 0);
    EXPECT_DOUBLE_EQ(dialog->closeUi()->position().x, 0);
}

TEST_F(DialogTest, NoAnimationWithoutADialogPanelOrWhileTheGuideIsBusy) {
    makeGuideBusy();
    auto dialog = BaseUi::make<TestDialog>("PopDialog");
    int showed = 0;
    dialog->setShowedCallback([&] { ++showed; });
    dialog->show();
    EXPECT_FALSE(dialog->isShowActionPlaying());
    EXPECT_DOUBLE_EQ(dialog->findField("dialogPanel")->scaleX(), 1);
    // The frames of a whole animation pass, so a count of 0 means that the callback is skipped
    // with the animation and is not just late.
    runFrames(kShowFrames);
    EXPECT_EQ(showed, 0);

    // With the guide idle again and the pop action set by hand, the missing dialogPanel is the one
    // reason left for not animating.
    Misc::instance().reset();
    auto bare = BaseUi::make<TestDialog>("NoPanelDialog");
    bare->setActionType(BaseDialog::kPopAction);
    bare->show();
    EXPECT_FALSE(bare->isShowActionPlaying());
}

TEST_F(DialogTest, OutsideTapsCloseAsTheDialogSays) {
    struct Case {
        const char* name;
        const char* layout;
        bool beganClose;
        bool closeEnabled;
        engine::Vec2 point;
        bool closesAtBegan;
        bool closesAtEnd;
    };
    const Case cases[] = {
        {"beside, at the end", "PlainDialog", false, true, kBeside, false, true},
        {"beside, at the start", "PlainDialog", true, true, kBeside, true, true},
        {"inside the box", "PlainDialog", false, true, kCentre, false, false},
        {"switched off", "PlainDialog", false, false, kBeside, false, false},
        {"framed by commonNewUi", "NewUiDialog", false, true, kBeside, false, false},
        {"without a box", "NoPanelDialog", false, true, kBeside, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaseDialog::closeAllDialog();
        auto dialog = open(c.layout);
        dialog->setTouchBeganClose(c.beganClose);
        dialog->setTouchCloseEnable(c.closeEnabled);
        // Lets the show animation end. Until then an outside tap does nothing, and the row would
        // not test its own flags.
        runFrames(kShowFrames);
        touch.down(1, c.point);
        EXPECT_EQ(!dialog->isRunning(), c.closesAtBegan);
        runFrames(1);
        touch.up(1, c.point);
        EXPECT_EQ(!dialog->isRunning(), c.closesAtEnd);
    }
}

TEST_F(DialogTest, AnOutsideTapDuringTheShowAnimationDoesNothing) {
    auto dialog = open("PopDialog");
    press(kBeside);
    EXPECT_TRUE(dialog->isRunning());
    runFrames(kShowFrames);
    press(kBeside);
    EXPECT_FALSE(dialog->isRunning());
}

// PlainDialog closes on a tap at kBeside and NewUiDialog does not. The lower one still running
// therefore shows that the upper one took the touch, not that the tap had no effect of its own.
TEST_F(DialogTest, ADialogCoversTheScreensBeneathFromTouches) {
    auto lower = open("PlainDialog");
    auto upper = open("NewUiDialog");
    runFrames(kShowFrames);
    press(kBeside);
    EXPECT_TRUE(lower->isRunning());
    EXPECT_TRUE(upper->isRunning());
}

// A dialog whose canvas has the other shape than the display's dims the whole display and takes every
// touch on it: a tap far outside its box, beyond the canvas's own edges, closes it.
TEST_F(DialogTest, ADialogOfTheOtherShapeDimsAndTakesTouchesOverTheWholeDisplay) {
    struct Case {
        const char* layout;
        engine::Size display;
        engine::Vec2 box;     // inside the scaled box
        engine::Vec2 beyond;  // outside the scaled canvas
    };
    // In the second row a 640 x 960 canvas fitted into 1125 x 750 has the scale 750 / 960 =
    // 0.78125 and is 500 wide. Centred at 562.5 it spans 312.5 to 812.5, so x = 1100 lies beyond
    // it. The first row turns this round: y = 930 is above a wide canvas centred at 480.
    const Case cases[] = {{"WideDialog", {640, 960}, {320, 480}, {320, 930}},
                          {"PlainDialog", {1125, 750}, {562.5, 375}, {1100, 375}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        BaseDialog::closeAllDialog();
        engine::Director::instance().setWinSize(c.display);
        auto dialog = open(c.layout);
        runFrames(kShowFrames);
        const engine::Node* dim = dialog->field("rootPanel");
        // Takes the dim panel's own rectangle through the scale and offset of its parents to
        // display coordinates, where it has to meet the display's edges. The tolerance absorbs
        // rounding from the scaling.
        const engine::Rect covered =
            dim->nodeToWorldTransform().apply(engine::Rect{{0, 0}, dim->contentSize()});
        EXPECT_NEAR(covered.minX(), 0, 1e-6);
        EXPECT_NEAR(covered.minY(), 0, 1e-6);
        EXPECT_NEAR(covered.maxX(), c.display.width, 1e-6);
        EXPECT_NEAR(covered.maxY(), c.display.height, 1e-6);
        EXPECT_EQ(dialog->currentDim(), BaseDialog::normalOpacity);
        // The tap inside comes first and must leave the dialog open; otherwise the close after the
        // second tap would prove nothing about the area beyond the canvas.
        press(c.box);
        EXPECT_TRUE(dialog->isRunning());
        press(c.beyond);
        EXPECT_FALSE(dialog->isRunning());
    }
}

TEST_F(DialogTest, TheCloseBarClosesItsDialog) {
    auto dialog = open("PopDialog");
    runFrames(kShowFrames);
    EXPECT_TRUE(tap(*dialog, "commonDialogFrame3CloseUi.closeButton"));
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(leadSteps, 1);
}

TEST_F(DialogTest, TheDialogsOwnCloseButtonReachesItsCloseButtonClick) {
    // The override does not call the base, so if this dialog keeps running after the tap, the
    // button itself closes nothing and the closing lies in the base's closeButtonClick().
    struct Kept : TestDialog {
        Kept() : TestDialog("CloseButtonDialog") {}
        void closeButtonClick() override { ++taps; }
        int taps = 0;
    };
    auto plain = open("CloseButtonDialog");
    runFrames(kShowFrames);
    EXPECT_TRUE(tap(*plain, "closeButton"));
    EXPECT_FALSE(plain->isRunning());
    EXPECT_EQ(leadSteps, 1);

    auto kept = BaseUi::make<Kept>();
    kept->show();
    runFrames(kShowFrames);
    EXPECT_TRUE(tap(*kept, "closeButton"));
    EXPECT_EQ(kept->taps, 1);
    EXPECT_TRUE(kept->isRunning()) << "the override decides, not the base";

    // The message box's close button only closes it.
    int answers = 0;
    auto box =
        BaseUi::make<CommonMsgBoxDialog>("Title", std::vector<CommonMsgBoxDialog::Button>{{}},
                                         std::string("text"), [&](engine::Button&, int) { ++answers; });
    box->show();
    runFrames(kShowFrames);
    EXPECT_TRUE(tap(*box, "closeButton"));
    EXPECT_FALSE(box->isRunning());
    EXPECT_EQ(answers, 0);
}

TEST_F(DialogTest, CloseAgainstCloseNoLeadAgainstCloseAll) {
    auto a = open("PlainDialog");
    auto b = open("PopDialog");
    auto c = open("SlideDialog");
    // Both flags are raised by hand, so that their fall can be credited to the close that follows.
    Misc::instance().setShowLead(true);
    buttonGlobalDisable = true;
    c->close();
    EXPECT_EQ(leadSteps, 1);
    EXPECT_FALSE(Misc::instance().getShowLead());
    EXPECT_FALSE(buttonGlobalDisable);

    buttonGlobalDisable = true;
    // Releases the buttons as close() does but leaves the guide alone: the count stays at 1.
    b->closeNoLead();
    EXPECT_EQ(leadSteps, 1);
    EXPECT_FALSE(buttonGlobalDisable);

    open("PopDialog");
    BaseDialog::closeAllDialog();
    EXPECT_TRUE(BaseDialog::showingDialog().empty());
    EXPECT_EQ(leadSteps, 1);
    EXPECT_FALSE(a->isRunning());
}

TEST_F(DialogTest, CloseCallbacksRunOnceInOrderAfterCloseAndNotWhenSweptAway) {
    std::vector<std::string> seen;
    auto closed = open("PlainDialog");
    // Captures a raw pointer, because a shared one held in the dialog's own callback would keep
    // the dialog alive in a cycle. The text pushed tells whether the dialog had left the scene
    // when the callback ran.
    closed->onClose([&seen, raw = closed.get()] { seen.push_back(raw->isRunning() ? "on scene" : "first"); });
    closed->onClose([&seen] { seen.push_back("second"); });
    closed->close();
    closed->close();
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));

    auto swept = open("PopDialog");
    swept->onClose([&seen] { seen.push_back("swept"); });
    BaseDialog::closeAllDialog();
    EXPECT_EQ(seen.size(), 2u);
}

// Of two open dialogs with the same name the older one is found until it closes, then the newer. A
// name with no open dialog gives null.
TEST_F(DialogTest, GetDialogForNameFindsTheLowestOfItsClass) {
    auto lower = open("PlainDialog");
    open("PopDialog");
    auto upper = open("PlainDialog");
    EXPECT_EQ(BaseDialog::getDialogForName("PlainDialog"), lower);
    EXPECT_EQ(BaseDialog::getDialogForName("ChatDialog"), nullptr);
    lower->close();
    EXPECT_EQ(BaseDialog::getDialogForName("PlainDialog"), upper);
}

TEST_F(DialogTest, TheSceneListsFollowEntriesAndTheMainBarHearsTheLastLeave) {
    struct Bar : BaseUi, MainUiReturnListener {
        Bar() : BaseUi(uiPath("test", "MainUiFeelingTopBtnUi")) {}
        std::string className() const override { return "MainUiFeelingTopBtnUi"; }
        void onBackToMainUi() override { ++returns; }
        int returns = 0;
    };
    auto bar = show<Bar>();
    bar->addToGlobalShowingUi();
    // The list of a scene without a name is kept under "Default", so the key has to be worked out
    // the same way here.
    const std::string sceneKey = engine::Director::instance().runningSceneName().empty()
                                     ? "Default"
                                     : engine::Director::instance().runningSceneName();
    auto a = open("PlainDialog");
    auto b = open("PlainDialog");
    // There is one entry for each dialog shown, not one for each class, so the same name stands
    // twice and both have to close before the list is empty.
    EXPECT_EQ(BaseDialog::uiList(sceneKey), (std::vector<std::string>{"PlainDialog", "PlainDialog"}));
    a->close();
    b->close();
    EXPECT_TRUE(BaseDialog::uiList(sceneKey).empty());
    // Only the main scene's list tells the main bar.
    EXPECT_EQ(bar->returns, sceneKey == "MainScene" ? 1 : 0);
    EXPECT_FALSE(BaseDialog::isAtMainUi() && sceneKey != "MainScene");
}

TEST_F(DialogTest, DialogPositionMovesEveryBox) {
    auto dialog = BaseUi::make<TestDialog>("PopDialog");
    dialog->setDialogPosition({100, 200});
    // The dialog, its frame and its close bar each have a dialogPanel of their own. All three must
    // move together, or the box would part from its frame and its close button.
    for (BaseUi* screen : {static_cast<BaseUi*>(dialog.get()), dialog->frameUi(), dialog->closeUi()})
        EXPECT_EQ(screen->findField("dialogPanel")->position(), (engine::Vec2{100, 200}));
}

// Records the calls to the app's native side.
class RecordingBridge : public engine::PhoneBridge {
  public:
    // Keeps the class and method joined by a dot and drops the arguments, so a test can check
    // which call was made but not what it carried.
    bool callStaticMethod(const std::string& className, const std::string& method, const std::string&,
                          const nlohmann::json&, nlohmann::json&) override {
        calls.push_back(className + "." + method);
        return true;
    }
    bool callClassMethod(const std::string&, const std::string&, const nlohmann::json&,
                         nlohmann::json&) override {
        return false;
    }
    std::vector<std::string> calls;
};

class BackKeyTest : public DialogTest {
  protected:
    void SetUp() override {
        DialogTest::SetUp();
        engine::PhoneBridge::install(bridge);
    }
    std::shared_ptr<RecordingBridge> bridge = std::make_shared<RecordingBridge>();
};

TEST_F(BackKeyTest, TheBackKeyClosesTheTopDialogOrAsksForTheQuitDialog) {
    auto lower = open("PlainDialog");
    auto upper = open("PlainDialog");
    BaseDialog::androidKeyBack();
    EXPECT_FALSE(upper->isRunning());
    EXPECT_TRUE(lower->isRunning());
    EXPECT_TRUE(bridge->calls.empty());

    BaseDialog::closeAllDialog();
    BaseDialog::androidKeyBack();
    EXPECT_EQ(bridge->calls.size(), 1u);
    EXPECT_NE(bridge->calls.at(0).find(".showMessage"), std::string::npos);
}

TEST_F(BackKeyTest, TheBackKeyLeavesResultDialogsOpen) {
    for (const char* name : {"BattleResultDialog", "BattleChallengeLoseDialog"}) {
        SCOPED_TRACE(name);
        // Both rounds use the same layout and differ only in className(), so it is the name that
        // keeps the back key from closing the dialog.
        struct Result : BaseDialog {
            explicit Result(std::string n) : BaseDialog(uiPath("test", "PlainDialog")), name(std::move(n)) {}
            std::string className() const override { return name; }
            std::string name;
        };
        bridge->calls.clear();
        auto result = BaseUi::make<Result>(name);
        result->show();
        BaseDialog::androidKeyBack();
        EXPECT_TRUE(result->isRunning());
        EXPECT_EQ(bridge->calls.size(), 1u);
        result->closeNoLead();
    }
}

TEST_F(BackKeyTest, TheBackKeyDoesNothingWhileTheGuideIsBusy) {
    auto dialog = open("PlainDialog");
    makeGuideBusy();
    BaseDialog::androidKeyBack();
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_TRUE(bridge->calls.empty());
}

TEST_F(BackKeyTest, TheExitBoxOpensOnceAndItsConfirmEndsTheApp) {
    int exits = 0;
    setAppExitHandler([&] { ++exits; });
    BaseDialog::showKeyBackDialog();
    BaseDialog::showKeyBackDialog();
    ASSERT_EQ(BaseDialog::showingDialog().size(), 1u);
    auto box = std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::topDialog());
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->touchCloseEnable());
    runFrames(kShowFrames);

    // Cancel closes the box only.
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(2)));
    EXPECT_FALSE(box->isRunning());
    EXPECT_EQ(exits, 0);

    BaseDialog::showKeyBackDialog();
    // The cancelled box is closed and a new one was made, so the pointer has to be fetched again.
    // Button 2 cancelled above; button 1 confirms.
    box = std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::topDialog());
    ASSERT_NE(box, nullptr);
    runFrames(kShowFrames);
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(1)));
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(box->isRunning());
}

TEST_F(DialogTest, OpenersMakeRegisteredDialogsAndLogTheRest) {
    auto& registry = engine::ClassRegistry::instance();
    std::vector<nlohmann::json> made;
    registry.add<BaseUi>("ProbeOpenedDialog", [&](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        made.push_back(args);
        return BaseUi::make<TestDialog>("PlainDialog");
    });
    {
        // The opener is known only while this object lives. After the block the same name counts
        // as unknown, which the log checks below rely on.
        const DialogOpener opener{"ProbeOpenedDialog"};
        BaseDialog::openDialogUi("ProbeOpenedDialog", nlohmann::json::array({2, "tab"}));
        // A single value is wrapped in an array, so 3 reaches the maker as [3], while [2, "tab"]
        // arrives as it is.
        BaseDialog::openDialogUi("ProbeOpenedDialog", 3);
    }
    EXPECT_EQ(made, (std::vector<nlohmann::json>{{2, "tab"}, {3}}));
    EXPECT_EQ(BaseDialog::showingDialog().size(), 2u);

    // An installed opener runs its action with the arguments in place of making a class.
    std::vector<nlohmann::json> installed;
    DialogOpener::install("ProbeInstalledOpener",
                          [&](const nlohmann::json& args) { installed.push_back(args); });
    BaseDialog::openDialogUi("ProbeInstalledOpener", nlohmann::json::array({4}));
    EXPECT_EQ(installed, std::vector<nlohmann::json>{{4}});
    DialogOpener::install("ProbeInstalledOpener", {});

    // A dialog's own opener whose class is not registered (the next test starts with it again).
    registry.remove("VipDialog");
    // Cleared so that the count of 4 below covers just the four failing calls that follow.
    logged.clear();
    BaseDialog::openDialogUi("VipDialog");
    // An opener whose registration went, a name no dialog registered, an installed opener taken away.
    BaseDialog::openDialogUi("ProbeOpenedDialog");
    // The name is only looked up, so text that reads like a call is logged as an unknown opener
    // like the others.
    BaseDialog::openDialogUi("system(\"rm\")");
    BaseDialog::openDialogUi("ProbeInstalledOpener");
    EXPECT_EQ(made.size(), 2u);
    EXPECT_EQ(installed.size(), 1u);
    EXPECT_EQ(BaseDialog::showingDialog().size(), 2u);
    EXPECT_EQ(logged.size(), 4u);
    EXPECT_TRUE(loggedLineWith("VipDialog is not registered"));
    EXPECT_TRUE(loggedLineWith("no opener named ProbeOpenedDialog"));
    EXPECT_TRUE(loggedLineWith("no opener named system(\"rm\")"));
    EXPECT_TRUE(loggedLineWith("no opener named ProbeInstalledOpener"));
}

TEST_F(DialogTest, ClosingTheCampaignAfterTheGuideOpensTheTomorrowGiftOnce) {
    struct Challenge : BaseDialog {
        Challenge() : BaseDialog(uiPath("test", "PlainDialog")) {}
        std::string className() const override { return "ChallengeDialog"; }
    };
    int gifts = 0;
    engine::ClassRegistry::instance().add<BaseUi>("TomorrowRewardsDialog",
                                                  [&](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
                                                      ++gifts;
                                                      return BaseUi::make<TestDialog>("PlainDialog");
                                                  });
    // The gift data, the switch, the server time (900, before the 1000 given as `et`), the
    // tutorial step and the lead-over flag must be in place before the close, which is when the
    // gift is decided.
    BaseDialog::setTomorrowDataSource([] { return nlohmann::json{{"flag", 0}, {"et", 1000}}; });
    SwitchRecord::instance().update(nlohmann::json{{"funTomorrowClose", 1}});
    base().serverTime = 900;
    Player::instance().set("tutorial", 20);
    Misc::instance().setLeadOver(true);

    BaseUi::make<Challenge>()->show();
    // The pointer from make() is gone after its statement. The dialog lives on because it is
    // showing, and is found again by its class name.
    BaseDialog::getDialogForName("ChallengeDialog")->close();
    EXPECT_FALSE(Misc::instance().getLeadOver());
    EXPECT_EQ(gifts, 1);
    // The first close cleared the lead-over flag and the test changes nothing else, so a second
    // close brings no second gift.
    BaseUi::make<Challenge>()->show();
    BaseDialog::getDialogForName("ChallengeDialog")->close();
    EXPECT_EQ(gifts, 1);
}

}  // namespace
}  // namespace dialogs_test
