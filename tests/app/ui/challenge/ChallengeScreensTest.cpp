// The campaign screen and its chapter maps: the tabs and their unlock level, the bottom bar, the title
// that follows the shown chapter, the close, and the map's pages, gates, paths, lights, swipes and gate
// taps.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/resCfg.h"
#include "app/managers/AudioManger.h"
#include "app/models/Challenge.h"
#include "app/models/Misc.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/challenge/ChallengeDialog.h"
#include "app/ui/challenge/ChallengeJuniorUi.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "support/TempDir.h"

using nlohmann::json;

namespace {

// Each test starts from the records set in SetUp: jmaxid drives the normal map (gate type 0) and
// smaxid the elite map (gate type 1). Challenge, Misc and SwitchRecord are singletons, so a test
// changes the screens by updating them before it opens a dialog or map. Results are read from the
// nodes, the page callback and the recorded toasts, commands, opened screens, sounds and cache
// calls.
class ChallengeScreensTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        // These screens are replaced by doubles, so a tap that leads to one can be checked by name
        // and arguments without building the real dialog. The lambda captures name by value
        // because it is called long after the loop variable is gone.
        for (const char* name : {"RankDialog", "ChallengeRewardDialog", "ChallengeSeniorChallengeDialog",
                                 "ChallengeNewBigChallengeDialog", "ChallengeBigChallengeDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json& args) -> std::shared_ptr<BaseUi> {
                    return BaseUi::make<main_ui_test::ScreenDouble>(name, args);
                });
        resCfg::load("en");
        // 17 is the lowest level that opens the elite tab; the tests that need it locked go down
        // to 16.
        setLevel(17);
        // With these two values the ranking button is shown; the ranking test switches to 0 and -1
        // to hide it.
        SwitchRecord::instance().update({{"notice", 1}, {"funCloseRank", 0}});
        Challenge::instance().update({{"jmaxid", "100105"}, {"smaxid", "100001"}});
    }

    // The second frame matters: a tab's map is not there right after show(), so a caller that
    // looks for it at once would get null.
    std::shared_ptr<ChallengeDialog> open(bool elite = false) {
        auto dialog = BaseUi::make<ChallengeDialog>(elite);
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // Gives null while the tab's map has not been built, which some tests use to prove that it is
    // built late.
    static ChallengeJuniorUi* map(ChallengeDialog& dialog, const char* tab) {
        return dynamic_cast<ChallengeJuniorUi*>(dialog.tabViewComponent()->getTab(tab));
    }
    // A map shown on its own, as the campaign screen's tab would show it.
    std::shared_ptr<ChallengeJuniorUi> showMap(int gateType = 0) {
        // The callback keeps each page number the map reports, in order, so a test can tell a page
        // that was drawn from a turn that was refused.
        auto shown = show<ChallengeJuniorUi>([this](int page) { pages.push_back(page); }, gateType);
        runFrames(1);
        return shown;
    }
    // The search starts at the layer of the page on show, so the number must belong to that page.
    // Gates are numbered through the whole campaign, four to a page: gate 5 is the first of page
    // 2.
    static engine::Button* gate(ChallengeJuniorUi& shown, int number) {
        return dynamic_cast<engine::Button*>(testing_support::TouchDriver::findNamed(
            *shown.pLayerShow(), "gateButton" + std::to_string(number)));
    }
    static engine::ProgressTimer* line(ChallengeJuniorUi& shown, int from) {
        return dynamic_cast<engine::ProgressTimer*>(
            testing_support::TouchDriver::findNamed(*shown.pLayerShow(), "line" + std::to_string(from)));
    }
    static std::string title(ChallengeDialog& dialog) {
        return dialog.field<engine::Label>("dialogTitleLabel")->string();
    }
    // Counts the recorded calls that begin with "effect" and contain the sound's name. The list
    // grows until a test clears it, so a count covers everything since then.
    int effects(const std::string& sound) const {
        int count = 0;
        for (const auto& call : audio->calls)
            count += call.find("effect") == 0 && call.find(sound) != std::string::npos;
        return count;
    }
    // A positive distance moves the finger to the left and turns to the next page; a negative one
    // goes back. For -101 the finger goes from x 400 to 501.
    void swipe(double distance) {
        touch.drag({400, 480}, {400 - distance, 480}, 6);
        runFrames(1);
    }

    std::vector<int> pages;
};

