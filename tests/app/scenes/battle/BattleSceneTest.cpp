/*
 * Plays whole fights through the battle scene and checks what it builds, when things happen and
 * how a fight ends. A report made with battle goes through reply into a text; enter hands it with
 * a param to the scene, which sets up the fleets, plays the opening, replays the shots and asks
 * for a result dialog, noted in made. Time moves by step in frames and by runGame in seconds, and
 * most timing checks look just before and just after the expected moment. The speed setting, the
 * player, the boss flag and the Director's time scale are shared between scenes, so tests set or
 * check them in each case.
 */
#include <gtest/gtest.h>

#include <set>

#include "BattleFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/network/base.h"
#include "app/scenes/battle/BattleEnter.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ProgressTimer.h"
#include "support/FreshProcess.h"

using nlohmann::json;

namespace battle_test {
namespace {

// The worked example of the order of fire: A1 and A2 against D1 and D3; the attacker loses. Position 1
// of every step says 8: the shooters are still those that the order of fire names.
json workedExample() {
    // Each hit gives the slot, the ships lost, a further mark and the ships left. The first step
    // takes defender 1 from 1200 to 700 and leaves defender 3 at 900 with nothing lost; the second
    // sinks all 1200 of attacker 2. At the end defender 3 alone still stands.
    return battle(json::array({slot("10100", 1000), slot("10100", 1200)}),
                  json::array({slot("10100", 1200), json::array(), slot("10100", 900)}),
                  json::array({shot(8, 1, {{1, 500, 0, 700}, {3, 0, 0, 900}}), shot(8, 1, {{2, 1200, 1, 0}}),
                               shot(8, 1, {{1, 300, 0, 400}}), shot(8, 1, {{1, 700, 0, 0}}),
                               shot(8, 1, {{1, 400, 0, 0}})}),
                  -1);
}

// The bid is passed on as it is, text or number, because campaign stages use texts and most other
// types use numbers.
json param(const std::string& type, const json& bid) {
    return {{"type", type}, {"bid", bid}};
}

TEST_F(BattleTest, TheOpponentIsNamedByTheBattleType) {
    // Texts are set for the names that the cases look up, each one different, so that a name taken
    // from the wrong key cannot pass.
    wzCfg().set(getPlatLanguage(), {{"challenge_name_1002", "Reef Patrol"},
                                    {"challenge_100003", "Elite Three"},
                                    {"arena_npc_1", "Rival One"},
                                    {"arena_npc_5000", "Rival Far"},
                                    {"arena_npc_7", "Rival Seven"},
                                    {"challenge_name_200004", "Pirates"},
                                    {"defense_oil_name_3", "Raiders"},
                                    {"worldboss_name", "World Boss"},
                                    {"alliance_BossName2", "Kraken"},
                                    {"battle_level", " Lv.%s"},
                                    {"countryNpc_9", "Border Guard"}});
    // The attacker and the defender are the two entries of the report's player pair. The three
    // texts at the end are the expected name and level on the right and the name on the left.
    struct Case {
        const char* type;
        json bid;
        json defender;
        json attacker;
        std::string right, rightLevel, left;
    };
    const json npc1 = {{"id", 1}};
    // Stage 100203 is looked up as challenge_name_1002, without its last two digits, but 100003 by
    // its whole id. A name in the report is used as it stands, as with Bob; an id leads to a text.
    // The arena reads the level from "lv" and the gold mine from "level". The alliance boss
    // carries the level inside its name and leaves the level field empty.
    const std::vector<Case> cases = {
        {"challenge", "100203", npc1, json::object(), "Reef Patrol", "", "Admiral"},
        {"challenge", "100003", npc1, json::object(), "Elite Three", "", "Admiral"},
        {"arena", 3, npc1, {{"name", "Raider"}}, "Rival One", "Lv.20", "Raider"},
        {"arena", 3, {{"id", 5000}}, json::object(), "Rival Far", "", "Admiral"},
        {"arena", 3, {{"name", "Bob"}, {"lv", 33}}, json::object(), "Bob", "Lv.33", "Admiral"},
        {"robPiece1", 4001, {{"id", 7}}, json::object(), "Rival Seven", "Lv.12", "Admiral"},
        {"pirate", 2, {{"id", 200004}}, json::object(), "Pirates", "", "Admiral"},
        {"defenseOil", 0, {{"id", 3}}, json::object(), "Raiders", "", "Admiral"},
        {"worldnpc", "100101", json::object(), json::object(), "World Boss", "Lv.15", "Admiral"},
        {"allianceBoss", "100101", {{"id", 2}}, json::object(), "Kraken Lv.15", "", "Admiral"},
        {"countryBattle", 0, {{"id", 9}}, json::object(), "Border Guard", "", "Admiral"},
        {"goldmine", 1, {{"name", "Miner"}, {"level", 40}}, json::object(), "Miner", "Lv.40", "Admiral"},
        {"allianceContest", 2, {{"id", 4}}, json::object(), "", "", "Admiral"},
        {"serverArena", 1, npc1, json::object(), "**1", "", "Admiral"},
    };
    for (const auto& c : cases) {
        json fight = battle({}, {});
        fight["player"] = {c.attacker, c.defender};
        // Set in every case, though only the two boss types may show it. A 15 in another row would
        // mean that the level was taken from the wrong place.
        fight["bossLv"] = 15;
        auto scene = enter(reply(fight), param(c.type, c.bid));
        EXPECT_EQ(scene->rightPName, c.right) << c.type;
        EXPECT_EQ(scene->rightPLevel, c.rightLevel) << c.type;
        EXPECT_EQ(scene->leftPName, c.left) << c.type;
        EXPECT_EQ(scene->leftPLevel, "Lv.12") << c.type;
        // The result dialogs read the opponent's name from the player model, so the scene has to
        // leave it there, even when it is empty.
        EXPECT_EQ(Player::instance().getComponentName(), c.right) << c.type;
    }

    // A replayed fight in which the player defended names the attacker for the result dialogs.
    json fight = battle({}, {});
    // Here the player stands on the right. If the right-hand name were kept as the opponent, the
    // dialogs would name the player as their own enemy.
    fight["player"] = {{{"name", "Raider"}}, {{"name", "Admiral"}}};
    auto scene = enter(reply(fight), param("arenaReplace", 1));
    EXPECT_EQ(scene->rightPName, "Admiral");
    EXPECT_EQ(scene->rightPLevel, "Lv.12");
    EXPECT_EQ(Player::instance().getComponentName(), "Raider");
}

TEST_F(BattleTest, OnlyMannedSlotsOfTheFirstEightBecomeUnitsKeyedByTheirSlot) {
    // Slots count from 1. Among the attackers, slot 6 has an id but no ships; among the defenders,
    // slot 2 has ships but no id. Neither may become a unit, which leaves 2 and 5 against 1.
    json fight = battle({{}, slot("10100", 500), {}, {}, slot("10200", 400), slot("10100", 0)},
                        {slot("10100", 1), json::array({"", 0, 300}), {}, {}, {}, {}, {}, {}});
    // A ninth entry, complete and manned, that must still be left out because it lies beyond the
    // eight slots.
    fight["definfo"].push_back(slot("10100", 700));
    auto scene = enter(reply(fight), param("arena", 1));
    std::vector<int> attackers, defenders;
    for (const auto& [k, unit] : scene->allT2)
        attackers.push_back(k);
    for (const auto& [k, unit] : scene->allT1)
        defenders.push_back(k);
    EXPECT_EQ(attackers, (std::vector<int>{2, 5}));
    EXPECT_EQ(defenders, (std::vector<int>{1}));
    EXPECT_EQ(scene->allT2.at(5)->id, "10200");
    EXPECT_EQ(scene->allT2.at(5)->area, 2);
    EXPECT_EQ(scene->r_tankLayer->childCount(), 2u);  // the ship and the dimming layer
    EXPECT_FALSE(base().isShowTips);

    // Equal speeds let the attacker open every round; a faster defender opens them.
    for (auto [defSpd, first] : std::vector<std::pair<int, int>>{{120, 0}, {121, 1}}) {
        // The report is entered again with a changed speed of the defender: 120 is the tie that
        // goes to the attacker, and 121 is the first value that turns it.
        fight["defSpd"] = defSpd;
        EXPECT_EQ(enter(reply(fight), param("arena", 1))->first, first) << defSpd;
    }
}

TEST_F(BattleTest, ACampaignFightDrawsItsWeatherFromItsStageRowAndReadsItsLand) {
    // All weathers that may come up for the stage, and the land that both halves of the field must
    // show.
    struct Case {
        const char* type;
        const char* bid;
        std::set<int> weathers;
        double land;
    };
    // Some stages have one fixed weather and others a choice. The pirate row uses the id of a
    // campaign stage on purpose: it gets weather 1 and land 1 instead of 3 and 5, so the stage row
    // is read for campaign fights alone.
    const std::vector<Case> cases = {
        {"challenge", "100101", {1}, 1},       {"challenge", "100103", {3}, 5},
        {"challenge", "100001", {1, 2, 3}, 3}, {"challenge", "100003", {1, 2, 3, 5}, 5},
        {"pirate", "100103", {1}, 1},
    };
    for (const auto& c : cases) {
        std::set<int> seen;
        // Forty fights make it very likely that each possible weather is seen. With four equally
        // likely ones, the chance of missing any is about 4 * 0.75^40, or 1 in 25,000.
        for (int fight = 0; fight < 40; ++fight) {
            auto scene = enter(reply(battle({}, {})), param(c.type, c.bid));
            seen.insert(scene->weather);
            EXPECT_EQ(scene->l_maptype, c.land) << c.bid;
            EXPECT_EQ(scene->r_maptype, c.land) << c.bid;
        }
        EXPECT_EQ(seen, c.weathers) << c.type << " " << c.bid;
    }
    auto storm = enter(reply(battle({}, {})), param("challenge", "100104"));
    EXPECT_EQ(storm->weather, 4);
    // Both halves have a tint in any weather; it is shown for the storm and merely hidden
    // otherwise, as the last check here proves.
    ASSERT_EQ(storm->stormTint.size(), 2u);
    EXPECT_TRUE(storm->stormTint[0]->isVisible());
    EXPECT_EQ(storm->stormTint[0]->opacity(), 76);
    EXPECT_FALSE(enter(reply(battle({}, {})), param("challenge", "100101"))->stormTint[1]->isVisible());
}

TEST_F(BattleTest, TheFieldZoomsInThenTheOpeningPlaysBeforeTheFightStarts) {
    auto scene = enter(reply(battle({}, {})), param("arena", 1));
    // The field starts at double size and shifted up by 240, and is back at size 1 in the middle
    // of the screen after 37 frames.
    EXPECT_EQ(scene->container->scaleX(), 2);
    EXPECT_EQ(scene->container->position().y, 480 + 240);
    EXPECT_FALSE(scene->hhNumLabel->isVisible());
    step(30);
    EXPECT_GT(scene->container->scaleX(), 1.5);  // eased in: slow at first
    EXPECT_EQ(scene->shotReplay().fireIndex, 0);
    step(7);
    EXPECT_EQ(scene->container->scaleX(), 1);
    EXPECT_EQ(scene->container->position(), (engine::Vec2{320, 480}));
    ASSERT_TRUE(scene->battleOpen);
    // The opening's 60 frames, 0.1 s, the bar's 0.5 s slide and the marker's 0.5 s pop.
    runGame(2.1 - 0.05);
    EXPECT_EQ(scene->shotReplay().fireIndex, 0);
    EXPECT_FALSE(scene->hhNumLabel->isVisible());
    runGame(0.1);
    EXPECT_EQ(scene->shotReplay().fireIndex, 1);
    EXPECT_TRUE(scene->hhNumLabel->isVisible());
    EXPECT_EQ(scene->hhNumLabel->string(), "Round 1/30");
}

TEST_F(BattleTest, TheWorkedExampleEndsInTheLoseDialogOnTimeAtEitherSpeed) {
    // The times count from the start of the fight. The dialog comes one second after the end at
    // both speeds, while the higher speed brings the end itself forward from 6.5 s to 4.7 s.
    struct Case {
        int speed;
        double end, result, scale;
    };
    for (const auto& c : std::vector<Case>{{1, 6.5, 7.5, 1}, {2, 4.7, 5.7, 1.4}}) {
        made.clear();
        Setting::instance().update({{"info", {{"battlespd", c.speed}}}});
        const std::string text = reply(workedExample());
        auto scene = enter(text, param("arena", 3));
        untilStarted();
        EXPECT_EQ(engine::Director::instance().timeScale(), c.scale);
        runGame(c.end - 0.05);
        EXPECT_FALSE(scene->shotReplay().isBattleEnd) << c.speed;
        EXPECT_EQ(scene->hhNumLabel->string(), "Round 2/30");
        EXPECT_TRUE(scene->allT2.at(1)->isSpace);
        EXPECT_TRUE(scene->allT2.at(2)->isSpace);
        EXPECT_TRUE(scene->allT1.at(1)->isSpace);
        EXPECT_FALSE(scene->allT1.at(3)->isSpace);
        runGame(0.1);
        EXPECT_TRUE(scene->shotReplay().isBattleEnd) << c.speed;
        // The two runs before this stopped 0.05 s after the end. This one goes on to 0.05 s before
        // the dialog is due: at speed 1 that is 6.55 + 0.9 = 7.45 s.
        runGame(c.result - c.end - 0.1);
        EXPECT_TRUE(made.empty()) << c.speed;
        // Cleared just before the dialog is due, so that the sound of defeat must fall in the same
        // last tenth of a second to be found.
        audio->calls.clear();
        runGame(0.1);
        ASSERT_EQ(made.size(), 1u) << c.speed;
        EXPECT_EQ(made[0].name, "BattleChallengeLoseDialog");
        EXPECT_EQ(made[0].args, json::array({text, param("arena", 3)}));
        EXPECT_EQ(made[0].scene, scene.get());
        // The time scale belongs to the Director and not to the scene, so a fast fight has to give
        // it back or the dialog would run at 1.4 as well.
        EXPECT_EQ(engine::Director::instance().timeScale(), 1);
        bool lost = false;
        for (const auto& call : audio->calls)
            lost = lost || call.find("lose") != std::string::npos;
        EXPECT_TRUE(lost) << c.speed;
    }
}

TEST_F(BattleTest, TheResultIsTheWinOrLoseDialogOrTheBossRewardBoxAndOpensOnce) {
    // extras go into the reply and battleExtras into the fight. The two flags give the world
    // boss's sunk mark before and after the fight.
    struct Case {
        const char* type;
        double success;
        json extras;
        json battleExtras;
        std::string dialog;
        json args;  // of the reward box; the dialogs get the report text and the param
        bool bossSunkBefore;
        bool bossSunkAfter;
    };
    // The text for battle_level is left out here, and so the alliance boss appears as "Kraken**",
    // where the name test, which sets it, gets "Kraken Lv.15".
    wzCfg().set(getPlatLanguage(), {{"worldBossBeKill", "Sunk!"},
                                    {"worldboss_battletitle", "Boss fight"},
                                    {"allianceBossBeKill", "Alliance boss"},
                                    {"alliance_BossName2", "Kraken"}});
    // A success of -1 opens the lose dialog, but 0 already counts as a win. For the bosses the
    // success does not matter: the world boss sunk with a success of -1 still gives the kill box
    // with types 1. The alliance boss shows the report's own reward, which the world boss ignores.
    const std::vector<Case> cases = {
        {"arena", -1, json::object(), json::object(), "BattleChallengeLoseDialog", nullptr, true, true},
        {"arena", 0, json::object(), json::object(), "BattleResultDialog", nullptr, false, false},
        {"challenge", 1, json::object(), json::object(), "BattleResultDialog", nullptr, false, false},
        {"worldnpc",
         -1,
         {{"killFlag", true}},
         {{"dps", 5000}, {"bossLv", 12}},
         "WorldNpcGetRewardDialog",
         {{{"title", "Sunk!"}, {"types", 1}, {"reward", "4_150|1_5_1014|1_5_1018"}}},
         false,
         true},
        // Without a kill the box shows the kill reward, whatever the report's own reward, and the boss's
        // sunk flag stays as it was.
        {"worldnpc",
         1,
         json::object(),
         {{"dps", 5000}, {"bossLv", 12}, {"r", "3_500|1_1_1059"}},
         "WorldNpcGetRewardDialog",
         {{{"title", "Boss fight"},
           {"types", 4},
           {"reward", "4_150|1_5_1014|1_5_1018"},
           {"dps", 5000},
           {"PName", 12}}},
         true,
         true},
        // The missing level shows as 0.
        {"worldnpc",
         1,
         json::object(),
         {{"dps", 700}},
         "WorldNpcGetRewardDialog",
         {{{"title", "Boss fight"},
           {"types", 4},
           {"reward", "4_150|1_5_1014|1_5_1018"},
           {"dps", 700},
           {"PName", 0}}},
         false,
         false},
        {"allianceBoss",
         1,
         json::object(),
         {{"dps", 800}, {"bossLv", 3}, {"r", "3_100"}},
         "WorldNpcGetRewardDialog",
         {{{"title", "Alliance boss"},
           {"types", 2},
           {"reward", "3_100"},
           {"dps", 800},
           {"PName", "Kraken**"}}},
         false,
         true},
    };
    for (const auto& c : cases) {
        made.clear();
        // Set for every case, since the mark lives in a shared model and would otherwise carry
        // over from the case before.
        Misc::instance().setkilWorldBoss(c.bossSunkBefore);
        json fight = battle({}, {}, json::array(), c.success);
        fight["player"] = {json::object(), {{"id", 2}}};
        fight.update(c.battleExtras);
        const std::string text = reply(fight, c.extras);
        auto scene = enter(text, param(c.type, "100101"));
        untilStarted();
        runGame(4);
        // The result has already opened by itself within the 4 s. Asking for it again must not add
        // a second entry to made.
        scene->showResultDialog();
        ASSERT_EQ(made.size(), 1u) << c.type << " " << c.success;
        EXPECT_EQ(made[0].name, c.dialog) << c.type << " " << c.success;
        // Rows with null expect the usual pair of report text and param; the boss rows expect the
        // contents of the reward box.
        EXPECT_EQ(made[0].args, c.args.is_null() ? json::array({text, param(c.type, "100101")}) : c.args)
            << c.type;
        EXPECT_EQ(Misc::instance().getkilWorldBoss(), c.bossSunkAfter) << c.type;
    }
    // The reward box is asked for by name and cannot be made in this test. The scene logs that and
    // carries on.
    EXPECT_TRUE(loggedLineWith("no dialog WorldNpcGetRewardDialog"));
}

TEST_F(BattleTest, AReportThatCannotBeReadStillEndsInTheResult) {
    // With no readable success the fight does not count as lost, so the win dialog opens. It gets
    // the text untouched, and both the scene and the opening run as they would with a proper
    // report.
    auto scene = enter("not a report", param("arena", 3));
    untilStarted();
    runGame(3.35);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0].name, "BattleResultDialog");
    EXPECT_EQ(made[0].args[0], "not a report");
    EXPECT_TRUE(scene->allT1.empty());
}

