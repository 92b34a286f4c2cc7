// The reward icon cell: picture scale and marks by reward type, the count rules, the construction
// callback, taps under the drag rule, the have/need comparison, the "new" mark, the live store count of a
// box and the medal badges.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonDialogsFixture.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/models/Medal.h"
#include "app/models/Storage.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "support/TouchDriver.h"

namespace shared_layouts_test {
namespace {

class CommonItemCellTest : public CommonDialogsTest {
  protected:
    std::shared_ptr<CommonItemCell> onScene(std::shared_ptr<CommonItemCell> cell) {
        cell->setPosition(320, 480);
        scene->addChild(cell);
        return cell;
    }
    static bool isRed(const engine::Label* label) {
        auto c = label->textColor();
        return c.r > 200 && c.g < 100 && c.b < 100;
    }
    static bool isWhite(const engine::Label* label) {
        auto c = label->textColor();
        return c.r > 200 && c.g > 200 && c.b > 200;
    }
};

TEST_F(CommonItemCellTest, PictureScaleAndMarksFollowTheRewardType) {
    struct Case {
        std::string reward;
        double scale;
        bool overlay;
        double overlayRotation;
        bool fragment;
    };
    const Case cases[] = {
        {"4_300", 0.6, false, 0, false},     {"1_40_1201|4_300", 0.6, false, 0, false},
        {"2_1_10101", 0.7, false, 0, false}, {"10_1_10101", 0.7, true, 0, false},
        {"6_1_101", 1, false, 0, false},     {"7_1_101", 1, true, 90, false},
        {"18_1_1", 1, false, 0, true},       {"20_1_1", 0.6, true, 0, false},
        {"21_1_1", 0.5, false, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reward);
        auto cell = CommonItemCell::create(1, c.reward);
        EXPECT_DOUBLE_EQ(cell->picture()->scaleX(), c.scale);
        EXPECT_EQ(cell->pieceOverlay() != nullptr, c.overlay);
        if (cell->pieceOverlay()) {
            EXPECT_DOUBLE_EQ(cell->pieceOverlay()->rotation(), c.overlayRotation);
        }
        EXPECT_EQ(cell->fragmentMark() != nullptr, c.fragment);
        EXPECT_EQ(cell->contentSize(), (engine::Size{80, 80}));
    }
    auto two = CommonItemCell::create(1, "1_40_1201|4_300");
    EXPECT_EQ(two->itemId(), "1201");
    EXPECT_EQ(two->numLabel()->string(), "40");
    EXPECT_EQ(CommonItemCell::create(2, "4_300")->numLabel()->string(), "300");
}

TEST_F(CommonItemCellTest, CountOfOneIsHiddenAndDisplayTypesChooseTheirParts) {
    for (const auto& [reward, shown] :
         {std::pair{"1_1_1201", false}, {"1_0_1201", true}, {"1_2_1201", true}}) {
        SCOPED_TRACE(reward);
        auto cell = CommonItemCell::create(2, reward);
        EXPECT_EQ(cell->numLabel()->isVisible(), shown);
        EXPECT_EQ(cell->bg()->isVisible(), shown);
        EXPECT_FALSE(cell->SlashLabel()->isVisible());
    }
    EXPECT_NE(CommonItemCell::create(1, "1_2_1201")->nameLabel(), nullptr);
    EXPECT_EQ(CommonItemCell::create(2, "1_2_1201")->nameLabel(), nullptr);
    EXPECT_EQ(CommonItemCell::create(3, "1_2_1201")->numLabel(), nullptr);
    auto bare = CommonItemCell::create(4, "1_2_1201");
    EXPECT_EQ(bare->numLabel(), nullptr);
    EXPECT_EQ(bare->nameLabel(), nullptr);
}

TEST_F(CommonItemCellTest, ConstructionCallbackRunsOnlyWithACallbackAndAMatchingId) {
    int calls = 0;
    auto count = [&calls](CommonItemCell&) { ++calls; };
    CommonItemCell::create(1, "1_2_1201", count, false, "1201");
    EXPECT_EQ(calls, 1);
    CommonItemCell::create(1, "1_2_1201", count, false, "1202");
    CommonItemCell::create(1, "1_2_1201", {}, false, "1201");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(CommonItemCell::create(1, "1_2_1201")->isTouchEnabled());
}

TEST_F(CommonItemCellTest, TapCallsBackUnlessAListIsDragged) {
    int calls = 0;
    auto cell = onScene(CommonItemCell::create(1, "1_2_1201", [&calls](CommonItemCell&) { ++calls; }));
    EXPECT_FALSE(cell->isSwallowTouches());
    testing_support::TouchDriver touches;
    ASSERT_TRUE(touches.tap(cell.get()));
    EXPECT_EQ(calls, 1);
    buttonGlobalDisable = true;
    touches.tap(cell.get());
    buttonGlobalDisable = false;
    EXPECT_EQ(calls, 1);
}

TEST_F(CommonItemCellTest, HaveCountComparesNineAndTenAsNumbers) {
    struct Case {
        int which, mode;
        bool haveRed, countRed;
    };
    for (const auto& c : {Case{1, 1, true, false}, Case{1, 2, true, false}, Case{2, 1, false, true}}) {
        SCOPED_TRACE(testing::Message() << c.which << "/" << c.mode);
        auto cell = CommonItemCell::create(1, "1_10_1201");
        cell->setPlayNumLabelText("9", c.which, c.mode);
        EXPECT_TRUE(cell->SlashLabel()->isVisible());
        EXPECT_EQ(cell->playNumLabel()->string(), "9");
        EXPECT_EQ(isRed(cell->playNumLabel()), c.haveRed);
        EXPECT_EQ(isRed(cell->numLabel()), c.countRed);
    }
    auto enough = CommonItemCell::create(1, "1_10_1201");
    enough->setPlayNumLabelText("12", 1, 2);
    EXPECT_TRUE(isWhite(enough->playNumLabel()));
}

TEST_F(CommonItemCellTest, NewMarkIsOneAndGoesAgain) {
    auto cell = CommonItemCell::create(4, "1_2_1201");
    cell->setNew(true);
    cell->setNew(true, 2);
    int marks = 0;
    for (const auto& child : cell->children())
        marks += child->name() == "newIcon";
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(cell->redType(), 2);
    cell->setNew(false);
    EXPECT_EQ(cell->newIcon(), nullptr);
    EXPECT_EQ(cell->getChildByName("newIcon"), nullptr);
}

TEST_F(CommonItemCellTest, SelectionFrameShowsAndHides) {
    auto cell = CommonItemCell::create(4, "1_2_1201");
    EXPECT_FALSE(cell->getSelect());
    cell->setSelect(true);
    EXPECT_TRUE(cell->holdKuang()->isVisible());
    cell->setSelect(false);
    EXPECT_FALSE(cell->getSelect());
}

TEST_F(CommonItemCellTest, BoxCountTotalsEveryBoxOfItsKeyTheFrameAfterTheStoreChanges) {
    auto cell = onScene(CommonItemCell::create(2, "1_1_1014", {}, false, {}, true));
    auto plain = onScene(CommonItemCell::create(2, "1_3_1014"));
    Storage::instance().update({{"info", {{"1014", 2}, {"1101", 5}}}});
    runFrames(2);
    EXPECT_EQ(cell->numLabel()->string(), "7");
    EXPECT_TRUE(cell->numLabel()->isVisible());
    EXPECT_EQ(plain->numLabel()->string(), "3");
    Storage::instance().update({{"info", {{"1101", 1}}}});
    runFrames(1);
    EXPECT_EQ(cell->numLabel()->string(), "1");
    EXPECT_TRUE(cell->numLabel()->isVisible());
}

TEST_F(CommonItemCellTest, MedalRefitLevelShowsWithinASecond) {
    Medal::instance().update({{"info", {{"m1", {{"t", "50101"}, {"lv", 3}, {"clv", 0}, {"ep", 0}}}}}});
    auto cell = onScene(CommonItemCell::create(4, "1_2_1201"));
    cell->setMedalInstanceId("m1", 1, false);
    EXPECT_EQ(cell->partsLevelLabel()->string(), "3");
    EXPECT_FALSE(cell->partsChangeLabel()->isVisible());
    Medal::instance().update({{"info", {{"m1", {{"t", "50101"}, {"lv", 4}, {"clv", 2}, {"ep", 0}}}}}});
    runFor(1.1);
    EXPECT_EQ(cell->partsChangeLabel()->string(), "+2");
    EXPECT_TRUE(cell->partsChangeLabel()->isVisible());
    EXPECT_EQ(cell->partsLevelLabel()->string(), "4");
}

TEST_F(CommonItemCellTest, MissingRewardGivesAnEmptyCellAndALogLine) {
    auto cell = CommonItemCell::create(1, "");
    EXPECT_EQ(cell->itemId(), "");
    EXPECT_TRUE(loggedLineWith("CommonItemCell: no reward"));
}

}  // namespace
}  // namespace shared_layouts_test
