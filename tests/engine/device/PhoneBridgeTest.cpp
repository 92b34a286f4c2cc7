#include "engine/device/DesktopPhoneBridge.h"
#include "engine/device/RecordingPhoneBridge.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using engine::PhoneBridge;
using engine::RecordingPhoneBridge;
using Kind = RecordingPhoneBridge::Call::Kind;

TEST(PhoneBridge, TheFakeRecordsAndroidAndIosCallsAndAnswersAsTold) {
    RecordingPhoneBridge bridge;
    bridge.answer("getSubAppId", true, "11002001");
    nlohmann::json result;
    EXPECT_TRUE(bridge.callStaticMethod("org/fleet/AppActivity", "getSubAppId", "()Ljava/lang/String;",
                                        nlohmann::json::array(), result));
    EXPECT_EQ(result, "11002001");

    int handle = bridge.registerCallback([](const std::string&) {});
    EXPECT_FALSE(bridge.callStaticMethod("org/fleet/AppActivity", "platLogin",
                                         "(Ljava/lang/String;Ljava/lang/String;I)V", {"600001", "3", handle},
                                         result));
    EXPECT_TRUE(result.is_null());
    nlohmann::json record = {{"idx", 0}, {"serverId", 3}};
    bridge.callClassMethod("platform", "onUserOperation", record, result);

    ASSERT_EQ(bridge.calls().size(), 3u);
    const auto& login = bridge.calls()[1];
    EXPECT_EQ(login.kind, Kind::Android);
    EXPECT_EQ(login.className, "org/fleet/AppActivity");
    EXPECT_EQ(login.method, "platLogin");
    EXPECT_EQ(login.signature, "(Ljava/lang/String;Ljava/lang/String;I)V");
    EXPECT_EQ(login.args, nlohmann::json({"600001", "3", handle}));
    const auto& ios = bridge.calls()[2];
    EXPECT_EQ(ios.kind, Kind::Ios);
    EXPECT_EQ(ios.className, "platform");
    EXPECT_EQ(ios.method, "onUserOperation");
    EXPECT_TRUE(ios.signature.empty());
    EXPECT_EQ(ios.args, record);
}

TEST(PhoneBridge, NativeAnswersRunOnTheFrameLoopOnce) {
    RecordingPhoneBridge bridge;
    std::vector<std::string> heard;
    int handle =
        bridge.registerCallback([&](const std::string& result) { heard.push_back("callback " + result); });
    bridge.setGlobal("loginCallBack",
                     [&](const nlohmann::json& args) { heard.push_back("global " + args.dump()); });

    // The native side answers from its own thread; nothing runs until the frame loop polls.
    std::thread native([&] {
        bridge.postCallback(handle, R"({"pid":"42","pid_prefix":"GG_"})");
        bridge.postGlobal("loginCallBack", {"42", "GC_"});
        bridge.postCallback(handle, "again");
        bridge.postGlobal("logoutCallBack", nlohmann::json::array());
    });
    native.join();
    EXPECT_TRUE(heard.empty());
    bridge.poll();
    EXPECT_EQ(heard, (std::vector<std::string>{R"(callback {"pid":"42","pid_prefix":"GG_"})",
                                               R"(global ["42","GC_"])"}));
    bridge.poll();
    EXPECT_EQ(heard.size(), 2u);
}

TEST(PhoneBridge, TheDesktopHasNoNativeSide) {
    engine::DesktopPhoneBridge bridge;
    nlohmann::json result = "stale";
    EXPECT_FALSE(bridge.callStaticMethod("org/fleet/AppActivity", "getVersionName", "()Ljava/lang/String;",
                                         nlohmann::json::array(), result));
    EXPECT_TRUE(result.is_null());
    result = "stale";
    EXPECT_FALSE(bridge.callClassMethod("platform", "getIDFA", nullptr, result));
    EXPECT_TRUE(result.is_null());
    PhoneBridge::install(nullptr);
    EXPECT_NE(dynamic_cast<engine::DesktopPhoneBridge*>(&PhoneBridge::current()), nullptr)
        << "the desktop's bridge is in force when none is installed";
}
