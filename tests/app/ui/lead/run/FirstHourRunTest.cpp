// A new player's first hour in the running client over loopback, in fixed frames of game time, played by
// taps alone: the camp, portrait and name, the first fight, every step of the compulsory guide (each tap
// inside the hole of the step the overlay shows), the first campaign stages, a daily task claimed and back
// to the main screen with no guide left. Before each tap the client prints its scene and the number of its
// last game request (--dump-taps), so each step is checked against the screen it was made on and the
// requests it sent.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "support/FleetRun.h"
#include "support/TestServerProcess.h"

namespace {

using nlohmann::json;
using testing_support::FleetRun;
using testing_support::TestServerProcess;

struct Step {
    const char* does;  // what the player does
    const char* tap;
    const char* scene;   // the running scene's class
    const char* screen;  // the screen shown on it that holds the control; empty for the main screen
    int guide;           // the guide whose step waits for this tap, 0 for none
    int row;
    // The game commands sent since the step before, in order.
    std::vector<std::string> sent;
};

constexpr const char* kTalk = "MainScene.ColorLayer";

const std::vector<Step> kRoad = {
    {"joins the recommended camp",
     "ChooseCountryDialog.joinButton",
     "MainScene",
     "ChooseCountryDialog",
     0,
     0,
     {"user.check", "user.login"}},
    {"takes the proposed name and the portrait in front",
     "ChooseUserPicDialog.joinButton",
     "MainScene",
     "ChooseUserPicDialog",
     0,
     0,
     {"user.checkname"}},
    {"closes the first fight's result",
     "BattleResultDialog.closeDialogButton",
     "BattleScene",
     "BattleResultDialog",
     0,
     0,
     {"user.checkname", "user.newbieguide"}},
    {"opens the store", "MainScene.mainUiFeelingTopBtnUi.shopButton", "MainScene", "", 1, 2, {}},
    {"picks the ship build",
     "ShopNewUiDialog.ShopBuildShipUi.allCells.1.shopleadButton",
     "MainScene",
     "ShopNewUiDialog",
     1,
     3,
     {}},
    {"draws a ship", "ShopChoiceDrawUi.itemButtonLocation", "MainScene", "ShopChoiceDrawUi", 1, 4, {}},
    {"closes the store",
     "ShopNewUiDialog.CommonShopDialog.closeButton",
     "MainScene",
     "ShopNewUiDialog",
     1,
     5,
     {"paper.buypaper"}},
    {"opens the fleet", "MainScene.mainUiFeelingTopBtnUi.campButton", "MainScene", "", 2, 1, {}},
    {"picks the second line-up place",
     "CampDialog.lineUpTankCells.2.mainButton",
     "MainScene",
     "CampDialog",
     2,
     2,
     {}},
    {"puts the new ship there",
     "CampTankSelectDialog.tankCells.1.selectButton",
     "MainScene",
     "CampTankSelectDialog",
     2,
     3,
     {}},
    {"closes the fleet", "CampDialog.closeButton", "MainScene", "CampDialog", 2, 4, {"lineup.set"}},
    {"reads the instructor on fighting", kTalk, "MainScene", "", 3, 1, {}},
    {"reads the instructor on upgrades", kTalk, "MainScene", "", 4, 1, {}},
    {"reads the instructor on skills", kTalk, "MainScene", "", 5, 1, {}},
    {"reads the instructor on skill levels", kTalk, "MainScene", "", 6, 1, {}},
    {"reads the instructor on parts", kTalk, "MainScene", "", 7, 1, {}},
    {"reads the instructor on the campaign", kTalk, "MainScene", "", 8, 1, {}},
    {"reads the instructor's farewell", kTalk, "MainScene", "", 9, 1, {}},
    {"takes the tutorial's reward",
     "CommonGetRewardDialog.okButton",
     "MainScene",
     "CommonGetRewardDialog",
     0,
     0,
     {"user.newbieguide"}},
    {"opens the campaign", "MainScene.mainUiFeelingTopBtnUi.challengeButton", "MainScene", "", 0, 0, {}},
    {"opens the first gate", "ChallengeDialog.gateButton1", "MainScene", "ChallengeDialog", 0, 0, {}},
    {"attacks the second stage",
     "ChallengeNewBigChallengeDialog.battleButton",
     "MainScene",
     "ChallengeNewBigChallengeDialog",
     0,
     0,
     {}},
    {"closes its win of three stars",
     "BattleResultDialog.closeDialogButton",
     "BattleScene",
     "BattleResultDialog",
     0,
     0,
     {"challenge.attacknpc"}},
    {"attacks the third stage",
     "ChallengeNewBigChallengeDialog.battleButton",
     "MainScene",
     "ChallengeNewBigChallengeDialog",
     0,
     0,
     {}},
    {"reads the stage's story",
     "ChallengeNewBigChallengeDialog.storyLayer",
     "MainScene",
     "ChallengeNewBigChallengeDialog",
     0,
     0,
     {}},
    {"reads its second page",
     "ChallengeNewBigChallengeDialog.storyLayer",
     "MainScene",
     "ChallengeNewBigChallengeDialog",
     0,
     0,
     {}},
    {"closes its win of two stars",
     "BattleResultDialog.closeDialogButton",
     "BattleScene",
     "BattleResultDialog",
     0,
     0,
     {"challenge.attacknpc"}},
    {"closes the gate",
     "ChallengeNewBigChallengeDialog.closeButton",
     "MainScene",
     "ChallengeNewBigChallengeDialog",
     0,
     0,
     {}},
    {"closes the campaign", "ChallengeDialog.closeButton", "MainScene", "ChallengeDialog", 0, 0, {}},
    {"opens the tasks", "MainScene.mainUiFeelingTopBtnUi.taskButton", "MainScene", "", 0, 0, {}},
    {"claims the daily draw task",
     "DailyTasksUi.allCells.1.getRewardButton",
     "MainScene",
     "TasksDialog",
     0,
     0,
     {}},
    {"takes the task's reward",
     "CommonGetRewardDialog.okButton",
     "MainScene",
     "CommonGetRewardDialog",
     0,
     0,
     {"task.getdailytask"}},
    {"closes the tasks", "TasksDialog.RTN_closeButton", "MainScene", "TasksDialog", 0, 0, {}},
};
// The game commands after the last tap, before the run ends.
const std::vector<std::string> kSentAtTheEnd = {};
// The toasts the road shows; any other is a refusal or an error.
const std::vector<std::string> kToasts = {"The ship joined the line-up."};

// The part of the client's output for one tap: its header and the scene it was made on.
struct Tap {
    std::string path;
    double x = 0, y = 0;
    long long lastRequest = 0;
    std::string scene;
};

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> found;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        found.push_back(line);
    return found;
}

