// The whole login of a newcomer over loopback: the fleet program, headless and in real time, against the
// test server's gate, game and chat servers, from the start-up loader (run at once, as --fast-start does)
// through the login screen's automatic login (--auto-login) to the scene after the login.
// The server's request log shows what went over the wire.

#include <filesystem>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "LoginFixture.h"
#include "engine/render/Placeholder.h"
#include "support/FleetProcess.h"
#include "support/FleetRun.h"
#include "support/TempDir.h"
#include "support/TestServerProcess.h"

using nlohmann::json;
using testing_support::TestServerProcess;

namespace login_test {
namespace {

const std::string kProgram = std::string(FLEET_BINARY_DIR) + "/fleet";
// Rounds of the waiting loop, a millisecond apart: a minute at most, where the login takes a second or two.
constexpr int kLoginRounds = 60000;

std::vector<json> onChannel(const std::vector<json>& requests, const std::string& channel) {
    std::vector<json> found;
    for (const auto& entry : requests)
        if (entry.value("channel", "") == channel) found.push_back(entry);
    return found;
}

// A screenshot's pixels; `at` takes design coordinates (y up from the bottom row).
class Screenshot {
  public:
    explicit Screenshot(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        if (!loaded) return;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!rgba) return;
        width = rgba->w;
        height = rgba->h;
        for (int row = 0; row < height; ++row) {
            const auto* line = static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch;
            for (int x = 0; x < width; ++x)
                pixels.push_back({line[4 * x], line[4 * x + 1], line[4 * x + 2], line[4 * x + 3]});
        }
        SDL_FreeSurface(rgba);
    }
    engine::Color4B at(double x, double y) const {
        return pixels[static_cast<std::size_t>(height - 1 - static_cast<int>(y)) * width +
                      static_cast<int>(x)];
    }
    bool near(double x, double y, engine::Color4B colour) const {
        const engine::Color4B c = at(x, y);
        return std::abs(c.r - colour.r) <= 3 && std::abs(c.g - colour.g) <= 3 &&
               std::abs(c.b - colour.b) <= 3;
    }
    bool flat() const {
        for (const auto& p : pixels)
            if (!(p == pixels.front())) return false;
        return true;
    }
    int width = 0, height = 0;
    std::vector<engine::Color4B> pixels;
};

// `colour` at its alpha over black.
engine::Color4B overBlack(engine::Color4B colour) {
    auto part = [&](std::uint8_t v) { return static_cast<std::uint8_t>((v * colour.a + 127) / 255); };
    return {part(colour.r), part(colour.g), part(colour.b), 255};
}

// The colour of `top` drawn over an opaque `under`.
engine::Color4B over(engine::Color4B top, engine::Color4B under) {
    auto part = [&](std::uint8_t t, std::uint8_t u) {
        return static_cast<std::uint8_t>((t * top.a + u * (255 - top.a) + 127) / 255);
    };
    return {part(top.r, under.r), part(top.g, under.g), part(top.b, under.b), 255};
}

std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

bool hasChatLogin(const std::vector<json>& requests) {
    for (const auto& entry : onChannel(requests, "chat"))
        if (entry.value("type", "") == "login") return true;
    return false;
}

TEST(EndToEnd, ANewcomerLogsInOverLoopbackAndLeavesTheLoginForTheMainScene) {
    ASSERT_TRUE(std::filesystem::exists(kProgram)) << "build the fleet program before its tests";
    TestServerProcess server;
    testing_support::FleetProcess fleet({"--fast-start", "--auto-login", "--dump-scene", "--res-dir",
                                         std::string(FLEET_SOURCE_DIR) + "/res", "--gate", server.url("")});
    ASSERT_TRUE(fleet.started());

    const bool chatLogin =
        testing_support::pumpUntil([&] { return hasChatLogin(server.requests()); }, [] {}, kLoginRounds);
    EXPECT_EQ(fleet.stop(), 0);
    ASSERT_TRUE(chatLogin) << fleet.log();
    EXPECT_EQ(fleet.out().substr(0, fleet.out().find('\n')), "MainScene") << fleet.log();

    const auto requests = server.requests();
    const auto http = onChannel(requests, "http");
    ASSERT_GE(http.size(), 2u);
    EXPECT_EQ(http[0]["path"], "/zivozodazeraz/getconfig.php");
    EXPECT_EQ(http[0]["query"], (json{{"packageVersion", "1.0.0"}, {"platId", "pdevsdk_en"}}));
    EXPECT_EQ(http[1]["path"], "/getaccess_token.php");
    json account = http[1]["query"]["pm"];
    ASSERT_TRUE(account.is_object()) << http[1].dump();
    EXPECT_FALSE(account["device"].get<std::string>().empty());
    EXPECT_FALSE(account["ts"].get<std::string>().empty());
    account.erase("device");
    account.erase("ts");
    EXPECT_EQ(account, (json{{"username", "user101"},
                             {"pfuser", "user101"},
                             {"zoneid", "2"},
                             {"password", TestServerProcess::redacted("907381")},
                             {"platform", "linux"},
                             {"area", "cn"},
                             {"version", "1.0.0"}}));

    const auto game = onChannel(requests, "game");
    // The login's activity block brings keys not seen before, which ask for the activity configurations.
    ASSERT_EQ(game.size(), 3u);
    const json& check = game[0]["request"];
    const json& login = game[1]["request"];
    EXPECT_EQ(game[2]["request"]["cmd"], "limactive.getactivecfg");
    EXPECT_EQ(check["cmd"], "user.check");
    EXPECT_EQ(check["params"], (json{{"username", ""}, {"pfuser", ""}}));
    EXPECT_EQ(login["cmd"], "user.login");
    EXPECT_EQ(login["params"]["username"], "user101");
    EXPECT_EQ(login["params"]["plat"], "pdevsdk_en");
    const json token = check["access_token"];
    ASSERT_TRUE(token.is_string());
    EXPECT_EQ(token.get<std::string>().rfind("redacted:", 0), 0u);
    for (const json* request : {&check, &login}) {
        SCOPED_TRACE((*request)["cmd"].get<std::string>());
        EXPECT_EQ((*request)["uid"], 100001) << "the account the gate made for the newcomer";
        EXPECT_EQ((*request)["zoneid"], 2);
        EXPECT_EQ((*request)["client_ip"], "127.0.0.1");
        EXPECT_EQ((*request)["access_token"], token);
        EXPECT_TRUE((*request)["logints"].is_number());
        EXPECT_EQ((*request)["version"], "1.0.0");
    }
    EXPECT_EQ(check["rnum"], 1);
    EXPECT_EQ(login["rnum"], 2);

    json chat;
    for (const auto& entry : onChannel(requests, "chat"))
        if (entry.value("type", "") == "login") chat = entry["request"];
    EXPECT_EQ(chat["uid"], 100001);
    EXPECT_EQ(chat["nickname"], "Admiral Loopback");
    EXPECT_EQ(chat["country"], 3);
    EXPECT_EQ(chat["access_token"], token);
    EXPECT_EQ(chat["ts"], check["logints"]);
    EXPECT_EQ(chat["reloginchannel"], 1);
    EXPECT_TRUE(chat["pstr"].is_string());

    const std::string log = fleet.log();
    EXPECT_EQ(log.find("907381"), std::string::npos) << "the password stays out of the log";
    EXPECT_EQ(log.find("pm="), std::string::npos) << "the account query stays out of the log";
}

TEST(EndToEnd, AFixedLengthRunLogsInAsARealTimeRunDoesAndItsScreenshotsShowTheScreens) {
    TestServerProcess server;
    testing_support::TempDir dir;
    const std::string common =
        "--res-dir " + std::string(FLEET_SOURCE_DIR) + "/res --headless --dump-scene --screenshot ";

    // Fixed frames outrun the server; the run waits for each answer in real time and gets to the main
    // scene, which shows the edition's harbour main screen with its decor layers and its button bar.
    const auto mainShot = dir.path() / "main.png";
    auto run = testing_support::runFleet(common + mainShot.string() + " --auto-login --seconds 30 --gate " +
                                         server.url(""));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(firstLine(run.out), "MainScene") << run.out;
    for (const char* node : {"\n  MainUiFeelingTopUi name=\"\" visible tag=1111\n",
                             "MainUiFeelingTopCloudUi name=\"mainUiFeelingTopCloudUi\"",
                             "Sprite name=\"gangkou1Sprite\" visible "
                             "picture=\"ccs/UiImages/mainUiFeeling/mainUi_img_gangkou2.webp\"",
                             "MainUiFeelingTopBird2Ui name=\"mainUiFeelingTopBird2Ui\"",
                             "name=\"mainUiFeelingTopBtnUi\" visible",
                             "MainUiFeelingTopBird1Ui name=\"mainUiFeelingTopBird1Ui\""})
        EXPECT_NE(run.out.find(node), std::string::npos) << node << "\n" << run.out;
    EXPECT_EQ(run.err.find("MainUiFeelingTopUi is not registered"), std::string::npos) << run.err;
    // Without the art the harbour shows as framed placeholders of its design sizes: the sky under the
    // button bar's right column, and the left-hand harbour picture (230 x 220 about
    // (115, 260)) in front of the sea, both behind the leader's ship picture (900 x 600); the bar's
    // bottom feature bar frames the foot of the screen.
    Screenshot main(mainShot);
    ASSERT_EQ(main.width, 640);
    EXPECT_FALSE(main.flat());
    const auto pictureFill = engine::Placeholder::fill(engine::PlaceholderKind::Picture);
    const auto picture = overBlack(pictureFill);
    const auto pictures = [&](double x, double y) {
        engine::Color4B under = picture;
        for (int layer = 1; layer <= 4; ++layer, under = over(pictureFill, under))
            if (main.near(x, y, under)) return true;
        return false;
    };
    EXPECT_TRUE(pictures(590.5, 510.5));
    EXPECT_TRUE(pictures(115.5, 200.5));
    EXPECT_TRUE(main.near(320.5, 131.5, engine::Placeholder::kFrame));

    // A gate that nobody answers leaves the run on the login screen without a panel, under the message box
    // that asks for the list again: its text and its button drawn, the button's picture as a placeholder.
    const auto loginShot = dir.path() / "login.png";
    run = testing_support::runFleet(common + loginShot.string() + " --seconds 12 --gate http://127.0.0.1:" +
                                    std::to_string(TestServerProcess::unusedPort()));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(firstLine(run.out), "LoginScene") << run.out;
    for (const char* node :
         {"LoginSceneUi name=", "Panel name=\"XYN_loginPanel\" hidden", "CommonMsgBoxDialog name=",
          "text=\"Cannot reach the server. Please try again.\"", "title=\"Confirm\""})
        EXPECT_NE(run.out.find(node), std::string::npos) << node << " in\n" << run.out;
    Screenshot login(loginShot);
    ASSERT_EQ(login.width, 640);
    EXPECT_FALSE(login.flat());
    // The confirm button (153 x 64 about (320, 396)): its left edge is a frame.
    EXPECT_TRUE(login.near(244, 396.5, engine::Placeholder::kFrame));
}

}  // namespace
}  // namespace login_test
