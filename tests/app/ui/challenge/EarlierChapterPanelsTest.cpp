// The earlier chapter panels: the long scrolling map with its cloud, gates, centring and reward lights, the
// elite page view and its backgrounds, the chapter pages' spots and the page-view cells.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/gameCfg.h"
#include "app/config/resCfg.h"
#include "app/models/Challenge.h"
#include "app/models/Misc.h"
#include "app/ui/challenge/ChallengeChapterCellUi.h"
#include "app/ui/challenge/ChallengeChapterUi.h"
#include "app/ui/challenge/ChallengeJuniorUiOld.h"
#include "app/ui/challenge/ChallengeSeniorUi.h"
#include "app/ui/mainUi/MainUiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"

using nlohmann::json;

namespace {

// Runs the chapter panels against a model that each test sets first, then reads the nodes, offsets
// and sounds that result. A test puts progress into the shared Challenge and Misc instances, shows
// a panel, and lets frames or seconds pass before it looks. Dialogs that the panels open by name
// are replaced with recording screens, so a touch is judged by the name and arguments noted in
// opened. Since the models are shared, progress has to be in place before a panel is shown or
// enters the scene again.
class EarlierChapterPanelsTest : public main_ui_test::MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        for (const char* name :
             {"ChallengeRewardDialog", "ChallengeSeniorChallengeDialog", "ChallengeBigChallengeDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json& args) -> std::shared_ptr<BaseUi> {
                    // The lambda keeps a copy of the pointer, which is still good after the loop
                    // because it points at a string literal.
                    return BaseUi::make<main_ui_test::ScreenDouble>(name, args);
                });
        resCfg::load("en");
    }

    // The normal campaign cleared up to the gate before `gate`, which becomes the current one.
    static void currentGate(int gate, json record = json::object()) {
        // Four gates make a chapter, so the gate before the current one lies in chapter (gate - 2)
        // / 4 + 1: for gate 5 that is chapter 1, gate 4, and for gate 6 chapter 2, gate 5. Gate 1
        // has nothing before it, so the record then goes in without a jmaxid.
        auto& challenge = Challenge::instance();
        if (gate > 1)
            record["jmaxid"] = challenge.getMaxChallengeIdByChapterAndIndex((gate - 2) / 4 + 1, gate - 1);
        challenge.update(record);
        // A fatal check here leaves this helper alone; the calling test carries on.
        ASSERT_EQ(challenge.getCurIndex(false), gate);
    }
    // Gates count from 1 and the table from 0, so gate has to be 1 to 32.
    static double gateX(int gate) { return gameCfg::get("wavePosOldData")[gate - 1]["x"].get<double>(); }

    std::shared_ptr<ChallengeJuniorUiOld> showMap(int gateType = 0) {
        auto map = show<ChallengeJuniorUiOld>(gateType);
        runFrames(1);
        return map;
    }
    // The same object leaves and enters the scene, so what it remembers, such as the kept offset,
    // survives while its entering code runs again. The caller's pointer keeps it alive in between.
    void enterAgain(const std::shared_ptr<ChallengeJuniorUiOld>& map) {
        map->removeFromParent();
        scene->addChild(map);
        runFrames(1);
    }
    static engine::Node* named(engine::Node& root, const std::string& name) {
        return testing_support::TouchDriver::findNamed(root, name);
    }
    // Counts over the whole log of the test, so a later check compares totals: 1 and still 1 means
    // that no further sound was played.
    int sounds(const std::string& sound) const {
        int count = 0;
        for (const auto& call : audio->calls)
            count += call.find("effect") == 0 && call.find(sound) != std::string::npos;
        return count;
    }
};