// The taps in order, and the scene printed at the end of the run.
std::vector<Tap> tapsOf(const std::string& out, std::string& finalScene) {
    std::vector<Tap> taps;
    std::string* scene = &finalScene;
    for (const std::string& line : lines(out)) {
        if (line.rfind("== tap ", 0) == 0) {
            Tap tap;
            char path[512] = {};
            double seconds = 0;
            if (std::sscanf(line.c_str(), "== tap %511s at %lf,%lf after %lf s and game request %lld", path,
                            &tap.x, &tap.y, &seconds, &tap.lastRequest) != 5)
                continue;
            tap.path = path;
            taps.push_back(tap);
            scene = &taps.back().scene;
            continue;
        }
        // The scene at exit starts with the scene's class, unindented, after the last tap's own.
        if (!taps.empty() && !line.empty() && line[0] != ' ' && !scene->empty()) scene = &finalScene;
        *scene += line + "\n";
    }
    return taps;
}

// The overlay's line in a scene, empty when there is none.
std::string overlayOf(const std::string& scene) {
    for (const std::string& line : lines(scene))
        if (line.rfind("  UserLeadLayer ", 0) == 0) return line;
    return {};
}

// Whether the point lies in the hole the overlay's line names; true for a step without a hole.
bool insideHole(const std::string& overlay, double x, double y) {
    const auto at = overlay.find(" hole=");
    if (at == std::string::npos) return true;
    double left = 0, bottom = 0, width = 0, height = 0;
    if (std::sscanf(overlay.c_str() + at, " hole=%lf,%lf,%lf,%lf", &left, &bottom, &width, &height) != 4)
        return false;
    return x >= left && x <= left + width && y >= bottom && y <= bottom + height;
}

