// The skill tiles of a line-up position: the skills of the ship standing there, and a tap opening the skill
// upgrade on that skill.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampSkillUpgradeDialog.h"
#include "app/ui/camp/CampTankSkillCellUi.h"
#include "app/ui/camp/CampTankSkillUi.h"

namespace camp_test {
namespace {

using CampTankSkillUiTest = CampTest;

TEST_F(CampTankSkillUiTest, TheTilesFollowTheShipAtThePositionAndOpenTheSkillUpgrade) {
    auto data = fleet();
    data["tank"]["info"]["102"]["skill"] = {{2, 0}, {12, 0}, {232, 0}};
    fill(data);
    auto tiles = show<CampTankSkillUi>("101", 2);
    runFrames(1);
    EXPECT_EQ(tiles->shownShip(), "102");
    auto* third = tiles->field<CampTankSkillCellUi>("skill3_CampTankSkillCellUi");
    EXPECT_EQ(third->skillId(), "232");
    ASSERT_TRUE(tap(*tiles, "skill3_CampTankSkillCellUi.mainButton"));
    auto dialog = std::dynamic_pointer_cast<CampSkillUpgradeDialog>(
        BaseDialog::getDialogForName("CampSkillUpgradeDialog"));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->tankId(), "102");
    EXPECT_EQ(dialog->skillIndex(), 3);

    // A position without a ship shows the ship given.
    auto given = show<CampTankSkillUi>("101", 5);
    runFrames(1);
    EXPECT_EQ(given->shownShip(), "101");
    EXPECT_EQ(given->field<CampTankSkillCellUi>("skill1_CampTankSkillCellUi")->skillId(), "1");
}

}  // namespace
}  // namespace camp_test