// The elite tab is chosen at once when the level allows it, but its map appears only after further
// frames. Below the level the dialog falls back to the normal tab with a toast, and tapping the
// locked tab repeats the toast without switching.
TEST_F(ChallengeScreensTest, TheEliteTabOpensFromItsLevelAndItsMapIsBuiltAFrameLater) {
    auto dialog = BaseUi::make<ChallengeDialog>(true);
    dialog->show();
    EXPECT_EQ(dialog->tabViewComponent()->getCurrentTabName(), ChallengeDialog::kSeniorTab);
    EXPECT_EQ(map(*dialog, ChallengeDialog::kSeniorTab), nullptr);
    runFrames(2);
    ASSERT_NE(map(*dialog, ChallengeDialog::kSeniorTab), nullptr);
    EXPECT_TRUE(map(*dialog, ChallengeDialog::kSeniorTab)->isElite());
    EXPECT_EQ(map(*dialog, ChallengeDialog::kJuniorTab), nullptr) << "the normal map waits for its tab";
    EXPECT_FALSE(dialog->findField("homeButton")->isVisible());
    dialog->close();

    // One level below the limit; the toast still names 17.
    setLevel(16);
    auto locked = open(true);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("buildingOpenlevelUnlock", {17})});
    EXPECT_EQ(locked->tabViewComponent()->getCurrentTabName(), ChallengeDialog::kJuniorTab);
    ASSERT_TRUE(tap(*locked, "seniorButton"));
    EXPECT_EQ(toasts().size(), 2u);
    EXPECT_EQ(locked->tabViewComponent()->getCurrentTabName(), ChallengeDialog::kJuniorTab);
}

TEST_F(ChallengeScreensTest, TheRankingAsksTheServerOnlyWhenRankingsAreOnAndOpensTheBoardOfTheTab) {
    SwitchRecord::instance().update({{"notice", 0}, {"funCloseRank", -1}});
    auto closedRanks = open();
    EXPECT_FALSE(closedRanks->findField("rankButton")->isVisible());
    // The button is hidden and cannot be tapped, so its handler is called directly to show that it
    // also refuses by itself: one toast and no request.
    closedRanks->rankButtonClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("unopened")});
    EXPECT_TRUE(commands().empty());
    closedRanks->close();

    SwitchRecord::instance().update({{"notice", 1}, {"funCloseRank", 0}});
    auto dialog = open();
    EXPECT_TRUE(dialog->findField("rankButton")->isVisible());
    ASSERT_TRUE(tap(*dialog, "seniorButton"));
    runFrames(2);
    ASSERT_TRUE(tap(*dialog, "rankButton"));
    EXPECT_EQ(commands(), std::vector<std::string>{"rank.getchallengerank"});
    const json board = {{"list", json::array({{{"name", "Tidebreaker"}}})}};
    answer(board);
    // On the elite tab the board is opened with 3, a null and the server's answer passed on whole.
    EXPECT_EQ(opened, std::vector<std::string>{"RankDialog " + json::array({3, nullptr, board}).dump()});

    ASSERT_TRUE(tap(*dialog, "rankButton"));
    // The dialog closes between the request and its answer, so the late answer must not open a
    // second board.
    dialog->close();
    answer(board);
    EXPECT_EQ(opened.size(), 1u) << "a board answered after the close opens nothing";
}

