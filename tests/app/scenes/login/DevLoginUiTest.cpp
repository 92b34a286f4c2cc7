// The development login screen: what it shows of the server list and the account, the login it starts,
// and its two buttons, on fake sockets and HTTP.

#include "LoginFixture.h"
#include "app/network/base.h"
#include "app/scenes/DevLoginUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/TouchDriver.h"

using nlohmann::json;

namespace login_test {
namespace {

// Adds to the login fixture a development screen in the running scene, a ready server-list answer
// and a count of the list requests made.
class DevLoginUiTest : public LoginTest {
  protected:
    // The fixture keeps the shared pointer, so the returned reference stays valid for the whole
    // test.
    DevLoginUi& show() {
        ui = DevLoginUi::create(nullptr);
        engine::Director::instance().runningScene()->addChild(ui);
        return *ui;
    }
    // The gate answers the oldest server-list request with zones 7 and 8.
    void answerServerList() {
        // An entry is one comma-separated text: game host and port, chat host and port, zone
        // number, then this tail and at last the name the screen shows.
        const std::string tail = ",http://gate.test/,http://stats.test/,0,,,";
        const json list = json::array(
            {{{"openserver", 1},
              {"ko",
               {std::string(kGameHost) + ",7001," + kChatHost + ",7002,7" + tail + "Harbour 7",
                std::string(kGameHost) + ",7101," + kChatHost + ",7102,8" + tail + "Harbour 8"}}}});
        // A fatal assertion in a helper leaves only the helper; the test that called it goes on.
        ASSERT_TRUE(http->answer("platId=", list.dump())) << "no server list was asked for";
        deliver();
    }
    std::size_t listRequests() const {
        std::size_t n = 0;
        // Each comparison adds 0 or 1, so the sum is the number of URLs that hold "platId=".
        for (const auto& url : http->requestedUrls())
            n += url.find("platId=") != std::string::npos;
        return n;
    }

    std::shared_ptr<DevLoginUi> ui;
    testing_support::TouchDriver touch;
};

TEST_F(DevLoginUiTest, ItShowsTheChosenServerAndTheAccountAndLogsInThere) {
    auto& screen = show();
    EXPECT_EQ(screen.serverButton->titleText(), "Fetching the server list...");
    EXPECT_EQ(screen.accountLabel->string(), "Account: user101");
    EXPECT_EQ(screen.loginButton->titleText(), "Log in");
    ASSERT_EQ(listRequests(), 1u);

    answerServerList();
    // Of the two zones the last one is chosen, and the login starts without a tap: port 7101
    // belongs to Harbour 8, 7001 to Harbour 7.
    EXPECT_EQ(screen.serverButton->titleText(), "Server: Harbour 8");
    EXPECT_EQ(base().curZoneServerName, "Harbour 8");
    ASSERT_EQ(socket->connects().size(), 1u);
    EXPECT_EQ(socket->connects()[0].port, 7101);
    EXPECT_TRUE(waitShown());
}

TEST_F(DevLoginUiTest, AFailedLoginTakesTheWaitLayerAwayAndItsButtonsTryAgain) {
    auto& screen = show();
    answerServerList();
    connect("connection refused");
    EXPECT_FALSE(waitShown());
    EXPECT_EQ(toasts, std::vector<std::string>{"Cannot reach the server. Please try again."});

    // The login button logs in to the zone chosen; the server bar asks for the list again.
    ASSERT_TRUE(touch.tap(screen.loginButton.get())) << touch.lastError();
    // A second connection with still one list request means the tap reused the zone already
    // chosen.
    EXPECT_EQ(socket->connects().size(), 2u);
    EXPECT_EQ(listRequests(), 1u);
    connect("connection refused");
    ASSERT_TRUE(touch.tap(screen.serverButton.get())) << touch.lastError();
    EXPECT_EQ(listRequests(), 2u);
    answerServerList();
    EXPECT_EQ(socket->connects().size(), 2u) << "a new list alone starts no login";
    EXPECT_EQ(screen.serverButton->titleText(), "Server: Harbour 8");
}

TEST_F(DevLoginUiTest, AGateWithoutAListLeavesNoServerAndTheLoginButtonAsksAgain) {
    auto& screen = show();
    ASSERT_TRUE(http->answer("platId=", "not a list"));
    deliver();
    EXPECT_EQ(screen.serverButton->titleText(), "No server");
    EXPECT_TRUE(socket->connects().empty());
    // With no zone to log in to, the tap fetches the list first, and the login follows when it
    // arrives. A list asked for through the server bar does not start one.
    ASSERT_TRUE(touch.tap(screen.loginButton.get())) << touch.lastError();
    EXPECT_EQ(listRequests(), 2u);
    answerServerList();
    EXPECT_EQ(socket->connects().size(), 1u);
}

}  // namespace
}  // namespace login_test
