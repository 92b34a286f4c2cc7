// What a player's idle minute sends: the client logged in from the test server's login reply (guides 1 to
// 6 done, five ships on the line-up), left for a minute of game time on the main screen, on the fleet
// camp and on the activity hub, with every request answered at once as a server would. Each screen sends
// a handful of requests in its minute, never one a frame.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>

#include "app/config/PictureSizeTable.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/resCfg.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/network/base.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/SceneDialogs.h"
#include "engine/net/FakeSocketService.h"
#include "engine/scene/Director.h"
#include "support/FreshProcess.h"
#include "support/GameServerSide.h"
#include "support/ScreenTest.h"

namespace {

using nlohmann::json;

constexpr double kMinute = 60;
// More than this in a minute on one screen is a screen that asks again and again.
constexpr std::size_t kHandful = 5;

// A reply of the test server's fixtures, its times filled in as of `now`.
std::string serverReply(const std::string& scenario, const std::string& name, long long now) {
    std::ifstream file(std::string(FLEET_SOURCE_DIR "/res/testserver/") + scenario + "/game/" + name);
    std::stringstream text;
    text << file.rdbuf();
    std::string filled = text.str();
    std::smatch found;
    const std::regex time(R"(\$\{(now|start)([-+][0-9]+)?\})");
    while (std::regex_search(filled, found, time)) {
        const long long shift = found[2].matched ? std::stoll(found[2].str()) : 0;
        filled.replace(found.position(0), found.length(0), std::to_string(now + shift));
    }
    return filled;
}

class IdleMinuteTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        GameConfigStore::instance().loadAll();
        wzCfg().load("en");
        commonCfg::load("en");
        resCfg::load("en");
        loadPictureSizeTable();
        socket = testing_support::fakes().socket;
        const auto [ok, login] =
            base().checkServerData(serverReply("campguide", "user.login.json", kNow), false);
        ASSERT_TRUE(ok);
        ASSERT_TRUE(engine::Director::instance().enterScene("MainScene"));
        runFor(1);
    }

    // A minute of frames, each request answered in the frame after it went out; the commands sent, with
    // how often.
    std::map<std::string, int> idleMinute() {
        const std::size_t before = socket->requests().size();
        const int frames = static_cast<int>(kMinute / kFrame);
        for (int frame = 0; frame < frames; ++frame) {
            runFrames(1);
            if (socket->pendingCount() > 0) testing_support::answerLastRequest();
        }
        std::map<std::string, int> sent;
        const auto requests = testing_support::sentRequests();
        for (std::size_t i = before; i < requests.size(); ++i)
            ++sent[requests[i].value("cmd", "")];
        return sent;
    }
    static std::size_t total(const std::map<std::string, int>& sent) {
        std::size_t count = 0;
        for (const auto& [command, times] : sent)
            count += static_cast<std::size_t>(times);
        return count;
    }

    static constexpr long long kNow = 1700000000;
    std::shared_ptr<engine::FakeSocketService> socket;
};

TEST_F(IdleMinuteTest, TheMainScreenTheCampAndTheActivityHubEachSendAHandful) {
    ASSERT_NE(engine::Director::instance().runningScene()->getChildByTag(MainScene::kMainUiTag), nullptr);
    const auto onMain = idleMinute();
    EXPECT_LE(total(onMain), kHandful) << json(onMain).dump();

    ASSERT_NE(SceneDialogs::open("CampDialog"), nullptr);
    const auto inCamp = idleMinute();
    EXPECT_LE(total(inCamp), kHandful) << json(inCamp).dump();
    EXPECT_EQ(inCamp.count("setting.setguild") ? inCamp.at("setting.setguild") : 0, 1)
        << "guide 7 is marked once";
    BaseDialog::closeAllDialog();

    ASSERT_NE(SceneDialogs::open("ActiveDialog", json::array({nullptr, false})), nullptr);
    const auto inHub = idleMinute();
    EXPECT_LE(total(inHub), kHandful) << json(inHub).dump();
    EXPECT_NE(BaseDialog::getDialogForName("ActiveDialog"), nullptr);
}

// The peak war's tab reloads its podium once a period of 31 s, and no other part of the hub asks for it.
TEST_F(IdleMinuteTest, ThePeakWarTabLoadsItsRankingOnceAPeriod) {
    const std::size_t before = testing_support::sentRequests().size();
    ASSERT_NE(SceneDialogs::open("ContestDialog", json::array({2})), nullptr);
    const auto onTab = idleMinute();
    EXPECT_LE(total(onTab), kHandful) << json(onTab).dump();
    int rankings = 0;
    const auto requests = testing_support::sentRequests();
    for (std::size_t i = before; i < requests.size(); ++i) {
        const std::string command = requests[i].value("cmd", "");
        rankings += command == "gcountrybattle.getactiverank" || command == "gcountrybattle.getlastrank";
    }
    EXPECT_EQ(rankings, 2) << "one on opening and one 31 s later: " << json(onTab).dump();
}

}  // namespace