TEST_F(EarlierChapterPanelsTest, TheCloudCoversTheMapBeyondTheCurrentChapterUntilTheLastFourGates) {
    // 32 gates are eight chapters of four, which makes 29 to 32 the last four and keeps the gateX
    // calls below within the table.
    ASSERT_EQ(gameCfg::get("wavePosOldData").size(), 32u);
    struct Case {
        const char* what;
        int gate;
        bool cloud;
        int pictures;
        // With a cloud the map ends 300 past the last gate of the current chapter. Gate 5 is in
        // chapter 2, which ends at gate 8; gate 28 closes chapter 7 itself. Without a cloud ten
        // pictures of 844 give 8440.
        double contentWidth;
    } cases[] = {
        {"gate 5: the reveal ends 300 past gate 8", 5, true, 3, gateX(8) + 300},
        {"gate 28: still a cloud, over nine pictures", 28, true, 9, gateX(28) + 300},
        {"gate 29, one of the last four: no cloud, the map ends at its last picture", 29, false, 10,
         10 * 844},
    };
    for (const auto& c : cases) {
        currentGate(c.gate);
        auto map = showMap();
        EXPECT_EQ(map->curChapter(), c.gate) << c.what;
        EXPECT_EQ(map->haveShade(), c.cloud) << c.what;
        EXPECT_EQ(map->pMapCurMaxId(), c.pictures) << c.what;
        EXPECT_DOUBLE_EQ(map->scrollView()->innerContainerSize().width, c.contentWidth) << c.what;
        // Pictures past the expected count must be missing from the tree, not merely hidden, so
        // all ten names are tried.
        for (int picture = 1; picture <= 10; ++picture) {
            char name[16];
            std::snprintf(name, sizeof name, "mapImage%02d", picture);
            EXPECT_EQ(named(*map, name) != nullptr, picture <= c.pictures) << c.what << ", " << name;
        }
        if (c.cloud) {
            ASSERT_NE(map->cloud(), nullptr);
            EXPECT_TRUE(map->cloud()->isVisible());
            // The width less 300 is the x of the chapter's last gate, so the cloud starts there.
            EXPECT_DOUBLE_EQ(map->cloud()->position().x, c.contentWidth - 300) << c.what;
        } else {
            // Either form passes: no cloud built, or one built and hidden.
            EXPECT_TRUE(map->cloud() == nullptr || !map->cloud()->isVisible()) << c.what;
        }
        EXPECT_NE(named(*map, "gateButton" + std::to_string(c.gate)), nullptr) << c.what;
        EXPECT_EQ(named(*map, "gateButton" + std::to_string(c.gate + 1)), nullptr)
            << c.what << ": later gates";
        engine::Node* line = named(*map, "line" + std::to_string(c.gate));
        ASSERT_NE(line, nullptr) << c.what;
        // 100 is the opacity of a line drawn at once; a line that has faded in ends at 255, as the
        // test of the auto-open mark shows.
        EXPECT_EQ(line->opacity(), 100) << c.what << ": the line into the current gate";
        map->removeFromParent();
    }
}

TEST_F(EarlierChapterPanelsTest, TheFirstEnteringShowsTheRightEndAndCentresOnlyStrictlyInsideTheMap) {
    struct Case {
        const char* what;
        int gate;
        bool centred;
    } cases[] = {
        {"gate 5 lies well inside", 5, true},
        {"gate 1 would need an offset past the left end", 1, false},
    };
    for (const auto& c : cases) {
        currentGate(c.gate);
        auto map = showMap();
        // The view is 640 wide, so this offset lines up the right end of the map: a content of
        // 8440 would give -7800.
        const double least = -(map->scrollView()->innerContainerSize().width - 640);
        // Half of 640 is 320, so 320 - x puts the gate in the middle. For gate 1 that result is
        // not strictly inside the range, and the map stays at its right end instead of being
        // clamped to the left one.
        EXPECT_DOUBLE_EQ(map->offset(), c.centred ? 320 - gateX(c.gate) : least) << c.what;
        // At rest the offsets run from least up to 0, so 1 cannot be mistaken for a remembered
        // position.
        EXPECT_EQ(map->lastMovePosX(), 1) << "no gate touched";
        map->removeFromParent();
    }
}

TEST_F(EarlierChapterPanelsTest, AGateTouchKeepsTheOffsetAndOpensTheRouteMapOfItsChapterAndGate) {
    currentGate(7);
    auto map = showMap();
    EXPECT_EQ(sounds("newPass"), 0);
    ASSERT_TRUE(touch.tap(named(*map, "gateButton6")));
    // The gate number runs over the whole campaign: gate 6 is the second of chapter 2, not gate 2
    // of it. Comparing the whole list also shows that nothing else was opened.
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeBigChallengeDialog [2,6]"});
    const double kept = map->offset();
    EXPECT_DOUBLE_EQ(map->lastMovePosX(), kept);
    // Moves the map away first; otherwise the equal offset after entering would not prove that it
    // was restored.
    map->scrollView()->jumpToLeft();
    enterAgain(map);
    EXPECT_DOUBLE_EQ(map->offset(), kept);

    ASSERT_TRUE(touch.tap(named(*map, "rewardButton2")));
    EXPECT_EQ(opened.back(), "ChallengeRewardDialog [2,0]");
}

