/*
 * Checks the bridge between game code and the native side of a phone, with a recording fake and
 * with the desktop version. Calls outward return whether they were answered and put the answer
 * into a result argument. Answers coming back are queued by postCallback or postGlobal and run
 * when poll is called, so game code stays on the frame loop's thread. The order is therefore:
 * register, post, then poll.
 */
#include "engine/device/DesktopPhoneBridge.h"
#include "engine/device/RecordingPhoneBridge.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "support/Throwing.h"

#include <string>
#include <thread>
#include <vector>

using engine::PhoneBridge;
using engine::RecordingPhoneBridge;
using Kind = RecordingPhoneBridge::Call::Kind;

TEST(PhoneBridge, TheFakeRecordsAndroidAndIosCallsAndAnswersAsTold) {
    RecordingPhoneBridge bridge;
    // Told by method name. The call below finds this answer, while platLogin has none and
    // therefore returns false.
    bridge.answer("getSubAppId", true, "11002001");
    nlohmann::json result;
    EXPECT_TRUE(bridge.callStaticMethod("org/fleet/AppActivity", "getSubAppId", "()Ljava/lang/String;",
                                        nlohmann::json::array(), result));
    EXPECT_EQ(result, "11002001");

    int handle = bridge.registerCallback([](const std::string&) {});
    EXPECT_FALSE(bridge.callStaticMethod("org/fleet/AppActivity", "platLogin",
                                         "(Ljava/lang/String;Ljava/lang/String;I)V", {"600001", "3", handle},
                                         result));
    // An unanswered call clears the result, so the value from the call before cannot be taken for
    // its answer.
    EXPECT_TRUE(result.is_null());
    nlohmann::json record = {{"idx", 0}, {"serverId", 3}};
    bridge.callClassMethod("platform", "onUserOperation", record, result);

    // Calls are recorded in order whether or not they were answered.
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
    // The signature belongs to the Java side; a class method call has none, and its record is kept
    // as given.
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
        // A handle is good for one answer, so this second one is dropped. The global posted next
        // has no function set for it and is dropped too.
        bridge.postCallback(handle, "again");
        bridge.postGlobal("logoutCallBack", nlohmann::json::array());
    });
    // Joining first makes sure that all four answers are queued before the list is looked at, and
    // that no other thread is running by then.
    native.join();
    EXPECT_TRUE(heard.empty());
    bridge.poll();
    EXPECT_EQ(heard, (std::vector<std::string>{R"(callback {"pid":"42","pid_prefix":"GG_"})",
                                               R"(global ["42","GC_"])"}));
    // The first poll emptied the queue, so a second one runs nothing again.
    bridge.poll();
    EXPECT_EQ(heard.size(), 2u);
}

// A native answer whose game code throws is logged and dropped; the answers queued after it still run.
TEST(PhoneBridge, AThrowingAnswerIsLoggedAndTheQueuedAnswersAfterItRun) {
    struct Entry {
        const char* name;
        bool global;
    };
    // Both ways back from the native side are tried with each kind of throw. The throwing code is
    // set up for both, but only the one the entry names is posted.
    for (const Entry entry : {Entry{"a callback", false}, Entry{"a global", true}})
        for (const auto& c : testing_support::throwCases()) {
            SCOPED_TRACE(c.name + " from " + entry.name);
            RecordingPhoneBridge bridge;
            std::vector<std::string> heard, lines;
            engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
            const int throwing = bridge.registerCallback([&](const std::string&) {
                heard.push_back("throws");
                c.raise();
            });
            bridge.setGlobal("loginCallBack", [&](const nlohmann::json&) {
                heard.push_back("throws");
                c.raise();
            });
            const int next =
                bridge.registerCallback([&](const std::string& result) { heard.push_back(result); });
            if (entry.global)
                bridge.postGlobal("loginCallBack", nlohmann::json::array());
            else
                bridge.postCallback(throwing, "{}");
            // Queued behind the throwing answer and run by the same poll, which shows that the
            // exception did not end the loop over the queue.
            bridge.postCallback(next, "next");
            bridge.poll();
            // The sink refers to a list that lives for one round, and the ASSERT below may leave
            // the test, so it is removed before the checks.
            engine::Log::setSink({});
            EXPECT_EQ(heard, (std::vector<std::string>{"throws", "next"}));
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find(c.logged), std::string::npos) << lines[0];
            // The line names where the exception came from: a global by its name, a callback in
            // general terms, as it has only a handle.
            EXPECT_NE(lines[0].find(entry.global ? "the native call loginCallBack" : "a native callback"),
                      std::string::npos)
                << lines[0];
        }
}

TEST(PhoneBridge, TheDesktopHasNoNativeSide) {
    engine::DesktopPhoneBridge bridge;
    // Filled beforehand, so that the null check proves the call cleared it and did not merely
    // leave it alone.
    nlohmann::json result = "stale";
    EXPECT_FALSE(bridge.callStaticMethod("org/fleet/AppActivity", "getVersionName", "()Ljava/lang/String;",
                                         nlohmann::json::array(), result));
    EXPECT_TRUE(result.is_null());
    result = "stale";
    EXPECT_FALSE(bridge.callClassMethod("platform", "getIDFA", nullptr, result));
    EXPECT_TRUE(result.is_null());
    PhoneBridge::install(nullptr);
    // A dynamic_cast on a pointer gives null for another type instead of throwing, so a wrong
    // bridge shows as a failed check.
    EXPECT_NE(dynamic_cast<engine::DesktopPhoneBridge*>(&PhoneBridge::current()), nullptr)
        << "the desktop's bridge is in force when none is installed";
}
