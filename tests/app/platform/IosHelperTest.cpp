/*
 * Runs IosHelper against a recording phone bridge and checks the method and JSON record that each
 * operation sends to the class "platform". Where the Android side passes arguments by position,
 * this side passes one record with named fields, or null when there is nothing to say. Other tests
 * prepare replies and follow them into the build settings, the plug-in callback and the
 * advertising id.
 */
#include <nlohmann/json.hpp>

#include <functional>

#include "BridgeFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/PlatCfg.h"
#include "app/network/base.h"
#include "app/platform/ios/IosHelper.h"

using nlohmann::json;

namespace {
class Ios : public BridgeTest {
  protected:
    IosHelper helper;
};
}  // namespace

TEST_F(Ios, EachOperationIsOneCallOfPlatformWithItsRecord) {
    base().curZoneID = 7;
    // Share and social records take their links from this configuration row, so the expected
    // values are read from it and not written out here.
    const auto& row = platCfg().running();
    const std::string shareLink = row.text("shareLink");
    const std::string invite = row.text("inviteUrl");
    // With an empty link the comparisons below could pass without showing that the configured
    // value was used.
    ASSERT_FALSE(shareLink.empty());

    LoginRequest single;
    single.plat = "020160";
    // Differs from the first request in isMult alone. With it set, the login goes to loginWithType
    // and names the plug-in; without it, the login goes to onUserOperation with the zone, and plat
    // is not sent.
    LoginRequest picked = single;
    picked.isMult = true;
    PayRecord pay;
    pay.Product_Price = "0.99";
    pay.Product_Id = "g1";
    pay.WebPay_Url = "https://pay.example/";
    // The links given here must not appear in the call: the helper sends the configured link and
    // image instead. The first text, "Fleet", is not sent either, and "Join me" becomes the Title.
    ShareRecord share{"Fleet", "Join me", "I sank a carrier", "https://mine.example/l",
                      "https://mine.example/i"};

    // Several operations share one method and differ only by idx. For onUserOperation 0 is login
    // and 1 is logout; for onSocialOperation 0 is friends, 1 is my info and 2 is social.
    struct Case {
        const char* name;
        std::function<void(IosHelper&)> run;
        std::string method;
        json record;
    } cases[] = {
        {"store login",
         [&](IosHelper& h) { h.PlatLogin(single); },
         "onUserOperation",
         {{"idx", 0}, {"serverId", 7}}},
        {"plug-in login",
         [&](IosHelper& h) { h.PlatLogin(picked); },
         "loginWithType",
         {{"loginType", "020160"}}},
        {"logout",
         [&](IosHelper& h) { h.PlatLoginOut(single); },
         "onUserOperation",
         {{"idx", 1}, {"serverId", 7}}},
        {"plugins", [](IosHelper& h) { h.GetPlatList({}); }, "getPlaginList", nullptr},
        {"guest", [](IosHelper& h) { h.PlatRemoveGuest(); }, "removeGuest", nullptr},
        {"share",
         [&](IosHelper& h) { h.PlatShare(share); },
         "onShareOperation",
         {{"idx", 0},
          {"Title", "Join me"},
          {"Content", "I sank a carrier"},
          {"Link", shareLink},
          {"ImgUrl", row.text("shareImg")},
          {"downLoadUrl", shareLink}}},
        {"my info",
         [](IosHelper& h) { h.PlatGetMyInfo(); },
         "onSocialOperation",
         {{"idx", 1}, {"inviteUrl", invite}, {"downLoadUrl", shareLink}}},
        {"friends",
         [](IosHelper& h) { h.PlatFriend(); },
         "onSocialOperation",
         {{"idx", 0}, {"inviteUrl", invite}, {"downLoadUrl", shareLink}}},
        {"social",
         [](IosHelper& h) { h.PlatSocial(); },
         "onSocialOperation",
         {{"idx", 2}, {"inviteUrl", invite}, {"downLoadUrl", shareLink}}},
        {"guide end",
         [](IosHelper& h) {
             // The guide record is forwarded unchanged, with no fields added.
             h.playerGuidEnd(json{{"step", 3}, {"name", "dock"}});
         },
         "playerGuidEnd",
         {{"step", 3}, {"name", "dock"}}},
        {"idfa", [](IosHelper& h) { h.getIDFA(); }, "getIDFA", nullptr},
        {"review", [](IosHelper& h) { h.goAppStoreComment(); }, "goAppStoreComment", nullptr},
        {"wechat", [](IosHelper& h) { h.goWeiXin(); }, "goWeiXin", nullptr},
        {"web address",
         [](IosHelper& h) { h.openUrl("https://store.example/r"); },
         "openURL",
         {{"url", "https://store.example/r"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Calls pile up over the rows, so the difference shows that each row made exactly one.
        auto before = bridge->calls().size();
        c.run(helper);
        ASSERT_EQ(bridge->calls().size(), before + 1);
        const auto& call = bridge->calls().back();
        EXPECT_EQ(call.kind, engine::RecordingPhoneBridge::Call::Kind::Ios);
        EXPECT_EQ(call.className, "platform");
        EXPECT_EQ(call.method, c.method);
        // A null record is compared like any other: it means that the call carries no arguments.
        EXPECT_EQ(call.args, c.record);
    }
}

// Fields left unset are still sent, either with their defaults, "gold" and "1", or as empty text
// like Product_Name, so the receiver finds all 16 keys every time.
TEST_F(Ios, PayHandsOverTheWholeRecord) {
    PayRecord pay;
    pay.Product_Price = "0.99";
    pay.Role_Id = "1001";
    pay.Platform_UserId = "1001";
    pay.private_data = "{}";
    pay.WebPay_Url = "https://pay.example/";
    helper.PlatPay(pay);
    ASSERT_EQ(bridge->calls().size(), 1u);
    const auto& record = bridge->calls()[0].args;
    EXPECT_EQ(bridge->calls()[0].method, "pay");
    EXPECT_EQ(record.size(), 16u);
    EXPECT_EQ(record.at("Product_Type"), "gold");
    EXPECT_EQ(record.at("Product_Count"), "1");
    EXPECT_EQ(record.at("Platform_UserId"), "1001");
    EXPECT_EQ(record.at("WebPay_Url"), "https://pay.example/");
    EXPECT_EQ(record.at("Product_Name"), "");
}

// The plug-in id is asked for only when the sub-app id fails, and either one gets the prefix "p":
// "500000" becomes "p500000". If both fail, the configured key stays. The version is requested in
// every row, whatever happened to the ids.
TEST_F(Ios, StartFallsBackToThePluginIdAndKeepsDefaultsOnFailure) {
    struct Case {
        const char* name;
        bool subAppOk;
        bool pluginOk;
        bool versionOk;
        std::string platId;
        std::string packageVersion;
        std::vector<std::string> methods;
    } cases[] = {
        {"sub-app", true, true, true, "p11007001", "3.0", {"initAgent", "getSubAppId", "getPackageVersion"}},
        {"plug-in",
         false,
         true,
         true,
         "p500000",
         "3.0",
         {"initAgent", "getSubAppId", "getPluginId", "getPackageVersion"}},
        {"neither",
         false,
         false,
         false,
         "pdevsdk_en",
         "1.0.0",
         {"initAgent", "getSubAppId", "getPluginId", "getPackageVersion"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each row starts with no calls, so the whole list of methods can be
        // compared, including the absence of getPluginId in the first row.
        auto fresh = std::make_shared<engine::RecordingPhoneBridge>();
        engine::PhoneBridge::install(fresh);
        // Restores the default key and version that the previous row may have replaced.
        loadBuildConfig();
        fresh->answer("getSubAppId", c.subAppOk, "11007001");
        fresh->answer("getPluginId", c.pluginOk, "500000");
        fresh->answer("getPackageVersion", c.versionOk, "3.0");
        helper.PlatInitSdk();
        EXPECT_EQ(platId, c.platId);
        EXPECT_EQ(packageVersion, c.packageVersion);
        std::vector<std::string> called;
        for (const auto& call : fresh->calls())
            called.push_back(call.method);
        EXPECT_EQ(called, c.methods);
    }
    // Puts the fixture's own bridge back, since install replaced the one that the helper calls
    // through.
    engine::PhoneBridge::install(bridge);
}

// "000000|020160" gives two plug-ins and a text without a bar gives one. Empty text gives no
// plug-ins, not one with an empty name, and a reply that is not text gives none either, although
// its success flag is still passed on.
TEST_F(Ios, ThePluginTextSplitsAtBars) {
    struct Case {
        const char* name;
        bool ok;
        json result;
        std::vector<std::string> plugins;
    } cases[] = {
        {"two", true, "000000|020160", {"000000", "020160"}},
        {"one", true, "020160", {"020160"}},
        {"failed", false, nullptr, {}},
        {"empty", true, "", {}},
        {"not text", true, json{"000000"}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        bridge->answer("getPlaginList", c.ok, c.result);
        std::optional<std::pair<bool, std::vector<std::string>>> got;
        helper.GetPlatList(
            [&](bool ok, const std::vector<std::string>& plugins) { got.emplace(ok, plugins); });
        // Filled only if the callback ran before GetPlatList returned; this check must come before
        // the value is read.
        ASSERT_TRUE(got);
        EXPECT_EQ(got->first, c.ok);
        EXPECT_EQ(got->second, c.plugins);
    }
}

TEST_F(Ios, AdvertisingIdComesBackWithItsFlag) {
    bridge->answer("getIDFA", true, "6D92078A-8246-4BA4-AE5B-76104861E7DC");
    auto idfa = helper.getIDFA();
    ASSERT_TRUE(idfa);
    EXPECT_TRUE(idfa->ok);
    EXPECT_EQ(idfa->id, "6D92078A-8246-4BA4-AE5B-76104861E7DC");

    // After a failed read the result is still present, with its flag false and an empty id, so
    // callers must look at ok and not only at whether there is a result.
    bridge->answer("getIDFA", false);
    idfa = helper.getIDFA();
    ASSERT_TRUE(idfa);
    EXPECT_FALSE(idfa->ok);
    EXPECT_EQ(idfa->id, "");
}

// iOS has no bridge method for these two, so they must leave the recorder empty.
TEST_F(Ios, LoginInfoAndPushBindingMakeNoCall) {
    PlatformHelper& module = helper;
    module.setLoginUserInfo(LoginUserInfo{});
    module.PlatPushBindId();
    EXPECT_TRUE(bridge->calls().empty());
}
