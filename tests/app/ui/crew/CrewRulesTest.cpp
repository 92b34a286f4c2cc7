// The crew rules the screens share: attribute values by quality, level and rank, the major member, the head
// picture a server id may name, and the line-up seat of a member.

#include <gtest/gtest.h>

#include "app/ui/crew/CrewFixture.h"
#include "app/ui/crew/CrewRules.h"

namespace crew_test {
namespace {

class CrewRulesTest : public CrewTest {};

struct AttributeCase {
    long long quality, level, rank;
    int k;
    const char* shown;
};

TEST_F(CrewRulesTest, AttributeValuesAddLevelStepsAndTheRankBonusOfTheType) {
    // "c1": types 9 (hp) and 3 (dm2); rank 2 gives hp 142 and dm2 53.
    const AttributeCase cases[] = {
        {1, 1, 1, 1, "761"},
        {1, 1, 1, 2, "102"},
        {1, 2, 1, 1, "797.1"},
        {1, 2, 2, 1, "939.1"},
        {1, 2, 2, 2, "160.1"},
        {1, 3, 1, 1, "833.2"},
        {2, 1, 1, 1, "1170"},
        {2, 2, 2, 2, "216.4"},
        // A rank without a row adds nothing, as does a quality without a row.
        {1, 1, 99, 1, "761"},
        {9, 1, 1, 1, "0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CrewRules::valueText(CrewRules::attributeValue("c1", c.k, c.quality, c.level, c.rank)),
                  c.shown)
            << "quality " << c.quality << " level " << c.level << " rank " << c.rank << " attribute " << c.k;
    for (long long type : {0, 2, 4, 6, 8, 10})
        EXPECT_EQ(CrewRules::rankBonus(type, 2), 0) << type;
    EXPECT_EQ(CrewRules::rankBonus(1, 2), 53);
    EXPECT_EQ(CrewRules::rankBonus(5, 2), 19);
    EXPECT_EQ(CrewRules::rankBonus(7, 2), 19);
}

TEST_F(CrewRulesTest, OnlyIdNumbersOneToNinetyNineAreTheMajorMember) {
    for (const char* id : {"c1", "c3", "c99"})
        EXPECT_TRUE(CrewRules::isMajor(id)) << id;
    for (const char* id : {"c100", "c101", "c0", "", "cx", "c"})
        EXPECT_FALSE(CrewRules::isMajor(id)) << id;
}

TEST_F(CrewRulesTest, AHeadPictureNamesOnlyKnownPlainCrewIds) {
    EXPECT_EQ(CrewRules::headPicture("c101"), "ccs/UiImages/crewHeadIcon/crewHead_c101.png");
    for (const char* id : {"c999", "c1/../../x", "s1", "C1", "", "c1 "})
        EXPECT_EQ(CrewRules::headPicture(id), CrewRules::kEmptyHead) << id;
}

TEST_F(CrewRulesTest, TheLastSeatOfAMemberCountsAndEmptySlotsAreSkipped) {
    json data = crewFleet();
    data["lineup"]["info"][1]["crew"] = {"", "c101", 0, false};
    data["lineup"]["info"][2]["crew"] = {false, "c101", "", ""};
    fill(data);
    EXPECT_EQ(CrewRules::seatOf("c101"), (std::pair{3, 2}));
    EXPECT_EQ(CrewRules::seatOf("c1"), (std::pair{1, 1}));
    EXPECT_FALSE(CrewRules::seatOf("c102"));
    EXPECT_FALSE(CrewRules::seatOf(""));
    EXPECT_EQ(CrewRules::crewListOf(4), json::array({false, false, false, false}));
    EXPECT_EQ(CrewRules::slotUnlockLevel(2), 37);
    EXPECT_EQ(CrewRules::slotUnlockLevel(5), 0);
}

}  // namespace
}  // namespace crew_test