std::vector<std::string> commandsBetween(const std::vector<json>& requests, long long after, long long upTo) {
    std::vector<std::string> found;
    for (const auto& entry : requests) {
        if (entry.value("channel", "") != "game" || !entry.contains("request")) continue;
        const long long number = entry["request"].value("rnum", 0LL);
        if (number > after && number <= upTo) found.push_back(entry.value("cmd", ""));
    }
    return found;
}

std::vector<std::string> logLines(const std::string& err, const std::string& prefix) {
    std::vector<std::string> found;
    for (const std::string& line : lines(err))
        if (line.rfind(prefix, 0) == 0) found.push_back(line.substr(prefix.size()));
    return found;
}

TEST(FirstHourRun, ANewPlayerGoesFromTheCampChoiceThroughTheWholeGuideToFreePlayByTapsAlone) {
    TestServerProcess server({"--scenario", "newplayer"});
    std::string arguments = "--dump-taps";
    for (const Step& step : kRoad)
        arguments += std::string(" --tap ") + step.tap;
    const FleetRun run = testing_support::runFleetAgainst(server, 120, arguments);
    EXPECT_EQ(run.exitCode, 0) << "every tap was made:\n" << run.err;

    std::string finalScene;
    const std::vector<Tap> taps = tapsOf(run.out, finalScene);
    const std::vector<json> requests = server.requests();
    ASSERT_EQ(taps.size(), kRoad.size()) << run.err;
    long long before = 0;
    for (std::size_t i = 0; i < kRoad.size(); ++i) {
        const Step& step = kRoad[i];
        const Tap& tap = taps[i];
        SCOPED_TRACE(std::string("the player ") + step.does);
        ASSERT_EQ(tap.path, step.tap);
        EXPECT_EQ(tap.scene.substr(0, tap.scene.find('\n')), step.scene) << tap.scene;
        if (*step.screen) {
            EXPECT_NE(tap.scene.find(std::string("\n  ") + step.screen + " name="), std::string::npos)
                << tap.scene;
        }
        const std::string overlay = overlayOf(tap.scene);
        if (step.guide > 0) {
            const std::string waits =
                " guide=" + std::to_string(step.guide) + " row=" + std::to_string(step.row) + " waits";
            EXPECT_NE(overlay.find(waits), std::string::npos) << overlay;
            EXPECT_TRUE(insideHole(overlay, tap.x, tap.y)) << tap.x << "," << tap.y << " outside " << overlay;
        } else {
            EXPECT_EQ(overlay.find(" waits"), std::string::npos) << "no guide step waits:\n" << overlay;
        }
        EXPECT_EQ(commandsBetween(requests, before, tap.lastRequest), step.sent);
        before = tap.lastRequest;
    }
    EXPECT_EQ(commandsBetween(requests, before, 1LL << 62), kSentAtTheEnd);

    EXPECT_EQ(finalScene.substr(0, finalScene.find('\n')), "MainScene") << finalScene;
    const std::string overlay = overlayOf(finalScene);
    EXPECT_NE(overlay.find(" guide=101 "), std::string::npos) << "the guides are over: " << overlay;
    EXPECT_EQ(overlay.find(" waits"), std::string::npos) << overlay;
    for (const std::string& line : lines(finalScene)) {
        if (line.rfind("  ", 0) != 0 || line[2] == ' ') continue;
        EXPECT_TRUE(line.rfind("  MainUiFeelingTopUi ", 0) == 0 || line.rfind("  UserLeadLayer ", 0) == 0)
            << "nothing but the main screen and the quiet overlay: " << line;
    }

    EXPECT_EQ(logLines(run.err, "tips: "), kToasts);
    for (const char* error : {"fleet: ", "UserLeadLayer: ", "a reply to \"", "request \""})
        EXPECT_EQ(logLines(run.err, error), std::vector<std::string>{}) << error;
    for (const std::string& line : lines(run.err))
        EXPECT_EQ(line.find("exception"), std::string::npos) << line;
    for (const auto& entry : requests)
        EXPECT_FALSE(entry.contains("error")) << entry.dump();
}

}  // namespace
