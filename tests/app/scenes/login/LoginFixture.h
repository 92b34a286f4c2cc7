#pragma once
// A clean client for each test of the login: the shipped configuration in English, an empty in-memory
// store, a writable folder of its own, a virtual clock, a seeded random source, a recording phone bridge,
// resource cache and audio device, an HTTP client and a socket service without a network, the platform
// manager of a Linux desktop, the models, the central object and the request queue at their start, and
// the scenes the login enters registered as plain scenes, and an empty red-point tree. Toasts, log lines,
// failure codes and the changes of the login's two alliance badges in the tree are kept.

#include <gtest/gtest.h>

#include "support/FakeDevices.h"
#include "support/TimeZone.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/platform/default/DefaultHelper.h"
#include "engine/core/Clock.h"
#include "engine/device/RecordingPhoneBridge.h"
#include "engine/net/FakeHttpClient.h"
#include "engine/net/FakeSocketService.h"
#include "engine/storage/KeyValueStore.h"
#include "support/RecordingAudioDevice.h"
#include "support/RecordingResourceCache.h"
#include "support/TempDir.h"

namespace login_test {

// 14 November 2023, 22:13:20.4 UTC: the token query's time stamp is 1700000000.
constexpr double kNow = 1'700'000'000.4;
constexpr double kFrame = 1.0 / 60;
constexpr const char* kGameHost = "game.test";
constexpr int kGamePort = 7001;
constexpr const char* kChatHost = "chat.test";
constexpr int kChatPort = 7002;
constexpr long long kZone = 7;

class LoginTest : public ::testing::Test, public testing_support::FakeDevices {
  public:
    // Also called between the cases of a table, each case then starting clean.
    void SetUp() override;
    void TearDown() override;

    // A server list of zones 7 and 8 with `tokenBase` as their token address; zone 7 chosen.
    void chooseZone(const std::string& tokenBase = "http://gate.test/");
    DefaultHelper& road();
    // Starts a login whose failure codes go to `errors`.
    void login(std::optional<std::string> username = std::nullopt,
               std::optional<std::string> password = std::nullopt);
    // Ends the game socket's connect with `result`.
    void connect(const std::string& result = "success");
    // The gate answers the token request with `reply` (a JSON object, or the text as it stands).
    void answerToken(const nlohmann::json& reply);
    void answerTokenText(const std::string& body);
    // The game server answers the last request of `command`.
    void answerGame(const std::string& command, nlohmann::json reply);
    // A successful token answer for uid 501.
    static nlohmann::json tokenOk();
    // Runs the login from its start to the "user.login" reply `loginReply`.
    void runLogin(const nlohmann::json& loginReply);

    // Polls the fakes and hands the socket replies over, as a frame does.
    void deliver();
    void runFrames(int frames);
    std::string runningScene() const;
    std::vector<std::string> sentCommands() const;
    std::vector<std::string> tokenUrls() const;
    bool logged(const std::string& part) const;
    bool waitShown() const;

    std::vector<std::string> toasts;
    std::vector<std::string> lines;
    std::vector<long long> errors;
    std::vector<std::pair<std::string, bool>> redPoints;
    std::unique_ptr<testing_support::TempDir> writable;

  private:
    bool tornDown_ = true;
    testing_support::TimeZone zone_{"UTC"};
};

}  // namespace login_test