TEST_F(EarlierChapterPanelsTest, AWinThatOpenedAGateGlidesToItOnceAndPlaysNewPass) {
    currentGate(5);
    auto map = showMap();
    // The progress moves on while the map is still in the scene, and the mark is set before it
    // enters again, because the entering is what reads both.
    currentGate(6);
    Misc::instance().setIsUnlockNewBigChallenge(true);
    enterAgain(map);
    EXPECT_EQ(map->curChapter(), 6);
    EXPECT_NE(named(*map, "gateButton6"), nullptr) << "drawn again";
    EXPECT_FALSE(Misc::instance().getIsUnlockNewBigChallenge());
    EXPECT_EQ(sounds("newPass"), 1);
    const double target = 320 - gateX(6);
    runFor(0.2);
    // The glide runs from gate 5 to the right, so the offset falls, and a value above the target
    // means that it has not arrived. After another 0.25 s it has.
    EXPECT_GT(map->offset(), target) << "gliding";
    runFor(0.25);
    EXPECT_DOUBLE_EQ(map->offset(), target);

    // With the mark used up, this entering takes the plain path: no sound, and the offset is right
    // after a single frame.
    map->scrollView()->jumpToLeft();
    enterAgain(map);
    EXPECT_EQ(sounds("newPass"), 1) << "once";
    EXPECT_DOUBLE_EQ(map->offset(), target) << "centred at once again: no gate touched";
}

TEST_F(EarlierChapterPanelsTest, AutoOpenMarkTwoFadesTheLineInBeforeTheCurrentGateAndItsHintArrowAppear) {
    setLevel(15);
    currentGate(3);
    // The mark makes this entering play the opening: the line fades in first, and the gate, its
    // light and the arrow follow later.
    Misc::instance().setAutoOpen(2, "1-100201");
    auto map = showMap();
    engine::Node* line = named(*map, "line3");
    ASSERT_NE(line, nullptr);
    EXPECT_LT(line->opacity(), 10);
    EXPECT_EQ(named(*map, "gateButton3"), nullptr);
    // At 1.2 s the fade is complete but the gate is still missing; at 1.6 s it is there. The two
    // waits bracket the pause between them.
    runFor(1.2);
    EXPECT_EQ(line->opacity(), 255);
    EXPECT_EQ(named(*map, "gateButton3"), nullptr) << "half a second after the fade";
    runFor(0.4);
    EXPECT_NE(named(*map, "gateButton3"), nullptr);
    EXPECT_NE(named(*map, "gateLight"), nullptr);
    EXPECT_NE(named(*map, "hintArrow"), nullptr) << "level 15, cleared past 100103";
    // The mark is used up, so the next map draws its line at opacity 100 without a fade.
    EXPECT_TRUE(Misc::instance().getAutoOpen(2).is_null());
    map->removeFromParent();

    setLevel(16);
    auto later = showMap();
    EXPECT_EQ(named(*later, "line3")->opacity(), 100) << "no mark: at once";
    EXPECT_NE(named(*later, "gateLight"), nullptr);
    EXPECT_EQ(named(*later, "hintArrow"), nullptr) << "above level 15";
}