TEST_F(ChallengeScreensTest, TheTitleAndTheStarRewardsFollowTheChapterOnShow) {
    // The normal campaign has reached chapter 2 while the elite one is still in chapter 1, so the
    // title shows which map it follows.
    Challenge::instance().update({{"jmaxid", "110613"}, {"smaxid", "100001"}});
    auto dialog = open();
    EXPECT_EQ(title(*dialog), getlocal("challenge_chapter2"));
    auto* normal = map(*dialog, ChallengeDialog::kJuniorTab);
    ASSERT_NE(normal, nullptr);
    normal->turnPage(-1);
    runFrames(1);
    EXPECT_EQ(title(*dialog), getlocal("challenge_chapter1"));
    ASSERT_TRUE(tap(*dialog, "seniorButton"));
    runFrames(2);
    EXPECT_EQ(title(*dialog), getlocal("challenge_chapter1"));
    ASSERT_TRUE(tap(*dialog, "starAwardBtn"));
    EXPECT_EQ(opened.back(), "ChallengeRewardDialog [1,1]") << "grade 1 on the elite tab";
    // The normal map was left on page 1 and keeps it, so the reward dialog gets chapter 1 with
    // grade 0. One frame is enough because this map already exists.
    ASSERT_TRUE(tap(*dialog, "juniorButton"));
    runFrames(1);
    ASSERT_TRUE(tap(*dialog, "starAwardBtn"));
    EXPECT_EQ(opened.back(), "ChallengeRewardDialog [1,0]");
}

TEST_F(ChallengeScreensTest, ClosingReleasesTheChapterPicturesAndTurnsToTheHomeMusicOrSilence) {
    for (const long long music : {0LL, 1LL}) {
        SCOPED_TRACE(music);
        // The first function returns the music switch under test and the second stays at 1. music
        // is captured by value because the stored function may be called after this pass of the
        // loop has moved on.
        AudioManger::instance().setSwitches([music] { return music; }, [] { return 1LL; });
        // Cleared before opening, so the texture releases found below belong to this pass.
        audio->calls.clear();
        cache->calls.clear();
        open()->close();
        runFrames(1);
        const auto released = cache->callsOf("texture- ");
        EXPECT_NE(std::find(released.begin(), released.end(), "ccs/BigImages/background/stage_1.webp"),
                  released.end());
        EXPECT_EQ(audio->music.empty(), music == 0);
    }
}

TEST_F(ChallengeScreensTest, ANewPlayersMapShowsGateOneLitAndTheRestLocked) {
    // Drops the progress from SetUp, so the map is that of a player who has cleared nothing.
    Challenge::instance().clear();
    auto shown = showMap();
    EXPECT_EQ(shown->pGameWave(), 1);
    EXPECT_EQ(pages, std::vector<int>{1});
    EXPECT_FALSE(gate(*shown, 1)->isVisible()) << "the light shows it first";
    for (int locked : {2, 3, 4}) {
        EXPECT_FALSE(gate(*shown, locked)->isEnabled()) << locked;
        EXPECT_EQ(line(*shown, locked - 1), nullptr) << locked;
    }
    EXPECT_FALSE(testing_support::TouchDriver::findNamed(*shown, "lastPageButton")->isVisible());
    // Long enough for the light to reveal the gate and for the gate's pop to end at full scale.
    runFor(1.2);
    EXPECT_TRUE(gate(*shown, 1)->isVisible());
    EXPECT_TRUE(gate(*shown, 1)->isEnabled());
    EXPECT_DOUBLE_EQ(gate(*shown, 1)->scaleX(), 1.0);

    shown->turnPage(1);
    EXPECT_EQ(shown->pGameWave(), 1);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("challenge_WaveTips")});
    EXPECT_EQ(pages, std::vector<int>{1}) << "a refused page draws nothing";
    // The cache records each change of the default pixel format. RGB565 must occur, and the last
    // change must be RGBA8888, or textures loaded afterwards would also be stored in 16 bits.
    const auto formats = cache->callsOf("default ");
    ASSERT_FALSE(formats.empty());
    EXPECT_NE(std::find(formats.begin(), formats.end(), "RGB565"), formats.end());
    EXPECT_EQ(formats.back(), "RGBA8888") << "the chapter picture's 16-bit format is switched back";
}

