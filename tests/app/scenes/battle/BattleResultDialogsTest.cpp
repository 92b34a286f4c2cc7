// The battle win and lose dialogs over a running battle scene: the per-type tables of panels, cards and
// buttons, the victory events and their sounds, the reward cards, the experience bar, the debounce, the
// tutorial rows and the delayed level-up dialog, the lose dialog's hints, shortcuts and smokes, replays
// and fights again on the wire, and the share push.

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "BattleFixture.h"
#include "app/config/gameConfig/levelCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Arena.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/Notification.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/platform/ShareManager.h"
#include "app/ui/activationCode/ActivationCodeDialog.h"
#include "app/ui/battle/BattleChallengeLoseDialog.h"
#include "app/ui/battle/BattleResultCommon.h"
#include "app/ui/battle/BattleResultDialog.h"
#include "app/ui/battle/BattleRewardItemNode.h"
#include "app/ui/battle/ResultLeadLayer.h"
#include "app/ui/battle/controller/AttackChallengeController.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/net/FakeSocketService.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/OutOfRange.h"

namespace battle_test {
namespace {

using nlohmann::json;

// One ship group on each side and an empty list of shots, so the result dialogs can be tested
// without waiting for a long fight. The caller's success value ends up in the report: the helpers
// below pass 1 for a win and -1 for a loss.
json fight(double success = 1, const json& extras = json::object()) {
    json b = battle(json::array({slot("10100", 3000)}), json::array({slot("20100", 1500)}), json::array(),
                    success);
    // The update replaces whole top-level keys and does not merge inside them. An extra such as
    // {"star", 2} sets one field, while an extra "player" would replace the entire pair of
    // players.
    b.update(extras);
    return b;
}

// Builds the result dialogs directly on a scene that has really been entered, rather than waiting
// for the scene to open them. The dialogs read the player, the notifications and other shared
// models, so a test that needs another state has to set it before it calls win or lose.
class ResultDialogsTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Level 30 and tutorial 20 are the starting state for the tests here; the tutorial,
        // level-up and redo tests overwrite them after this has run.
        Player::instance().update({{"nickname", "Admiral"}, {"level", 30}, {"exp", 50}, {"tutorial", 20}});
    }

    // The same report text and param go to the scene and then to the dialog, as a pair in one
    // array. battleExtras change the fight inside the report, whereas dataExtras are handed to
    // reply and travel outside the fight. The single step after show lets one frame pass before
    // the test looks at anything.
    std::shared_ptr<BattleResultDialog> win(const json& param, const json& battleExtras = json::object(),
                                            const json& dataExtras = json::object()) {
        const std::string text = reply(fight(1, battleExtras), dataExtras);
        enter(text, param);
        auto dialog = BattleResultDialog::create(json::array({text, param}), *battleScene);
        dialog->show();
        step(1);
        return dialog;
    }
    // Mirrors win with a success of -1 and the other dialog class, so a test can feed both dialogs
    // the same kind of param and extras.
    std::shared_ptr<BattleChallengeLoseDialog> lose(const json& param,
                                                    const json& battleExtras = json::object(),
                                                    const json& dataExtras = json::object()) {
        const std::string text = reply(fight(-1, battleExtras), dataExtras);
        enter(text, param);
        auto dialog = BattleChallengeLoseDialog::create(json::array({text, param}), *battleScene);
        dialog->show();
        step(1);
        return dialog;
    }
    // A field that the dialog does not have counts as not shown. An expectation of false therefore
    // also holds for a missing or misspelt name; only an expectation of true proves that the node
    // exists.
    static bool shown(BaseUi& ui, const char* name) {
        auto* node = ui.field(name);
        return node && node->isVisible();
    }
    // The field has to exist, since its pointer is used without a check. It may be hidden, though:
    // the position is readable either way.
    static engine::Vec2 at(BaseUi& ui, const char* name) { return ui.field(name)->position(); }
    // Counts the recorded calls that start with "effect" and name the sound as a whole file name.
    // The slash before it and the dot after it keep "star" from also counting "star3", because
    // "/star3." does not contain "/star.".
    int effects(const std::string& sound) const {
        int n = 0;
        for (const auto& call : audio->calls)
            n += call.find("effect") == 0 && call.find("/" + sound + ".") != std::string::npos;
        return n;
    }
    // The door's shade takes every touch while the scene opens, so the shortcuts are pressed by name.
    static void press(BattleChallengeLoseDialog& dialog, const std::string& button) {
        // A name that is none of these three presses nothing, so a typing error in a table shows
        // up only in the expectations that follow the press.
        if (button == "upgradeButton") dialog.upgradeButtonClick();
        if (button == "trainButton") dialog.trainButtonClick();
        if (button == "arrayButton") dialog.arrayButtonClick();
    }
    // Past the next whole second of the clock, so that a press is taken.
    void nextSecond() { step(61); }
};

