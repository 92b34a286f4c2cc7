// What the part screens show alike: the main value, the refit bonus as a percentage, the fit list; and the
// paging order's guards: a part outside the order, or no parts at all, keeps the part shown.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/partsCfg.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampPartText.h"

namespace camp_test {
namespace {

using nlohmann::json;

class CampPartTextTest : public CampTest {};

TEST_F(CampPartTextTest, ValuesAndBonusesOfThePartRows) {
    const json& first = partsCfg::get("1");
    EXPECT_EQ(CampPartText::mainValue(first, 3), 96);
    EXPECT_EQ(CampPartText::mainValue(first, 10), 127);
    EXPECT_EQ(CampPartText::gain(first), 4);
    const std::pair<long long, const char*> bonuses[] = {
        {0, "0%"}, {1, "1%"}, {2, "1.5%"}, {3, "2.25%"}, {11, "0%"}};
    for (const auto& [change, shown] : bonuses)
        EXPECT_EQ(CampPartText::bonusText(first, change), shown) << change;
    EXPECT_EQ(CampPartText::fitText(partsCfg::get("2")),
              getlocal("tank_type_3") + "," + getlocal("tank_type_4") + "," + getlocal("tank_type_7") + "," +
                  getlocal("tank_type_8"));
    EXPECT_EQ(CampPartText::fitText(json{{"equipfor", 3}}), std::nullopt);
}

TEST_F(CampPartTextTest, APartOutsideThePagingOrderStays) {
    fill(fleet());
    fill({{"parts", {{"info", json::object()}}}});
    EXPECT_EQ(CampPartText::stepFrom("501", CampPartText::Paging::AllParts, 1), "501") << "no parts at all";
    fill(partsFleet());
    EXPECT_EQ(CampPartText::stepFrom("gone", CampPartText::Paging::AllParts, 1), "gone");
    EXPECT_EQ(CampPartText::stepFrom("503", CampPartText::Paging::WearerSlots, 1), "503") << "a free part";
}

}  // namespace
}  // namespace camp_test