TEST_F(ChallengeScreensTest, TheJpEditionSwapsTheFirstAndThirdPicturesAndShowsNoIntroduction) {
    testing_support::TempDir package;
    package.write("config/platCfg.json", R"({"pJp": {"language": "jp", "isNewChallengeUi": 1}})");
    addResourceFolder(package.path().string());
    platId = "pJp";
    // The reset comes after the folder and platform id are set, so that the configuration is read
    // again from the temporary package. The assertion below stops the test if that did not work.
    platCfg().reset();
    ASSERT_EQ(getPlatLanguage(), "jp");
    for (const auto& [page, picture] : {std::pair{1, 3}, {2, 2}, {3, 1}})
        EXPECT_EQ(ChallengeJuniorUi::pictureNumber(page), picture) << page;
    Challenge::instance().update({{"jmaxid", "110513"}});
    // This mark would make the first tap on gate 6 show its introduction; here the tap must go
    // straight to the stage list.
    Misc::instance().setShowLeadBigChallengeId("110601");
    auto shown = showMap();
    shown->onTouchGameLevel(6, 0);
    EXPECT_EQ(shown->waitLayer(), nullptr);
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeNewBigChallengeDialog [2,6]"});
}

TEST_F(ChallengeScreensTest, AGateOpenedByAWinIsDrawnOnItsPageOnce) {
    struct Case {
        const char* name;
        json record;
        int gateType;
        int page, gate;
        bool line;
    } cases[] = {{"gate 6: the path fills first", {{"jmaxid", "110513"}}, 0, 2, 6, true},
                 {"gate 5: first of its page, at once", {{"jmaxid", "100410"}}, 0, 2, 5, false},
                 {"elite 9", {{"smaxid", "100008"}}, 1, 3, 9, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        audio->calls.clear();
        Challenge::instance().update(c.record);
        auto& misc = Misc::instance();
        c.gateType == 1 ? misc.setIsUnlockNewBigEliteChallenge(true) : misc.setIsUnlockNewBigChallenge(true);
        auto shown = showMap(c.gateType);
        EXPECT_EQ(shown->pGameWave(), c.page);
        EXPECT_EQ(effects("newPass"), 1);
        EXPECT_FALSE(c.gateType == 1 ? misc.getIsUnlockNewBigEliteChallenge()
                                     : misc.getIsUnlockNewBigChallenge());
        if (c.line) {
            ASSERT_NE(line(*shown, c.gate - 1), nullptr);
            EXPECT_FALSE(gate(*shown, c.gate)->isEnabled());
            // After 1.05 s the path is full but the gate still locked; the further 0.1 s below
            // takes it past the short delay that follows the fill.
            runFor(1.05);
            EXPECT_DOUBLE_EQ(line(*shown, c.gate - 1)->percentage(), 100);
            EXPECT_FALSE(gate(*shown, c.gate)->isEnabled()) << "0.1 s after the fill";
            runFor(0.1);
        } else {
            EXPECT_EQ(line(*shown, c.gate - 1), nullptr) << "no line across pages";
        }
        EXPECT_TRUE(gate(*shown, c.gate)->isEnabled());
        EXPECT_FALSE(shown->pNewWave());
        shown->removeFromParent();
        // A second map without the mark plays no new sound, so the count stays at 1, and its path
        // is full from the start.
        auto again = showMap(c.gateType);
        EXPECT_EQ(effects("newPass"), 1) << "the mark was consumed";
        if (c.line) {
            EXPECT_DOUBLE_EQ(line(*again, c.gate - 1)->percentage(), 100);
        }
        again->removeFromParent();
    }
}

TEST_F(ChallengeScreensTest, TheNormalMapReturnsToThePageOfTheStageLastAttacked) {
    Challenge::instance().update({{"jmaxid", "110613"}});
    Misc::instance().setLastAttackChallengeId("110513");
    auto shown = showMap();
    // Moves to page 1 first, so that page 2 after the return can only come from the stage last
    // attacked. Taking the map out and adding it again stands for coming back to it.
    shown->setCurrentShowLayer(1);
    shown->removeFromParent();
    scene->addChild(shown);
    runFrames(1);
    EXPECT_EQ(shown->pGameWave(), 2);
    // The static instance follows the scene: it is this map after it enters and null once it
    // leaves.
    EXPECT_EQ(ChallengeJuniorUi::instance(), shown.get());
    shown->removeFromParent();
    EXPECT_EQ(ChallengeJuniorUi::instance(), nullptr);
}

TEST_F(ChallengeScreensTest, ASwipeTurnsOnePageBeyondAHundredPointsAndOnlyOnTheCampaignScreen) {
    Challenge::instance().update({{"jmaxid", "110613"}});
    auto dialog = open();
    auto* shown = map(*dialog, ChallengeDialog::kJuniorTab);
    ASSERT_NE(shown, nullptr);
    // The map starts on page 2. Exactly 100 points do nothing, 101 turn back to page 1, and 1920
    // points still turn one page only.
    struct Step {
        double distance;
        int page;
    } steps[] = {{-100, 2}, {-101, 1}, {3 * 640, 2}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.distance);
        swipe(step.distance);
        EXPECT_EQ(shown->pGameWave(), step.page);
    }
    // Any dialog above the campaign screen must block the swipe, even a plain BaseDialog, and
    // closing it makes the same swipe work again.
    auto over = BaseUi::make<BaseDialog>();
    over->show();
    runFrames(1);
    swipe(-300);
    EXPECT_EQ(shown->pGameWave(), 2) << "a dialog lies over the campaign screen";
    over->close();
    runFrames(1);
    swipe(-300);
    EXPECT_EQ(shown->pGameWave(), 1);
}

