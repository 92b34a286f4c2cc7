// The specialty row and icon: the pieces view, an owned specialty without state, the base-quality unlock,
// the upgrade's checks in order, the icon picture rule, and the roster's specialty panel.

#include <gtest/gtest.h>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/crew/CrewFixture.h"
#include "app/ui/crew/CrewIconSkillUi.h"
#include "app/ui/crew/CrewMemberSpecialtyUi.h"
#include "app/ui/crew/CrewSpecialtyCellUi.h"
#include "engine/scene/Sprite.h"

namespace crew_test {
namespace {

// Checks the specialty row, its icon and the panel that stacks the rows. Crew, player and storage
// data are set with fill(), row() shows one row and runs a frame, and icon() reaches the icon
// inside it for taps. A row already on screen follows later data, so the upgrade test keeps one
// row and clears its obstacles one after another. The first argument of row() picks the view: 1
// reads the member's own state, 2 is the pieces view.
class CrewSpecialtyCellUiTest : public CrewTest {
  protected:
    std::shared_ptr<CrewSpecialtyCellUi> row(int type, const std::string& key, long long quality,
                                             const std::string& id) {
        auto made = show<CrewSpecialtyCellUi>(type, key, quality, id);
        runFrames(1);
        return made;
    }
    // Gives null when the panel is absent or empty, or when its first child is of another type.
    static CrewIconSkillUi* icon(CrewSpecialtyCellUi& cell) {
        auto* panel = cell.field("iconPanel");
        return panel && !panel->children().empty()
                   ? dynamic_cast<CrewIconSkillUi*>(panel->children().front().get())
                   : nullptr;
    }
};

TEST_F(CrewSpecialtyCellUiTest, ThePiecesViewShowsLevelOneLockedWithoutCostAndToastsTheLock) {
    // The same s5 of c101 is level 3 in the owned view, yet here it must read level 1 and locked,
    // so the view decides and not the member's state.
    auto cell = row(2, "s5", 3, "c101");
    EXPECT_EQ(text(*cell, "lvLabel"), "Lv. 1");
    EXPECT_EQ(text(*cell, "infoLabel"), "Raises the ship's fighting strength; level 1.");
    EXPECT_TRUE(cell->lock());
    for (const char* name : {"addButton", "needLabel", "sprNeedIcon"})
        EXPECT_FALSE(shown(*cell, name)) << name;
    EXPECT_EQ(text(*cell, "nameLabel"), "Quick Reload");
    // The name sits in one of two nodes: the plain label here, the rich text for an owned
    // specialty. The other one stays empty.
    EXPECT_EQ(cell->richName()->text(), "");
    ASSERT_NE(icon(*cell), nullptr);
    EXPECT_TRUE(shown(*icon(*cell), "lockSprite"));
    ASSERT_TRUE(tap(*icon(*cell), "uiButton"));
    EXPECT_EQ(lastToast(), "Unlocks at quality 3.");
}

TEST_F(CrewSpecialtyCellUiTest, AnOwnedSpecialtyWithoutStateIsLevelOneNotInForceAtTheFirstCost) {
    // c1 raised to quality 2 has no state for s1, which quality 2 unlocks.
    json data = crewFleet();
    data["crew"]["info"]["c1"]["quality"] = 2;
    fill(data);
    auto cell = row(1, "s1", 2, "c1");
    EXPECT_FALSE(cell->lock());
    EXPECT_EQ(text(*cell, "lvLabel"), "Lv. 1");
    EXPECT_EQ(text(*cell, "needLabel"), "1");
    EXPECT_EQ(text(*cell, "nameLabel"), "");
    // The colour code in the markup tells the states apart: e32314 for a specialty not in force,
    // 28db72 for one in force.
    EXPECT_NE(cell->richName()->text().find("e32314"), std::string::npos) << cell->richName()->text();
    EXPECT_NE(cell->richName()->text().find("not in force"), std::string::npos);

    auto inForce = row(1, "s5", 2, "c101");
    EXPECT_EQ(text(*inForce, "lvLabel"), "Lv. 3");
    EXPECT_NE(inForce->richName()->text().find("28db72"), std::string::npos);
}

TEST_F(CrewSpecialtyCellUiTest, ASpecialtyAtTheBaseQualityIsUnlockedWithoutTheMembersOwnEntry) {
    // c102 is not owned: s10 (q 3) is at its base quality 3, s11 (q 4) above it.
    EXPECT_FALSE(row(1, "s10", 3, "c102")->lock());
    EXPECT_TRUE(row(1, "s11", 4, "c102")->lock());
    EXPECT_TRUE(row(1, "s6", 3, "c101")->lock()) << "above the owned member's quality 2";
}

TEST_F(CrewSpecialtyCellUiTest, TheUpgradeChecksTheLockTheLevelCapAndTheItemsInOrder) {
    json data = crewFleet();
    // The level cap and the empty storage hold from the start, so a check made out of order would
    // show another toast than the one expected.
    data["user"]["level"] = 3;
    data["storage"]["info"]["1233"] = 0;
    fill(data);
    auto locked = row(1, "s6", 3, "c101");
    ASSERT_TRUE(tap(*locked, "addButton"));
    EXPECT_EQ(lastToast(), "Unlocks at quality 3.");

    auto capped = row(1, "s5", 2, "c101");  // level 3 for a level-3 player
    ASSERT_TRUE(tap(*capped, "addButton"));
    EXPECT_EQ(lastToast(), getlocal("error_already_max_level"));

    // Level 4 lifts the cap for the level 3 specialty, which leaves the missing item as the only
    // obstacle.
    data["user"]["level"] = 4;
    fill(data);
    runFrames(1);
    ASSERT_TRUE(tap(*capped, "addButton"));
    EXPECT_EQ(lastToast(), "Specialty Manual" + getlocal("not_enough"));
    // None of the three refusals may have reached the server.
    EXPECT_TRUE(socket->requests().empty());

    data["storage"]["info"]["1233"] = 1;  // exactly the cost of level 3
    fill(data);
    // No frame runs between the new stock and this tap, so the stock has to be read at the tap.
    ASSERT_TRUE(tap(*capped, "addButton"));
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "crew.upskill"}, {"params", {{"crewId", "c101"}, {"skillId", "s5"}}}}));
    // The first number of the skill entry is the level, so s5 goes from 3 to 4 and the row already
    // shown must pick it up.
    answer(crewPart({{"c101", {{"quality", 2}, {"level", 5}, {"rank", 1}, {"skill", {{"s5", {4, 1}}}}}}}));
    EXPECT_EQ(lastToast(), getlocal("upgrade_success"));
    runFrames(1);
    EXPECT_EQ(text(*capped, "lvLabel"), "Lv. 4");
}

