/*
 * Checks which platform row the running build uses and what follows from it: language, font, gate
 * addresses and the zone picked from a server list. One fixture reads the shipped resources; the
 * other writes a small package to a temporary folder and loads everything from there. The
 * configuration objects are shared, so a test first changes a file or a stored setting, then
 * reloads, and only then reads the result. Zone tests hand a parsed list to serverCfg() and select
 * from it by number.
 */
#include <nlohmann/json.hpp>

#include "ConfigFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/ServerCfg.h"
#include "app/network/base.h"
#include "support/TempDir.h"

using nlohmann::json;
using testing_support::TempDir;

namespace {
class Editions : public ConfigTest {};

// A package of its own: rows "pA" (the default key) and "pB", the gate paths and a build file.
class FixtureEditions : public ConfigTest {
  protected:
    // The base SetUp must run first, because it provides the store and the log sink. writeBuild()
    // comes last, because its reload reads the two tables written just before it.
    void SetUp() override {
        ConfigTest::SetUp();
        package.write("config/platCfg.json", R"({
            "pA": {"language": "jp", "font": "languageRes/jp/a.ttf", "servergateUrl": "gate-a.example",
                   "suggestionUrl": "https://help-a.example/support_list?"},
            "pB": {"language": "tw", "servergateUrl": "https://gate-b.example"},
            "pBroken": 7})");
        package.write("config/serverCfg.json",
                      R"({"config": "/list", "testConfig": "/list_test", "noticeUrl": "/notice",
                          "raidersUrl": "/tip"})");
        writeBuild(R"({"platId": "pA"})");
    }
    void writeBuild(const std::string& text) {
        package.write("config/build.json", text);
        // Writing the file changes nothing in memory; this reload makes the new build settings
        // count.
        useResources(package.path());
    }

    TempDir package;
};
}  // namespace

TEST_F(Editions, KnownRowsAreShippedAsTheyStand) {
    json products1 = json::object(), products2 = json::object();
    // Seven products per row: the development row maps g3 to itself, the store row maps it to
    // fleet_gold_3. g8 lies outside the map, so asking for it further down gives an empty id.
    for (int i = 1; i <= 7; ++i) {
        products1["g" + std::to_string(i)] = "g" + std::to_string(i);
        products2["g" + std::to_string(i)] = "fleet_gold_" + std::to_string(i);
    }
    // Expected values are held as JSON so that the comparison also covers the type: 1 does not
    // equal true, and nullptr stands for JSON null.
    struct Case {
        const char* field;
        json dev, store;
    } cases[] = {
        {"statsAppId", 100000, 11002001},
        {"os", "ios", "android"},
        {"pidPrefix", "", "TW_"},
        {"itemIdPrefix", "", ""},
        {"language", "cn", "hk"},
        {"font", "languageRes/cn/yahei_Bold.ttf", "languageRes/hk/Arial.ttf"},
        {"gemConfig", "gemCfg", "gemCfg_hk"},
        {"pf", "tirava_ios", "w7"},
        {"switchAccountType", 1, 1},
        {"switchAccountTip", "", ""},
        {"bindChannel", "500000", nullptr},
        {"logo", "logo.png", "logo.png"},
        {"productId", products1, products2},
        {"isFeelingUi", 1, 1},
        {"isNewChallengeUi", 1, 1},
        {"isShareButton", true, true},
        {"isNeedInnerPackage", false, false},
        {"loginAnimClass", "Fake3DAnimation", "Fake3DAnimation"},
        {"commentUrl", "", ""},
        {"commentUrlForIOS7", "", ""},
        {"fbInviteUrl", nullptr, nullptr},
    };
    const auto* dev = platCfg().row("pdevsdk");
    const auto* store = platCfg().row("p11002001");
    // Stops the test here if a row is absent, since the loops below dereference both pointers.
    ASSERT_TRUE(dev && store);
    for (const auto& c : cases) {
        EXPECT_EQ(dev->get(c.field), c.dev) << c.field;
        EXPECT_EQ(store->get(c.field), c.store) << c.field;
    }
    EXPECT_EQ(store->productId("g3"), "fleet_gold_3");
    EXPECT_EQ(store->productId("g8"), "");
    // Only the ends of these addresses are compared, which leaves the host in front of them free
    // to change.
    for (const auto* row : {dev, store}) {
        EXPECT_TRUE(row->text("suggestionUrl").ends_with("/cs/service/problem/support_list?"));
        EXPECT_TRUE(row->text("shareImg").ends_with("/zivozodazeraz/webpage/Sharing-Image.png"));
        EXPECT_TRUE(row->text("inviteUrl")
                        .ends_with("/zivozodazeraz/webpage/rsocial/velmorasocial.php"
                                   "?gamecode=plon_jaspo360&lang=tw&accessToken="));
    }
}

