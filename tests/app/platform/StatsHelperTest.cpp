/*
 * Checks the urls that the game's statistics reports request, and the cases in which nothing is
 * sent. The fixture fixes the addresses, zone, device and user; a test then changes what it is
 * about, calls a report and reads the result from the list of urls kept by the recording http
 * client. The ids a report carries come from the running edition in platId, from the player's
 * record and from two replaceable sources, one for the uid and one for the advertising id. DEBUG
 * decides whether the session length is sent.
 */
#include <nlohmann/json.hpp>

#include "BridgeFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/ServerCfg.h"
#include "app/models/Player.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"

using nlohmann::json;

namespace {
constexpr const char* kAppKey = "fleetstatsqlmkz";

class Stats : public BridgeTest {
  protected:
    void SetUp() override {
        BridgeTest::SetUp();
        serverCfg().statsUrl = "https://stats.test/s/";
        serverCfg().gateUrl = "https://gate.test";
        base().curZoneID = 7;
        StatsHelper::setUidSource([this] { return uid; });
        Player::instance().setDeviceId("dev-1");
    }

    const std::vector<std::string>& urls() const { return http->requestedUrls(); }

    long long uid = 1001;
};
}  // namespace

TEST_F(Stats, ReportsJoinTheirFiguresInOrder) {
    const std::string tail = "&serverTime=1700000000";
    struct Case {
        const char* name;
        std::function<void()> report;
        std::string url;
    } cases[] = {
        {"login", [] { StatsHelper::login(3); },
         std::string("https://stats.test/s/user/login?uid=1001&appid=100000&appkey=") + kAppKey +
             "&day=3&zid=7&invite=0&deviceid=dev-1" + tail + "&idfa="},
        {"online", [] { StatsHelper::online(2); },
         std::string("https://stats.test/s/user/update?uid=1001&appid=100000&appkey=") + kAppKey +
             "&day=2&zid=7&invite=0" + tail},
        {"tutorial 5", [] { StatsHelper::newGuild(5); },
         std::string("https://stats.test/s/user/tutorial?uid=1001&appid=100000&appkey=") + kAppKey +
             "&step=5&zid=7&lastStep=4&deviceid=dev-1" + tail},
        {"tutorial 1", [] { StatsHelper::newGuild(1); },
         std::string("https://stats.test/s/user/tutorial?uid=1001&appid=100000&appkey=") + kAppKey +
             "&step=1&zid=7&lastStep=0&deviceid=dev-1" + tail},
        {"paying user, no account", [] { StatsHelper::statsPayUser(); },
         std::string(
             "https://gate.test/tank-global/index.php?t=statpayuser&uid=1001&regtime=1699990000&appkey=") +
             kAppKey + "&vip=3&server_id=7&pay=0&pid=Kestrin" + tail},
    };
    Player::instance().set("regdt", 1699990000);
    Player::instance().set("vip", 3);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto before = urls().size();
        c.report();
        ASSERT_EQ(urls().size(), before + 1);
        EXPECT_EQ(urls().back(), c.url);
    }

    Player::instance().setPid("TW_abc");
    StatsHelper::statsPayUser();
    EXPECT_NE(urls().back().find("&pid=TW_abc&"), std::string::npos);
}

TEST_F(Stats, EveryValueIsUrlEncoded) {
    // The device id holds marks that have a meaning in a query: & becomes %26, = becomes %3D, %
    // becomes %25, and the blank becomes %20 rather than a plus sign.
    Player::instance().setDeviceId("a&b=c%d e");
    Player::instance().setPid("TW_x&pay=1");
    StatsHelper::newGuild(2);
    StatsHelper::statsPayUser();
    ASSERT_EQ(urls().size(), 2u);
    EXPECT_NE(urls()[0].find("&deviceid=a%26b%3Dc%25d%20e&"), std::string::npos) << urls()[0];
    EXPECT_NE(urls()[1].find("&pid=TW_x%26pay%3D1&"), std::string::npos) << urls()[1];
    // The pid must stay one value; unencoded it would add a second pay figure beside the report's
    // own.
    EXPECT_EQ(urls()[1].find("&pay=1"), std::string::npos);
}

TEST_F(Stats, ReportsWaitForAnAddress) {
    serverCfg().statsUrl.reset();
    StatsHelper::login(1);
    StatsHelper::online(1);
    StatsHelper::newGuild(3);
    serverCfg().gateUrl.clear();
    StatsHelper::statsPayUser();
    EXPECT_TRUE(urls().empty());
}

TEST_F(Stats, AnswersAreIgnoredWhateverTheyAre) {
    StatsHelper::login(1);
    StatsHelper::online(1);
    // One request fails outright and the other succeeds with a body that cannot be parsed. After
    // the poll nothing may be left waiting, and the count of two urls shows that neither is sent
    // again.
    ASSERT_TRUE(http->answer("user/login", engine::HttpResponse{false, 0, {}, "timed out"}));
    ASSERT_TRUE(http->answer("user/update", "not json at all"));
    http->poll();
    EXPECT_EQ(http->waiting(), 0u);
    EXPECT_EQ(urls().size(), 2u);
}

