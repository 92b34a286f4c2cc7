// The account query of the access-token request, as the gate receives it: its pairs, their order and
// defaults, the URL encoding of every value, the `pm` scramble on a fixed clock, the https default of a
// bare token host, and that nothing secret reaches the log or the screen.

#include "LoginFixture.h"
#include "app/models/Player.h"
#include "engine/core/Base64.h"
#include "engine/core/UrlEncoding.h"

using nlohmann::json;

namespace login_test {
namespace {

// The token address the gate must receive for `query` sent at `seconds`: the query's Base64 with the
// first five characters of the Base64 of the time stamp cut in after its second character, URL-encoded.
std::string expectedTokenUrl(const std::string& base, const std::string& query, long long seconds) {
    const std::string b = engine::base64Encode(query);
    const std::string t = engine::base64Encode(std::to_string(seconds));
    return base +
           "getaccess_token.php?pm=" + engine::urlEncode(b.substr(0, 2) + t.substr(0, 5) + b.substr(2));
}

// The account query back out of a token address.
std::string queryOf(const std::string& url) {
    const std::string pm = engine::urlDecode(url.substr(url.find("pm=") + 3));
    return engine::base64Decode(pm.substr(0, 2) + pm.substr(7)).value_or("");
}

TEST_F(LoginTest, TheAccountQueryHoldsItsNinePairsInOrderWithDefaultsAndEncodedValues) {
    struct Case {
        const char* name;
        std::optional<std::string> username, password;
        std::string query;
    } cases[] = {
        {"neither given: the development account", std::nullopt, std::nullopt,
         "username=user101&pfuser=user101&zoneid=7&password=907381"},
        {"a password given empty keeps pfuser empty", "captain", "",
         "username=captain&pfuser=&zoneid=7&password="},
        {"a store account without a password", "GUEST_8812", std::nullopt,
         "username=GUEST_8812&pfuser=GUEST_8812&zoneid=7&password=907381"},
        {"every value encoded", "sea dog&co", "p&w=1%2",
         "username=sea%20dog%26co&pfuser=sea%20dog%26co&zoneid=7&password=p%26w%3D1%252"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        store->setString("deviceId", "dev-42");
        chooseZone();
        login(c.username, c.password);
        connect();

        const std::string query =
            c.query + "&ts=1700000000&platform=linux&device=dev-42&area=cn&version=1.0.0";
        ASSERT_EQ(tokenUrls().size(), 1u);
        EXPECT_EQ(tokenUrls()[0], expectedTokenUrl("http://gate.test/", query, 1'700'000'000));
        EXPECT_EQ(queryOf(tokenUrls()[0]), query);
        EXPECT_EQ(Player::instance().getDeviceId(), "dev-42") << "the player is given the device id";
        TearDown();
    }
}

TEST_F(LoginTest, ThePmValueChangesWithTheSecond) {
    chooseZone();
    login();
    connect();
    answerToken({{"ret", -131}, {"uid", 0}});
    clock->advance(1);
    login();
    connect();

    ASSERT_EQ(tokenUrls().size(), 2u);
    EXPECT_NE(tokenUrls()[0], tokenUrls()[1]);
    EXPECT_NE(queryOf(tokenUrls()[1]).find("&ts=1700000001&"), std::string::npos);
}

TEST_F(LoginTest, ATokenHostWithoutASchemeIsAskedOverHttps) {
    chooseZone("gate.test/tokens");
    login();
    connect();
    ASSERT_EQ(tokenUrls().size(), 1u);
    EXPECT_EQ(tokenUrls()[0].rfind("https://gate.test/tokens/getaccess_token.php?pm=", 0), 0u)
        << tokenUrls()[0];
}

TEST_F(LoginTest, NoPasswordQueryOrTokenIsLoggedOrShown) {
    chooseZone();
    login("sea dog", "p&w=1%2");
    connect();
    const std::string pm = tokenUrls().at(0).substr(tokenUrls()[0].find("pm=") + 3);
    answerToken(tokenOk());
    answerGame("user.check", {{"ret", -7}});

    ASSERT_EQ(errors, std::vector<long long>{-7});
    for (const std::string& secret : {std::string("p&w=1%2"), engine::urlEncode("p&w=1%2"), pm,
                                      std::string("tok-secret-1"), std::string("pm=")}) {
        EXPECT_FALSE(logged(secret)) << secret;
        for (const auto& toast : toasts)
            EXPECT_EQ(toast.find(secret), std::string::npos) << toast;
    }
}

}  // namespace
}  // namespace login_test
