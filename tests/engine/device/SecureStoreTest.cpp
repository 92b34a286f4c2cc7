// The secure store: the desktop's form keeps values for the process only, a phone's form asks the native
// side through the bridge, and a failed native call reads as no value without logging it.

#include "engine/device/SecureStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/device/RecordingPhoneBridge.h"
#include "engine/storage/KeyValueStore.h"
#include "support/FreshProcess.h"

namespace {

using Kind = engine::RecordingPhoneBridge::Call::Kind;
using System = engine::PhoneSecureStore::System;

// Gathers each log line in `logs` so that a test can search what was written. The sink captures
// `this`, so nothing may log through it once the fixture is gone.
class SecureStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Log::setSink([this](const std::string& line) { logs.push_back(line); });
    }
    void TearDown() override { testing_support::startFresh(); }

    std::vector<std::string> logs;
};

TEST_F(SecureStoreTest, TheDesktopFormKeepsValuesForTheProcessAndWritesNoSetting) {
    // Installing a null store selects the desktop form, which needs no bridge.
    engine::SecureStore::install(nullptr);
    auto& secrets = engine::SecureStore::current();
    secrets.set("account_passward", "s3cret");
    EXPECT_EQ(secrets.get("account_passward"), "s3cret");
    EXPECT_FALSE(engine::KeyValueStore::current().contains("account_passward"));
    // Storing an empty string reads back like a key that was never set, so `get` alone cannot tell
    // the two apart.
    secrets.set("account_passward", "");
    EXPECT_EQ(secrets.get("account_passward"), "");
    // A new process (the reset) finds nothing.
    secrets.set("account_passward", "s3cret");
    // The value is set again just before this, so the empty read below can come only from the new
    // install and not from the earlier clearing.
    engine::SecureStore::install(nullptr);
    EXPECT_EQ(engine::SecureStore::current().get("account_passward"), "");
}

TEST_F(SecureStoreTest, APhoneFormAsksTheNativeClassWithTheTwoCallsOfItsSystem) {
    struct Case {
        System system;
        Kind kind;
        // On Android these are JNI descriptors: one string in and a string out for the get, two
        // strings in and nothing out for the set. The iOS rows expect them empty.
        std::string signatureOfGet, signatureOfSet;
        // Android takes its arguments by position, hence the JSON arrays. A braced list of
        // string-keyed pairs becomes a JSON object, so the iOS rows expect arguments by name.
        nlohmann::json getArgs, setArgs;
    } cases[] = {
        {System::Android, Kind::Android, "(Ljava/lang/String;)Ljava/lang/String;",
         "(Ljava/lang/String;Ljava/lang/String;)V", nlohmann::json::array({"k"}),
         nlohmann::json::array({"k", "v&1"})},
        {System::Ios, Kind::Ios, "", "", {{"key", "k"}}, {{"key", "k"}, {"value", "v&1"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind == Kind::Android ? "Android" : "iOS");
        // Each row gets its own bridge, so the count of two calls below covers this system alone.
        auto bridge = std::make_shared<engine::RecordingPhoneBridge>();
        engine::PhoneBridge::install(bridge);
        engine::PhoneSecureStore secrets(c.system, "NativeClass");
        bridge->answer("getSecureValue", true, "kept");
        EXPECT_EQ(secrets.get("k"), "kept");
        secrets.set("k", "v&1");
        // This has to stop the test on failure, because the checks below index calls 0 and 1.
        ASSERT_EQ(bridge->calls().size(), 2u);
        for (const auto& call : bridge->calls()) {
            EXPECT_EQ(call.kind, c.kind);
            EXPECT_EQ(call.className, "NativeClass");
        }
        EXPECT_EQ(bridge->calls()[0].method, "getSecureValue");
        EXPECT_EQ(bridge->calls()[0].signature, c.signatureOfGet);
        EXPECT_EQ(bridge->calls()[0].args, c.getArgs);
        EXPECT_EQ(bridge->calls()[1].method, "setSecureValue");
        EXPECT_EQ(bridge->calls()[1].signature, c.signatureOfSet);
        EXPECT_EQ(bridge->calls()[1].args, c.setArgs);
    }
}

TEST_F(SecureStoreTest, AFailedOrMalformedAnswerReadsAsNoValueAndIsLoggedWithoutIt) {
    auto bridge = std::make_shared<engine::RecordingPhoneBridge>();
    engine::PhoneBridge::install(bridge);
    engine::PhoneSecureStore secrets(System::Android, "NativeClass");
    // No answer has been scripted for the bridge yet, so this is the failed call.
    EXPECT_EQ(secrets.get("account_passward"), "");
    // The call succeeds here but answers with a number, which must read as no value and not as
    // "17".
    bridge->answer("getSecureValue", true, 17);
    EXPECT_EQ(secrets.get("account_passward"), "");
    secrets.set("account_passward", "hunter22");
    // Without this check the loop below would pass on an empty log and prove nothing.
    ASSERT_FALSE(logs.empty());
    for (const auto& line : logs)
        EXPECT_EQ(line.find("hunter22"), std::string::npos) << line;
}

}  // namespace