TEST_F(BattleTest, ASkillStepAppliesAfterTheChargeAndTheCutInOfGameTime) {
    // Gives skill 900 a row of its own, so that the shot below is treated as a skill and not as a
    // plain shot.
    GameConfigStore::instance().set("skillCfg", "900", {{"actionRate", 5000}, {"baseSkill", 900}});
    struct Case {
        int speed;
        double applied;  // after the start: the step's tick, 0.2 s, 1/3 s and the cut-in
    };
    // At speed 1 the sum is 0.3 + 0.2 + 0.33 + 2, or about 2.83 s. At speed 2 the wait for the
    // tick falls away and the cut-in takes 1.4 s, which gives about 1.93 s.
    for (const auto& c : std::vector<Case>{{1, 0.3 + 0.2 + 1.0 / 3 + 2}, {2, 0.2 + 1.0 / 3 + 1.4}}) {
        Setting::instance().update({{"info", {{"battlespd", c.speed}}}});
        auto scene = enter(reply(battle(json::array({slot("10100", 900)}), json::array({slot("10100", 900)}),
                                        json::array({shot(1, 900, {{1, 100, 0, 800}})}))),
                           param("arena", 1));
        untilStarted();
        auto& shooter = *scene->allT2.at(1);
        // Just before the moment the halo is still up and nothing has been fired; a tenth of a
        // second later the target has been handed to the shooter.
        runGame(c.applied - 0.05);
        EXPECT_TRUE(scene->shotReplay().isSkillPlaying) << c.speed;
        EXPECT_TRUE(shooter.container->getChildByTag(BattleScene::kHaloTag)) << c.speed;
        EXPECT_EQ(shooter.fireNum, 0) << c.speed;
        runGame(0.1);
        EXPECT_FALSE(scene->shotReplay().isSkillPlaying) << c.speed;
        EXPECT_EQ(shooter.targets.size(), 1u) << c.speed;
        EXPECT_TRUE(shooter.is_skill) << c.speed;
    }
}

