// The sailing tables as the sailing screens read them: a level's task pool, an entry's chance within its
// pool, and a task's requirement groups.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "app/config/gameConfig/offlinerewardCfg.h"
#include "support/ModelsFixture.h"

using nlohmann::json;
using Groups = std::vector<std::vector<offlinerewardbasecfg::Requirement>>;

// A pool's name joins the first and last level of its band, so "7185" serves 71 to 85. The cases
// sit on the edges of the bands, where a wrong comparison would show first: 54 and 101 have no
// pool, and 70 and 71 belong to different ones.
TEST_F(ModelsTest, EachLevelFrom55To100HasItsBandsPoolAndNoOtherLevelHasOne) {
    const std::vector<std::pair<long long, std::optional<std::string>>> cases = {
        {28, std::nullopt}, {54, std::nullopt}, {55, "5570"},   {70, "5570"},
        {71, "7185"},       {86, "86100"},      {100, "86100"}, {101, std::nullopt},
    };
    for (const auto& [level, pool] : cases)
        EXPECT_EQ(offlinerewardlvcfg::poolOf(level), pool) << level;
}

// Both entries are divided by the same pool total, which cancels out in the ratio and leaves their
// weights, 150 to 33. The test therefore holds without knowing the total. An unknown entry or pool
// gives no chance at all rather than 0.
TEST_F(ModelsTest, AnEntrysChanceIsItsWeightOverItsPools) {
    const auto first = offlinerewardrandomcfg::chance("5570", "1");
    const auto later = offlinerewardrandomcfg::chance("5570", "21");
    ASSERT_TRUE(first && later);
    EXPECT_DOUBLE_EQ(*first / *later, 150.0 / 33.0);
    EXPECT_EQ(offlinerewardrandomcfg::get("5570")["20"]["questid"], "550220");
    EXPECT_EQ(offlinerewardrandomcfg::get("5570")["47"]["questid"], "550327");
    EXPECT_FALSE(offlinerewardrandomcfg::chance("5570", "999"));
    EXPECT_FALSE(offlinerewardrandomcfg::chance("9999", "1"));

    double total = 0;
    // The chance is read without a check, so each entry listed in the pool must have one; together
    // they make 1 up to rounding.
    for (const auto& [entry, item] : offlinerewardrandomcfg::get("7185").items())
        total += *offlinerewardrandomcfg::chance("7185", entry);
    EXPECT_NEAR(total, 1.0, 1e-9);
}

// The outer list holds the groups and the inner one the pairs of type and value within a group.
TEST_F(ModelsTest, ATasksGroupsPairTypesWithValuesAndEmptyGroupsAreAbsent) {
    EXPECT_EQ(offlinerewardbasecfg::groups(offlinerewardbasecfg::get("550201")),
              (Groups{{{1, 15}}, {{2, 1}}}));
    EXPECT_EQ(offlinerewardbasecfg::groups(offlinerewardbasecfg::get("550207")),
              (Groups{{{2, 4}}, {{4, 1}}}));
    // Group 1 has two types but one value, so type 3 is left out and only {1, 15} remains. Group 2
    // is empty and is skipped, which makes group 3 the second in the result: a position there is
    // not the group's number.
    const json uneven = {{"condition_1_type", {1, 3}},        {"condition_1_value", {15}},
                         {"condition_2_type", json::array()}, {"condition_2_value", json::array()},
                         {"condition_3_type", {5}},           {"condition_3_value", {3}}};
    EXPECT_EQ(offlinerewardbasecfg::groups(uneven), (Groups{{{1, 15}}, {{5, 3}}}));
    EXPECT_TRUE(offlinerewardbasecfg::groups(json()).empty());

    // Every task a pool names is in the task table, and every group pairs its lists exactly.
    for (const auto& [pool, entries] : offlinerewardrandomcfg::table().data().items()) {
        // Keys that begin with an underscore are not read as pools.
        if (pool.front() == '_') continue;
        for (const auto& [entry, item] : entries.items()) {
            const auto& task = offlinerewardbasecfg::get(item["questid"].get<std::string>());
            ASSERT_TRUE(task.is_object()) << pool << "/" << entry;
            for (int group = 1; group <= 3; ++group) {
                const std::string prefix = "condition_" + std::to_string(group);
                // A shorter list would silently lose requirements in groups, as with the uneven
                // task above, so the shipped lists must match in length.
                EXPECT_EQ(task[prefix + "_type"].size(), task[prefix + "_value"].size()) << item["questid"];
            }
        }
    }
    // Compared as a whole array, so the order of the times counts as well as their values.
    EXPECT_EQ(offlinerewardconfigcfg::get("autorefreshtime"), json::parse("[0, 43200, 64800]"));
}