TEST_F(Editions, TheDesktopBuildIsTheEnglishDevelopmentEdition) {
    EXPECT_EQ(DEBUG, 2);
    EXPECT_EQ(getPlatId(), "pdevsdk_en");
    EXPECT_EQ(getPlatVersion(), packageVersion);
    EXPECT_FALSE(G_Version.empty());
    EXPECT_EQ(CONFIG_VELMORA_DESIGN_WIDTH, 640);
    EXPECT_EQ(CONFIG_VELMORA_DESIGN_HEIGHT, 960);
    EXPECT_EQ(getPlatLanguage(), "en");
    EXPECT_EQ(getFont(), "languageRes/en/Arial.ttf");
    // Without an argument getFont() gives the row's font; with 1 it gives the player text font,
    // whatever the row says.
    EXPECT_EQ(getFont(1), playerTextFont);
    // The development row in English differs from the development row only in its language and font.
    for (const char* field : {"statsAppId", "pf", "servergateUrl", "productId", "bindChannel", "logo"})
        EXPECT_EQ(platCfg().running().get(field), platCfg().row("pdevsdk")->get(field)) << field;
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(lines.empty()) << lines.front();
}

TEST_F(Editions, GateUrlsComeFromTheRunningRowAndNoZoneIsChosenYet) {
    auto& cfg = serverCfg();
    const std::string gate = platCfg().running().text("servergateUrl");
    EXPECT_EQ(cfg.gateUrl, gate);
    EXPECT_EQ(cfg.config, gate + "/zivozodazeraz/getconfig.php");
    EXPECT_EQ(cfg.testConfig, gate + "/zivozodazeraz/getconfig_test.php");
    EXPECT_EQ(cfg.noticeUrl, gate + "/zivozodazeraz/svrcfg/notice_model.html");
    EXPECT_EQ(cfg.raidersUrl, gate + "/zivozodazeraz/svrcfg/tip.htm");
    EXPECT_EQ(cfg.suggestionUrl, platCfg().running().text("suggestionUrl"));
    // These describe a chosen zone and hold no value until one is selected, while the gate
    // addresses above are ready as soon as the configuration is loaded.
    EXPECT_FALSE(cfg.serverHost || cfg.serverPort || cfg.baseUrl || cfg.chatHost || cfg.chatPort ||
                 cfg.statsUrl || cfg.serverTokenUrl);
    EXPECT_EQ(cfg.serverTable(), json::array());
    EXPECT_EQ(getServerTableLength(), 0);
}

TEST_F(FixtureEditions, TheBuildFileSetsTheDefaultsAndBadValuesAreRefused) {
    writeBuild(R"({"DEBUG": 7, "G_Version": "2.4.1", "packageVersion": "", "platId": "pB",
                   "CONFIG_VELMORA_DESIGN_WIDTH": -1, "CONFIG_VELMORA_DESIGN_HEIGHT": 1136})");
    // Each setting is judged by itself. DEBUG 7, the empty packageVersion and the width of -1 are
    // refused and keep their defaults of 2, "1.0.0" and 640, while the version, edition and height
    // from the same file are taken.
    EXPECT_EQ(DEBUG, 2);
    EXPECT_EQ(G_Version, "2.4.1");
    EXPECT_EQ(packageVersion, "1.0.0");
    EXPECT_EQ(platId, "pB");
    EXPECT_EQ(CONFIG_VELMORA_DESIGN_WIDTH, 640);
    EXPECT_EQ(CONFIG_VELMORA_DESIGN_HEIGHT, 1136);
    EXPECT_TRUE(logged("DEBUG must be 0, 1 or 2"));
    EXPECT_TRUE(logged("packageVersion"));
    EXPECT_TRUE(logged("CONFIG_VELMORA_DESIGN_WIDTH"));
    EXPECT_TRUE(logged("row pBroken is not an object"));

    // An unreadable build file gives the built-in defaults, not what the previous load left:
    // G_Version goes from "2.4.1" back to "1.0.0".
    writeBuild("not json");
    EXPECT_EQ(platId, "pdevsdk_en");
    EXPECT_EQ(G_Version, "1.0.0");
}

