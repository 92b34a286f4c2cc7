/*
 * Checks DefaultHelper, which answers store operations itself and never calls the phone bridge.
 * Login and plug-in list reply with the edition key before they return, logout runs the reset
 * function given to the constructor, and the remaining operations have no effect.
 */
#include <nlohmann/json.hpp>

#include "BridgeFixture.h"
#include "app/config/BuildConfig.h"
#include "app/platform/default/DefaultHelper.h"

using nlohmann::json;

namespace {
class Desktop : public BridgeTest {
  protected:
    int resets = 0;
    DefaultHelper helper{[this] { ++resets; }};
};
}  // namespace

TEST_F(Desktop, StoreOperationsAnswerAtOnceWithTheEditionKey) {
    // Debug level 2 yields the configured key, while 1 and 0 both yield "p000".
    struct Case {
        int debug;
        std::string key;
    } cases[] = {{2, "pdevsdk_en"}, {1, "p000"}, {0, "p000"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.debug);
        // One helper serves all rows, so the level has to be read at each call and not once at
        // construction.
        DEBUG = c.debug;

        std::vector<std::string> logins;
        LoginRequest request;
        request.plat = "000000";
        request.callBack = [&](const std::string& result) { logins.push_back(result); };
        helper.PlatLogin(request);
        EXPECT_EQ(logins, std::vector<std::string>{c.key});

        std::vector<std::pair<bool, std::vector<std::string>>> lists;
        helper.GetPlatList(
            [&](bool ok, const std::vector<std::string>& plugins) { lists.emplace_back(ok, plugins); });
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_TRUE(lists[0].first);
        EXPECT_EQ(lists[0].second, std::vector<std::string>{c.key});
    }
}

TEST_F(Desktop, LogoutRunsTheResetAtOnceWithoutReadingTheRequest) {
    bool storeAnswered = false;
    LoginRequest request;
    request.callBack = [&](const std::string&) { storeAnswered = true; };
    helper.PlatLoginOut(request);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(storeAnswered);

    // An empty reset function is allowed: logout then does nothing, and the count stays at 1.
    DefaultHelper withoutReset{{}};
    withoutReset.PlatLoginOut(request);
    EXPECT_EQ(resets, 1);
}

TEST_F(Desktop, EverythingElseDoesNothingAndNoCallReachesTheBridge) {
    PlatformHelper& module = helper;
    // Neither this request nor the list call below carries a callback, so the helper must cope
    // with an empty one.
    module.PlatLogin(LoginRequest{});
    module.GetPlatList({});
    module.PlatInitSdk();
    module.PlatPay(PayRecord{});
    module.PlatShare(ShareRecord{});
    module.playerGuidEnd(json{{"step", 1}});
    EXPECT_FALSE(module.getIDFA());
    module.goWeiXin();
    module.goAppStoreComment();
    module.PlatPushBindId();
    module.setLoginUserInfo(LoginUserInfo{});
    module.PlatRemoveGuest();
    module.PlatGetMyInfo();
    module.PlatFriend();
    module.PlatSocial();
    EXPECT_TRUE(bridge->calls().empty());
    EXPECT_EQ(resets, 0);
    // Starting the SDK leaves the configured edition key as it was.
    EXPECT_EQ(platId, "pdevsdk_en");
}