TEST_F(EarlierChapterPanelsTest, TheEliteMapLoadsAgainOnEveryEnteringAndShowsStars) {
    // Elite stages are numbered straight through, so with "100004" cleared the current one is 5.
    // The entry of "100003" holds its stars first, here 2.
    Challenge::instance().update({{"smaxid", "100004"}, {"sinfo", {{"100003", {2, 0}}}}});
    auto map = showMap(1);
    EXPECT_EQ(map->curChapter(), 5);
    engine::Node* third = named(*map, "gate3");
    ASSERT_NE(third, nullptr);
    int filled = 0;
    for (int slot = 1; slot <= 3; ++slot)
        filled += named(*third->getChildByName("star" + std::to_string(slot)), "filledStar") != nullptr;
    EXPECT_EQ(filled, static_cast<int>(Challenge::instance().getStar("100003", true)));
    EXPECT_EQ(named(*map, "gateButton6"), nullptr);

    // Unlike the normal map's win, no mark is set here; entering alone has to pick up the new
    // progress.
    Challenge::instance().update({{"smaxid", "100005"}});
    enterAgain(map);
    EXPECT_EQ(map->curChapter(), 6);
    EXPECT_NE(named(*map, "gateButton6"), nullptr) << "loaded again without a flag";
    EXPECT_EQ(sounds("newPass"), 0);
    ASSERT_TRUE(touch.tap(named(*map, "gateButton6")));
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeSeniorChallengeDialog [6]"});
}

TEST_F(EarlierChapterPanelsTest, AChaptersRewardLightShowsWhileItsListHoldsAOne) {
    // A 1 anywhere in a chapter's list lights it; 0 and 2 do not. In "j" chapter 1 has a 1 and
    // chapter 2 has just 2s and 0s, while "s" lights chapter 1 of the elite map. Chapters without
    // a list stay dark.
    currentGate(5,
                {{"rewardinfo", {{"j", {{0, 0, 1, 0}, {2, 2, 0, 0}, {0, 0, 0, 0}}}, {"s", {{1, 0, 0, 0}}}}}});
    auto normal = showMap();
    auto elite = show<ChallengeJuniorUiOld>(1);
    runFor(1.1);
    for (int chapter = 1; chapter <= 8; ++chapter) {
        EXPECT_EQ(normal->rewardLight(chapter)->isVisible(), chapter == 1) << "normal, chapter " << chapter;
        EXPECT_EQ(elite->rewardLight(chapter)->isVisible(), chapter == 1) << "elite, chapter " << chapter;
    }
    // The current jmaxid goes along unchanged, so the rewards are what differs. Chapter 1's 1
    // becomes 2 and chapter 2 gains a 1; the lights must follow within 1.1 s on maps that never
    // left the scene.
    Challenge::instance().update({{"jmaxid", Challenge::instance().getMaxId(false)},
                                  {"rewardinfo", {{"j", {{0, 0, 2, 0}, {2, 2, 1, 0}}}}}});
    runFor(1.1);
    EXPECT_FALSE(normal->rewardLight(1)->isVisible()) << "claimed";
    EXPECT_TRUE(normal->rewardLight(2)->isVisible());
}

// The chapter is that of the stage after the highest cleared one, (next - 1) / 4 + 1: "100003"
// leads to stage 4 and chapter 1, "100004" to stage 5 and chapter 2. Backgrounds go to that page
// and the two after it, as far as pages exist.
TEST_F(EarlierChapterPanelsTest, TheElitePageViewOpensOnTheNextEliteStagesChapterWithThreeBackgrounds) {
    struct Case {
        const char* what;
        json record;
        int chapter;
        std::vector<int> backgrounds;
    } cases[] = {
        {"none cleared", json::object(), 1, {0, 1, 2}},
        {"\"100003\": still chapter 1", {{"smaxid", "100003"}}, 1, {0, 1, 2}},
        {"\"100004\": chapter 2", {{"smaxid", "100004"}}, 2, {1, 2, 3}},
        {"chapter 8: its page alone", {{"smaxid", "100028"}}, 8, {7}},
        {"every stage cleared: page 8 alone", {{"smaxid", "100032"}}, 9, {7}},
    };
    for (const auto& c : cases) {
        Challenge::instance().update(c.record);
        auto view = show<ChallengeSeniorUi>();
        EXPECT_EQ(view->curChapter(), c.chapter) << c.what;
        for (int page = 0; page < 8; ++page) {
            const bool wanted =
                std::find(c.backgrounds.begin(), c.backgrounds.end(), page) != c.backgrounds.end();
            EXPECT_EQ(view->page(page)->hasBg(), wanted) << c.what << ", page " << page;
            EXPECT_EQ(view->page(page)->getIndex(), page + 1);
        }
        runFor(0.5);
        // With all 32 stages cleared the next would be 33, in chapter 9, which has no page, so the
        // view stays on the eighth, index 7.
        EXPECT_EQ(view->pageView()->currentPageIndex(), static_cast<std::size_t>(std::min(c.chapter, 8) - 1))
            << c.what;
        view->removeFromParent();
    }
}