TEST_F(FixtureEditions, TheEngineeringModesEditionCountsOnlyInTheDevelopmentBuild) {
    // With DEBUG 2 a stored edition replaces the build file's, provided it has a row: pB runs, but
    // pNone falls back to pA. With DEBUG 1 or 0 the stored pB is ignored.
    struct Case {
        int debug;
        const char* stored;
        const char* running;
    } cases[] = {
        {2, "pB", "pB"}, {2, "pNone", "pA"}, {2, "", "pA"}, {1, "pB", "pA"}, {0, "pB", "pA"},
    };
    for (const auto& c : cases) {
        if (*c.stored)
            store->setString("DEBUGMODEL_PLATID", c.stored);
        else
            store->remove("DEBUGMODEL_PLATID");
        // The number is joined into the JSON text, so the first row writes {"platId": "pA",
        // "DEBUG": 2}. The stored edition is already in place when this reloads.
        writeBuild(R"({"platId": "pA", "DEBUG": )" + std::to_string(c.debug) + "}");
        EXPECT_EQ(getPlatId(), c.running) << c.debug << " " << c.stored;
    }
}

TEST_F(FixtureEditions, AnEditionWithoutARowReadsAsEmptyAndIsReported) {
    writeBuild(R"({"platId": "pGone"})");
    EXPECT_TRUE(logged("pGone has no platform row"));
    EXPECT_EQ(platCfg().running().text("language"), "");
    // The row's own text is empty, yet callers still get a usable language and font through these
    // fallbacks.
    EXPECT_EQ(getPlatLanguage(), "cn");
    EXPECT_EQ(getFont(), playerTextFont);
    EXPECT_EQ(serverCfg().gateUrl, "");
}

TEST_F(FixtureEditions, AGateIsTakenAsHttpsUnlessItNamesItsScheme) {
    auto& cfg = serverCfg();
    EXPECT_EQ(cfg.gateUrl, "https://gate-a.example");
    EXPECT_EQ(cfg.config, "https://gate-a.example/list");
    EXPECT_EQ(cfg.suggestionUrl, "https://help-a.example/support_list?");

    struct Case {
        const char* address;
        const char* gate;
    } cases[] = {
        {"gate.example.org", "https://gate.example.org"},
        {"10.0.0.2:8080", "https://10.0.0.2:8080"},
        {"http://plain.example", "http://plain.example"},
        {"HTTPS://upper.example", "HTTPS://upper.example"},
        {"httpbin.example", "https://httpbin.example"},  // a host that begins with "http" is still a host
        {"", "https://httpbin.example"},                 // nothing given: nothing changes
    };
    // Set by hand to show that a change of gate leaves the chosen zone's host alone.
    cfg.serverHost = "game.example";
    for (const auto& c : cases) {
        updateUrlByGateUrl(c.address);
        EXPECT_EQ(cfg.gateUrl, c.gate) << c.address;
        EXPECT_EQ(cfg.config, std::string(c.gate) + "/list");
        EXPECT_EQ(cfg.testConfig, std::string(c.gate) + "/list_test");
        EXPECT_EQ(cfg.noticeUrl, std::string(c.gate) + "/notice");
        EXPECT_EQ(cfg.raidersUrl, std::string(c.gate) + "/tip");
    }
    // The suggestion address has a host of its own in the platform row, so it does not follow the
    // gate.
    EXPECT_EQ(cfg.suggestionUrl, "https://help-a.example/support_list?");
    EXPECT_EQ(cfg.serverHost, "game.example");

    // A list is put in first so that the check after reset() proves it was dropped, together with
    // the changed gate and the host set above.
    cfg.setServerTable(json::array({{{"ko", {"h,1,c,2,1"}}}}));
    cfg.reset();
    EXPECT_EQ(cfg.gateUrl, "https://gate-a.example");
    EXPECT_EQ(cfg.config, "https://gate-a.example/list");
    EXPECT_FALSE(cfg.serverHost);
    EXPECT_EQ(cfg.serverTable(), json::array());
}

