/*
 * Drives MainScene through the director with recording doubles in place of its screens, and checks
 * what it builds, in which order and for which player state. The factories registered in SetUp and
 * the doubles they make append lines to one shared journal, which the tests read back by prefix.
 * Player and Misc values are set before enter(), because the scene acts on them while it is being
 * entered. returnFromBattle() then runs exit and entry again on the same scene object, to show
 * what a second entry repeats, picks up or leaves alone.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "app/app/MyApp.h"
#include "app/config/resCfg.h"
#include "app/core/ui/dialogs/AppExit.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/network/StatsHelper.h"
#include "app/scenes/LeadLayer.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/SceneDialogs.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/paper/PaperDialog.h"
#include "engine/media/TextureCache.h"
#include "engine/net/FakeSocketService.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/Label.h"
#include "engine/ui/NineSliceSprite.h"
#include "support/FreshProcess.h"

using scene_test::SceneTest;

namespace {

// What the doubles of the later classes saw, in order.
std::vector<std::string>& journal() {
    // Built on first use and kept for the whole process, so lines outlive a test until SetUp or a
    // table row clears them.
    static std::vector<std::string> lines;
    return lines;
}

// Stands in for a screen of any class: className() answers with the name given at construction, so
// checks by class name work without building the real screen.
class ScreenDouble : public BaseUi {
  public:
    explicit ScreenDouble(std::string name, nlohmann::json args = nlohmann::json::array())
        : name_(std::move(name)), args_(std::move(args)) {}
    std::string className() const override { return name_; }
    const nlohmann::json& args() const { return args_; }

  private:
    std::string name_;
    nlohmann::json args_;
};

// Overrides the two calls that start a guide and only records them, so a test sees which guide was
// asked for and no guide runs.
class LeadDouble : public LeadLayer {
  public:
    void setLeadId(long long guide, std::optional<long long> step) override {
        // The step part appears only when a step is given: guide 1 at step 4 is written as "lead 1
        // step 4", guide 3 without a step as "lead 3".
        journal().push_back("lead " + std::to_string(guide) + (step ? " step " + std::to_string(*step) : ""));
    }
    // Does not begin with "lead", so linesOf("lead") leaves it out and the two calls can be
    // counted apart.
    void setNextUserLead() override { journal().push_back("next lead"); }
};

class MainSceneTest : public SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // Must be emptied here, since the journal still holds the lines of the test before.
        journal().clear();
        resCfg::load("cn");
        socket = testing_support::fakes().socket;
        for (const char* name : {"MainUi", "MainUiFeelingTopUi", "ChooseCountryDialog", "CommonCommentDialog",
                                 "PartsDialog", "CampDialog", "PaperDialog"}) {
            // The lambda keeps a copy of the pointer in name, which stays valid after the loop
            // because it points at a string literal.
            registerClass<BaseUi>(name, [this, name](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
                // A line is "make", the class, the arguments if there are any, and for names
                // starting with MainUi the default texture format at that moment, such as "make
                // MainUi RGBA4444". The format has to be read inside the factory, because it is
                // back at RGBA8888 once the scene has been entered.
                journal().push_back(std::string("make ") + name + (args.empty() ? "" : " " + args.dump()) +
                                    (std::string(name).starts_with("MainUi")
                                         ? std::string(" ") + engine::pixelFormatName(cache->defaultFormat)
                                         : ""));
                return BaseUi::make<ScreenDouble>(name, args);
            });
        }
        registerClass<LeadLayer>("UserLeadLayer", [](const nlohmann::json&) -> std::shared_ptr<LeadLayer> {
            journal().push_back("make UserLeadLayer");
            return std::make_shared<LeadDouble>();
        });
        registerClass<engine::Scene>("MainScene",
                                     [](const nlohmann::json&) { return std::make_shared<MainScene>(); });
        // Late enough that entering sends no old-player flag; the test of that flag lowers it.
        Player::instance().set("regdt", 1500000000);
    }

    std::shared_ptr<MainScene> enter() {
        // The scene is made by the factory registered above and is entered before this call
        // returns, so its results can be checked at once.
        app().enterScene("MainScene");
        auto main = std::dynamic_pointer_cast<MainScene>(director().runningScene());
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // After a failure the caller still gets the null pointer.
        EXPECT_NE(main, nullptr);
        return main;
    }

    // A fight shown over the scene and back: the scene leaves the tree and enters it again.
    void returnFromBattle(const std::shared_ptr<MainScene>& main) {
        // The hooks are called directly on the same object, in the order of a real exit and entry,
        // so the test's pointer to the scene stays good.
        main->onExit();
        main->onEnter();
    }

    // The journal's lines that start with `prefix`.
    static std::vector<std::string> linesOf(const std::string& prefix) {
        // Matching is by prefix only: "make MainUi" also finds the lines of MainUiFeelingTopUi.
        std::vector<std::string> found;
        for (const auto& line : journal())
            if (line.starts_with(prefix)) found.push_back(line);
        return found;
    }

    // The dialogs on the running scene, by class.
    std::vector<std::string> dialogsShown() const {
        // Takes direct children at the dialog order only, which keeps the main screen and other
        // layers out of the list. The names come in the order of the children.
        std::vector<std::string> names;
        for (const auto& child : director().runningScene()->children())
            if (child->localZOrder() == SceneDialogs::kDialogOrder)
                if (auto* screen = dynamic_cast<BaseUi*>(child.get())) names.push_back(screen->className());
        return names;
    }

    // The taps counted on the fleet screen's main-screen entry.
    static int fleetTouches() {
        // The counter may not exist before the first tap. That case reads as 0, so a difference
        // taken before and after an action is right for the first tap too.
        const nlohmann::json& touches = Misc::instance().getMainUiTouch();
        if (!touches.is_object() || !touches.contains("4") || !touches["4"].is_number()) return 0;
        return touches["4"].get<int>();
    }

    // The same fake the app talks through: tests read its requests and feed it replies.
    std::shared_ptr<engine::FakeSocketService> socket;
};

TEST_F(MainSceneTest, ANewPlayerChoosesACountryFirstAndGetsTheGuideAfterTheFirstBattle) {
    Player::instance().set("tutorial", 0);
    auto main = enter();
    EXPECT_DOUBLE_EQ(director().animationInterval(), MainScene::kFrameInterval);
    ASSERT_NE(main->mainUi, nullptr);
    EXPECT_EQ(main->getChildByTag(MainScene::kMainUiTag), main->mainUi.get());
    EXPECT_FALSE(main->mainUi->isVisible());
    EXPECT_EQ(main->LeadObject, nullptr);
    EXPECT_EQ(main->getChildByTag(MainScene::kLeadTag), nullptr);
    // Looked for among all children and not with dialogsShown(), so the check does not depend on
    // the z-order the dialog is given.
    bool choiceOnScene = false;
    for (const auto& child : main->children())
        if (auto* screen = dynamic_cast<BaseUi*>(child.get()))
            choiceOnScene = choiceOnScene || screen->className() == "ChooseCountryDialog";
    EXPECT_TRUE(choiceOnScene);
    EXPECT_TRUE(linesOf("lead").empty());

    // The value changes while the scene object lives on. The next entry has to read it afresh,
    // show the screen that was hidden and create the guide.
    Player::instance().set("tutorial", 3);
    returnFromBattle(main);
    EXPECT_TRUE(main->mainUi->isVisible());
    ASSERT_NE(main->LeadObject, nullptr);
    EXPECT_EQ(main->getChildByTag(MainScene::kLeadTag), main->LeadObject.get());
    EXPECT_EQ(main->LeadObject->localZOrder(), MainScene::kLeadOrder);
    // The journal was not cleared since the first entry, so this also shows that the two entries
    // together started one guide.
    EXPECT_EQ(linesOf("lead"), (std::vector<std::string>{"lead 3"}));
    EXPECT_TRUE(Misc::instance().getIshome());
}

TEST_F(MainSceneTest, TheGuideStartsAtTheStepOfThePlayersTutorialValue) {
    struct Case {
        const char* name;
        // Held as JSON because the value can be a number or a string: the row with "7" must start
        // guide 7 just as a number would.
        nlohmann::json tutorial;
        bool leapfrog;
        // The pending optional step, which counts once tutorial is past 9: with tutorial 10, the
        // value 100 starts nothing and 12 gives "lead 12".
        int leadData;
        std::vector<std::string> leads;
        bool badge;
        // Whether entering asks for the open dialogs to be closed. Steps 4, 7 and 12 do, step 27
        // does not.
        bool closes;
    } cases[] = {
        {"step 1", 1, false, 100, {"lead 1"}, false, false},
        {"leapfrog at step 2", 2, true, 100, {"lead 1 step 4"}, false, false},
        {"step 4 closes the dialogs", 4, false, 100, {"lead 4"}, false, true},
        {"step 5 marks the badge", 5, false, 100, {"lead 5"}, true, false},
        {"step 7 closes the dialogs", "7", false, 100, {"lead 7"}, false, true},
        {"step 9, the last compulsory one", 9, false, 100, {"lead 9"}, false, false},
        {"past the guide, nothing pending", 10, false, 100, {}, false, false},
        {"past the guide, an optional step", 10, false, 12, {"lead 12"}, false, true},
        {"past the guide, step 27 keeps the dialogs", 10, false, 27, {"lead 27"}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        // Misc is shared by the rows, so a badge or leapfrog flag left by one row would spoil the
        // next.
        Misc::instance().reset();
        Player::instance().set("tutorial", c.tutorial);
        Misc::instance().setleapfrog(c.leapfrog);
        Misc::instance().setLeadNextTo(c.leadData);
        int closes = 0;
        // Replaces showing by nothing and closing by a counter, so a request to close is seen even
        // with no dialog open. It has to be in place before the scene is entered.
        SceneDialogs::install([](const std::shared_ptr<BaseUi>&) {}, [&closes] { ++closes; });
        auto main = enter();
        EXPECT_EQ(linesOf("lead"), c.leads);
        EXPECT_EQ(Misc::instance().getbageGane(), c.badge);
        EXPECT_FALSE(Misc::instance().getleapfrog());
        // Only whether a close was asked for matters here, not how often.
        EXPECT_EQ(closes > 0, c.closes);
        // The installed hook refers to this row's counter, so it has to be removed before the row
        // ends.
        SceneDialogs::reset();
    }
}

TEST_F(MainSceneTest, TheLeapfrogFlagStartsGuideOneAtStepFourOnce) {
    Player::instance().set("tutorial", 2);
    Misc::instance().setleapfrog(true);
    auto main = enter();
    // The first entry used the flag up, so the second one follows the tutorial value 2 and starts
    // guide 2 from its beginning.
    returnFromBattle(main);
    EXPECT_EQ(linesOf("lead"), (std::vector<std::string>{"lead 1 step 4", "lead 2"}));
}

TEST_F(MainSceneTest, AutoOpenMarksReopenTheirScreensInOrderAndAreCleared) {
    struct Case {
        const char* name;
        // Type and value of each mark, set in the order given. The last row sets 9, 4, 3 and still
        // expects the screens in the order 3, 4, 9. For type 9 the part before the dash decides
        // and the rest is passed on: "1-x" opens PaperDialog with ["x"], while "0-shipDrawButton"
        // opens nothing.
        std::vector<std::pair<int, nlohmann::json>> marks;
        std::vector<std::string> made;
        // What is still on the scene at the end. Each reopened screen takes the place of the one
        // before, so with several marks only the last stays.
        std::vector<std::string> shown;
        // True for the rows whose camp mark is "1-1": opening the camp also moves the guide on and
        // counts one tap on the fleet entry.
        bool nextLead;
    } cases[] = {
        {"parts", {{3, 1}}, {"make PartsDialog"}, {"PartsDialog"}, false},
        {"parts and camp",
         {{3, 1}, {4, "1-1"}},
         {"make PartsDialog", "make CampDialog"},
         {"CampDialog"},
         true},
        {"camp refused", {{4, "1-0"}}, {}, {}, false},
        {"shipyard",
         {{9, "1-shipDrawButton"}},
         {"make PaperDialog [\"shipDrawButton\"]"},
         {"PaperDialog"},
         false},
        {"shipyard refused", {{9, "0-shipDrawButton"}}, {}, {}, false},
        {"all three",
         {{9, "1-x"}, {4, "1-1"}, {3, 1}},
         {"make PartsDialog", "make CampDialog", "make PaperDialog [\"x\"]"},
         {"PaperDialog"},
         true},
    };
    Player::instance().set("tutorial", 10);
    // One scene serves all rows, so each row has to leave it without dialogs and marks.
    auto main = enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        // Stands for a dialog left open before the battle; losing its parent is the sign that it
        // was closed.
        auto open = BaseUi::make<ScreenDouble>("OpenDialog");
        SceneDialogs::show(open);
        for (const auto& [type, value] : c.marks)
            Misc::instance().setAutoOpen(type, value);
        // A type that opens no screen here, set in every row to show that it is cleared as well.
        Misc::instance().setAutoOpen(12, "other");
        // The count carries over from row to row, so only the difference is compared.
        const int touchesBefore = fleetTouches();
        returnFromBattle(main);
        std::vector<std::string> made;
        for (const auto& line : linesOf("make "))
            if (!line.starts_with("make MainUi")) made.push_back(line);
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(dialogsShown(), c.shown);
        // Any mark closes what was open, whether or not its screen opens.
        EXPECT_EQ(open->parent() == nullptr, !c.marks.empty());
        EXPECT_EQ(linesOf("next lead").size(), c.nextLead ? 1u : 0u);
        EXPECT_EQ(fleetTouches() - touchesBefore, c.nextLead ? 1 : 0);
        // Refused marks must go too, or they would be tried again on the next entry.
        for (int type : {3, 4, 9, 12})
            EXPECT_TRUE(Misc::instance().getAutoOpen(type).is_null()) << type;
        SceneDialogs::closeAllDialog();
    }
}

TEST_F(MainSceneTest, MarkNineOpensTheShipyardItselfOnTheFleetDraw) {
    // Takes the place of the double from SetUp, so the mark's text travels through the real dialog
    // to its tabs.
    registerClass<BaseUi>("PaperDialog", [](const nlohmann::json& args) -> std::shared_ptr<BaseUi> {
        // The conditional yields a temporary whose life the reference extends. Without arguments
        // it is null, and the dialog is then made without a tab.
        const nlohmann::json& tab = args.empty() ? nlohmann::json() : args[0];
        return BaseUi::make<PaperDialog>(tab.is_string() ? std::optional<std::string>(tab) : std::nullopt);
    });
    Player::instance().set("tutorial", 10);
    auto main = enter();
    for (const auto& [mark, opens] : {std::pair{"1-shipDrawButton", true}, {"2-shipDrawButton", false}}) {
        SCOPED_TRACE(mark);
        Misc::instance().setAutoOpen(9, mark);
        returnFromBattle(main);
        auto shipyard = std::dynamic_pointer_cast<PaperDialog>(BaseDialog::getDialogForName("PaperDialog"));
        ASSERT_EQ(shipyard != nullptr, opens);
        if (shipyard) {
            EXPECT_EQ(shipyard->tabViewComponent()->getCurrentTabName(),
                      std::optional<std::string>("shipDrawButton"));
            // The button of the tab in view is disabled, which confirms the choice in the widgets
            // as well as in the tab component.
            EXPECT_FALSE(shipyard->field<engine::Button>("shipDrawButton")->isEnabled());
        }
        EXPECT_TRUE(Misc::instance().getAutoOpen(9).is_null());
        SceneDialogs::closeAllDialog();
        runFrames(30);
    }
}

TEST_F(MainSceneTest, TheMainScreenIsBuiltWithSixteenBitTexturesButInFeelingEditions) {
    struct Case {
        const char* edition;
        const char* className;
        const char* made;
    } cases[] = {{"pStd", "MainUi", "make MainUi RGBA4444"},
                 {"pFeel", "MainUiFeelingTopUi", "make MainUiFeelingTopUi RGBA8888"}};
    Player::instance().set("tutorial", 10);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        journal().clear();
        useEdition(c.edition);
        auto main = enter();
        // The prefix fits both class names, so the comparison also proves that just one main
        // screen was made.
        EXPECT_EQ(linesOf("make MainUi"), (std::vector<std::string>{c.made}));
        // The lower format holds only while the standard screen is built; textures loaded later
        // must get the full depth again.
        EXPECT_EQ(cache->defaultFormat, engine::PixelFormat::RGBA8888);
        ASSERT_NE(main->mainUi, nullptr);
        EXPECT_EQ(main->mainUi->className(), c.className);
    }
}

TEST_F(MainSceneTest, OldPlayersSendTheGuideFlagAndClearItOnTheReply) {
    Player::instance().set("tutorial", 10);
    // One below the limit, the highest value that still counts as an old player.
    Player::instance().set("regdt", MainScene::kOldPlayerRegistration - 1);
    enter();
    EXPECT_TRUE(Misc::instance().getShowLead());
    ASSERT_FALSE(socket->requests().empty());
    const auto request = nlohmann::json::parse(socket->requests().back().text);
    // Searched in the whole dumped request, so the check does not depend on where the flag is
    // nested.
    EXPECT_NE(request.dump().find("lead15"), std::string::npos) << request.dump();
    nlohmann::json reply = {{"ret", 0}, {"data", nlohmann::json::object()}};
    // The answer carries the command and number of the request, so that it can be matched to it.
    reply["cmd"] = request["cmd"];
    reply["rnum"] = request["rnum"];
    socket->reply(reply.dump());
    // The reply is delivered in steps: the fake socket takes it, is polled, and the helper is
    // ticked. The flag is read only after all of them.
    socket->poll();
    SocketHelper::instance().tick();
    EXPECT_FALSE(Misc::instance().getShowLead());
}

TEST_F(MainSceneTest, ThePlayersOfLaterRegistrationsSendNoFlag) {
    Player::instance().set("tutorial", 10);
    enter();
    EXPECT_FALSE(Misc::instance().getShowLead());
    EXPECT_TRUE(socket->requests().empty());
}

TEST_F(MainSceneTest, TheBackKeyShowsOneExitBoxAtATime) {
    int exits = 0;
    // Counts the exits in place of the app's own exit action, so the test can go on after the
    // confirmation.
    setAppExitHandler([&] { ++exits; });
    Player::instance().set("tutorial", 10);
    auto main = enter();
    main->backButtonFunc();
    auto& keys = engine::KeyDispatcher::instance();
    keys.pressBack();
    EXPECT_TRUE(main->isBackUiShow);
    // A second press while the box is up must not stack another one; the count of 1 below checks
    // that.
    keys.pressBack();
    ASSERT_EQ(BaseDialog::showingDialog().size(), 1u);
    auto box = std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::topDialog());
    ASSERT_NE(box, nullptr);
    runFor(1);

    // Cancelled: the box closes, and the next back key shows it again.
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(2)));
    runFor(1);
    EXPECT_FALSE(box->isRunning());
    EXPECT_FALSE(main->isBackUiShow);
    EXPECT_EQ(exits, 0);
    // Cancelling cleared isBackUiShow, so this press makes a box again. It has to be fetched anew,
    // since the pointer still holds the closed one.
    keys.pressBack();
    box = std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::topDialog());
    ASSERT_NE(box, nullptr);
    runFor(1);
    // Button 1 confirms and button 2 cancels.
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(1)));
    EXPECT_EQ(exits, 1);
}

TEST_F(MainSceneTest, TheBackKeyDoesNothingWhileAGuideRuns) {
    struct Case {
        const char* name;
        int tutorial;
        // With tutorial 10 the compulsory guide is over, so the second row relies on the pending
        // step 12 alone to block the key.
        int leadData;
    } cases[] = {{"compulsory guide", 5, 100}, {"optional step", 10, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        journal().clear();
        Player::instance().set("tutorial", c.tutorial);
        Misc::instance().setLeadNextTo(c.leadData);
        auto main = enter();
        // Called just as in the exit box test, so the missing box is due to the running guide and
        // not to a key that was never hooked up.
        main->backButtonFunc();
        engine::KeyDispatcher::instance().pressBack();
        EXPECT_FALSE(main->isBackUiShow);
        EXPECT_TRUE(BaseDialog::showingDialog().empty());
    }
}

TEST_F(MainSceneTest, TheStoreReviewRequestShowsOnceWhenAsked) {
    Player::instance().set("tutorial", 10);
    Misc::instance().setIsShowComment(true);
    auto main = enter();
    returnFromBattle(main);
    // Counted over both entries: the first shows the dialog and clears the request, the second
    // finds nothing to do.
    EXPECT_EQ(linesOf("make CommonCommentDialog").size(), 1u);
    EXPECT_FALSE(Misc::instance().getIsShowComment());
}

TEST_F(MainSceneTest, PixelFormatCodes) {
    struct Case {
        const char* code;
        engine::PixelFormat format;
    } cases[] = {{"444", engine::PixelFormat::RGBA4444},
                 {"565", engine::PixelFormat::RGB565},
                 {"8888", engine::PixelFormat::RGBA8888},
                 // An unknown code changes nothing.
                 {"4444", engine::PixelFormat::RGBA8888}};
    for (const auto& c : cases) {
        // Starts each row from a known format; without it the unknown code would keep RGB565 or
        // whatever the row before had set.
        useTexturePixelFormat("8888");
        useTexturePixelFormat(c.code);
        EXPECT_EQ(cache->defaultFormat, c.format) << c.code;
    }
    EXPECT_TRUE(loggedLineWith("no pixel format \"4444\""));
}

TEST_F(MainSceneTest, AnUnregisteredMainScreenMakesNothingAndSaysSo) {
    engine::ClassRegistry::instance().remove("MainUi");
    engine::ClassRegistry::instance().remove("UserLeadLayer");
    // Tutorial 3 calls for the guide as well as the screen, so a single entry meets both missing
    // classes.
    Player::instance().set("tutorial", 3);
    auto main = enter();
    EXPECT_EQ(main->mainUi, nullptr);
    EXPECT_EQ(main->LeadObject, nullptr);
    EXPECT_TRUE(loggedLineWith("MainUi is not registered"));
    EXPECT_TRUE(loggedLineWith("UserLeadLayer is not registered"));
}

TEST_F(MainSceneTest, TheNoticeStripIsBuiltHidden) {
    Player::instance().set("tutorial", 10);
    auto main = enter();
    // Called by the test itself, since the strip is checked apart from the entry.
    main->afficheUi();
    ASSERT_NE(main->BgSp, nullptr);
    ASSERT_NE(main->ShowLable, nullptr);
    EXPECT_FALSE(main->BgSp->isVisible());
    EXPECT_EQ(main->BgSp->contentSize(), (engine::Size{530, 40}));
    // The height follows the window: at a height of 1000 the strip would stand at 780.
    EXPECT_DOUBLE_EQ(main->BgSp->position().y, director().winSize().height * 0.78);
    EXPECT_EQ(main->ShowLable->fontSize(), 24);
    EXPECT_EQ(main->ShowLable->textColor(), (engine::Color4B{0, 230, 255, 255}));
}

}  // namespace