TEST_F(Stats, SessionLengthFallsIntoItsBucket) {
    DEBUG = 0;
    // Below 20 minutes a bucket is named by its upper limit in minutes and starts at the limit
    // before it: 179 s is still under 3 minutes and gives 3, 180 s gives 5. From 20 minutes on the
    // bucket is 0.
    struct Case {
        double seconds;
        int bucket;
    } cases[] = {{0, 1},    {59, 1},   {60, 3},   {179, 3},  {180, 5},   {299, 5},  {300, 10},
                 {599, 10}, {600, 15}, {899, 15}, {900, 20}, {1199, 20}, {1200, 0}, {86400, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        EXPECT_EQ(StatsHelper::loseTimeBucket(c.seconds), c.bucket);
        Player::instance().set("logindt", kServerTime - c.seconds);
        StatsHelper::userLossStat();
        EXPECT_EQ(urls().back(), "http://127.0.0.1:8480/gm/lose_stat/userLoseStat?uid=1001&loseTime=" +
                                     std::to_string(c.bucket) + "&zid=7&platform=tirava_ios");
    }
}

TEST_F(Stats, SessionLengthIsReportedOnlyByReleaseBuildsAfterALogin) {
    struct Case {
        const char* name;
        int debug;
        json loginTime;
        bool sent;
    } cases[] = {
        {"release", 0, kServerTime - 30, true},
        {"without loss statistics", 1, kServerTime - 30, false},
        {"development", 2, kServerTime - 30, false},
        {"no login time", 0, nullptr, false},
        {"login time 0", 0, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DEBUG = c.debug;
        Player::instance().set("logindt", c.loginTime);
        auto before = urls().size();
        StatsHelper::userLossStat();
        EXPECT_EQ(urls().size(), before + (c.sent ? 1 : 0));
    }
}

TEST_F(Stats, ABTestIdsFollowTheEditionAndTheParityOfTheUid) {
    // Odd uids take the first id of an edition's pair and even ones the second; 0 counts as even.
    // p70030031 starts like a listed edition and still gets nothing, so the edition id is compared
    // whole.
    struct Case {
        const char* platform;
        long long uid;
        std::string id;
    } cases[] = {
        {"p7003001", 7, "7003010"}, {"p7003001", 8, "7003011"}, {"p7003003", 7, "7003012"},
        {"p7003003", 8, "7003013"}, {"p7003009", 1, "7003014"}, {"p7003009", 0, "7003015"},
        {"p70030031", 7, ""},       {"pdevsdk_en", 8, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        platId = c.platform;
        uid = c.uid;
        EXPECT_EQ(StatsHelper::getABTestStatsId(), c.id);
    }
}

TEST_F(Stats, TheLoginCarriesTheAdvertisingIdOnlyWhereTheEditionReadsOne) {
    struct Case {
        const char* platform;
        std::optional<std::string> idfa;
        std::string sent;
    } cases[] = {
        {"p11007001", "AD-1", "AD-1"},
        {"p11007001", std::nullopt, ""},
        {"pdevsdk_en", "AD-1", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform);
        platId = c.platform;
        StatsHelper::setIdfaSource([&] { return c.idfa; });
        StatsHelper::login(1);
        const std::string& url = urls().back();
        // Cuts from the last &idfa= to the end, which also proves that this figure comes last.
        // With none in the url, rfind gives npos and substr throws.
        EXPECT_EQ(url.substr(url.rfind("&idfa=")), "&idfa=" + c.sent);
    }

    // The platform manager gives the id only when the store could read one (not in the development build).
    platId = "p11007001";
    DEBUG = 0;
    for (bool read : {true, false}) {
        SCOPED_TRACE(read ? "read" : "not read");
        // AD-2 is in none of the rows above, so finding it shows the id came over the bridge. The
        // bridge hands it over even when it reports the read as failed, and it must then be
        // dropped.
        bridge->answer("getIDFA", read, "AD-2");
        PlatformManager::reload(engine::TargetPlatform::IPhone);
        StatsHelper::login(1);
        const std::string& url = urls().back();
        EXPECT_EQ(url.substr(url.rfind("&idfa=")), read ? "&idfa=AD-2" : "&idfa=");
    }
    PlatformManager::reload();
}

// Read from a table row, not from the digits of the edition id; an edition without a row gives
// empty text.
TEST_F(Stats, TheAppIdIsTheRunningEditionsRow) {
    EXPECT_EQ(StatsHelper::getStatsAppId(), "100000");
    platId = "p11002001";
    EXPECT_EQ(StatsHelper::getStatsAppId(), "11002001");
    platId = "pnorow";
    EXPECT_EQ(StatsHelper::getStatsAppId(), "");
}