TEST_F(Editions, AZoneIsChosenFromTheServerList) {
    auto& cfg = serverCfg();
    // An entry is comma-separated text: game host and port, chat host and port, zone number, token
    // address, stats address, then 1 for TLS. The first group has no "ko" list, so the second one
    // supplies the zones.
    cfg.setServerTable(json::parse(R"([
        {"openserver": 1},
        {"openserver": 1, "ko": [
            "g1.example,9001,c1.example,9101,1,https://token1.example/,https://stats1.example/,0,,,Alpha",
            " g2.example , 9002 ,c2.example,9102, 2 ,token2.example,stats2.example/path,1,,,Beta",
            "g3.example,port,c3.example,70000,3",
            42,
            "g7.example,9007,c7.example,9107,07,,,,,,Seven"]},
        {"ko": ["g9.example,9009,c9.example,9109,9,,,,,,Other group"]}])"));
    // Counts the entries of that one list, including the 42 that is not text; the later group adds
    // nothing.
    EXPECT_EQ(getServerTableLength(), 5);

    struct Case {
        long long zone;
        std::optional<std::string> host, chatHost, baseUrl, statsUrl;
        std::optional<int> port, chatPort;
        bool tls;
    } cases[] = {
        {1, "g1.example", "c1.example", "https://token1.example/", "https://stats1.example/", 9001, 9101,
         false},
        {2, "g2.example", "c2.example", "https://token2.example/", "https://stats2.example/path/", 9002, 9102,
         true},
        {3, "g3.example", "c3.example", std::nullopt, std::nullopt, std::nullopt, std::nullopt, false},
        {7, "g7.example", "c7.example", std::nullopt, std::nullopt, 9007, 9107, false},
    };
    // Zones are chosen one after another without a reset, so zone 3 also proves that the
    // addresses, ports and TLS setting of zone 2 do not linger.
    for (const auto& c : cases) {
        ASSERT_TRUE(setServerConfig(c.zone)) << c.zone;
        EXPECT_EQ(base().curZoneID, c.zone);
        EXPECT_EQ(cfg.serverHost, c.host) << c.zone;
        EXPECT_EQ(cfg.serverPort, c.port) << c.zone;
        EXPECT_EQ(cfg.chatHost, c.chatHost) << c.zone;
        EXPECT_EQ(cfg.chatPort, c.chatPort) << c.zone;
        EXPECT_EQ(cfg.baseUrl, c.baseUrl) << c.zone;
        EXPECT_EQ(cfg.statsUrl, c.statsUrl) << c.zone;
        EXPECT_EQ(cfg.useTls, c.tls) << c.zone;
    }
    EXPECT_TRUE(logged("zone 3 has no valid game port"));
    EXPECT_TRUE(logged("zone 3 has no valid chat port"));

    // Zone 9 is only in a later group; zone 4 nowhere: the zone stays as it was.
    for (long long zone : {9LL, 4LL}) {
        EXPECT_FALSE(setServerConfig(zone));
        EXPECT_EQ(base().curZoneID, 7);
        EXPECT_EQ(cfg.serverHost, "g7.example");
    }
    EXPECT_TRUE(logged("no zone 4"));
}

TEST_F(Editions, AServerListWithoutEntriesHasNoZones) {
    // Three wrong shapes: an object where a list of groups belongs, a group without "ko", and a
    // list holding a non-object group and a "ko" that is a number. Each counts as zero zones, and
    // choosing one is refused.
    for (const char* table : {R"({"ko": ["h,1,c,2,1"]})", R"([{"openserver": 0}])", R"([[1], {"ko": 5}])"}) {
        serverCfg().setServerTable(json::parse(table));
        EXPECT_EQ(getServerTableLength(), 0) << table;
        EXPECT_FALSE(setServerConfig(1)) << table;
    }
}
