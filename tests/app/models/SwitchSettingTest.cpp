/*
 * Exercises SwitchRecord and Setting, two models that replace their data on update and empty it on
 * clear. Some effects outlast a clear: the ban, the next-day reward written into gameCfg and the
 * country war values in the device storage. A reset goes further, so the country war values are
 * stored anew and sent guide marks are forgotten.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/gameCfg.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

TEST_F(ModelsTest, SwitchesReadAsEachReaderTakesAnAbsentOne) {
    auto& switches = SwitchRecord::instance();
    switches.update({{"funWBoss", 1}, {"funABoss", 0}, {"funOfficer", -1}, {"hidepaper", {"110"}}});
    // Of the stored values, 1 is on, 0 is off and -1 is off and hidden. The caller's default
    // counts only for a missing switch: funCountry follows it both ways, while funABoss stays off
    // although its default is on.
    struct Case {
        const char* key;
        bool absentIsOn;
        bool on;
        bool hidden;
    } cases[] = {
        {"funWBoss", false, true, false},    {"funABoss", true, false, false},
        {"funOfficer", true, false, true},   {"funCountry", true, true, false},
        {"funCountry", false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(switches.isOn(c.key, c.absentIsOn), c.on);
        EXPECT_EQ(switches.isHidden(c.key), c.hidden);
    }
    EXPECT_EQ(switches.getSwitchRecordData()["hidepaper"], json({"110"}));

    switches.update({{"funCountry", 1}});
    // An update replaces the whole record, so a switch it does not name is gone.
    EXPECT_TRUE(switches.get("funWBoss").is_null());
    // Data that is no record is ignored, and the switches already held stay.
    switches.update(json(3));
    EXPECT_EQ(switches.get("funCountry"), 1);
    switches.clear();
    EXPECT_TRUE(switches.getSwitchRecordData().empty());
}

TEST_F(ModelsTest, TheSwitchRecordsNextDayRewardStandsInTheGameConstantsForTheRun) {
    EXPECT_EQ(gameCfg::get("tomorrowRewards"), "26_1_10500");
    auto& switches = SwitchRecord::instance();
    switches.update({{"tomorrowRewards", "26_1_10700"}});
    EXPECT_EQ(gameCfg::get("tomorrowRewards"), "26_1_10700");
    switches.clear();
    // The new record has no reward of its own. The earlier one still answers because it was
    // written into the constants table, which clearing the record does not touch.
    switches.update({{"funCountry", 1}});
    EXPECT_EQ(gameCfg::get("tomorrowRewards"), "26_1_10700");
}

TEST_F(ModelsTest, TheCountryWarSwitchesAreStoredOncePerRun) {
    auto& switches = SwitchRecord::instance();
    switches.update({{"funGcountry", 1}});
    EXPECT_EQ(storage->getString("countryBattle_g_fun"), "1");
    // A missing switch is stored as 0, and both values share one flush.
    EXPECT_EQ(storage->getString("countryBattle_fun"), "0");
    EXPECT_EQ(storage->flushes, 1);

    switches.clear();
    switches.update({{"funGcountry", 0}, {"funCountry", 1}});
    EXPECT_EQ(storage->getString("countryBattle_g_fun"), "1");
    EXPECT_EQ(storage->getString("countryBattle_fun"), "0");
    // Still the two writes of the first update: clearing the record does not allow a second store
    // within the run.
    EXPECT_EQ(storage->writes, 2);

    switches.reset();  // the next start of the app
    switches.update({{"funGcountry", -1}, {"funCountry", 1}});
    EXPECT_EQ(storage->getString("countryBattle_g_fun"), "-1");
    EXPECT_EQ(storage->getString("countryBattle_fun"), "1");
}

TEST_F(ModelsTest, SettingsAnswerFromTheirInfoAndKeepTheBanAcrossClear) {
    auto& setting = Setting::instance();
    EXPECT_EQ(setting.getMusic(), 0);
    EXPECT_EQ(setting.getBanet(), 0);
    EXPECT_EQ(setting.getBattlespd(), 1);
    setting.update(json::parse(R"({"info": {"music": 1, "soundeffect": 0, "battlespd": 3,
                                            "guild": {"lead3": true}, "notice": {"f": 2}},
                                   "banet": 1234})"));
    EXPECT_EQ(setting.getMusic(), 1);
    EXPECT_EQ(setting.getSoundeffect(), 0);
    // A stored speed of 3 reads as 2, and with no setting at all the speed is 1.
    EXPECT_EQ(setting.getBattlespd(), 2);
    EXPECT_EQ(setting.getGuild(), json({{"lead3", true}}));
    EXPECT_EQ(setting.getNoticeState(), 2);
    EXPECT_EQ(setting.getBanet(), 1234);

    setting.clear();
    EXPECT_TRUE(setting.getSettingData().empty());
    EXPECT_EQ(setting.getGuild(), json::object());
    EXPECT_EQ(setting.getNoticeState(), 0);
    // The ban lies beside info in the reply and survives the clear. The next update, which brings
    // none, sets it back to 0.
    EXPECT_EQ(setting.getBanet(), 1234);

    setting.update(json::parse(R"({"info": {"battlespd": 2, "notice": 5}})"));
    EXPECT_EQ(setting.getBattlespd(), 2);
    // The state is read from the record under notice, so a bare number there counts as 0.
    EXPECT_EQ(setting.getNoticeState(), 0);
    EXPECT_EQ(setting.getBanet(), 0);
}

TEST_F(ModelsTest, AGuideMarkSentStandsOverLaterSettingsUntilTheAccountsReset) {
    auto& setting = Setting::instance();
    // The mark is kept apart from the reply's data: it overrides a false for lead7 and also stands
    // when a reply has no guild record.
    setting.setGuildFlag("lead7");
    setting.update(json::parse(R"({"info": {"guild": {"lead3": true, "lead7": false}}})"));
    EXPECT_EQ(setting.getGuild(), json({{"lead3", true}, {"lead7", true}}));
    setting.update(json::parse(R"({"info": {}})"));
    EXPECT_EQ(setting.getGuild(), json({{"lead7", true}}));
    setting.reset();
    setting.update(json::parse(R"({"info": {"guild": {"lead3": true}}})"));
    EXPECT_EQ(setting.getGuild(), json({{"lead3", true}}));
}
