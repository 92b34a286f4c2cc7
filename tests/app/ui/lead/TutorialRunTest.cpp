// The tutorial in the running client: a player at the last compulsory guide logs in over loopback, lands on
// the main screen under its talk step, taps, and the end of the tutorial goes to the server.

#include <gtest/gtest.h>

#include <string>

#include "support/FleetProcess.h"
#include "support/TestServerProcess.h"

namespace {

// The start-up loader alone takes ten seconds of real time.
constexpr int kLoginRounds = 60000;

TEST(TutorialRun, TheLastGuideEndsOnATapAndTheServerIsToldStepTen) {
    testing_support::TestServerProcess server({"--scenario", "tutorial"});
    testing_support::FleetProcess fleet({"--dump-scene", "--res-dir", std::string(FLEET_SOURCE_DIR) + "/res",
                                         "--gate", server.url(""), "--tap", "MainScene.ColorLayer"});
    ASSERT_TRUE(fleet.started());
    auto ended = [&] {
        for (const auto& request : server.requests())
            if (request.value("cmd", "") == "user.newbieguide") return true;
        return false;
    };
    const bool done = testing_support::pumpUntil(
        ended, [] {}, kLoginRounds);
    // The reply, and the quiet overlay after it.
    testing_support::pumpUntil([] { return false; }, [] {}, 1000);
    EXPECT_EQ(fleet.stop(), 0) << fleet.log();
    ASSERT_TRUE(done) << fleet.log();

    for (const auto& request : server.requests()) {
        if (request.value("cmd", "") == "user.newbieguide") {
            EXPECT_EQ(request["request"]["params"], nlohmann::json({{"step", 10}}));
        }
    }
    const std::string tree = fleet.out();
    const auto overlay = tree.find("UserLeadLayer name=\"UserLeadLayer\" visible tag=1101 z=100");
    ASSERT_NE(overlay, std::string::npos) << tree;
    EXPECT_NE(tree.find("LayerColor name=\"ColorLayer\" hidden", overlay), std::string::npos) << tree;
}

}  // namespace
