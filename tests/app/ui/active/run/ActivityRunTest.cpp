// Activity pages in the running client over loopback, in fixed frames of game time (--seconds), opened as
// a player would open them from the activity hub.

#include <gtest/gtest.h>

#include <string>

#include "support/FleetRun.h"
#include "support/TestServerProcess.h"

namespace {

using testing_support::FleetRun;
using testing_support::TestServerProcess;

// A login whose gem-turnover state holds a day of 1e19 and day numbers of 1e300, -1e19 and "NaN": the
// page opens on its placeholders, the card backs and seven "?", and the client runs on.
TEST(ActivityRun, TheGemTurnoverPageOfAHostileLoginShowsItsPlaceholders) {
    TestServerProcess server({"--scenario", "hostile"});
    const FleetRun run = testing_support::runFleetAgainst(server, 30, "--open ActiveDialog=turnover");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("GemTurnoverUi"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"???????\""), std::string::npos) << "the row of seven placeholders\n" << run.out;
    EXPECT_NE(run.err.find("\"turnover.mark\" holds a whole number out of range"), std::string::npos)
        << run.err;
}

}  // namespace
