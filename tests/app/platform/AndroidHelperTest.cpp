/*
 * Runs AndroidHelper against a recording phone bridge and checks what the bridge recorded: the
 * Java class, method name, signature and arguments of each call. Replies prepared with answer()
 * play the phone's part, so the tests also follow a result back into callbacks, the build
 * settings, the Player and the log. A reply has to be prepared before the operation that asks for
 * it.
 */
#include <nlohmann/json.hpp>

#include <functional>

#include "BridgeFixture.h"
#include "app/config/BuildConfig.h"
#include "app/models/Player.h"
#include "app/network/base.h"
#include "app/platform/android/AndroidHelper.h"

using nlohmann::json;

namespace {
class Android : public BridgeTest {
  protected:
    AndroidHelper helper;
};

// The JNI descriptor of a Java string; the closing semicolon belongs to it and is not a separator.
constexpr const char* kText = "Ljava/lang/String;";

// Descriptors stand next to each other without separators in a JNI signature, so repeating the
// code is enough: texts(2) gives "Ljava/lang/String;Ljava/lang/String;" and texts(0) gives an
// empty string.
std::string texts(int count) {
    std::string codes;
    for (int i = 0; i < count; ++i)
        codes += kText;
    return codes;
}

// Product_Type and Product_Count stay unset, so the "gold" and "1" expected by the pay test come
// from the defaults of PayRecord. WebPay_Url has a value that no other field holds, which lets
// that test search for it among the arguments.
PayRecord samplePay() {
    PayRecord pay;
    pay.Product_Price = "0.99";
    pay.Product_Id = "g1";
    pay.Product_Name = "60 Gems";
    pay.Server_Id = "7";
    pay.Role_Id = "1001";
    pay.Role_Name = "Nemo";
    pay.Role_Grade = "12";
    pay.Role_Balance = "340";
    pay.Coin_Num = "60";
    pay.ext = R"({"Platform_Product_Id":"com.fleet.g1","Product_Name_SBPayment":"60Diamond"})";
    pay.paymentFlag = "gp";
    pay.Platform_UserId = "1001";
    pay.private_data = pay.ext;
    pay.WebPay_Url = "https://pay.example/";
    return pay;
}
}  // namespace

