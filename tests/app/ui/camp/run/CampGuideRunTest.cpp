// The fleet camp in the running client over loopback, in fixed frames of game time (--seconds), for a
// player who has done guides 1 to 6 only and has five ships on the line-up: the camp marks guide 7 once,
// as the server's request log shows, however long it stays open.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FleetRun.h"
#include "support/TestServerProcess.h"

namespace {

using nlohmann::json;
using testing_support::TestServerProcess;

TEST(CampGuideRun, TheCampMarksGuideSevenOnceWhileItStaysOpen) {
    TestServerProcess server({"--scenario", "campguide"});
    const auto run = testing_support::runFleetAgainst(server, 20, "--open CampDialog");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("CampDialog name="), std::string::npos) << run.out;
    std::vector<json> marks;
    for (const auto& entry : server.requests())
        if (entry.value("cmd", "") == "setting.setguild") marks.push_back(entry["request"]["params"]);
    EXPECT_EQ(marks, (std::vector<json>{{{"gtype", "lead7"}, {"gvalue", true}}}));
}

}  // namespace
