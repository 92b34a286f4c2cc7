// The grade-choice layout: every field of its node table, the star icons each under its own name, and its
// two buttons bound to their owner's handlers.

#include <gtest/gtest.h>

#include "SharedLayoutsTestSupport.h"

namespace shared_layouts_test {
namespace {

class SelectionLayoutTest : public SharedLayoutsTest {};

TEST_F(SelectionLayoutTest, EveryFieldOfTheGradeChoiceIsBuiltAndItsButtonsAreBound) {
    auto owner = BaseUi::make<PanelOwner>("CommonSelectUi",
                                          std::vector<std::string>{"redButtonClick", "blueButtonClick"});
    scene->addChild(owner);
    for (const char* name : {"rootPanel", "Panel", "boxPanel", "bgImage", "titleSprite", "titelLabel",
                             "buttomImage", "blueButton", "redButton", "topPanel"})
        EXPECT_NE(owner->findField(name), nullptr) << name;
    for (const char* grade : {"four", "three", "two", "one"})
        for (const char* part : {"StarTankSp", "StarTankLabel", "StarTankBox"})
            EXPECT_NE(owner->findField(std::string(grade) + part), nullptr) << grade << part;
    auto* four = owner->findField("fourStarTankSp");
    // Spelling out the first pair fixes the element type; the braced entries after it are
    // converted to that type.
    for (const auto& [star, plate] : {std::pair{"star4Sp", "fourStarTankSp"},
                                      {"star3Sp", "threeStarTankSp"},
                                      {"star2Sp", "twoStarTankSp"},
                                      {"star1Sp", "oneStarTankSp"}}) {
        SCOPED_TRACE(star);
        auto* icon = owner->findField(star);
        ASSERT_NE(icon, nullptr);
        // Each star must sit at the height of its own grade's plate, so two swapped star names
        // would fail here.
        EXPECT_EQ(icon->position().y, owner->findField(plate)->position().y);
    }
    EXPECT_LT(owner->findField("star4Sp")->position().x, owner->findField("star3Sp")->position().x);
    EXPECT_GT(four->position().y, owner->findField("oneStarTankSp")->position().y);
    ASSERT_TRUE(tap(*owner, "redButton"));
    ASSERT_TRUE(tap(*owner, "blueButton"));
    // The order matters: red is tapped first, so crossed bindings would give the reversed list.
    EXPECT_EQ(owner->taps, (std::vector<std::string>{"redButtonClick", "blueButtonClick"}));
}

}  // namespace
}  // namespace shared_layouts_test
