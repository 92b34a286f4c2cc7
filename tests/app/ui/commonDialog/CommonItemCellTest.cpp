// The reward icon cell: picture scale and marks by reward type, the count rules, the construction
// callback, taps under the drag rule, the have/need comparison, the "new" mark, the live store count of a
// box and the medal badges.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonDialogsFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/models/Medal.h"
#include "app/models/OtherMedal.h"
#include "app/models/OtherTankPart.h"
#include "app/models/Storage.h"
#include "app/models/TankPart.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "support/TempDir.h"
#include "support/TouchDriver.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;

// Cells are created from a display type and a reward string and then inspected through accessors,
// which return null for parts that the cell does not have. Tests that need touches or refreshes
// over time first put the cell on the scene with onScene, then change a model and let frames or
// seconds pass before reading the labels. The models are shared single instances, so each of those
// tests loads the records it relies on. Colours are judged by thresholds in isRed and isWhite,
// which leaves room for small changes of shade.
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
    // The columns are reward, picture scale, overlay present, overlay rotation and fragment mark.
    // Types 2 and 10 share the scale 0.7 and differ only in the overlay, while type 7 has its
    // overlay turned by 90 degrees. The second row chains two rewards, and its 0.6 belongs to the
    // first of them as well as to 4_300 alone.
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
        // The rotation is read only when an overlay exists, so a missing one is reported by the
        // check above instead of ending in a null access.
        if (cell->pieceOverlay()) {
            EXPECT_DOUBLE_EQ(cell->pieceOverlay()->rotation(), c.overlayRotation);
        }
        EXPECT_EQ(cell->fragmentMark() != nullptr, c.fragment);
        // The cell stays 80 by 80 whatever the picture's scale, so lists can place it without
        // knowing the reward type.
        EXPECT_EQ(cell->contentSize(), (engine::Size{80, 80}));
    }
    // Of chained rewards only the first is shown: id 1201 with count 40, and nothing of the 300.
    auto two = CommonItemCell::create(1, "1_40_1201|4_300");
    EXPECT_EQ(two->itemId(), "1201");
    EXPECT_EQ(two->numLabel()->string(), "40");
    EXPECT_EQ(CommonItemCell::create(2, "4_300")->numLabel()->string(), "300");
}

TEST_F(CommonItemCellTest, CountOfOneIsHiddenAndDisplayTypesChooseTheirParts) {
    // Only a count of exactly 1 is hidden; 0 is shown. The plate behind the number follows the
    // label's visibility.
    for (const auto& [reward, shown] :
         {std::pair{"1_1_1201", false}, {"1_0_1201", true}, {"1_2_1201", true}}) {
        SCOPED_TRACE(reward);
        auto cell = CommonItemCell::create(2, reward);
        EXPECT_EQ(cell->numLabel()->isVisible(), shown);
        EXPECT_EQ(cell->bg()->isVisible(), shown);
        EXPECT_FALSE(cell->SlashLabel()->isVisible());
    }
    // Display type 1 has a name and a count, 2 only the count, 3 no count, and 4 neither, so
    // callers must check these pointers before using them.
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
    // The last argument is an id to compare with the reward's own. On a match the callback runs
    // inside create, before the caller holds the cell, which is why it receives the cell as its
    // parameter.
    CommonItemCell::create(1, "1_2_1201", count, false, "1201");
    EXPECT_EQ(calls, 1);
    CommonItemCell::create(1, "1_2_1201", count, false, "1202");
    // An empty callback with a matching id must be skipped, since calling an empty std::function
    // throws.
    CommonItemCell::create(1, "1_2_1201", {}, false, "1201");
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(CommonItemCell::create(1, "1_2_1201")->isTouchEnabled());
}

TEST_F(CommonItemCellTest, TapCallsBackUnlessAListIsDragged) {
    int calls = 0;
    // No id is passed, so construction does not run the callback and the count of 1 below comes
    // from the tap alone.
    auto cell = onScene(CommonItemCell::create(1, "1_2_1201", [&calls](CommonItemCell&) { ++calls; }));
    // Touches are not swallowed, so a list beneath the cell can still receive them and scroll.
    EXPECT_FALSE(cell->isSwallowTouches());
    testing_support::TouchDriver touches;
    ASSERT_TRUE(touches.tap(cell.get()));
    EXPECT_EQ(calls, 1);
    // This global flag stands for a list being dragged. It is put back straight after the tap,
    // because a value left true would also block taps in later tests of the same process.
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
    // The have count is 9 and the needed count 10. Compared as text, "9" sorts after "10" and
    // would pass as enough; as numbers it falls short. The first value picks the label that turns
    // red: 1 the have label, 2 the needed count.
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
    // 12 against 10 is enough, so the have label is white.
    enough->setPlayNumLabelText("12", 1, 2);
    EXPECT_TRUE(isWhite(enough->playNumLabel()));
}

