// Where the server time stands against the country wars' windows, as the main screen's entries ask it.

#include "MainUiFixture.h"
#include "app/models/CountryBattle.h"
#include "app/models/ServerBattle.h"
#include "app/ui/countryBattle/CountryBattleActiveUi.h"
#include "app/ui/countryBattle/CountryBattleCountdownUi.h"
#include "app/ui/countryBattle/CountryBattleTopUi.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

using WarWindowsTest = MainUiTest;

// A battle runs from its start to 1800 s later, both ends included, and its countdown begins 600 s
// before the start. The cases stand on these edges and one second beyond them.
TEST_F(WarWindowsTest, TheCampBattlesCountdownsAndTheRunningCheck) {
    // An empty optional means that there is no time to show. At the start itself both are set, 30
    // minutes left and zero to go.
    struct Case {
        long long now;
        bool running;
        std::optional<std::string> left, toStart;
    } cases[] = {
        {9399, false, std::nullopt, std::nullopt},  {9400, false, std::nullopt, "00:10:00"},
        {10000, true, "00:30:00", "00:00:00"},      {11800, true, "00:00:00", std::nullopt},
        {11801, false, std::nullopt, std::nullopt}, {19999, false, std::nullopt, "00:00:01"},
        {30100, true, "00:28:20", std::nullopt},
    };
    // In the last case 30100 is 100 s into the third battle, so 1700 s are left, or 00:28:20.
    CountryBattle::instance().update({{"activest", json::array({10000, 20000, 30000, 40000})}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        base().serverTime = c.now;
        EXPECT_EQ(CountryBattleTopUi::checkActiveIsOpen(), c.running);
        EXPECT_EQ(CountryBattleActiveUi::overTime(), c.left);
        EXPECT_EQ(CountryBattleActiveUi::ShowTime(), c.toStart);
    }
    // Only the first three starts count for the countdowns; the running check takes them all.
    base().serverTime = 40100;
    // 100 s into the fourth battle: it is running, yet no time left is given.
    EXPECT_EQ(CountryBattleActiveUi::overTime(), std::nullopt);
    EXPECT_TRUE(CountryBattleTopUi::checkActiveIsOpen());
    EXPECT_FALSE(CountryBattleTopUi::checkActiveIsOpen(2)) << "the peak war has no start times";
}

TEST_F(WarWindowsTest, ThePeakWarsEntranceAndRunningTimes) {
    base().serverTime = 10000;
    // Without start times both forms answer -1.
    EXPECT_EQ(CountryBattleCountdownUi::checkPeakWarTime(), -1);
    EXPECT_EQ(CountryBattleCountdownUi::checkPeakWarTime(true), -1);
    // The entrance time counts down from 600 to 0, stays 0 while the war runs and is -1 outside;
    // the running time is 0 outside and 1800 at the start.
    struct Case {
        long long now;
        double entrance, running;
    } cases[] = {
        {9399, -1, 0}, {9400, 600, 0}, {9999, 1, 0}, {10000, 0, 1800}, {11800, 0, 0}, {11801, -1, 0},
    };
    ServerBattle::instance().update({{"activest", json::array({10000})}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        base().serverTime = c.now;
        EXPECT_EQ(CountryBattleCountdownUi::checkPeakWarTime(true), c.entrance);
        EXPECT_EQ(CountryBattleCountdownUi::checkPeakWarTime(), c.running);
    }
}

}  // namespace
}  // namespace main_ui_test