TEST_F(Android, SignaturesFollowTheKindsOfTheArgumentsAndTheResult) {
    std::vector<std::string> list = {"a", "b"};
    AndroidHelper::Arg callback = engine::PhoneBridge::Callback([](const std::string&) {});
    struct Case {
        AndroidHelper::Args args;
        std::string resultKind;
        std::string signature;
    } cases[] = {
        {{}, "", "()V"},
        {{}, "string", "()Ljava/lang/String;"},
        {{}, "table", "()Ljava/util/ArrayList;"},
        {{}, "int", "()I"},
        {{}, "bool", "()Z"},
        {{}, "float", "()F"},
        {{std::string("x"), 2.5, callback, list}, "", "(Ljava/lang/String;FILjava/util/ArrayList;)V"},
        {{callback, std::string("x")}, "bool", "(ILjava/lang/String;)Z"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AndroidHelper::checkParams(c.args, c.resultKind), c.signature) << c.signature;

    // An unknown result kind is logged and adds nothing after the parenthesis; it does not fall
    // back to V.
    EXPECT_EQ(AndroidHelper::checkParams({}, "flag"), "()");
    EXPECT_TRUE(logged("no type code for the result kind flag"));
}

TEST_F(Android, EachOperationIsOneCallOfItsMethodWithItsArguments) {
    // The login sends the current zone as text, so this number is what the check of login[1]
    // expects as "7".
    base().curZoneID = 7;
    LoginRequest request;
    request.plat = "020160";
    ShareRecord share{"Fleet", "Join me", "I sank a carrier", "https://share.example/l",
                      "https://share.example/i"};
    LoginUserInfo info{"1001", "abc", "7", "Atlantic", "12", "3", "0", "1", R"({"roletime":5})"};

    // Login and logout must stay the first two rows, because the checks after the loop read their
    // calls at index 0 and 1.
    struct Case {
        const char* name;
        std::function<void(AndroidHelper&)> run;
        std::string className;
        std::string method;
        std::string signature;
        json args;  // null: compared by the test itself
    } cases[] = {
        {"login", [&](AndroidHelper& h) { h.PlatLogin(request); }, AndroidHelper::DefaultClass, "platLogin",
         std::string("(") + kText + kText + "I)V", nullptr},
        {"logout", [&](AndroidHelper& h) { h.PlatLoginOut(request); }, AndroidHelper::DefaultClass,
         "platLogOut", "(I)V", nullptr},
        {"plugins", [](AndroidHelper& h) { h.GetPlatList({}); }, AndroidHelper::DefaultClass, "getPlaginList",
         "()Ljava/util/ArrayList;", json::array()},
        {"guest", [](AndroidHelper& h) { h.PlatRemoveGuest(); }, AndroidHelper::DefaultClass, "removeGuest",
         "()Ljava/util/ArrayList;", json::array()},
        {"pay", [](AndroidHelper& h) { h.PlatPay(samplePay()); }, AndroidHelper::DefaultClass, "platPay",
         "(" + texts(13) + ")V", nullptr},
        {"info", [&](AndroidHelper& h) { h.setLoginUserInfo(info); }, AndroidHelper::DefaultClass,
         "setLoginUserInfo", "(" + texts(9) + ")V", json(info.values())},
        {"share", [&](AndroidHelper& h) { h.PlatShare(share); }, AndroidHelper::DefaultClass, "FBPostFeed",
         "(" + texts(5) + ")V",
         json{"Fleet", "Join me", "I sank a carrier", "https://share.example/l", "https://share.example/i"}},
        {"push", [](AndroidHelper& h) { h.PlatPushBindId(); }, AndroidHelper::UtilityClass, "getPustBindid",
         std::string("()") + kText, json::array()},
        {"web address", [](AndroidHelper& h) { h.openUrl("https://store.example/r"); },
         AndroidHelper::DefaultClass, "openURL", "(" + texts(1) + ")V", json{"https://store.example/r"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps its calls from row to row, so the count before and after shows that a
        // row made exactly one call. The assertion also guarantees that back() has an element.
        auto before = bridge->calls().size();
        c.run(helper);
        ASSERT_EQ(bridge->calls().size(), before + 1);
        const auto& call = bridge->calls().back();
        EXPECT_EQ(call.kind, engine::RecordingPhoneBridge::Call::Kind::Android);
        EXPECT_EQ(call.className, c.className);
        EXPECT_EQ(call.method, c.method);
        EXPECT_EQ(call.signature, c.signature);
        // Login and logout carry callback handles whose numbers are not fixed, and the pay
        // arguments have a test of their own.
        if (!c.args.is_null()) {
            EXPECT_EQ(call.args, c.args);
        }
    }

    // The login passes the plug-in, the zone as text and a callback handle.
    const auto& login = bridge->calls()[0].args;
    ASSERT_EQ(login.size(), 3u);
    EXPECT_EQ(login[0], "020160");
    EXPECT_EQ(login[1], "7");
    // The request has no callback set, yet a handle is still passed, so the Java signature is the
    // same for every login.
    EXPECT_TRUE(login[2].is_number_integer());
    // Logout passes its handle alone, matching "(I)V".
    EXPECT_TRUE(bridge->calls()[1].args[0].is_number_integer());
}

// The order is the contract here: the Java method receives thirteen strings without names, so two
// swapped fields would still match the signature.
TEST_F(Android, PayPassesTheThirteenPlacesAndNoneOfTheIosFields) {
    helper.PlatPay(samplePay());
    ASSERT_EQ(bridge->calls().size(), 1u);
    json expected = {
        "0.99", "g1",   "60 Gems",
        "7",    "gold", "1",
        "1001", "Nemo", "12",
        "340",  "60",   R"({"Platform_Product_Id":"com.fleet.g1","Product_Name_SBPayment":"60Diamond"})",
        "gp"};
    EXPECT_EQ(bridge->calls()[0].args, expected);
    for (const auto& value : bridge->calls()[0].args)
        EXPECT_NE(value, "https://pay.example/");
}

// An answer from the phone is held until the bridge is polled, so game code runs inside the frame
// loop and not at the moment the phone replies.
TEST_F(Android, TheStoreAnswersTheLoginThroughItsCallbackOnTheFrameLoop) {
    std::vector<std::string> answers;
    LoginRequest request;
    request.plat = "000000";
    request.callBack = [&](const std::string& result) { answers.push_back(result); };
    helper.PlatLogin(request);
    // The handle is the third login argument, after the plug-in and the zone; posting to it
    // reaches the callback of this request.
    int handle = bridge->calls().at(0).args.at(2).get<int>();

    bridge->postCallback(handle, R"({"pid":"abc","pid_prefix":"TW_"})");
    // Posting alone must not run the callback; the poll that follows does.
    EXPECT_TRUE(answers.empty());
    bridge->poll();
    EXPECT_EQ(answers, std::vector<std::string>{R"({"pid":"abc","pid_prefix":"TW_"})"});
}

// The edition key is "p" followed by the returned text, so "11002001" becomes "p11002001". A
// successful call whose result is not text counts as no value: the number 11002001 and null both
// leave the defaults in place.
TEST_F(Android, StartTakesTheEditionKeyAndVersionOnlyFromCallsThatSucceed) {
    struct Case {
        const char* name;
        bool subAppOk;
        json subApp;
        bool versionOk;
        json version;
        std::string platId;
        std::string packageVersion;
    } cases[] = {
        {"both", true, "11002001", true, "2.3.1", "p11002001", "2.3.1"},
        {"failed", false, nullptr, false, nullptr, "pdevsdk_en", "1.0.0"},
        {"no text", true, 11002001, true, nullptr, "pdevsdk_en", "1.0.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts platId and packageVersion back to their defaults; otherwise the second row would
        // still see the values set by the first.
        loadBuildConfig();
        bridge->answer("getSubAppId", c.subAppOk, c.subApp);
        bridge->answer("getVersionName", c.versionOk, c.version);
        helper.PlatInitSdk();
        EXPECT_EQ(platId, c.platId);
        EXPECT_EQ(packageVersion, c.packageVersion);
    }
    // Calls add up over the rows, so the first two entries belong to the first row and show that
    // the edition is asked for before the version.
    EXPECT_EQ(methods().at(0), std::string(AndroidHelper::DefaultClass) + ".getSubAppId");
    EXPECT_EQ(methods().at(1), std::string(AndroidHelper::DefaultClass) + ".getVersionName");
}

// The success flag and the list are passed on separately. A successful reply that is not a list
// gives true with no plug-ins, and a mixed list keeps its strings: "000000", 5 and null become
// just "000000".
TEST_F(Android, ThePluginListReachesTheCallbackAsItCameAndMalformedListsAreEmpty) {
    struct Case {
        const char* name;
        bool ok;
        json result;
        std::vector<std::string> plugins;
    } cases[] = {
        {"two", true, json{"000000", "020160"}, {"000000", "020160"}},
        {"one", true, json{"020160"}, {"020160"}},
        {"failed", false, nullptr, {}},
        {"not a list", true, "000000", {}},
        {"mixed", true, json{"000000", 5, nullptr}, {"000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bridge->answer("getPlaginList", c.ok, c.result);
        // Stays empty until the callback runs, so the assertion below proves that the answer
        // arrived before GetPlatList returned.
        std::optional<std::pair<bool, std::vector<std::string>>> got;
        helper.GetPlatList(
            [&](bool ok, const std::vector<std::string>& plugins) { got.emplace(ok, plugins); });
        ASSERT_TRUE(got);
        EXPECT_EQ(got->first, c.ok);
        EXPECT_EQ(got->second, c.plugins);
    }
}

TEST_F(Android, PushBindingSetsTheBindTypeEvenWhenTheIdCannotBeRead) {
    // A known earlier id makes it visible that a failed read leaves the stored one alone.
    Player::instance().setBindid("old");
    bridge->answer("getPustBindid", false);
    helper.PlatPushBindId();
    EXPECT_EQ(Player::instance().getBindid(), "old");
    EXPECT_EQ(Player::instance().getBindtype(), "android");

    // A new answer for the same method replaces the earlier one.
    bridge->answer("getPustBindid", true, "reg-42");
    helper.PlatPushBindId();
    EXPECT_EQ(Player::instance().getBindid(), "reg-42");
    EXPECT_EQ(Player::instance().getBindtype(), "android");
}

TEST_F(Android, OperationsAndroidLacksMakeNoCall) {
    PlatformHelper& module = helper;
    module.playerGuidEnd(json{{"step", 3}});
    // An empty result says that the platform has no such operation, which differs from a present
    // result whose flag reports a failed read.
    EXPECT_FALSE(module.getIDFA());
    module.goAppStoreComment();
    module.goWeiXin();
    module.PlatGetMyInfo();
    module.PlatFriend();
    module.PlatSocial();
    EXPECT_TRUE(bridge->calls().empty());
}

// Account and role data must stay out of the log, so it names the method and its outcome only.
// "secret-account" and "Nemo" are argument values of the two calls made here.
TEST_F(Android, EveryCallLogsItsFlagAndNeverItsArguments) {
    LoginUserInfo info{"1001", "secret-account", "7", "Atlantic", "12", "3", "0", "1", "{}"};
    bridge->answer("setLoginUserInfo", true);
    helper.setLoginUserInfo(info);
    // No answer is prepared for platPay, and the recorder then reports the call as failed.
    helper.PlatPay(samplePay());
    EXPECT_TRUE(logged("setLoginUserInfo ok"));
    EXPECT_TRUE(logged("platPay failed"));
    EXPECT_FALSE(logged("secret-account"));
    EXPECT_FALSE(logged("Nemo"));
}