TEST_F(CommonItemCellTest, NewMarkIsOneAndGoesAgain) {
    auto cell = CommonItemCell::create(4, "1_2_1201");
    cell->setNew(true);
    // The second call must not add another mark, yet it must still take over the new type 2.
    cell->setNew(true, 2);
    int marks = 0;
    // The children are counted by name because a lookup by name would find one mark and not reveal
    // a second.
    for (const auto& child : cell->children())
        marks += child->name() == "newIcon";
    EXPECT_EQ(marks, 1);
    EXPECT_EQ(cell->redType(), 2);
    cell->setNew(false);
    // Both the stored pointer and the child must be gone; a pointer kept after the removal could
    // refer to a destroyed node.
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
    // The final true turns on the live count. The cell beside it, made without the flag, must keep
    // the 3 from its reward string.
    auto cell = onScene(CommonItemCell::create(2, "1_1_1014", {}, false, {}, true));
    auto plain = onScene(CommonItemCell::create(2, "1_3_1014"));
    // Ids 1014 and 1101 count under the same key, so the cell made for 1014 shows 2 + 5 = 7.
    Storage::instance().update({{"info", {{"1014", 2}, {"1101", 5}}}});
    runFrames(2);
    EXPECT_EQ(cell->numLabel()->string(), "7");
    EXPECT_TRUE(cell->numLabel()->isVisible());
    EXPECT_EQ(plain->numLabel()->string(), "3");
    // This update replaces the stored items, so the total is 1 and not 3. The 1 stays visible,
    // unlike a count of one taken from a reward string.
    Storage::instance().update({{"info", {{"1101", 1}}}});
    runFrames(1);
    EXPECT_EQ(cell->numLabel()->string(), "1");
    EXPECT_TRUE(cell->numLabel()->isVisible());
}

TEST_F(CommonItemCellTest, MedalRefitLevelShowsWithinASecondFromTheOwnOrTheMirrorModel) {
    auto medal = [](int lv, int clv) {
        return json{{"info", {{"m1", {{"t", "50101"}, {"lv", lv}, {"clv", clv}}}}}};
    };
    for (bool other : {false, true}) {
        SCOPED_TRACE(other);
        // The conditional needs one common type for its two branches, so one is cast to the base
        // reference and the other converts to it.
        MedalRecord& source = other ? static_cast<MedalRecord&>(OtherMedal::instance()) : Medal::instance();
        MedalRecord& elsewhere =
            other ? static_cast<MedalRecord&>(Medal::instance()) : OtherMedal::instance();
        source.update(medal(3, 0));
        // The other model holds the same id with 9 and 9, so a cell that reads the wrong model
        // shows a 9 and fails.
        elsewhere.update(medal(9, 9));
        auto cell = onScene(CommonItemCell::create(4, "1_2_1201"));
        cell->setMedalInstanceId("m1", 1, other);
        EXPECT_EQ(cell->partsLevelLabel()->string(), "3");
        EXPECT_FALSE(cell->partsChangeLabel()->isVisible());
        source.update(medal(4, 2));
        // The badges refresh within a second, so 1.1 seconds is enough for one refresh to have
        // happened.
        runFor(1.1);
        EXPECT_EQ(cell->partsChangeLabel()->string(), "+2");
        EXPECT_TRUE(cell->partsChangeLabel()->isVisible());
        EXPECT_TRUE(cell->changeBg()->isVisible());
        EXPECT_EQ(cell->partsLevelLabel()->string(), "4");
        source.update(medal(4, 0));
        runFor(1.1);
        EXPECT_FALSE(cell->partsChangeLabel()->isVisible());
        // The cell leaves the scene before the next pass swaps the roles of the two models.
        cell->removeFromParent();
    }
}

