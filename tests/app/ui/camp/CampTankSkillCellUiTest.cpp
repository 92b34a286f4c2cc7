// The skill tile: a skill's name in its quality colour, its level badge and icon within a frame of being
// set, nothing but the kept icon without one, and its tap.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/config/resCfg.h"
#include "app/models/Formation.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankSkillCellUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using CampTankSkillCellUiTest = CampTest;

// Sets a skill on the tile, runs a frame, and compares what is drawn with the skill table and the
// formation's icon lookup. It then takes the skill away to see which parts clear and which stay.
// The cases share one tile, so each also checks that nothing of the previous skill is left over.
TEST_F(CampTankSkillCellUiTest, ATileDrawsItsSkillWithinAFrameAndKeepsItsIconWithoutOne) {
    auto tile = show<CampTankSkillCellUi>();
    runFrames(1);
    auto* name = tile->field<engine::Label>("skillNameLabel");
    auto* icon = tile->field<engine::Sprite>("skillIconSprite");
    EXPECT_EQ(name->string(), "");
    EXPECT_FALSE(tile->field("levelPanel")->isVisible());
    EXPECT_EQ(icon->pictureName(), "ccs/UiImages/commonBg/qualityBg1.webp");

    struct Case {
        const char* skill;
        const char* level;
    } cases[] = {{"1", "1"}, {"2", "2"}, {"11", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.skill);
        tile->setSkillId(c.skill);
        runFrames(1);
        const nlohmann::json& row = skillCfg::get(c.skill);
        // The name's key comes from the row's baseSkill, not from the skill id itself.
        EXPECT_EQ(name->string(), getlocal("skill_" + engine::valueText(row["baseSkill"])));
        const engine::Color3B colour = getQualityColor(row["quality"].get<int>());
        // The quality colour has no alpha, so full opacity is added for the comparison.
        EXPECT_EQ(name->textColor(), (engine::Color4B{colour.r, colour.g, colour.b, 255}));
        EXPECT_EQ(tile->field<engine::Label>("skillLevelLabel")->string(), c.level);
        EXPECT_TRUE(tile->field("levelPanel")->isVisible());
        EXPECT_EQ(icon->pictureName(), resCfg::pngOrJpg2Webp(Formation::getSkillIcon(c.skill)));
    }
    // An id the table lacks shows as no skill.
    for (const std::optional<std::string>& none :
         {std::optional<std::string>(), std::optional<std::string>("999999")}) {
        // No id and an unknown id must both clear the name and hide the badge.
        tile->setSkillId(none);
        runFrames(1);
        EXPECT_EQ(name->string(), "");
        EXPECT_FALSE(tile->field("levelPanel")->isVisible());
        // The icon is still that of 11, the last case above; a new last case changes this
        // expectation too.
        EXPECT_EQ(icon->pictureName(), resCfg::pngOrJpg2Webp(Formation::getSkillIcon("11")));
    }
}

TEST_F(CampTankSkillCellUiTest, ATapRunsTheCallbackWhenOneIsSet) {
    auto tile = show<CampTankSkillCellUi>();
    // Without a callback the tap must still land and do no harm.
    EXPECT_TRUE(tap(*tile, "mainButton"));
    int taps = 0;
    tile->setCallback([&taps] { ++taps; });
    EXPECT_TRUE(tap(*tile, "mainButton"));
    // One and not two: the earlier tap is not kept for a callback set later.
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace camp_test