// --- The win dialog's table

struct WinCase {
    // Goes into the trace of the failing row; the dialog never sees it.
    const char* name;
    json param;
    // Extras for the reply around the fight. An empty pair of braces in the table leaves this as a
    // null json, which the loop turns into an empty object.
    json data;
    bool cards;
    const char* panel;  // nullptr: no mode panel
    bool redo;
    // Whether redo stands at (512, 142). It is compared only in rows where redo is shown, so its
    // value means nothing in the others.
    bool redoRight;
    bool next;
    bool closeRight;
};

// The type alone does not settle the look: the bid, the stage or the reply can change it. Gold
// mine bid 1 offers a redo and bid 3 does not, and robPiece1 offers another try only when
// robsuccess is false.
TEST_F(ResultDialogsTest, WinDialogPicksPanelsCardsAndButtonsByType) {
    // No row puts redo and close in the right-hand place together. Where redo takes it, close
    // stands elsewhere; where close takes it, redo is hidden. A new row should keep to that, or
    // the two buttons would lie on top of each other.
    const std::vector<WinCase> cases = {
        {"normal stage",
         {{"type", "challenge"}, {"bid", "100102"}},
         {},
         true,
         nullptr,
         true,
         false,
         true,
         false},
        {"elite stage",
         {{"type", "challenge"}, {"bid", "100001"}},
         {},
         true,
         nullptr,
         true,
         true,
         false,
         false},
        {"pirate", {{"type", "pirate"}, {"bid", 1}}, {}, true, nullptr, false, false, false, true},
        {"arena", {{"type", "arena"}, {"bid", 2}}, {}, false, "arenaResultUi", false, false, false, true},
        {"robbed",
         {{"type", "robPiece1"}, {"bid", 100601}},
         {{"robsuccess", true}},
         false,
         "robPieceResult1Ui",
         false,
         false,
         false,
         true},
        {"no robbing reward",
         {{"type", "robPiece2"}, {"bid", 100601}},
         {{"isrobreward", false}},
         false,
         "robPieceResult1Ui",
         false,
         false,
         false,
         true},
        {"rob again",
         {{"type", "robPiece1"}, {"bid", 100601}},
         {{"robsuccess", false}},
         false,
         "robPieceResult1Ui",
         true,
         true,
         false,
         false},
        {"oil defence lost",
         {{"type", "defenseOil"}, {"bid", 0}},
         {{"battleResult", false}},
         true,
         nullptr,
         false,
         false,
         false,
         true},
        {"oil defence", {{"type", "defenseOil"}, {"bid", 0}}, {}, true, nullptr, true, true, false, false},
        {"country battle",
         {{"type", "countryBattle"}, {"bid", 0}},
         {},
         false,
         nullptr,
         false,
         false,
         false,
         false},
        {"gold mine plunder",
         {{"type", "goldmine"}, {"bid", 1}},
         {},
         false,
         "glodMineBattleResultUi",
         true,
         true,
         false,
         false},
        {"gold mine log",
         {{"type", "goldmine"}, {"bid", 3}},
         {},
         false,
         "glodMineBattleResultUi",
         false,
         false,
         false,
         true},
        {"alliance battle",
         {{"type", "allianceBattle"}, {"bid", 1}},
         {},
         false,
         "glodMineBattleResultUi",
         false,
         false,
         false,
         true},
        {"server arena",
         {{"type", "serverArena"}, {"bid", 0}},
         {},
         true,
         nullptr,
         false,
         false,
         false,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row enters a new scene and builds a new dialog, so nothing shown for one type can
        // carry over to the next.
        auto dialog = win(c.param, json::object(), c.data.is_null() ? json::object() : c.data);
        EXPECT_EQ(shown(*dialog, "battleRewardPanel"), c.cards);
        // All three mode panels are looked at in every row, so a panel left open by mistake fails
        // as well as one that is missing. The null check has to come first: a std::string must not
        // be built from a null pointer.
        for (const char* panel : {"arenaResultUi", "robPieceResult1Ui", "glodMineBattleResultUi"})
            EXPECT_EQ(shown(*dialog, panel), c.panel && std::string(c.panel) == panel) << panel;
        // The place at the lower right that redo and close share between them, depending on the
        // type.
        const engine::Vec2 right{512, 142};
        EXPECT_EQ(shown(*dialog, "redoButton"), c.redo);
        if (c.redo) {
            EXPECT_EQ(at(*dialog, "redoButton") == right, c.redoRight);
        }
        EXPECT_EQ(shown(*dialog, "nextCheckpointBtn"), c.next);
        EXPECT_TRUE(shown(*dialog, "closeDialogButton"));
        EXPECT_EQ(at(*dialog, "closeDialogButton") == right, c.closeRight);
        EXPECT_TRUE(shown(*dialog, "replayButton"));
        dialog->removeFromParent();
    }
}

// --- Victory

TEST_F(ResultDialogsTest, VictoryEventsPlayTheSoundsOfTheStarsWon) {
    // The number of stars in the report, the expected plays of "star3" and of "star", and whether
    // the banner takes the place of the star panel. Three stars play one "star3" and no "star";
    // two stars play "star" twice.
    struct Case {
        int stars;
        int star3;
        int star;
        bool banner;
    };
    for (const Case c :
         {Case{3, 1, 0, true}, Case{2, 0, 2, false}, Case{1, 0, 1, false}, Case{0, 0, 0, false}}) {
        SCOPED_TRACE(c.stars);
        // The recorder keeps growing over the whole test, so without this the second case would
        // also count the sounds of the first.
        audio->calls.clear();
        auto dialog = win({{"type", "challenge"}, {"bid", "100102"}}, {{"star", c.stars}});
        // Seventy frames at 60 a second, long enough for the star events of the timeline to have
        // fired.
        runGame(70.0 / 60);
        EXPECT_EQ(effects("star3"), c.star3);
        EXPECT_EQ(effects("star"), c.star);
        EXPECT_EQ(shown(*dialog, "BattleResultStartUi"), c.banner);
        // The panel and the banner exclude each other. With no star at all the panel is still
        // shown, with its three stars hidden.
        EXPECT_EQ(shown(*dialog, "starPanel"), !c.banner);
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(shown(*dialog, ("WinStar" + std::to_string(i) + "A").c_str()), i <= c.stars);
        // Two stars: three sparks on each of the first two slots.
        EXPECT_EQ(dialog->field("WinStar1B")->children().size(), c.stars == 2 ? 3u : 0u);
        dialog->removeFromParent();
    }
}

TEST_F(ResultDialogsTest, FirstThreeStarClearShowsAThirdTimesThree) {
    // The star count and the first-clear mark belong to the fight, while exp and gold belong to
    // the reply, hence the two separate extras. 301 / 3 is 100.33 and shows as "100 x 3" without
    // its fraction; 900 / 3 gives "300 x 3".
    auto dialog = win({{"type", "challenge"}, {"bid", "100102"}}, {{"star", 3}, {"first", true}},
                      {{"exp", 301}, {"gold", 900}});
    runGame(1.2);
    EXPECT_EQ(dialog->field<engine::Label>("oilLabel")->string(), "100 x 3");
    EXPECT_EQ(dialog->field<engine::Label>("goldLabel")->string(), "300 x 3");
    EXPECT_TRUE(shown(*dialog, "first3starLabel"));
}

// A star count or stage id beyond any whole number (or a text that is no number) counts as none: no star
// shows, and the dialog stands with its buttons.
TEST_F(ResultDialogsTest, AStarOrStageBeyondAWholeNumberCountsAsNone) {
    // The numbers out of range come from the shared helper. The three added values are texts, so
    // that the reading of strings is covered along with the reading of numbers.
    std::vector<json> values = testing_support::outOfRangeNumbers();
    values.insert(values.end(), {"NaN", "1e999", "-inf"});
    for (const auto& value : values) {
        SCOPED_TRACE(value.dump());
        // Every value runs between its own SetUp and TearDown, so the state left by one odd stage
        // id cannot hide or cause a failure in the next.
        SetUp();
        auto dialog = win({{"type", "challenge"}, {"bid", value}}, {{"star", value}});
        runGame(3);
        for (const char* star : {"WinStar1A", "WinStar2A", "WinStar3A"})
            EXPECT_FALSE(shown(*dialog, star)) << star;
        EXPECT_TRUE(shown(*dialog, "closeDialogButton"));
        // The test gives up its own pointer before TearDown, so that it does not keep the dialog
        // alive while the scene beneath it is taken down.
        dialog.reset();
        TearDown();
    }
}

TEST_F(ResultDialogsTest, OtherTypesPauseTheTimelineSoNoEventFires) {
    // Uses two stars on purpose: in a campaign fight they give two star sounds and three sparks on
    // the first slot. Finding none of either after 1.5 s, which is longer than the 70 frames
    // above, shows that it is the type that holds the events back.
    auto dialog = win({{"type", "pirate"}, {"bid", 1}}, {{"star", 2}});
    runGame(1.5);
    EXPECT_EQ(effects("star"), 0);
    EXPECT_EQ(dialog->field("WinStar1B")->children().size(), 0u);
}

// --- Reward cards

TEST_F(ResultDialogsTest, CardsFollowEachOtherAndRejectedItemsLeaveEmptyCards) {
    // Three entries separated by bars, one of which is rejected. Its empty card comes last, after
    // the two filled ones, and does not leave a hole between them.
    auto dialog = win({{"type", "challenge"}, {"bid", "100102"}}, {{"r", "3_1500|999999_1_1|4_20"}});
    // One card stands after the first frame and the others follow in time, so the full count can
    // be checked only once the game has run on.
    ASSERT_EQ(dialog->rewardCards().size(), 1u);
    runGame(2);
    const auto& cards = dialog->rewardCards();
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_FALSE(cards[0]->isEmpty());
    EXPECT_FALSE(cards[1]->isEmpty());
    EXPECT_TRUE(cards[2]->isEmpty());
    EXPECT_FALSE(shown(*dialog, "noHaveReward"));
    // The middle card is centred in a row 600 wide and its position is its left edge: a card 100
    // wide would start at 300 - 50 = 250. Its neighbour lies one card width plus the gap away.
    // Vertically the cards are centred in 160 and then raised by 20.
    const double width = cards[0]->contentSize().width;
    EXPECT_DOUBLE_EQ(cards[1]->position().x - cards[0]->position().x, width + BattleResultDialog::kCardGap);
    EXPECT_DOUBLE_EQ(cards[1]->position().x, 600.0 / 2 - width / 2);
    EXPECT_DOUBLE_EQ(cards[0]->position().y, (160 - cards[0]->contentSize().height) / 2 + 20);
}

TEST_F(ResultDialogsTest, NoRewardGivesThreeEmptyCardsAndTheText) {
    auto dialog = win({{"type", "challenge"}, {"bid", "100102"}}, {{"r", ""}});
    runGame(0.5);
    ASSERT_EQ(dialog->rewardCards().size(), 3u);
    for (const auto& card : dialog->rewardCards())
        EXPECT_TRUE(card->isEmpty());
    EXPECT_TRUE(shown(*dialog, "noHaveReward"));
    // Without a reward the cards sit exactly in the middle of the 160, without the 20 that filled
    // rows are raised by.
    EXPECT_DOUBLE_EQ(dialog->rewardCards()[0]->position().y,
                     (160 - dialog->rewardCards()[0]->contentSize().height) / 2);
}

// --- The experience bar and the debounce

TEST_F(ResultDialogsTest, ExperienceBarRunsFromBeforeTheFightAndClamps) {
    // exp is what the player holds after the fight and gained is what the fight brought, so the
    // bar has to start at exp minus gained. The run holds the start and the end in percent, and
    // whether the bar moves at all.
    struct Case {
        const char* name;
        long long level;
        double exp;
        double gained;
        BattleResultCommon::ExpBarRun run;
    };
    // A player of level 30 fills the bar up to the exp of row 31, so the expected percentages are
    // worked out from that row and follow the table if it changes. The size must exceed 100, or
    // the 100 exp of the first case would no longer fit within the level.
    const double size = engine::numberOr(engine::member(levelCfg::rowClamped(31), "exp"), 0);
    ASSERT_GT(size, 100);
    // With a size of 200 the first case would run from 25 to 50 percent. In the second, 20 - 80 is
    // -60, which is clamped to an empty bar instead of starting below zero. At level 100 the bar
    // stands full and does not run.
    const std::vector<Case> cases = {
        {"within a level", 30, 100, 50, {50 * 100 / size, 100 * 100 / size, true}},
        {"a crossed level", 30, 20, 80, {0, 20 * 100 / size, true}},
        {"the top level", 100, 20, 80, {100, 100, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player::instance().update({{"level", c.level}, {"exp", c.exp}});
        const auto run = BattleResultCommon::expBarRun(c.gained);
        EXPECT_NEAR(run.from, c.run.from, 1e-9);
        EXPECT_NEAR(run.to, c.run.to, 1e-9);
        EXPECT_EQ(run.runs, c.run.runs);
    }
}

TEST_F(ResultDialogsTest, PressesAreTakenOncePerWholeSecond) {
    auto& clock = *testing_support::fakes().clock;
    // The clock is set before the gate is made, so the gate starts in second 1000. What counts is
    // the change of the whole second, not the time between two presses: 0.01 s can be enough and
    // 0.99 s too little.
    clock.set(1000.99);
    BattleResultCommon::ClickGate gate;
    clock.set(1001.00);
    EXPECT_TRUE(gate.accept()) << "0.01 s later, across a second";
    clock.set(1001.99);
    EXPECT_FALSE(gate.accept()) << "0.99 s later, within the same second";
    clock.set(1002.0);
    EXPECT_TRUE(gate.accept());
}

// --- The tutorial

TEST_F(ResultDialogsTest, ScriptedFightsOfferOnlyClose) {
    // Puts the player back into the early tutorial. At tutorial 20 the stage 100102 shows replay,
    // redo and next, as the first row of the table above says; here all three have to stay hidden.
    Player::instance().update({{"tutorial", 5}});
    for (const char* bid : {"100101", "100102", "100103"}) {
        SCOPED_TRACE(bid);
        auto dialog = win({{"type", "challenge"}, {"bid", bid}});
        for (const char* name : {"replayButton", "redoButton", "nextCheckpointBtn"})
            EXPECT_FALSE(shown(*dialog, name)) << name;
        EXPECT_TRUE(shown(*dialog, "closeDialogButton"));
        // An assertion rather than an expectation on the guide, since a tutorial player has no
        // other button left to be led to.
        ASSERT_NE(dialog->leadLayer(), nullptr) << "the compulsory guide points at close";
        dialog->removeFromParent();
    }
}

TEST_F(ResultDialogsTest, LevelUpRowsStartTheirGuideOnlyWhenTheirConditionHolds) {
    // Two levels with a guide, each once with its condition met and once without. Level 19 looks
    // at the fourth piece, and level 10 at the activity switch.
    struct Case {
        const char* name;
        long long level;
        json piece4;
        json foreverActivity;
        bool guide;
    };
    const std::vector<Case> cases = {
        {"robbing guide without piece 4", 19, 0, 1, true},
        {"robbing guide with piece 4", 19, 1, 1, false},
        {"activities switched off", 10, 0, 0, false},
        {"activities switched on", 10, 0, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the count of the fourth piece changes between the cases. The first three are always
        // owned, so the guide depends on that one number.
        auto pieces = json{
            {"7", {{"num", 3}, {"c", {{"100701", 1}, {"100702", 2}, {"100703", 1}, {"100704", c.piece4}}}}}};
        ModelCenter::instance().fill(
            json{{"partspieces", {{"info", pieces}}}, {"switch", {{"foreverActivity", c.foreverActivity}}}});
        Player::instance().update({{"level", c.level}});
        // 100 is a marker that no guide in this table sets. If the lead data still reads 100
        // afterwards, no guide has started; otherwise it reads 26 for level 19 or 18 for level 10.
        Misc::instance().setLeadNextTo(100);
        // Set anew for each case, because the dialog uses the notice up when it is created and
        // shown.
        Notification::instance().update({{"upLevel", 1}});
        auto dialog = win({{"type", "challenge"}, {"bid", "100102"}});
        EXPECT_TRUE(dialog->isLead()) << "a level with a row leaves without the battle type";
        EXPECT_EQ(dialog->leadLayer() != nullptr, c.guide);
        EXPECT_EQ(Misc::instance().getLeadData(), c.guide ? (c.level == 19 ? 26 : 18) : 100);
        dialog->removeFromParent();
        // The level-up dialog may open shortly after the result dialog has left. It is given time
        // to appear and is then closed, so that it does not stand over the next case.
        runGame(0.1);
        BaseDialog::closeAllDialog();
    }
}

TEST_F(ResultDialogsTest, DelayedLevelUpOpensAfterTheDialogLeftAndTouchesNothingFreed) {
    Player::instance().update({{"level", 11}});
    Misc::instance().setIsComment(1);
    // The notice has to be there before win is called. The first check in the block below then
    // shows that the result dialog has already taken it, although the level-up dialog is not open
    // yet.
    Notification::instance().update({{"upLevel", 1}});
    {
        // The inner block ends the life of the test's own pointer. Together with the removal from
        // the parent this lets the dialog be destroyed before the delayed opening comes, which is
        // the situation the test is about.
        auto dialog = win({{"type", "challenge"}, {"bid", "100102"}});
        EXPECT_FALSE(Notification::instance().getHaveUpLevel());
        dialog->removeFromParent();
    }
    runGame(0.1);
    auto levelUp = BaseDialog::getDialogForName("MainLevelUpDialog");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_TRUE(Misc::instance().getIsShowComment());
    levelUp->close();
    step(2);
}

// --- The lose dialog

TEST_F(ResultDialogsTest, LoseDialogPicksPanelsByTypeAndRedoByLevel) {
    // One row for each mix of panels. The two campaign rows differ only in the player's level, and
    // show that redo appears at 20 and not yet at 19.
    struct Case {
        const char* name;
        json param;
        long long level;
        bool top;
        bool shortcuts;
        bool arena;
        bool goldMine;
        bool redo;
    };
    const std::vector<Case> cases = {
        {"campaign at 19", {{"type", "challenge"}, {"bid", "100102"}}, 19, true, true, false, false, false},
        {"campaign at 20", {{"type", "challenge"}, {"bid", "100102"}}, 20, true, true, false, false, true},
        {"arena", {{"type", "arena"}, {"bid", 2}}, 30, false, true, true, false, false},
        {"arena replay", {{"type", "arenaReplace"}, {"bid", 2}}, 30, false, false, true, false, false},
        {"gold mine plunder", {{"type", "goldmine"}, {"bid", 1}}, 30, false, false, false, true, true},
        {"gold mine log", {{"type", "goldmine"}, {"bid", 3}}, 30, false, false, false, true, false},
        {"alliance battle", {{"type", "allianceBattle"}, {"bid", 1}}, 30, false, false, false, true, false},
        {"another kind", {{"type", "serverArena"}, {"bid", 0}}, 30, false, true, true, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player::instance().update({{"level", c.level}});
        auto dialog = lose(c.param);
        EXPECT_EQ(shown(*dialog, "loseTopPanel"), c.top);
        EXPECT_EQ(shown(*dialog, "jumpButtonPanel"), c.shortcuts);
        EXPECT_EQ(shown(*dialog, "arenaAndRobLoseUi"), c.arena);
        // The robbing panel and the next button have no column in the table, since no row here
        // shows them.
        EXPECT_FALSE(shown(*dialog, "robPieceResult1Ui"));
        EXPECT_EQ(shown(*dialog, "glodMineBattleResultUi"), c.goldMine);
        EXPECT_EQ(shown(*dialog, "redoButton"), c.redo);
        EXPECT_FALSE(shown(*dialog, "nextCheckpointBtn"));
        // Close moves to the lower centre when redo is shown and takes the right-hand place when
        // it is alone.
        EXPECT_EQ(at(*dialog, "closeDialogButton"), c.redo ? engine::Vec2(320, 60) : engine::Vec2(512, 142));
        dialog->removeFromParent();
    }
}

TEST_F(ResultDialogsTest, FirstDefeatPointsAtTheTrainShortcutWithTheInstructor) {
    auto dialog = lose({{"type", "challenge"}, {"bid", "100102"}}, {{"firstFail", true}});
    EXPECT_EQ(Misc::instance().getLeadData(), 31);
    auto* lead = dialog->leadLayer();
    ASSERT_NE(lead, nullptr);
    auto* train = dialog->field("trainButton");
    // The guide's point is in world coordinates, so the middle of the button is converted from the
    // button's own space before the two are compared.
    const engine::Vec2 centre =
        train->convertToWorldSpace({train->contentSize().width / 2, train->contentSize().height / 2});
    EXPECT_NEAR(lead->centerPoint().x, centre.x, 1e-6);
    EXPECT_NEAR(lead->centerPoint().y, centre.y, 1e-6);
    EXPECT_NE(lead->speechPanel(), nullptr);
    // One layer per dialog, however often it is asked for.
    dialog->initLeadLayer();
    // Counted by name over the children, since the pointer from leadLayer would look the same if a
    // second layer had been added beside the first.
    int layers = 0;
    for (const auto& child : dialog->children())
        layers += child->name() == ResultLeadLayer::kName;
    EXPECT_EQ(layers, 1);
}

TEST_F(ResultDialogsTest, ShortcutsLeaveTheirMarkForTheMainScene) {
    struct Case {
        const char* button;
        int mark;
        const char* value;
    };
    for (const Case c : {Case{"upgradeButton", 3, "1"}, Case{"trainButton", 9, "1-shipDrawButton"},
                         Case{"arrayButton", 4, "1-1"}}) {
        SCOPED_TRACE(c.button);
        // An old mark under another number. Each shortcut has to wipe it when it sets its own, or
        // the main scene would find two things to open.
        Misc::instance().setAutoOpen(7, "1-1");
        auto dialog = lose({{"type", "challenge"}, {"bid", "100102"}});
        // The dialog takes presses once per whole second, so a press in the second in which it was
        // made would be ignored.
        nextSecond();
        press(*dialog, c.button);
        EXPECT_EQ(Misc::instance().getAutoOpen(c.mark), json(c.value));
        EXPECT_TRUE(Misc::instance().getAutoOpen(7).is_null());
    }
}

TEST_F(ResultDialogsTest, SmokesFollowTheTimelineEvents) {
    // The timeline comes from the fixtures folder, and the frame counts below fit that timeline.
    addResourceFolder(FLEET_SOURCE_DIR "/tests/app/scenes/battle/fixtures");
    auto dialog = lose({{"type", "challenge"}, {"bid", "100102"}});
    auto* left = dialog->field<engine::ParticleSystem>("shibaiyan011");
    auto* right = dialog->field<engine::ParticleSystem>("shibaiyan012");
    EXPECT_FALSE(left->isActive());
    // Counted from the show, with the one frame that lose has already run: at frame 4 the left
    // smoke is on, at 15 the right one too, at 49 the left one is off again, and at 61 both are.
    step(3);
    EXPECT_TRUE(left->isActive());
    EXPECT_FALSE(right->isActive());
    step(11);
    EXPECT_TRUE(right->isActive());
    step(34);
    EXPECT_FALSE(left->isActive());
    EXPECT_TRUE(right->isActive());
    step(12);
    EXPECT_FALSE(right->isActive());
}

// --- Ways on

TEST_F(ResultDialogsTest, ReplayRemovesTheDialogOnTheDoorWithoutATutorialStep) {
    auto dialog = win({{"type", "challenge"}, {"bid", "100102"}});
    nextSecond();
    dialog->replayButtonClick();
    EXPECT_TRUE(Misc::instance().getIsReplay());
    EXPECT_EQ(Misc::instance().getReplayIndex(), 1);
    // A replay uses the report that is already at hand, so nothing goes to the server.
    EXPECT_EQ(testing_support::fakes().socket->requests().size(), 0u);
    // Time for the door to close. The test still holds the dialog, so it can ask for its parent
    // after the scene has let go of it.
    runGame(3);
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(ResultDialogsTest, LoseRedoSendsTheStageAgainAndAFailedReplyLeavesTheDialogUsable) {
    Player::instance().update({{"level", 30}, {"oil", 500}});
    // The highest stage reached is 100103, which puts 100102 within the player's reach for both
    // the first attack and the redo.
    ModelCenter::instance().fill(json{{"challenge", {{"jmaxid", "100103"}, {"jinfo", json::object()}}}});
    auto& socket = *testing_support::fakes().socket;
    // Answers the latest request with an error. The command and the running number are copied from
    // that request so that the reply is matched to it; the poll delivers the reply and the tick
    // lets the helper handle it. A request must have been sent before this is called.
    auto refuse = [&socket] {
        const json request = json::parse(socket.requests().back().text);
        socket.reply(json{{"ret", 5}, {"cmd", request["cmd"]}, {"rnum", request["rnum"]}}.dump());
        socket.poll();
        SocketHelper::instance().tick();
    };
    // The stage the campaign controller remembers, as the campaign screen's attack leaves it.
    attackChallengeController().attack("100102", false);
    // The first attack is refused as well, so the controller keeps its stage while no request is
    // left open to stand in the way of the redo.
    refuse();
    auto dialog = lose({{"type", "challenge"}, {"bid", "100102"}});
    const std::size_t before = socket.requests().size();
    nextSecond();
    dialog->redoButtonClick();
    ASSERT_EQ(socket.requests().size(), before + 1);
    const json request = json::parse(socket.requests().back().text);
    EXPECT_EQ(request["cmd"], "challenge.attacknpc");
    EXPECT_TRUE(Misc::instance().getIsReFight());
    refuse();
    // The mark for a fight again is set while the request is under way and must be taken back on
    // failure, or the next fight of any kind would start as a repeated one.
    EXPECT_FALSE(Misc::instance().getIsReFight());
    EXPECT_NE(dialog->parent(), nullptr);
    // The failed press has used up its second, so the second try needs a new one.
    nextSecond();
    dialog->redoButtonClick();
    EXPECT_EQ(socket.requests().size(), before + 2);
}

// The taunt is the drawn one unless the player wrote one in the editor that the gold mine's redo opens;
// it goes out a second after the close, and a revenge (bid 3) sends none.
TEST_F(ResultDialogsTest, TheGoldMineTauntGoesOutASecondAfterTheClose) {
    auto& socket = *testing_support::fakes().socket;
    struct Case {
        const char* name;
        int bid;
        const char* written;
    };
    for (const Case c : {Case{"as drawn", 1, nullptr}, Case{"as written", 2, "See you at the mine"},
                         Case{"a revenge", 3, nullptr}}) {
        SCOPED_TRACE(c.name);
        // The key of the fight log comes with the report and has to go out again unchanged as
        // logKey.
        auto dialog = win({{"type", "goldmine"}, {"bid", c.bid}}, {{"flogkey", "7_1_55"}});
        if (c.written) {
            nextSecond();
            dialog->redoButtonClick();
            // The editor is not handed back by the redo, so it is looked for among the children of
            // the running scene by its type.
            ActivationCodeDialog* editor = nullptr;
            for (const auto& child : engine::Director::instance().runningScene()->children())
                if (auto* found = dynamic_cast<ActivationCodeDialog*>(child.get())) editor = found;
            ASSERT_NE(editor, nullptr) << "the redo opens the taunt editor";
            editor->input()->setText(c.written);
            editor->okButtonClick();
        }
        // Needed again here: in the written case the redo has just used the current second, and
        // the close would be ignored.
        nextSecond();
        const std::size_t before = socket.requests().size();
        dialog->closeDialogButtonClick();
        // 0.9 s and then 0.2 s more enclose the delay of one second: nothing may be sent at 0.9,
        // and the taunt must be out at 1.1.
        runGame(0.9);
        EXPECT_EQ(socket.requests().size(), before);
        runGame(0.2);
        if (c.bid == 3) {
            EXPECT_EQ(socket.requests().size(), before);
            continue;
        }
        ASSERT_EQ(socket.requests().size(), before + 1);
        const json sent = json::parse(socket.requests().back().text);
        EXPECT_EQ(sent["cmd"], "minegold.updateminegoldfightlog");
        EXPECT_EQ(sent["params"]["logKey"], "7_1_55");
        // A missing number reads as -1, which fails both the 0 of a written taunt and the range
        // from 1 to 5 of a drawn one.
        const long long num = sent["params"].value("num", -1LL);
        if (c.written) {
            EXPECT_EQ(num, 0);
            EXPECT_EQ(sent["params"]["content"], c.written);
        } else {
            EXPECT_GE(num, 1);
            EXPECT_LE(num, 5);
            // The text has to belong to the number sent with it, so the draw itself may be random
            // without making the test so.
            EXPECT_EQ(sent["params"]["content"], BattleResultCommon::tauntText(num));
        }
        testing_support::answerLastRequest();
    }
}

TEST_F(ResultDialogsTest, ArenaWinIntoAHigherSectionOpensThePromotion) {
    std::vector<json> opened;
    // Stands in for the promotion dialog: it notes the arguments and returns no dialog, so the
    // test sees the request without anything being put on the screen.
    engine::ClassRegistry::instance().add<BaseUi>("ArenaSectionUpDialog",
                                                  [&opened](const json& args) -> std::shared_ptr<BaseUi> {
                                                      opened.push_back(args);
                                                      return nullptr;
                                                  });
    struct Case {
        long long from;
        long long to;
        bool opens;
    };
    // A smaller rank is better. From 25 to 18 the player enters a higher section; from 30 to 25
    // the rank improves but stays within one, so nothing opens.
    for (const Case c : {Case{25, 18, true}, Case{18, 18, false}, Case{30, 25, false}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        opened.clear();
        // The old rank is filled in first and the new one comes through updateArena, so that the
        // model knows both. The dialog gets them as new, then old: [18, 25].
        ModelCenter::instance().fill(json{{"arena", {{"info", {{"rank", c.from}}}}}});
        Arena::instance().updateArena(json{{"info", {{"rank", c.to}}}});
        auto dialog = win({{"type", "arena"}, {"bid", 2}});
        EXPECT_TRUE(opened.empty()) << "not before 0.1 s";
        runGame(0.15);
        ASSERT_EQ(opened.size(), c.opens ? 1u : 0u);
        if (c.opens) {
            EXPECT_EQ(opened[0], json::array({c.to, c.from}));
        }
        dialog->removeFromParent();
    }
}

TEST_F(ResultDialogsTest, ShareButtonPushesByArenaRank) {
    struct Case {
        const char* type;
        long long rank;
        int index;
    };
    // Rank 1 and rank 60 have pushes of their own, 6 and 7. Rank 150 falls back to 1, which is
    // also what a campaign win gives even though the player's arena rank is 1.
    for (const Case c :
         {Case{"arena", 1, 6}, Case{"arena", 60, 7}, Case{"arena", 150, 1}, Case{"challenge", 1, 1}}) {
        SCOPED_TRACE(std::string(c.type) + " " + std::to_string(c.rank));
        ModelCenter::instance().fill(json{{"arena", {{"info", {{"rank", c.rank}}}}}});
        auto dialog =
            win({{"type", c.type}, {"bid", c.type == std::string("arena") ? json(2) : json("100102")}});
        dialog->shareButtonClick();
        EXPECT_EQ(Misc::instance().getShareType(), c.index);
        dialog->removeFromParent();
    }
}

}  // namespace
}  // namespace battle_test
