/*
 * Checks that Buff keeps its two country battle buffs independently: a part replaces those it
 * names and leaves the other alone. Without a record a getter gives an empty object, not null, so
 * callers can look up fields at once.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/models/Buff.h"
#include "app/models/ModelCenter.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

TEST_F(ModelsTest, BuffPartsReplaceEachBuffTheyCarryAndTheLogoutEmptiesBoth) {
    auto& buff = Buff::instance();
    EXPECT_EQ(buff.getcountryBattle1(), json::object());
    ModelCenter::instance().fill({{"buff", {{"countryBattle2", {{"v", 0.1}, {"st", 1}, {"et", 9}}}}}});
    EXPECT_EQ(buff.getcountryBattle2()["v"], 0.1);
    buff.update({{"countryBattle1", {{"v", 0.2}, {"et", 5}}}, {"countryBattle2", {{"v", 0.3}}}});
    EXPECT_EQ(buff.getcountryBattle1()["v"], 0.2);
    EXPECT_EQ(buff.getcountryBattle2()["v"], 0.3) << "a part with both replaces both";
    // Here countryBattle1 falls from a valid record to an empty object, while countryBattle2 stays
    // at 0.3.
    buff.update({{"countryBattle1", "broken"}});
    EXPECT_EQ(buff.getcountryBattle1(), json::object()) << "a buff that is no record counts as none";
    EXPECT_EQ(buff.getcountryBattle2()["v"], 0.3) << "a buff the part lacks keeps its value";
    ModelCenter::instance().clearForLogout();
    EXPECT_EQ(buff.getcountryBattle1(), json::object());
    EXPECT_EQ(buff.getcountryBattle2(), json::object());
}