TEST_F(CrewSpecialtyCellUiTest, TheIconTakesTheTablesFileOrTheKeysDefault) {
    EXPECT_EQ(CrewIconSkillUi::iconPath("s1"), "ccs/UiImages/crewSkillIcon/crewSkillIcon_s1.png");
    // Only s2 gets a file name in the table; s1 above shows the default built from the key.
    GameConfigStore::instance().set("crewSkillCfg", "s2", {{"icon", "shared_gun.png"}});
    EXPECT_EQ(CrewIconSkillUi::iconPath("s2"), "ccs/UiImages/crewSkillIcon/shared_gun.png");
    auto icon = show<CrewIconSkillUi>("s1", 4, false);
    EXPECT_FALSE(shown(*icon, "lockSprite"));
    EXPECT_NE(icon->field<engine::Sprite>("iconBgImage")->pictureName().find("qualityBg4_4"),
              std::string::npos);
    // An unlocked icon has no lock to explain, so its tap stays silent.
    ASSERT_TRUE(tap(*icon, "uiButton"));
    EXPECT_TRUE(toasts().empty());
}

TEST_F(CrewSpecialtyCellUiTest, ThePanelStacksRowsByUnlockQualityWithLinesBetweenThem) {
    std::string id = "c101";
    // The panel asks this callback for the member, and id is captured by reference, so changing id
    // and calling updateShow() below switches the member shown.
    auto panel = show<CrewMemberSpecialtyUi>([&id] { return std::pair{id, 1}; }, false, true);
    runFrames(1);
    std::vector<std::string> keys;
    int lines = 0;
    // Starts above every real position so the first row passes; after that each row must lie
    // strictly below the one before it.
    double lastY = 1e9;
    for (const auto& child : panel->field("dialogPanel")->children()) {
        if (auto* cell = dynamic_cast<CrewSpecialtyCellUi*>(child.get())) {
            EXPECT_LT(cell->position().y, lastY);
            lastY = cell->position().y;
            // Holds the level texts of the rows, not their keys; s5 is recognised by being the row
            // at level 3.
            keys.push_back(text(*cell, "lvLabel"));
        } else if (child->name() == "separator") {
            ++lines;
        }
    }
    EXPECT_EQ(keys.size(), 4u);
    EXPECT_EQ(keys.front(), "Lv. 3") << "s5, unlocked at quality 2, first";
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(text(*panel, "itemLabel"), "5");
    EXPECT_FALSE(shown(*panel, "backGroundImage"));

    // An empty id stands for no member, and the update must remove the old rows and lines and not
    // only add none.
    id = "";
    panel->updateShow();
    EXPECT_TRUE(panel->field("dialogPanel")->children().empty());
}

}  // namespace
}  // namespace crew_test