TEST_F(EarlierChapterPanelsTest, APageTurnPlacesTheNewPagesBackgroundsAndItsSpotsOpenTheirStages) {
    auto view = show<ChallengeSeniorUi>();
    runFor(0.5);
    touch.drag({500, 480}, {390, 480}, 6);
    runFor(0.5);
    EXPECT_EQ(view->pageView()->currentPageIndex(), 1u) << "110 points turn the page";
    EXPECT_EQ(view->curChapter(), 2);
    // Page indexes start at 0: chapter 2 is page 1, so its three backgrounds are on pages 1, 2 and
    // 3, and page 3 is the one this turn added.
    EXPECT_TRUE(view->page(3)->hasBg());
    EXPECT_FALSE(view->page(4)->hasBg());

    // The fourth spot of chapter 2 is stage (2 - 1) * 4 + 4 = 8.
    ASSERT_TRUE(touch.tap(view->page(1)->getSpot(2, 4)));
    EXPECT_EQ(opened, std::vector<std::string>{"ChallengeSeniorChallengeDialog [8]"});
    EXPECT_EQ(view->page(1)->getSpot(1, 4), nullptr) << "another chapter's spot";

    touch.drag({500, 480}, {420, 480}, 6);
    runFor(0.5);
    EXPECT_EQ(view->pageView()->currentPageIndex(), 1u) << "80 points do not";
    EXPECT_TRUE(commands().empty());
}

TEST_F(EarlierChapterPanelsTest, ChapterPagesAndCellsAddressTheirGatesOverTheWholeCampaign) {
    auto normal = show<ChallengeChapterUi>(false, 2);
    EXPECT_EQ(normal->getSpot(2, 3)->position(), (engine::Vec2{800, 600}));
    ASSERT_TRUE(touch.tap(normal->getSpot(2, 3)));
    EXPECT_EQ(opened.back(), "ChallengeBigChallengeDialog [2,7]");
    // A second call must find the background in place and add nothing.
    normal->setBg();
    normal->setBg();
    int backgrounds = 0;
    for (const auto& child : normal->children())
        backgrounds += child->name() == "background";
    EXPECT_EQ(backgrounds, 1) << "placed once";
    normal->removeFromParent();

    auto junior = show<ChallengeJuniorChapterUi>(2);
    EXPECT_FALSE(junior->field("chapter1Panel")->isVisible());
    EXPECT_TRUE(junior->field("chapter2Panel")->isVisible());
    ASSERT_TRUE(touch.tap(named(*junior->field("chapter2_1Panel"), "gateButton")));
    EXPECT_EQ(opened.back(), "ChallengeBigChallengeDialog [2,5]");
    junior->removeFromParent();

    auto elite = show<ChallengeChapterUi>(true, 2);
    ASSERT_TRUE(touch.tap(elite->getSpot(2, 3)));
    EXPECT_EQ(opened.back(), "ChallengeSeniorChallengeDialog [7]");
    elite->removeFromParent();

    // Elite stage 7 is the next one after "100006", so the spot tapped below is the stage to be
    // played.
    currentGate(21, {{"smaxid", "100006"}});
    Player::instance().set("oil", 500);
    auto direct = show<ChallengeJuniorChapterUiNew>(true, 2);
    ASSERT_TRUE(touch.tap(direct->getSpot(2, 3)));
    EXPECT_EQ(commands(), std::vector<std::string>{"challenge.attacksnpc"}) << "the fight at once";
    EXPECT_EQ(lastRequest()["params"]["cid"], "100007");
    answer(json::object(), 1);
    auto senior = show<ChallengeSeniorChapterUi>(2);
    ASSERT_TRUE(tap(*senior, "challenge3Button"));
    // The count is what proves the second fight, since the first request already carried the same
    // cid.
    EXPECT_EQ(commands().size(), 2u);
    EXPECT_EQ(lastRequest()["params"]["cid"], "100007");
}

}  // namespace
