/*
 * Feeds reply texts to BattleReport::read and checks what the fight holds afterwards, from a
 * sparse reply through one full of malformed entries to texts that are no reply at all. The
 * reading is expected to go on past bad parts, giving defaults or empty slots in their place and
 * noting some of them in the log. Slots are asked for by number from 1, as the report itself
 * counts them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/scenes/battle/BattleReport.h"
#include "engine/core/Log.h"

using nlohmann::json;

namespace {

TEST(BattleReport, KeepsTheReplyTextAsItCameAndGivesAbsentFieldsTheirDefaults) {
    const std::string text =
        "{\"ret\":0,  \"data\":{\"battle\":{\"report\":[],\"r\":\"1_2_3\"},\"note\":\"\\u00e9\"}}";
    const auto report = BattleReport::read(text);
    EXPECT_EQ(report.text, text);
    EXPECT_EQ(report.data["note"], "\u00e9");
    EXPECT_EQ(report.success, 0);
    EXPECT_EQ(report.round, 1);
    EXPECT_EQ(report.star, 0);
    EXPECT_EQ(report.r, "1_2_3");
    EXPECT_FALSE(report.isSkip);
    EXPECT_FALSE(report.killFlag);
    EXPECT_EQ(report.maxWorldHp, 0);
    EXPECT_TRUE(report.leadskill.is_null());
    for (int k = 1; k <= BattleReport::kSlots; ++k) {
        EXPECT_FALSE(BattleReport::slot(report.attinfo, k)) << k;
        EXPECT_FALSE(BattleReport::slot(report.definfo, k)) << k;
    }
}

TEST(BattleReport, ReadsTheFleetsStepsAndHitsAndLeavesOutWhatBreaksTheFormat) {
    std::vector<std::string> lines;
    engine::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    // Nine attacker entries, one more than there are slots, mix good ships with an empty array,
    // hit points of 0 and -5, a numeric type, an empty type and a plain string.
    const json battle = {
        {"success", -1},
        {"round", 3},
        {"attSpd", 120},
        {"defSpd", 130},
        {"attinfo",
         {json::array(),
          {"10100", 3, 900, {1010001, 7}},
          {"10200", 0, 0},
          {"10300", 6, -5},
          {10400, 1, 50},
          {"", 0, 300},
          "not a slot",
          {"10500", 0, 10},
          {"10600", 0, 10}}},
        {"definfo", {{"90001", 0, 5000}}},
        {"report",
         {{1, 11, {{1, 500, 1, 700}, {0, 1, 0, 1}, {9, 1, 0, 1}, {2, 0, 0, -20}}},
          {3, "x", json::array()},
          7}},
    };
    const auto report =
        BattleReport::read(json{{"ret", 0}, {"data", {{"battle", battle}, {"isSkip", 0}}}}.dump());
    // The sink refers to the local `lines`, so it is removed before the assertions, any of which
    // may leave the test early.
    engine::Log::setSink(nullptr);

    EXPECT_EQ(report.success, -1);
    EXPECT_EQ(report.round, 3);
    EXPECT_EQ(report.isSkip, 0);
    const auto& painted = BattleReport::slot(report.attinfo, 2);
    ASSERT_TRUE(painted);
    EXPECT_EQ(painted->id, "10100");
    EXPECT_EQ(painted->quality, 3);
    EXPECT_EQ(painted->hp, 900);
    EXPECT_EQ(painted->painting, (std::vector<long long>{1010001, 7}));
    EXPECT_FALSE(BattleReport::slot(report.attinfo, 3));  // no hit points
    EXPECT_FALSE(BattleReport::slot(report.attinfo, 4));
    ASSERT_TRUE(BattleReport::slot(report.attinfo, 5));
    EXPECT_EQ(BattleReport::slot(report.attinfo, 5)->id, "10400");
    // An entry of three elements has no painting list and reads as a single 0.
    EXPECT_EQ(BattleReport::slot(report.attinfo, 5)->painting, (std::vector<long long>{0}));
    EXPECT_FALSE(BattleReport::slot(report.attinfo, 6));  // no ship type
    EXPECT_FALSE(BattleReport::slot(report.attinfo, 7));
    EXPECT_TRUE(BattleReport::slot(report.attinfo, 8));
    EXPECT_FALSE(BattleReport::slot(report.attinfo, 9));  // past the eighth
    EXPECT_EQ(BattleReport::slot(report.definfo, 1)->hp, 5000);

    // The bare 7 still counts as a step, with no hits, so the steps after a bad one would keep
    // their places.
    ASSERT_EQ(report.report.size(), 3u);
    EXPECT_EQ(report.report[0].skill, 11);
    // Of four hits two remain: slots 0 and 9 lie outside 1 to 8.
    ASSERT_EQ(report.report[0].hits.size(), 2u);
    EXPECT_EQ(report.report[0].hits[0].slot, 1);
    EXPECT_EQ(report.report[0].hits[0].damage, 500);
    EXPECT_EQ(report.report[0].hits[0].baoji, 1);
    EXPECT_EQ(report.report[0].hits[0].left, 700);
    EXPECT_EQ(report.report[0].hits[1].left, 0);  // never below 0
    EXPECT_EQ(report.report[1].skill, 0);
    EXPECT_TRUE(report.report[2].hits.empty());

    int dropped = 0, leftOut = 0;
    for (const auto& line : lines) {
        // A comparison adds 1 when the phrase is found, so each log line counts once at most in
        // either total. The two dropped hits are the ones on slots 0 and 9.
        dropped += line.find("the hit is dropped") != std::string::npos;
        leftOut += line.find("left out") != std::string::npos || line.find("left empty") != std::string::npos;
    }
    EXPECT_EQ(dropped, 2);
    EXPECT_EQ(leftOut, 2);
}

TEST(BattleReport, AReplyThatIsNoObjectReadsAsAnEmptyFight) {
    // The texts fail at different depths: no JSON at all, an array at the top, an array as data,
    // and a number as the battle. In each case data must still be an object, so that a lookup by
    // key works.
    for (const std::string text :
         {"", "garbage", "[1,2]", "{\"ret\":0,\"data\":[1]}", "{\"data\":{\"battle\":7}}"}) {
        const auto report = BattleReport::read(text);
        EXPECT_EQ(report.text, text);
        EXPECT_TRUE(report.report.empty()) << text;
        EXPECT_TRUE(report.data.is_object()) << text;
        EXPECT_FALSE(BattleReport::slot(report.attinfo, 1)) << text;
    }
}

}  // namespace
