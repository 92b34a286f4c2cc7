/*
 * Checks the portrait and name screen that creates a new player's character, from the proposed
 * name to the first battle. The screen sends user.checkname for its proposal, and again after
 * Join; a free name leads to user.newbieguide, and an accepted creation stores the account, enters
 * the fight and later reveals the main screen. Tests play the server by answering the requests in
 * turn, and a battle double notes what it was given instead of fighting. Loops that count requests
 * or toasts run TearDown and SetUp between cases to start from zero.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "NewPlayerFixture.h"
#include "app/config/AccountUtils.h"
#include "app/models/Misc.h"
#include "app/scenes/BattleEntry.h"
#include "app/scenes/MainScene.h"
#include "app/ui/login/ChooseCountryDialog.h"
#include "app/ui/login/ChooseUserPicDialog.h"
#include "app/ui/login/NewPlayerArt.h"
#include "app/ui/login/UserPicEffectUi.h"
#include "app/ui/login/UserPicUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/EditBox.h"

using new_player_test::NewPlayerTest;
using nlohmann::json;

namespace {

struct Entered {
    std::string text;
    json param;
};

// The screen gets its battle entry through the class registry, out of the test's reach, so the
// doubles write to this one shared list. It outlives a single test, so SetUp has to clear it.
std::vector<Entered>& entered() {
    static std::vector<Entered> fights;
    return fights;
}

class EntryDouble : public BattleEntry {
  public:
    void enterBattle(const std::string& replyText, const json& param) override {
        entered().push_back({replyText, param});
    }
};

// The first fight's reply as the fixture of the newplayer scenario has it, in short.
const json kFirstFight = {
    {"user", {{"tutorial", 1}}},
    {"battle",
     {{"success", 1},
      {"attinfo",
       json::array({json::array({"10100", 0, 1200}), json::array({"10200", 0, 1000}), json::array()})},
      {"definfo", json::array({json::array({"10200", 0, 800}), json::array({"101101", 0, 600}),
                               json::array({"101100", 0, 600})})},
      {"useskill", json::array({1, 11})}}}};

class ChooseUserPicDialogTest : public NewPlayerTest {
  protected:
    // The base SetUp runs first because it provides the scene used below. The double takes the
    // place of the class registered as BattleEntry, and a hidden node with the main screen's tag
    // stands in for the main screen, so its reveal can be seen.
    void SetUp() override {
        NewPlayerTest::SetUp();
        entered().clear();
        engine::ClassRegistry::instance().add<BattleEntry>(
            "BattleEntry",
            [](const json&) -> std::shared_ptr<BattleEntry> { return std::make_shared<EntryDouble>(); });
        mainRoot = std::make_shared<engine::Node>();
        mainRoot->setVisible(false);
        scene->addChild(mainRoot, 0, MainScene::kMainUiTag);
    }

    // The screen of `camp`, its opening proposal answered as free.
    std::shared_ptr<ChooseUserPicDialog> open(int camp, const json& recommended = 2) {
        recommend(recommended);
        auto screen = show<ChooseUserPicDialog>(camp);
        // Consumes the check sent on opening, so tests that use open start with one user.checkname
        // already counted and a filled name field.
        answerNameFlag(0);
        return screen;
    }

    static engine::EditBox* box(ChooseUserPicDialog& screen) {
        return screen.field<engine::EditBox>("inputTextField");
    }
    static std::string front(const ChooseUserPicDialog& screen) {
        for (const auto& place : screen.lsItem())
            if (place.index == 1) return place.node;
        return {};
    }
    // Join with `name` in the field and the check sent 1.5 s later.
    void joinWith(ChooseUserPicDialog& screen, const std::string& name) {
        box(screen)->setText(name);
        ASSERT_TRUE(tap(screen, "joinButton"));
        runFor(ChooseUserPicDialog::kCheckDelay);
    }
    bool onScene(const BaseUi& screen) const { return screen.parent() == scene.get(); }
    static int effectsOn(UserPicUi& widget) {
        int count = 0;
        for (const auto& child : widget.field("rootPanel")->children())
            count += dynamic_cast<UserPicEffectUi*>(child.get()) != nullptr;
        return count;
    }

    std::shared_ptr<engine::Node> mainRoot;
};

// Just flag 1 leads to another draw: {1, 1, 1, 0} makes one check on opening plus three more, 4 in
// all. Ten times 1 stops at 10 checks with the field empty. Flags 2 to 4 still fill the field with
// the proposal, and a refused reply does not.
TEST_F(ChooseUserPicDialogTest, TheOpeningProposalDrawsAgainWhileTheNameIsTakenAtMostTenTimes) {
    struct Case {
        const char* name;
        std::vector<int> flags;  // -1: a refused reply
        std::size_t checks;
        bool filled;  // the field holds the name of the last check
    } cases[] = {
        {"taken three times, then free", {1, 1, 1, 0}, 4, true},
        {"refused as 2", {2}, 1, true},
        {"refused as 3", {3}, 1, true},
        {"refused as 4", {4}, 1, true},
        {"taken ten times", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 10, false},
        {"a refused reply", {-1}, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        recommend(2);
        auto screen = show<ChooseUserPicDialog>(1);
        for (int flag : c.flags) {
            if (flag < 0)
                answer(json::object(), 1);
            else
                answerNameFlag(flag);
        }
        EXPECT_EQ(sentCount("user.checkname"), c.checks);
        const std::string lastName = lastParams()["nickname"].get<std::string>();
        EXPECT_EQ(box(*screen)->text(), c.filled ? lastName : "");
        EXPECT_EQ(screen->randname, lastName);
        screen->removeFromParent();
        // The screen is released before the fixture is torn down by hand. The SetUp that follows
        // serves the next case, and after the last case the framework's own TearDown matches it.
        screen.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(ChooseUserPicDialogTest, TheDiceProposesANameWithoutAskingTheServer) {
    auto screen = open(1);
    const std::string proposed = box(*screen)->text();
    ASSERT_TRUE(tap(*screen, "diceButton"));
    EXPECT_FALSE(box(*screen)->text().empty());
    EXPECT_NE(box(*screen)->text(), proposed);
    EXPECT_EQ(box(*screen)->text(), screen->randname);
    EXPECT_EQ(sentCount("user.checkname"), 1u);
}

TEST_F(ChooseUserPicDialogTest, TheFieldTakesNoSixteenthCharacter) {
    auto screen = open(1);
    // The proposal is cleared first, since it would take up part of the room. Of the 16 letters
    // typed, 15 stay and the last, p, is dropped.
    box(*screen)->setText("");
    box(*screen)->openKeyboard();
    box(*screen)->insertText("Abcdefghijklmnop");
    EXPECT_EQ(box(*screen)->text(), "Abcdefghijklmno");
}

TEST_F(ChooseUserPicDialogTest, JoinRefusesEmptyBlockedAndMalformedNamesHereInThatOrder) {
    struct Case {
        const char* name;
        const char* toast;
    } cases[] = {
        {"", "chooseNameNil"},
        // The blocked word is found first, though the name breaks the rule too.
        {"Captain FUCK!", "content_shiled"},
        {"Bad*Name", "content_error"},
        {"Much.Too.Long.Name", "content_error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(1);
        joinWith(*screen, c.name);
        EXPECT_EQ(toasts(), (std::vector<std::string>{getlocal(c.toast)}));
        // The one check is the opening proposal's, so the refusal came without asking the server;
        // nor is the carousel locked or an effect started.
        EXPECT_EQ(sentCount("user.checkname"), 1u);
        EXPECT_FALSE(screen->isReturn);
        EXPECT_EQ(effectsOn(*screen->midNode()), 0);
        screen->removeFromParent();
        screen.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(ChooseUserPicDialogTest, ARefusedNameLeavesTheScreenUpWithItsCarouselFree) {
    struct Case {
        const char* name;
        int ret;
        int flag;
        std::string toast;  // the last toast; empty: none
    } cases[] = {
        {"a refused reply", 5, 0, "network_error_text"}, {"taken", 0, 1, "checkNameError_1"},
        {"refused as 2", 0, 2, "checkNameError_2"},      {"refused as 3", 0, 3, "checkNameError_3"},
        {"refused as 4", 0, 4, "checkNameError_4"},      {"an unknown answer", 0, 9, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto screen = open(1);
        joinWith(*screen, "Nemo.Hardy");
        EXPECT_TRUE(screen->isReturn);
        EXPECT_EQ(effectsOn(*screen->midNode()), 1);
        ASSERT_EQ(sentCount("user.checkname"), 2u);
        EXPECT_EQ(lastParams()["nickname"], "Nemo.Hardy");
        // A non-zero ret counts before the flag: ret 5 with flag 0 shows the network error,
        // although flag 0 alone would mean a free name. Flag 9 shows no toast, yet the screen must
        // unlock as well.
        answer({{"nameflag", c.flag}}, c.ret);
        const auto shown = toasts();
        if (c.toast.empty()) {
            EXPECT_TRUE(shown.empty());
        } else {
            EXPECT_NE(std::find(shown.begin(), shown.end(), getlocal(c.toast)), shown.end());
        }
        EXPECT_EQ(sentCount("user.newbieguide"), 0u);
        EXPECT_TRUE(onScene(*screen));
        EXPECT_FALSE(screen->isReturn);
        ASSERT_TRUE(tap(*screen, "rightButton"));
        runFor(0.3);
        EXPECT_EQ(front(*screen), "Hero_4");
        screen->removeFromParent();
        screen.reset();
        TearDown();
        SetUp();
    }
}

TEST_F(ChooseUserPicDialogTest, BackWithinTheCheckDelaySendsNoCheckAndStartsAFreshCampChoice) {
    // Camp 2 was chosen and camp 3 recommended, so the camp in the centre afterwards tells the two
    // apart.
    auto screen = open(2, 3);
    box(*screen)->setText("Nemo.Hardy");
    ASSERT_TRUE(tap(*screen, "joinButton"));
    runFor(1);
    ASSERT_TRUE(tap(*screen, "backButton"));
    EXPECT_FALSE(onScene(*screen));
    std::shared_ptr<ChooseCountryDialog> camps;
    for (const auto& child : scene->children())
        if (auto found = std::dynamic_pointer_cast<ChooseCountryDialog>(child)) camps = found;
    ASSERT_NE(camps, nullptr);
    EXPECT_EQ(camps->midNode()->effect, 3) << "the recommended camp, not the one chosen before";
    // This passes the 1.5 s mark of the Join, when the check would have gone out; the count stays
    // at the opening one.
    runFor(1);
    EXPECT_EQ(sentCount("user.checkname"), 1u);
    EXPECT_EQ(statsSteps(), (std::vector<int>{3, 5}));
}

TEST_F(ChooseUserPicDialogTest, TheBackPortraitComesToTheFrontInOneMove) {
    auto screen = open(1);
    // Hero_3 starts two places away, at the back. One tap exchanges it with Hero_1, which ends at
    // the back at a quarter of full size.
    ASSERT_TRUE(tap(*screen, "Hero_3UserPicUi.HeroButton"));
    runFor(0.3);
    EXPECT_EQ(screen->midNode(), screen->field("Hero_3UserPicUi"));
    EXPECT_EQ(front(*screen), "Hero_3");
    runFor(0.2);
    EXPECT_EQ(screen->field("Hero_3")->position(), (engine::Vec2{320, 480}));
    EXPECT_EQ(screen->field("Hero_3")->scaleX(), 1);
    EXPECT_EQ(screen->field("Hero_1")->position(), (engine::Vec2{320, 768}));
    EXPECT_EQ(screen->field("Hero_1")->scaleX(), 0.25);
    EXPECT_EQ(screen->field("Hero_3")->localZOrder(), 3);
    // The front portrait takes no tap.
    ASSERT_TRUE(tap(*screen, "Hero_3UserPicUi.HeroButton"));
    runFor(0.5);
    EXPECT_EQ(front(*screen), "Hero_3");
}

TEST_F(ChooseUserPicDialogTest, AnArrowDuringAnArrowTurnDoesNothingWhileASwipeTurns) {
    auto screen = open(1);
    ASSERT_TRUE(tap(*screen, "rightButton"));
    runFor(0.1);
    // The second tap comes 0.1 s into the turn and is dropped: one turn from Hero_1 gives Hero_4,
    // two would have given Hero_3.
    ASSERT_TRUE(tap(*screen, "rightButton"));
    runFor(0.5);
    EXPECT_EQ(front(*screen), "Hero_4");

    ASSERT_TRUE(tap(*screen, "rightButton"));
    // This drag counts although the arrow's turn is still running: Hero_4 gives way to Hero_3 and
    // then to Hero_2.
    touch.drag({320, 400}, {420, 400}, 5);
    runFor(0.5);
    EXPECT_EQ(front(*screen), "Hero_2");
    EXPECT_EQ(screen->midNode(), screen->field("Hero_2UserPicUi"));
    EXPECT_FALSE(screen->isAnimating);
}

// The numbers follow four portraits per camp: place 3 of camp 2 is 4 + 3 = 7, place 4 of camp 3 is
// 8 + 4 = 12. randFlag is true for camp 2 because open recommends camp 2 by default.
TEST_F(ChooseUserPicDialogTest, JoinCreatesTheCharacterWithThePortraitNumberOfTheFrontPortrait) {
    struct Case {
        int camp;
        const char* tapOn;  // nothing: the first portrait stays in front
        int pic;
        bool randFlag;  // the server recommended camp 2
    } cases[] = {
        {1, nullptr, 1, false},
        {2, "Hero_3UserPicUi.HeroButton", 7, true},
        {3, "Hero_4UserPicUi.HeroButton", 12, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pic);
        auto screen = open(c.camp);
        if (c.tapOn) {
            ASSERT_TRUE(tap(*screen, c.tapOn));
            runFor(0.5);
        }
        joinWith(*screen, "Nemo.Hardy");
        answerNameFlag(0);
        ASSERT_EQ(commands().back(), "user.newbieguide");
        EXPECT_EQ(lastParams(),
                  (json{{"step", 1}, {"nickname", "Nemo.Hardy"}, {"pic", c.pic}, {"randFlag", c.randFlag}}));
        EXPECT_EQ(statsSteps(), (std::vector<int>{6})) << "reported as the request goes out";
        screen->removeFromParent();
        screen.reset();
        TearDown();
        SetUp();
    }
}

// Out-of-range places and camps give no number rather than one belonging to another camp: place 5
// of camp 1 would otherwise be 5, the first portrait of camp 2.
TEST(PortraitNumbers, OnlyPlacesOneToFourOfCampsOneToThreeMakeANumberToSend) {
    struct Case {
        int place, camp;
        std::optional<int> number;
    } cases[] = {{1, 1, 1},
                 {3, 2, 7},
                 {4, 3, 12},
                 {0, 1, std::nullopt},
                 {5, 1, std::nullopt},
                 {1, 0, std::nullopt},
                 {1, 4, std::nullopt}};
    for (const auto& c : cases)
        EXPECT_EQ(NewPlayerArt::portraitNumber(c.place, c.camp), c.number)
            << c.place << " of camp " << c.camp;
}

TEST_F(ChooseUserPicDialogTest, TheRecommendedFlagFollowsTheRecommendedCamp) {
    struct Case {
        json recommended;
        int camp;
        bool randFlag;
    } cases[] = {{2, 2, true}, {2, 1, false}, {"3", 3, true}, {nullptr, 1, false}, {0, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recommended.dump() + " " + std::to_string(c.camp));
        recommend(c.recommended);
        // Making the screen without showing it is enough, as the flag is set by then. Text "3"
        // equals camp 3; null and 0 match no camp.
        EXPECT_EQ(BaseUi::make<ChooseUserPicDialog>(c.camp)->_randFlag, c.randFlag);
    }
}

TEST_F(ChooseUserPicDialogTest, AnAcceptedCreationRemembersTheAccountAndShowsTheMainScreenTwoSecondsLater) {
    // Both values must be stored before the creation is accepted, since they end up in the
    // remembered account entry.
    Player::instance().setPid("TW_nemo");
    UserDefaultXML("login_pluginId", "020160", "set");
    auto screen = open(2);
    ASSERT_TRUE(tap(*screen, "Hero_2UserPicUi.HeroButton"));
    runFor(0.5);
    joinWith(*screen, "Nemo.Hardy");
    answerNameFlag(0);
    ASSERT_EQ(commands().back(), "user.newbieguide");
    EXPECT_TRUE(GetSignedAccountList().empty()) << "nothing is remembered before the server accepts";
    EXPECT_TRUE(onScene(*screen));

    answer(kFirstFight);
    EXPECT_EQ(GetSignedAccountList(),
              (std::vector<SignedAccount>{{"100001", "Nemo.Hardy", "7", "6", "TW_nemo", "020160"}}));
    EXPECT_FALSE(onScene(*screen));
    // Troops of both sides are gathered from the reply: the empty slot adds nothing, 10200 appears
    // on both sides but is listed once, and 101101 has no entry of its own beside 101100.
    EXPECT_EQ(Misc::instance().getBattleTankTypes(), (json{"10200", "101100", "10100"}));
    EXPECT_EQ(Misc::instance().getBattleSkillTypes(), (json{1, 11}));
    ASSERT_EQ(entered().size(), 1u);
    EXPECT_EQ(json::parse(entered()[0].text)["data"], kFirstFight) << "the reply as it came";
    EXPECT_EQ(entered()[0].param, (json{{"type", "challenge"}, {"bid", "100101"}, {"newBie", true}}));

    runFor(1.9);
    EXPECT_FALSE(mainRoot->isVisible());
    runFor(0.2);
    EXPECT_TRUE(mainRoot->isVisible());
}

TEST_F(ChooseUserPicDialogTest, TheRevealFindsNothingWhenTheMainScreenHasGone) {
    auto screen = open(1);
    joinWith(*screen, "Nemo.Hardy");
    answerNameFlag(0);
    answer(kFirstFight);
    // The weak pointer shows the node is really destroyed once both owners let go, so the delayed
    // reveal runs with nothing to find.
    std::weak_ptr<engine::Node> gone = mainRoot;
    mainRoot->removeFromParent();
    mainRoot.reset();
    ASSERT_TRUE(gone.expired());
    runFor(2.5);
    EXPECT_EQ(entered().size(), 1u);
}

TEST_F(ChooseUserPicDialogTest, ARefusedCreationKeepsTheScreenUpAndRemembersNothing) {
    auto screen = open(1);
    joinWith(*screen, "Nemo.Hardy");
    answerNameFlag(0);
    answer(json::object(), 3);
    EXPECT_TRUE(GetSignedAccountList().empty());
    EXPECT_TRUE(onScene(*screen));
    EXPECT_FALSE(screen->isReturn);
    EXPECT_TRUE(entered().empty());
    // Waits beyond the two seconds of the reveal, so a reveal started despite the refusal would
    // show.
    runFor(2.5);
    EXPECT_FALSE(mainRoot->isVisible());
    ASSERT_TRUE(tap(*screen, "leftButton"));
    runFor(0.3);
    EXPECT_EQ(front(*screen), "Hero_2");
}

}  // namespace