TEST_F(CommonItemCellTest, PartBadgesShowTheLevelAndTheRefitOnAPlateOrInTheName) {
    auto part = [](int level, int change) {
        return json{{"info", {{"p1", {{"parttype", "1"}, {"level", level}, {"change", change}}}}}};
    };
    TankPart::instance().update(part(5, 0));
    auto plate = onScene(CommonItemCell::create(4, "2_1_1"));
    // Mode 1 draws the badges on a plate over the picture. Mode 2, used below, writes the level
    // and refit into the name, so it needs a display type that has a name label.
    plate->setPartsInstanceId("p1", 1, false);
    auto named = onScene(CommonItemCell::create(3, "2_1_1"));
    named->setPartsInstanceId("p1", 2, false);
    EXPECT_EQ(plate->partsLevelLabel()->string(), "5");
    EXPECT_EQ(plate->partsLevelLabel()->position(), (engine::Vec2{5, 5}));
    EXPECT_FALSE(plate->partsChangeLabel()->isVisible());
    // The plate is already visible at refit 0, as it also carries the level; only the refit label
    // is hidden.
    EXPECT_TRUE(plate->changeBg()->isVisible());
    // The title is kept from before the update, so the last check can prove that the name was
    // really rewritten.
    const std::string title = named->nameLabel()->string();

    TankPart::instance().update(part(6, 3));
    runFor(1.1);
    EXPECT_EQ(plate->partsLevelLabel()->string(), "6");
    EXPECT_EQ(plate->partsChangeLabel()->string(), "+3");
    EXPECT_TRUE(plate->partsChangeLabel()->isVisible());
    EXPECT_EQ(named->nameLabel()->string(), TankPart::instance().getPartNameWithChange("p1"));
    EXPECT_NE(named->nameLabel()->string(), title);

    // A part that went keeps the last values; a viewed player's part comes from the mirror.
    TankPart::instance().update(json{{"info", json::object()}});
    runFor(1.1);
    EXPECT_EQ(plate->partsLevelLabel()->string(), "6");
    // The own model is empty by now, so the 12 can only come from the mirror.
    OtherTankPart::instance().update(part(12, 0));
    auto viewed = onScene(CommonItemCell::create(4, "2_1_1"));
    viewed->setPartsInstanceId("p1", 1, true);
    EXPECT_EQ(viewed->partsLevelLabel()->string(), "12");
    auto missing = onScene(CommonItemCell::create(4, "2_1_1"));
    // An unknown id creates no level label at all and leaves a log line, so the accessor returns
    // null.
    missing->setPartsInstanceId("p2", 1, false);
    EXPECT_EQ(missing->partsLevelLabel(), nullptr);
    EXPECT_TRUE(loggedLineWith("CommonItemCell: no part p2"));
}

TEST_F(CommonItemCellTest, JpWrappedNameBreaksInsideWordsWithinItsBox) {
    testing_support::TempDir package;
    package.write("config/platCfg.json", R"({"pJp": {"language": "jp"}})");
    addResourceFolder(package.path().string());
    platId = "pJp";
    // The reset follows the new folder and platform id, so that the configuration is read again
    // with both in place. The assertion below confirms the language before a cell is built, as the
    // name label is set up during create.
    platCfg().reset();
    ASSERT_EQ(getPlatLanguage(), "jp");
    auto cell = CommonItemCell::create(1, "1_2_1201", {}, true);
    engine::Label* name = cell->nameLabel();
    EXPECT_EQ(name->dimensions(), (engine::Size{92, 100}));
    EXPECT_TRUE(name->lineBreakWithoutSpace());
    name->setString("Reinforced armour plating");
    // A single line would make the width and break checks meaningless, so the test stops here if
    // the text did not wrap.
    ASSERT_GT(name->layout().lines.size(), 1u);
    for (const auto& line : name->layout().lines)
        EXPECT_LE(line.width, 92) << line.text;
    // Breaking only at spaces would leave the whole word Reinforced as the first line if the next
    // word did not fit. Any other first line shows that the break ignored the spaces.
    EXPECT_NE(name->layout().lines.front().text, "Reinforced");
}

TEST_F(CommonItemCellTest, MadeByNameFromDisplayTypeAndReward) {
    // The registry passes constructor arguments as a JSON array, here the display type and then
    // the reward, in the order create takes them.
    auto made = engine::ClassRegistry::instance().create<engine::Node>("CommonItemCell",
                                                                       json::array({2, "1_5_1201"}));
    auto* cell = dynamic_cast<CommonItemCell*>(made.get());
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->cType(), 2);
    EXPECT_EQ(cell->numLabel()->string(), "5");
    // Display type 7 is refused with null and a log line, so callers that create by name must
    // check the result.
    EXPECT_EQ(engine::ClassRegistry::instance().create<engine::Node>("CommonItemCell",
                                                                     json::array({7, "1_5_1201"})),
              nullptr);
    EXPECT_TRUE(loggedLineWith("CommonItemCell: made by name"));
}

TEST_F(CommonItemCellTest, MissingRewardOrQualityOutOfRangeGivesAnEmptyPartAndALogLine) {
    // An empty reward still yields a usable cell, with an empty id.
    auto cell = CommonItemCell::create(1, "");
    EXPECT_EQ(cell->itemId(), "");
    EXPECT_TRUE(loggedLineWith("CommonItemCell: no reward"));
    // The handler registered for type 1 supplies quality 9, for which the frame falls back to the
    // picture of quality 1.
    RewardKinds::add(1, [](RewardRecord& record) {
        record.quality = 9;
        record.icon = "ccs/UiImages/icon/item_1201.png";
        return true;
    });
    auto odd = CommonItemCell::create(1, "1_2_1201");
    EXPECT_TRUE(odd->kuangBg()->pictureName().starts_with("ccs/UiImages/qualityBg/qualityBg1_1."))
        << odd->kuangBg()->pictureName();
    EXPECT_TRUE(loggedLineWith("CommonItemCell: quality 9"));
}

}  // namespace
}  // namespace shared_layouts_test
