// Fights in the running client over loopback, in fixed frames of game time (--seconds), driven as a player
// would: the new player's road from the intro to the first fight's result and back to the main scene
// under the first guide; a campaign stage attacked, won, fought again and followed by the next stage from
// the win dialog; a lost fight closed; a spoiled fight report. The server's request log shows what went over
// the wire.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FleetRun.h"
#include "support/TestServerProcess.h"

namespace {

using nlohmann::json;
using testing_support::FleetRun;
using testing_support::TestServerProcess;

FleetRun play(const TestServerProcess& server, double seconds, const std::string& steps) {
    return testing_support::runFleetAgainst(server, seconds, steps);
}

std::vector<json> sent(const TestServerProcess& server, const std::string& command) {
    std::vector<json> found;
    for (const auto& entry : server.requests())
        if (entry.value("cmd", "") == command) found.push_back(entry["request"]["params"]);
    return found;
}

std::string sceneOf(const FleetRun& run) {
    return run.out.substr(0, run.out.find('\n'));
}

TEST(BattleRun, TheNewPlayersRoadEndsInTheFirstFightsResultAndItsCloseLeadsToTheFirstGuide) {
    TestServerProcess server({"--scenario", "newplayer"});
    const FleetRun run =
        play(server, 60,
             "--auto-login --tap ChooseCountryDialog.joinButton --tap ChooseUserPicDialog.joinButton "
             "--tap ChooseUserPicDialog.joinButton --tap BattleResultDialog.closeDialogButton");
    ASSERT_EQ(run.exitCode, 0) << "every step was done:\n" << run.err;
    const auto guide = sent(server, "user.newbieguide");
    ASSERT_EQ(guide.size(), 1u);
    EXPECT_EQ(guide[0].value("step", 0), 1);
    EXPECT_FALSE(guide[0].value("nickname", "").empty());
    EXPECT_EQ(sceneOf(run), "MainScene") << run.out;
    EXPECT_NE(run.out.find("UserLeadLayer name=\"UserLeadLayer\" visible"), std::string::npos) << run.out;
}

TEST(BattleRun, AStageWonIsFoughtAgainFromTheWinDialogAndItsResultShowsAgain) {
    TestServerProcess server;
    const FleetRun run = play(server, 80, "--attack-stage 100102 --tap BattleResultDialog.redoButton");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto attacks = sent(server, "challenge.attacknpc");
    ASSERT_EQ(attacks.size(), 2u) << "the attack, then the fight again";
    for (const auto& params : attacks)
        EXPECT_EQ(params.value("cid", ""), "100102");
    EXPECT_EQ(sceneOf(run), "BattleScene") << "the second fight replays in place:\n" << run.out;
    EXPECT_NE(run.out.find("BattleResultDialog"), std::string::npos) << run.out;
}

TEST(BattleRun, TheWinDialogsNextStageAttacksTheStageAfterIt) {
    TestServerProcess server;
    const FleetRun run = play(server, 60, "--attack-stage 100102 --tap BattleResultDialog.nextCheckpointBtn");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto attacks = sent(server, "challenge.attacknpc");
    ASSERT_EQ(attacks.size(), 2u);
    EXPECT_EQ(attacks[0].value("cid", ""), "100102");
    EXPECT_EQ(attacks[1].value("cid", ""), "100103");
}

TEST(BattleRun, TheLoseDialogsCloseLeadsBackToTheMainScene) {
    TestServerProcess server({"--scenario", "defeat"});
    const FleetRun run =
        play(server, 60, "--attack-stage 100102 --tap BattleChallengeLoseDialog.closeDialogButton");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(sceneOf(run), "MainScene") << run.out;
}

// A fight answered without a single step (one ship a side) and with a star of 1e19 still ends in its win
// dialog, with no star, and its close leads back.
TEST(BattleRun, AFightWithoutStepsEndsInItsResultAndTheWayBack) {
    TestServerProcess server({"--scenario", "hostile"});
    const FleetRun run = play(server, 60, "--attack-stage 100102 --tap BattleResultDialog.closeDialogButton");
    ASSERT_EQ(run.exitCode, 0) << "the win dialog showed and was closed:\n" << run.err;
    EXPECT_EQ(sent(server, "challenge.attacknpc").size(), 1u);
    EXPECT_NE(run.err.find("\"battle.star\" holds a whole number out of range"), std::string::npos)
        << run.err;
    EXPECT_EQ(sceneOf(run), "MainScene") << run.out;
}

// The server's verdict stands: what of the report cannot be shown is left out, and the result follows.
TEST(BattleRun, ASpoiledFightReportEndsInTheServersResultAndTheWayBack) {
    TestServerProcess server;
    server.fault("game", "challenge.attacknpc", "reply",
                 {{"reply",
                   {{"ret", 0},
                    {"data",
                     {{"battle",
                       {{"success", 1},
                        {"attinfo", "spoiled"},
                        {"definfo", json::array({json::array({"20100", 9, -5})})},
                        {"report", json::array({json::array({7, 1, json::array({json::array({9, "x"})})}),
                                                "spoiled"})}}}}}}}});
    const FleetRun run = play(server, 40, "--attack-stage 100102 --tap BattleResultDialog.closeDialogButton");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(sent(server, "challenge.attacknpc").size(), 1u);
    EXPECT_NE(run.err.find("battle report: step 1 hits slot 9; the hit is dropped"), std::string::npos)
        << run.err;
    EXPECT_EQ(sceneOf(run), "MainScene") << run.out;
}

}  // namespace
