// The world boss in the running client over loopback, in fixed frames of game time, on the scenario whose
// window is open: an attack ends in the battle's reward box; an ordinary hit returns to the fight screen,
// whose cool-down is bought off, and the sinking blow returns to the world boss screen.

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
    return testing_support::runFleetAgainst(
        server, seconds, "--auto-login --open WorldNpcDialog --tap WorldNpcDialog.dekaronButton " + steps);
}

std::vector<std::string> worldBossCommands(const TestServerProcess& server) {
    std::vector<std::string> found;
    for (const auto& entry : server.requests()) {
        const std::string command = entry.value("cmd", "");
        if (command.rfind("expedition.", 0) == 0 && command.find("world") != std::string::npos)
            found.push_back(command);
    }
    return found;
}

std::string sceneOf(const FleetRun& run) {
    return run.out.substr(0, run.out.find('\n'));
}

TEST(WorldNpcRun, AnAttackEndsInTheBattlesRewardBox) {
    TestServerProcess server({"--scenario", "worldboss"});
    const FleetRun run = play(server, 40, "--tap WorldNpcWaitDialog.attButton");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(sceneOf(run), "BattleScene") << run.out;
    EXPECT_NE(run.out.find("WorldNpcGetRewardDialog"), std::string::npos) << run.out;
}

TEST(WorldNpcRun, AnOrdinaryHitReturnsToTheFightAndTheSinkingBlowToTheWorldBossScreen) {
    TestServerProcess server({"--scenario", "worldboss"});
    const FleetRun run = play(server, 70,
                              "--tap WorldNpcWaitDialog.buff1Button --tap WorldNpcWaitDialog.attButton "
                              "--tap WorldNpcGetRewardDialog.okButton --tap WorldNpcWaitDialog.attButton "
                              "--tap CommonDialog.bottomButton3 --tap WorldNpcWaitDialog.attButton "
                              "--tap WorldNpcGetRewardDialog.okButton");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(worldBossCommands(server),
              (std::vector<std::string>{"expedition.getworldnpc", "expedition.checkworldreward",
                                        "expedition.buyworldbuff", "expedition.attackworldnpc",
                                        "expedition.speedworldnpc", "expedition.attackworldnpc"}));
    EXPECT_EQ(sceneOf(run), "MainScene") << run.out;
    EXPECT_NE(run.out.find("  WorldNpcDialog"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("WorldNpcWaitDialog"), std::string::npos)
        << "closed before the sinking blow's battle";
    EXPECT_EQ(run.out.find("WorldNpcGetRewardDialog"), std::string::npos) << run.out;
}

}  // namespace