TEST_F(ChallengeScreensTest, TheFirstTapOnANewGateShowsItsIntroductionOnceOutsideGuides) {
    Challenge::instance().update({{"jmaxid", "110513"}});
    auto& misc = Misc::instance();
    // Marks gate 6 as not yet introduced. The first tap shows the introduction in place of the
    // stage list and sets the mark to 0, so the next tap opens the list.
    misc.setShowLeadBigChallengeId("110601");
    auto shown = showMap();
    shown->onTouchGameLevel(6, 0);
    EXPECT_TRUE(opened.empty());
    ASSERT_NE(shown->waitLayer(), nullptr);
    EXPECT_EQ(engine::valueText(misc.getShowLeadBigChallengeId()), "0");
    touch.tapAt({320, 800});
    runFrames(1);
    EXPECT_EQ(shown->waitLayer(), nullptr);
    shown->onTouchGameLevel(6, 0);
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeNewBigChallengeDialog [2,6]"});

    // With a guide pending the introduction is skipped but its mark is kept, so it is not lost for
    // a later tap.
    misc.setShowLeadBigChallengeId("110601");
    misc.setLeadNextTo(3);
    shown->onTouchGameLevel(6, 0);
    EXPECT_EQ(opened.size(), 2u) << "a guide pending: straight to the stage list";
    EXPECT_EQ(engine::valueText(misc.getShowLeadBigChallengeId()), "110601");

    // A tap with gate type 1 opens the elite dialog, which gets the gate number alone, while the
    // normal one gets chapter and gate.
    shown->onTouchGameLevel(2, 1);
    EXPECT_EQ(opened.back(), "ChallengeSeniorChallengeDialog [2]");
}

TEST_F(ChallengeScreensTest, TheLightPopsTheGateAtFrameFortyAndPointsAtItForYoungPlayers) {
    // 15 is the last level at which the arrow points at the gate; 16 checks that it is gone from
    // the next level on.
    for (const int level : {15, 16}) {
        SCOPED_TRACE(level);
        setLevel(level);
        Challenge::instance().update({{"jmaxid", "100103"}});
        auto shown = showMap();
        auto* light =
            dynamic_cast<BaseUi*>(testing_support::TouchDriver::findNamed(*shown->pLayerShow(), "gateLight"));
        ASSERT_NE(light, nullptr);
        // showMap has already run a frame. The 19 here stop well before the gate appears, and the
        // 21 below carry the light just past frame forty, where the gate is visible but still
        // small.
        runFrames(19);
        EXPECT_EQ(light->field("sprite1")->opacity(), 255);
        runFrames(21);
        EXPECT_TRUE(gate(*shown, 1)->isVisible());
        EXPECT_LT(gate(*shown, 1)->scaleX(), 0.5) << "the pop starts at 0.1";
        runFor(0.6);
        EXPECT_DOUBLE_EQ(gate(*shown, 1)->scaleX(), 1.0);
        EXPECT_EQ(testing_support::TouchDriver::findNamed(*shown->pLayerShow(), "pointingArrow") != nullptr,
                  level == 15);
        // The light must not end with the pop; it is still visible long afterwards.
        runFrames(200);
        EXPECT_TRUE(light->isVisible());
        shown->removeFromParent();
    }
}

}  // namespace
