/*
 * Feeds JSON records to the Player and OtherPlayer singletons through update and checks what their
 * getters make of them: regenerating counters, typed fields, picture paths, random names and the
 * state left after clear. The getters also draw on tables in GameConfigStore, on text and width
 * functions set in ModelServices, and on the storage and the time "now" that the fixture supplies.
 * Several tests read the player before their first update, so they need one that no earlier test
 * has filled. Where a table, seed or function matters, it is put in place before the getter runs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/userLeaderCfg.h"
#include "app/models/ModelServices.h"
#include "app/models/OtherPlayer.h"
#include "app/models/Player.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "support/ModelsFixture.h"
#include "support/OutOfRange.h"

using nlohmann::json;

// Oil gains one per 300 seconds up to 120, and rob one per 1200 seconds up to 20. With 100 oil and
// 1,550 seconds gone, five whole steps give 105, and the full refill of 20 * 300 = 6,000 seconds
// has 4,450 left. The part of a step already passed therefore counts in the remaining time but not
// in the count. A start in the future counts as no time passed, so the stored count never shrinks.
TEST_F(ModelsTest, OilAndPlunderRegenerateFromTheServerTimeUpToTheCap) {
    struct Case {
        const char* what;
        double stored;
        long long sinceStart;
        long long expected;
        long long fullIn;
    } cases[] = {
        {"oil", 130, 100'000, 130, 0},  // bought beyond the cap: kept, no regeneration
        {"oil", 120, 5'000, 120, 0},      {"oil", 100, 1'500, 105, 4'500}, {"oil", 100, 1'550, 105, 4'450},
        {"oil", 100, 7'000, 120, 0},      {"oil", 100, 299, 100, 5'701},   {"oil", 100, 300, 101, 5'700},
        {"oil", 100, -1, 100, 6'000},  // the device clock behind the server
        {"oil", 100, -7'000, 100, 6'000}, {"rob", 19, 1'199, 19, 1},       {"rob", 19, 1'200, 20, 0},
        {"rob", 0, 24'000, 20, 0},
    };
    auto& player = Player::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.stored) + " " +
                     std::to_string(c.sinceStart));
        bool oil = std::string(c.what) == "oil";
        // Both counters get fixed values first, then the case overwrites one pair, so the counter
        // not under test cannot affect the result.
        json record = {{"oil", 50}, {"oilst", now}, {"rob", 5}, {"robst", now}};
        record[oil ? "oil" : "rob"] = c.stored;
        record[oil ? "oilst" : "robst"] = now - c.sinceStart;
        player.update(record);
        EXPECT_EQ(oil ? player.getOil() : player.getRobCount(), c.expected);
        EXPECT_EQ(oil ? player.getOilFullSeconds() : player.getRobFullSeconds(), c.fullIn);
    }
}

// A number too large or too small for a whole number must not be cast: level leaves the stored
// maximum alone, oil reads as 0, and a cap of that kind stops regeneration. Each refusal is also
// expected in the log under the field's name.
TEST_F(ModelsTest, NumbersNoWholeNumberHoldsGiveNoLevelAndNoRegeneratedCount) {
    std::vector<std::string> logged;
    engine::Log::setSink([&](const std::string& line) { logged.push_back(line); });
    // The field is searched for with its quotation marks, so a line about "oilst" does not pass
    // for one about "oil".
    const auto saidOf = [&](const std::string& field) {
        return std::any_of(logged.begin(), logged.end(), [&](const std::string& line) {
            return line.find("\"" + field + "\" holds a whole number out of range") != std::string::npos;
        });
    };
    auto& player = Player::instance();
    for (const auto& number : testing_support::outOfRangeNumbers()) {
        SCOPED_TRACE(number.dump());
        // Log and player start afresh for each number; otherwise a line logged for the previous
        // one could satisfy the checks.
        logged.clear();
        player.reset();
        storage->setInteger("maxPlayerLevel", 30);
        player.update({{"level", number}, {"oil", number}, {"oilst", now}, {"rob", 5}, {"robst", now - 600}});
        EXPECT_EQ(storage->getInteger("maxPlayerLevel"), 30) << "the device's highest level stays";
        EXPECT_TRUE(saidOf("level"));
        EXPECT_EQ(player.getOil(), 0);
        EXPECT_TRUE(saidOf("oil"));

        // With such a cap the stored 5 stays as it is and no time to full is reported. The log
        // check depends on the sign, because a negative cap gives no message.
        GameConfigStore::instance().set("gameCfg", "rob", {{"maxrob", number}, {"t", 1200}});
        EXPECT_EQ(player.getRobCount(), 5);
        EXPECT_EQ(player.getRobFullSeconds(), 0);
        EXPECT_EQ(saidOf("maxrob"), number.get<double>() > 0) << "a negative cap is reached already";
    }
    // The sink writes to a local vector, so it has to be removed before the test returns.
    engine::Log::setSink(nullptr);
}

// A step is known only for a whole number or its text; true, "seven" and 1e19, which is above the
// long long range, give none. An unknown step counts as past the guides but not as having done
// them, so the two answers differ just there. Step 9, the last guide, is still inside the guides,
// yet neither before the last one nor done; 10 is the first step that counts as done.
TEST_F(ModelsTest, TheTutorialStepIsReadOnceWithTheRulesTheScreensApply) {
    // The expected answers around 8, 9 and 10 hold only while the table's last guide is 9, so a
    // different table stops the test here.
    ASSERT_EQ(userLeaderCfg::compulsoryGuideCount(), 9);
    struct Case {
        nlohmann::json value;
        std::optional<long long> step;
        bool noCharacter, made, inGuide, beforeLast, done, past;
    } cases[] = {
        {nullptr, std::nullopt, false, false, false, false, false, true},
        {0, 0, true, false, true, true, false, false},
        {1, 1, false, true, true, true, false, false},
        {8, 8, false, true, true, true, false, false},
        {9, 9, false, true, true, false, false, false},
        {10, 10, false, true, false, false, true, true},
        {"7", 7, false, true, true, true, false, false},
        {"12", 12, false, true, false, false, true, true},
        {"seven", std::nullopt, false, false, false, false, false, true},
        {true, std::nullopt, false, false, false, false, false, true},
        {1e19, std::nullopt, false, false, false, false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        Player::instance().set("tutorial", c.value);
        const TutorialStep step = Player::instance().tutorial();
        EXPECT_EQ(step.value(), c.step);
        EXPECT_EQ(step.known(), c.step.has_value());
        EXPECT_EQ(step.noCharacterYet(), c.noCharacter);
        EXPECT_EQ(step.characterMade(), c.made);
        EXPECT_EQ(step.inCompulsoryGuide(), c.inGuide);
        EXPECT_EQ(step.beforeLastCompulsoryGuide(), c.beforeLast);
        EXPECT_EQ(step.compulsoryGuidesDone(), c.done);
        EXPECT_EQ(step.pastCompulsoryGuides(), c.past);
    }
    // The last compulsory guide is the table's: an edition whose table says 4 is past it at 5.
    GameConfigStore::instance().set("userLeaderCfg", "deployGameLead", {{"1", 4}});
    // Step 5 would still be inside the guides under the limit of 9, so this passes only if the
    // limit is read from the table again.
    Player::instance().set("tutorial", 5);
    EXPECT_TRUE(Player::instance().tutorial().compulsoryGuidesDone());
}

// Text counts as a number only when the whole of it is one: " 12" and "12abc" give 0, while "12.7"
// is cut to 12 just like 12.7. As text, a value keeps its own form, so 12.7 stays "12.7", and null
// or an array gives an empty string.
TEST_F(ModelsTest, TheRecordsNumbersReadAsNumberOrTheTextOfOneAndNamesAsTheirText) {
    using Read = long long (Player::*)() const;
    // Pairs each record key with its getter, so one loop can check them all; a new numeric field
    // needs only a new pair.
    const std::pair<const char*, Read> fields[] = {
        {"level", &Player::level}, {"vip", &Player::vip},
        {"gem", &Player::gem},     {"gold", &Player::gold},
        {"uid", &Player::uid},     {"country", &Player::country},
        {"exp", &Player::exp},     {"warpoint", &Player::warpoint},
        {"mygid", &Player::mygid}, {"randCountry", &Player::randCountry},
        {"regdt", &Player::regdt}, {"logindt", &Player::logindt},
        {"oil", &Player::oil},
    };
    struct Case {
        json value;
        long long number;
        std::string text;
    } cases[] = {
        {12, 12, "12"},        {"12", 12, "12"},  {" 12", 0, " 12"},          {"twelve", 0, "twelve"},
        {"12abc", 0, "12abc"}, {nullptr, 0, ""},  {12.7, 12, "12.7"},         {"12.7", 12, "12.7"},
        {-3, -3, "-3"},        {true, 0, "true"}, {json::array({12}), 0, ""},
    };
    auto& player = Player::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.dump());
        json record = json::object();
        // All keys get the same value and so share one expected number. A case with the plain
        // number 0 would break this, since update turns a country of 0 into 1.
        for (const auto& [key, read] : fields)
            record[key] = c.value;
        record["nickname"] = c.value;
        record["favourship"] = c.value;
        record["flags"] = {{"minegoldlogredtip", c.value}};
        player.update(record);
        for (const auto& [key, read] : fields) {
            SCOPED_TRACE(key);
            EXPECT_EQ((player.*read)(), c.number);
        }
        EXPECT_EQ(player.flag("minegoldlogredtip"), c.number);
        EXPECT_EQ(player.uidText(), c.number == 0 ? "" : std::to_string(c.number)) << "keys never read \"0\"";
        EXPECT_EQ(player.nickname(), c.text);
        EXPECT_EQ(player.favourship(), c.text);
    }
    player.update({{"uid", 7}, {"flags", "none"}});
    EXPECT_EQ(player.level(), 0) << "an absent field";
    EXPECT_EQ(player.flag("minegoldlogredtip"), 0) << "flags that are no record";
    EXPECT_EQ(player.uidText(), "7");
    EXPECT_EQ(player.nickname(), "");
    EXPECT_EQ(player.favourship(), "");
}

// Without a record the counters are 0 rather than full. A record that has oil but no oilst gives
// the stored 40 with nothing added.
TEST_F(ModelsTest, RegenerationBeforeTheUserRecordGivesNothing) {
    auto& player = Player::instance();
    EXPECT_EQ(player.getOil(), 0);
    EXPECT_EQ(player.getRobCount(), 0);
    player.update({{"oil", 40}});
    EXPECT_EQ(player.getOil(), 40);
}

// The second record has no level, so the old 3 must be gone, while the addmsg part of the first
// one outlives the replacement.
TEST_F(ModelsTest, TheUserRecordIsReplacedWholeWithCountryAndPortraitZeroReadAsOne) {
    auto& player = Player::instance();
    player.update({{"uid", 7}, {"level", 3}, {"country", 0}, {"pic", 0}, {"addmsg", {{"m", 1}}}});
    EXPECT_EQ(player.get("country"), 1);
    EXPECT_EQ(player.get("pic"), 1);
    player.update({{"uid", 7}, {"country", 2}});
    EXPECT_TRUE(player.get("level").is_null());
    EXPECT_EQ(player.get("country"), 2);
    EXPECT_EQ(player.getMsg(), json({{"m", 1}}));
    // An array is no record, so update ignores it and the uid of 7 remains.
    player.update(json::array({1, 2}));
    EXPECT_EQ(player.get("uid"), 7);
    player.set("gem", 30);
    EXPECT_EQ(player.get("gem"), 30);
}

TEST_F(ModelsTest, TheDevicesHighestLevelOnlyRises) {
    auto& player = Player::instance();
    storage->setInteger("maxPlayerLevel", 30);
    // The counter is zeroed after the test's own write, so it then shows only what update stores.
    storage->writes = 0;
    player.update({{"level", 20}});
    player.update({{"uid", 1}});
    EXPECT_EQ(storage->writes, 0);
    player.update({{"level", 31}});
    EXPECT_EQ(storage->getInteger("maxPlayerLevel"), 31);
    EXPECT_EQ(storage->flushes, 1);
    // Clearing the player leaves the stored maximum, so level 5 in the next record is compared
    // with 31 and writes nothing.
    player.clear();
    player.update({{"level", 5}});
    EXPECT_EQ(storage->getInteger("maxPlayerLevel"), 31);
    EXPECT_EQ(storage->writes, 1);
}

TEST_F(ModelsTest, AFreshInstallStoresTheFirstLevel) {
    Player::instance().update({{"level", 5}});
    // The fallback of -1 tells a value that was never stored from one that was.
    EXPECT_EQ(storage->getInteger("maxPlayerLevel", -1), 5);
    EXPECT_EQ(storage->flushes, 1);
}

// Portraits 1 to 12 lie four to a country: 12 gives (12 - 1) / 4 + 1 = 3 and (12 - 1) % 4 + 1 = 4,
// hence country3_4. The country in that path comes from the portrait, not from the player, whose
// portrait 7 gives country2_3 although the record says 3. Null means the player's own portrait,
// and anything outside the range or not a whole number falls back to 1.
TEST_F(ModelsTest, PortraitAndBadgePathsTakeOnlyNumbersInTheirRange) {
    auto& player = Player::instance();
    player.update({{"pic", 7}, {"country", 3}});
    struct Case {
        json pic;
        bool type;
        std::string path;
    } cases[] = {
        {0, true, "ccs/BigImages/userHead/userHead_country1_1.webp"},
        {12, true, "ccs/BigImages/userHead/userHead_country3_4.webp"},
        {5, true, "ccs/BigImages/userHead/userHead_country2_1.webp"},
        {5, false, "ccs/BigImages/userIcon/pic5.webp"},
        {nullptr, false, "ccs/BigImages/userIcon/pic7.webp"},
        {nullptr, true, "ccs/BigImages/userHead/userHead_country2_3.webp"},
        {"6", false, "ccs/BigImages/userIcon/pic6.webp"},
        {13, true, "ccs/BigImages/userHead/userHead_country1_1.webp"},
        {-4, false, "ccs/BigImages/userIcon/pic1.webp"},
        {2.5, false, "ccs/BigImages/userIcon/pic1.webp"},
        {"../../x", false, "ccs/BigImages/userIcon/pic1.webp"},
        {json::object(), true, "ccs/BigImages/userHead/userHead_country1_1.webp"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(player.getIcon(c.pic, c.type), c.path) << c.pic;
    EXPECT_EQ(player.getIcon(), "ccs/BigImages/userIcon/pic7.webp");
    EXPECT_EQ(player.getRoundIcon(), "ccs/BigImages/userIcon/pic7.webp");
    // Without an argument the player's own country 3 is used; 4 and text that is no number fall
    // back to 1.
    EXPECT_EQ(player.getCampIcon(2), "ccs/UiImages/icon/legion_icon_02.png");
    EXPECT_EQ(player.getCampIcon(), "ccs/UiImages/icon/legion_icon_03.png");
    EXPECT_EQ(player.getCampIcon(4), "ccs/UiImages/icon/legion_icon_01.png");
    EXPECT_EQ(player.getCampIcon("x/y"), "ccs/UiImages/icon/legion_icon_01.png");
}

// Makes each text equal to its key and notes the keys in order, so a test can read from them which
// names were drawn and which were tried next.
class RandomName : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        ModelServices::setText([this](const std::string& key, const std::vector<std::string>&) {
            keys.push_back(key);
            return key;
        });
    }
    std::vector<std::string> keys;
    int measured = 0;
};

// The joined name fits at a width of 150 and not at 151. The first try measures 151 with its first
// name the wider part (90 against 80), so only that one moves on: 800 % 800 + 1 = 1. The second
// try measures 150 and is taken.
TEST_F(RandomName, TheWiderFirstNameMovesOnAndWrapsAfterTheLast) {
    // A seed whose first draw is the last first name.
    std::uint64_t seed = 0;
    // The same seed is used again for the installed generator, so its first draw in getRandomName
    // is 800 as well. This relies on the first name being drawn before the second.
    for (; seed < 50'000; ++seed)
        if (engine::Random(seed).between(1, 800) == 800) break;
    ASSERT_LT(seed, 50'000u);
    engine::Random::install(std::make_shared<engine::Random>(seed));
    ModelServices::setTextWidth([this](const std::string& text, double size) {
        ++measured;
        EXPECT_EQ(size, 20);
        // The dot in the prefix limits the match to the joined name with number 1; without it
        // firstName_100 would match too.
        if (text.rfind("firstName_1.", 0) == 0) return 150.0;
        return text.find('.') != std::string::npos ? 151.0 : text.rfind("firstName_", 0) == 0 ? 90.0 : 80.0;
    });
    std::string name = Player::instance().getRandomName();
    ASSERT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys[0], "firstName_800");
    EXPECT_EQ(keys[2], "firstName_1");
    EXPECT_EQ(keys[3], keys[1]);
    EXPECT_EQ(name, "firstName_1." + keys[1]);
}

// No joined name ever fits here, so the search gives up after 100 tries of two texts each, which
// makes the 200 keys, and falls back to "pl" with the uid.
TEST_F(RandomName, TheWiderSecondNameMovesOn) {
    ModelServices::setTextWidth([](const std::string& text, double) {
        if (text.find('.') != std::string::npos) return 200.0;
        return text.rfind("secondName_", 0) == 0 ? 90.0 : 80.0;
    });
    Player::instance().update({{"uid", 4321}});
    EXPECT_EQ(Player::instance().getRandomName(), "pl4321");
    ASSERT_EQ(keys.size(), 200u);
    int b = std::stoi(keys[1].substr(std::string("secondName_").size()));
    EXPECT_EQ(keys[2], keys[0]);
    // The second names number 500, so the remainder takes 500 back to 1 and any other b to b + 1.
    EXPECT_EQ(keys[3], "secondName_" + std::to_string(b % 500 + 1));
}

// Without a measure of its own the fit is measured as a label of the system font draws the name: wide
// letters take more room than their count says.
TEST_F(RandomName, TheNamesAreMeasuredWithTheSystemFontsLabelMetrics) {
    struct Case {
        const char* first;
        const char* second;
        bool fits;
    };
    // Counted as characters, the second would not fit and the third would.
    const Case cases[] = {
        {"Ann", "Lee", true}, {"iiiiiiiiii", "llllllllll", true}, {"WWWWWW", "MMMMMM", false}};
    Player::instance().update({{"uid", 77}});
    for (const auto& c : cases) {
        // All numbers of a kind give the same text, so moving on never finds a narrower name, and
        // a name that does not fit must end in the fallback.
        ModelServices::setText([&c](const std::string& key, const std::vector<std::string>&) {
            return std::string(key.rfind("firstName_", 0) == 0 ? c.first : c.second);
        });
        const std::string name = std::string(c.first) + "." + c.second;
        EXPECT_EQ(Player::instance().getRandomName(), c.fits ? name : "pl77") << name;
    }
}

// The pid and the device id are absent until set, but empty strings after clear, so callers can
// meet both forms. The addmsg part is no account data and stays.
TEST_F(ModelsTest, LogoutClearsTheRecordAndEveryAccountIdentifier) {
    auto& player = Player::instance();
    EXPECT_FALSE(player.getPid());
    EXPECT_FALSE(player.getDeviceId());
    player.update({{"uid", 1}, {"level", 12}, {"addmsg", {{"m", 1}}}});
    player.setPid("GUEST_abc");
    player.setPidNoPix("abc");
    player.setBindid("b1");
    player.setBindtype("android");
    player.setFbID("fb9");
    player.setDeviceId("dev");
    player.setComponentName("rival");
    player.setFirstLogin(true);
    player.clear();
    EXPECT_EQ(player.getPid(), std::optional<std::string>(""));
    EXPECT_EQ(player.getPidNoPix(), "");
    EXPECT_EQ(player.getBindid(), "");
    EXPECT_EQ(player.getBindtype(), "");
    EXPECT_EQ(player.getFbId(), "");
    EXPECT_EQ(player.getDeviceId(), std::optional<std::string>(""));
    EXPECT_EQ(player.getComponentName(), "");
    EXPECT_FALSE(player.getFirstLogin());
    EXPECT_TRUE(player.get("uid").is_null());
    EXPECT_EQ(player.getMsg(), json({{"m", 1}}));
}

TEST_F(ModelsTest, AnotherPlayersRecordIsHeldUntilTheNextReplacesIt) {
    auto& other = OtherPlayer::instance();
    other.update({{"level", 40}, {"nickname", "x"}});
    EXPECT_EQ(other.get("level"), 40);
    other.update({{"level", 41}});
    EXPECT_TRUE(other.get("nickname").is_null());
    // A value that is no object leaves the held record untouched, as with the player's own.
    other.update("not a record");
    EXPECT_EQ(other.get("level"), 41);
    other.clear();
    EXPECT_TRUE(other.get("level").is_null());
}
