// The new player's road in the running client over loopback: the login, the country, the name, the first
// fight's request and its battle shown from the main scene through the preloader, played to its result.

#include <gtest/gtest.h>

#include <string>

#include "support/FleetProcess.h"
#include "support/TestServerProcess.h"

namespace {

// The start-up loader alone takes ten seconds of real time.
constexpr int kLoginRounds = 90000;
constexpr int kBattleRounds = 60000;

TEST(NewPlayerRoad, TheNamedCharacterFightsTheFirstStageFromTheMainSceneToItsResult) {
    testing_support::TestServerProcess server({"--scenario", "newplayer"});
    testing_support::FleetProcess fleet({"--dump-scene", "--res-dir", std::string(FLEET_SOURCE_DIR) + "/res",
                                         "--gate", server.url(""), "--auto-login", "--tap",
                                         "ChooseCountryDialog.joinButton", "--tap",
                                         "ChooseUserPicDialog.joinButton"});
    ASSERT_TRUE(fleet.started());
    auto asked = [&] {
        for (const auto& request : server.requests())
            if (request.value("cmd", "") == "user.newbieguide") return true;
        return false;
    };
    const bool fought = testing_support::pumpUntil(
        asked, [] {}, kLoginRounds);
    // The preloader's second, the door, the opening and the report's nine shots; the result dialog is made
    // by name, and until it is built the battle says so on the console.
    const bool ended =
        fought && testing_support::pumpUntil(
                      [&] { return fleet.log().find("BattleResultDialog") != std::string::npos; }, [] {},
                      kBattleRounds);
    EXPECT_EQ(fleet.stop(), 0) << fleet.log();
    ASSERT_TRUE(fought) << fleet.log();
    EXPECT_TRUE(ended) << fleet.log();

    for (const auto& request : server.requests()) {
        if (request.value("cmd", "") == "user.newbieguide") {
            EXPECT_EQ(request["request"]["params"]["step"], 1);
        }
    }
    const std::string tree = fleet.out();
    EXPECT_NE(tree.find("BattleScene"), std::string::npos) << tree;
}

}  // namespace