TEST_F(BattleTest, ClearingMidFightStopsTheFiringAndTheSpeedAndReplayShowsTheNewFleets) {
    // Runs at the higher speed so that clear has a changed time scale to put back; at speed 1 the
    // check for 1 would prove nothing.
    Setting::instance().update({{"info", {{"battlespd", 2}}}});
    auto scene = enter(reply(workedExample()), param("arena", 1));
    untilStarted();
    runGame(1);
    EXPECT_EQ(engine::Director::instance().timeScale(), 1.4);
    // A weak pointer, since a shared one would itself keep the unit alive and hide whether clear
    // has really let go of it.
    std::weak_ptr<BattleTank> old = scene->allT2.at(1);
    scene->clear();
    EXPECT_EQ(engine::Director::instance().timeScale(), 1);
    EXPECT_FALSE(scene->container);
    EXPECT_TRUE(scene->allT1.empty());
    EXPECT_TRUE(old.expired());
    // Two seconds of frames without a further step show that the firing has been unscheduled, and
    // not just that the ships are gone.
    const int index = scene->shotReplay().fireIndex;
    step(120);
    EXPECT_EQ(scene->shotReplay().fireIndex, index);
    // The door is the one child that outlives clear, because replay needs it to cover the change
    // to the next fight.
    ASSERT_EQ(scene->childCount(), 1u);
    EXPECT_EQ(scene->children().front().get(), scene->battleEnter.get());

    bool listened = false;
    // The new fleets use slots 3 and 4, which were empty in the first fight, so a unit left over
    // from it would show up in the keys.
    json other = battle(json::array({json::array(), json::array(), slot("10200", 700)}),
                        json::array({json::array(), json::array(), json::array(), slot("10100", 600)}),
                        json::array({shot(3, 1, {{4, 10, 0, 590}})}));
    other["player"] = {json::object(), {{"name", "Second"}}};
    // The callback runs when the new fight is in place, between 2.25 s and 2.35 s. Until then the
    // door also holds back touches.
    scene->replay(reply(other), param("arena", 1), [&] { listened = true; });
    EXPECT_TRUE(scene->battleEnter->isBlocking());
    runGame(2.25);
    EXPECT_FALSE(listened) << "the fight changes behind the shut door";
    runGame(0.1);
    EXPECT_TRUE(listened);
    ASSERT_EQ(scene->allT2.size(), 1u);
    EXPECT_EQ(scene->allT2.begin()->first, 3);
    EXPECT_EQ(scene->allT1.begin()->first, 4);
    EXPECT_EQ(scene->rightPName, "Second");
    untilStarted();
    runGame(0.1);
    EXPECT_EQ(scene->shotReplay().fireIndex, 2);

    // Leaving the scene in the middle of a fight has to undo the same two things as clear: the
    // time scale and the scheduled firing. Both live in the Director and would go on without the
    // scene.
    scene->onExit();
    EXPECT_EQ(engine::Director::instance().timeScale(), 1);
    EXPECT_FALSE(engine::Director::instance().scheduler().isScheduled(scene->shotReplay().scheIndex));
}

