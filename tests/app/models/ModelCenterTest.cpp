#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ModelsFixture.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/Setting.h"
#include "app/models/SwitchRecord.h"

using nlohmann::json;

TEST_F(ModelsTest, TheFillHandsEachModelItsPartAndLeavesTheOthers) {
    auto& center = ModelCenter::instance();
    center.fill(json::parse(R"({"user": {"uid": 5, "level": 3}, "switch": {"funCountry": 1},
                                "setting": {"info": {"music": 1}, "banet": 9}, "other": {"x": 1}})"));
    EXPECT_EQ(Player::instance().get("level"), 3);
    EXPECT_EQ(SwitchRecord::instance().get("funCountry"), 1);
    EXPECT_EQ(Setting::instance().getMusic(), 1);

    center.fill(json::parse(R"({"user": {"uid": 5, "level": 4}})"));
    EXPECT_EQ(Player::instance().get("level"), 4);
    EXPECT_EQ(SwitchRecord::instance().get("funCountry"), 1);
    EXPECT_EQ(Setting::instance().getBanet(), 9);

    center.fill(json::parse(R"({"user": 5, "switch": [1], "setting": "x"})"));
    center.fill(json::array({1}));
    center.fill(nullptr);
    EXPECT_EQ(Player::instance().get("level"), 4);
    EXPECT_EQ(SwitchRecord::instance().get("funCountry"), 1);
    EXPECT_EQ(Setting::instance().getMusic(), 1);
}

TEST_F(ModelsTest, ModelsAreFilledInTheOrderTheyWereAddedAndOneFailureStopsNoOther) {
    auto& center = ModelCenter::instance();
    std::vector<std::string> order;
    auto recorder = [&order](const char* name) {
        return [&order, name](const json&) { order.push_back(name); };
    };
    center.add("First", "a", recorder("First"), nullptr);
    center.add(
        "Broken", "b", [](const json& part) { (void)part.at("missing"); }, nullptr);
    center.add("Last", "c", recorder("Last"), nullptr);
    center.add("First", "a", recorder("First again"), nullptr);
    center.fill(json::parse(R"({"c": {}, "b": {}, "a": {}, "user": {"level": 2}})"));
    EXPECT_EQ(order, (std::vector<std::string>{"First again", "Last"}));
    EXPECT_EQ(Player::instance().get("level"), 2);
    EXPECT_TRUE(center.has("Broken"));

    center.reset();
    EXPECT_FALSE(center.has("First"));
    EXPECT_TRUE(center.has("Player"));
}

TEST_F(ModelsTest, LogoutClearsTheListedModelsInTheirOrder) {
    auto& center = ModelCenter::instance();
    std::vector<std::string> cleared;
    for (const char* name : {"Buff", "Activity", "base", "Notification", "Storage"})
        center.add(name, "", nullptr, [&cleared, name] { cleared.push_back(name); });
    Player::instance().update({{"level", 3}});
    SwitchRecord::instance().update({{"funCountry", 1}});
    Setting::instance().update(json::parse(R"({"info": {"music": 1}})"));
    Misc::instance().setLeadNextTo(27);

    center.clearForLogout();
    EXPECT_EQ(cleared, (std::vector<std::string>{"base", "Activity", "Notification", "Buff"}));
    EXPECT_TRUE(Player::instance().get("level").is_null());
    EXPECT_TRUE(SwitchRecord::instance().getSwitchRecordData().empty());
    EXPECT_EQ(Misc::instance().getLeadData(), 100);
    EXPECT_EQ(Setting::instance().getMusic(), 1);
}
