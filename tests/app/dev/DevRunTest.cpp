// The development driver's options on the fleet program: refused at the start with exit code 2, and a
// whole run that logs in over loopback, opens a screen with an argument in the main scene and taps it.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/FleetProcess.h"
#include "support/FleetRun.h"
#include "support/TempDir.h"
#include "support/TestServerProcess.h"

namespace {

using testing_support::runFleet;

// The start-up loader alone takes ten seconds of real time.
constexpr int kLoginRounds = 60000;

// Runs the real program once for each option string and expects exit code 2 every time. The second
// half of the list adds a resource directory whose build configuration has DEBUG 0, and there the
// driver's options are refused as a group.
TEST(DevRun, OptionsThatCannotBePlayedAreRefusedAtTheStart) {
    ASSERT_TRUE(std::filesystem::exists(testing_support::fleetProgram())) << "build the fleet program first";
    testing_support::TempDir release;
    release.write("config/build.json", R"({"DEBUG": 0})");
    const std::string releaseRes = "--res-dir " + release.path().string();
    for (const std::string& arguments : std::vector<std::string>{
             "--open NoSuchDialog=2",
             "--open ListView",
             "--open CommonEscDialog --open CommonEscDialog",
             "--tap CommonEscDialog..titleEscLabel",
             releaseRes + " --open CommonEscDialog",
             releaseRes + " --auto-login",
             releaseRes + " --list-openers",
             releaseRes + " --tap MainScene.mainUi",
         }) {
        EXPECT_EQ(runFleet("--headless --seconds 1 " + arguments).exitCode, 2) << arguments;
    }
}

// Each expected entry carries a line break on both sides, so it has to fill a whole line of the
// listing. An opener printed with a different sample or hint fails, even if its name is right.
TEST(DevRun, TheOpenersAreListedWithTheirSampleArguments) {
    const auto run = runFleet("--headless --list-openers");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const char* line :
         {"\nCampTankUpgradeDialog=2001    (tankId,isLineup?)\n", "\nCommonEscDialog\n",
          "\nBattleScene=100102    (stage?)\n", "\nTasksDialog    (tab?)\n", "\nAllianceOpener\n"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line << " in\n" << run.out;
}

TEST(DevRun, AScreenOpensInTheMainSceneAfterTheLoginAndItsFieldIsTapped) {
    testing_support::TestServerProcess server;
    const std::string panel = "CommonDialogFrame1CloseUi";
    // Declared after the server, so it is destroyed first and the client never outlives the server
    // it is logged in to.
    testing_support::FleetProcess fleet(
        {"--dump-scene", "--res-dir", std::string(FLEET_SOURCE_DIR) + "/res", "--gate", server.url(""),
         "--open", "BaseUi=ccs/ui/commonDialogFrame/" + panel + ".json", "--tap", panel + ".closeButton"});
    ASSERT_TRUE(fleet.started());
    const std::string tapped = "development driver: done: tap " + panel + ".closeButton";
    const bool done = testing_support::pumpUntil(
        [&] { return fleet.log().find(tapped) != std::string::npos; }, [] {}, kLoginRounds);
    // The program is stopped before the wait's result is asserted, so a timed-out login still
    // reports the exit code and the log.
    EXPECT_EQ(fleet.stop(), 0) << fleet.log();
    ASSERT_TRUE(done) << fleet.log();

    const std::string log = fleet.log();
    EXPECT_NE(log.find("development driver: done: open BaseUi="), std::string::npos) << log;
    const std::string tree = fleet.out();
    EXPECT_EQ(tree.substr(0, tree.find('\n')), "MainScene");
    // The panel is searched for from the host dialog's position onwards, so a mention of it
    // earlier in the dump does not count.
    const auto host = tree.find("DevHostDialog");
    ASSERT_NE(host, std::string::npos) << tree;
    EXPECT_NE(tree.find(panel, host), std::string::npos) << "the panel is in the host dialog:\n" << tree;
}

}  // namespace