// Turns a running fight into lines of text, so that two runs can be compared as a whole and a
// difference shows the moment at which it arose.
class TracedBattle : public BattleTest {
  protected:
    // What a fight shows, every tenth of a second: every unit's place, look, bar and name, what the
    // effect layers hold and where, and the field's shake.
    std::vector<std::string> trace(BattleScene& scene) {
        std::vector<std::string> lines;
        // 80 samples of 6 frames each make 480 frames, or 8 s of the fight.
        for (int sample = 0; sample < 80; ++sample) {
            step(6);
            std::string line =
                std::to_string(scene.shotReplay().fireIndex) + " " + scene.hhNumLabel->string();
            // The fleets are walked in the order of their slots and the layers in a fixed order,
            // so equal fights give equal lines.
            for (const auto* fleet : {&scene.allT1, &scene.allT2})
                for (const auto& [k, unit] : *fleet) {
                    const auto p = unit->container->position();
                    line += " | " + std::to_string(k) + "@" + engine::numberText(p.x) + "," +
                            engine::numberText(p.y) + (unit->container->isVisible() ? "" : " hidden") +
                            " bar " + engine::numberText(unit->lifeProgress->percentage()) + " green " +
                            std::to_string(unit->sprite->color().g) + " name " +
                            (unit->tankNamelabel->isVisible() ? "on" : "off");
                }
            for (auto* layer :
                 {scene.topLayer.get(), scene.r_shellLayer.get(), scene.l_shellLayer.get(),
                  scene.r_bombLayer.get(), scene.l_bombLayer.get(), scene.r_bombStopLayer.get()})
                for (const auto& child : layer->children())
                    line += " " + engine::numberText(child->position().x) + "," +
                            engine::numberText(child->position().y);
            line += " y" + engine::numberText(scene.container->position().y);
            lines.push_back(line);
        }
        return lines;
    }
};

TEST_F(TracedBattle, TwoRunsOfOneReportShowTheSameFight) {
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        // The seed is set before the scene is entered and anew for each run, so that draws made
        // while the scene is being set up repeat as well as those of the shots.
        testing_support::fakes().random->seed(11);
        auto scene = enter(reply(workedExample()), param("arena", 1));
        untilStarted();
        runs.push_back(trace(*scene));
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Two traces of a picture that stands still would be equal too. The first and the last sample
    // must differ, to show that something moved.
    EXPECT_NE(runs[0].front(), runs[0].back());
}

}  // namespace
}  // namespace battle_test
