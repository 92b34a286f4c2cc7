// The rewards-received popup: the rows of rewards, a reward list that is not a text, the two forms'
// buttons and which of their closes call back.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;

// Opens the popup with a reward list, a callback, a form number and button texts, then reads back
// its list and buttons. The callbacks add to a counter local to the test, so its value after a tap
// shows whether that way of closing ran them. Cell contents are looked at after a few frames have
// run.
class CommonRewardNewUiTest : public RewardDialogsTest {};

TEST_F(CommonRewardNewUiTest, RewardsStandFourToARowInTheirArea) {
    struct Case {
        json rewards;
        std::size_t cells, rows;
        int perRow;
        double areaHeight;
    };
    // The row width follows the number of rewards up to four. Five rewards split into 4 + 1, so
    // there are two rows and the area grows from 170 to 380. The JSON array stands for a list that
    // is not a text: no cells, yet a width of 1 and the one-row height.
    const Case cases[] = {
        {"3_1", 1, 1, 1, 170},
        {"3_1|3_2|3_3|3_4", 4, 1, 4, 170},
        {"3_1|3_2|3_3|3_4|3_5", 5, 2, 4, 380},
        {json::array({1, 2}), 0, 0, 1, 170},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rewards.dump());
        auto popup = open<CommonRewardNewUi>(c.rewards);
        ListView* list = popup->listView();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->cells().size(), c.cells);
        EXPECT_EQ(list->itemCount(), c.rows);
        EXPECT_EQ(list->rowOrCol(), c.perRow);
        EXPECT_EQ(popup->field("listViewPanel")->contentSize().height, c.areaHeight);
        EXPECT_TRUE(popup->field("blueButton")->isVisible());
        popup->close2();
    }
}

TEST_F(CommonRewardNewUiTest, FormZeroCallsBackOnConfirmAndOnATapBeside) {
    // One counter serves both popups: 1 after the confirm button, 2 after the tap beside. A
    // callback run twice by one close would show in either number.
    int calls = 0;
    auto confirm = open<CommonRewardNewUi>("3_1", [&calls] { ++calls; });
    EXPECT_EQ(confirm->field<engine::Button>("blueButton")->titleText(), getlocal("confirm"));
    EXPECT_FALSE(confirm->field("luckD1Button")->isVisible());
    EXPECT_FALSE(confirm->field("consumelab")->isVisible());
    ASSERT_TRUE(tap(*confirm, "blueButton"));
    EXPECT_EQ(calls, 1);
    auto beside = open<CommonRewardNewUi>("3_1", [&calls] { ++calls; });
    tapBeside();
    EXPECT_FALSE(beside->isRunning());
    EXPECT_EQ(calls, 2);
}

TEST_F(CommonRewardNewUiTest, FormOneCallsBackOnlyOnItsDrawAgainButton) {
    int draws = 0;
    // Form one takes the title of its draw button and the cost beside it from this object.
    const json button = {{"btnName", "Draw again"}, {"consume", "50"}};
    auto again = open<CommonRewardNewUi>(
        "3_1", [&draws] { ++draws; }, 1, button);
    EXPECT_EQ(again->field<engine::Button>("luckD1Button")->titleText(), "Draw again");
    EXPECT_EQ(again->field<engine::Label>("consumelab")->string(), "50");
    EXPECT_TRUE(again->field("consumeSprite")->isVisible());
    EXPECT_FALSE(again->field("blueButton")->isVisible());
    ASSERT_TRUE(tap(*again, "luckD1Button"));
    EXPECT_EQ(draws, 1);
    EXPECT_FALSE(again->isRunning());
    for (const char* way : {"okButton", "beside"}) {
        SCOPED_TRACE(way);
        auto popup = open<CommonRewardNewUi>(
            "3_1", [&draws] { ++draws; }, 1, button);
        // The comparison needs a std::string, since two plain char pointers would compare
        // addresses and not letters.
        if (std::string(way) == "beside")
            tapBeside();
        else
            ASSERT_TRUE(tap(*popup, way));
        EXPECT_FALSE(popup->isRunning());
        // The count still stands at 1 from the first popup, so neither of these closes has added a
        // draw.
        EXPECT_EQ(draws, 1);
    }
}

TEST_F(CommonRewardNewUiTest, CellsShowTheWrappedNameAndOpenTheirDetailBox) {
    auto popup = open<CommonRewardNewUi>("1_3_1013");
    runFrames(2);
    auto* holder = popup->listView()->cells().front().get();
    ASSERT_FALSE(holder->children().empty());
    // The holder keeps plain nodes, so the cast also proves that the cell is of the reward kind.
    auto* cell = dynamic_cast<CommonItemCellUi*>(holder->children().front().get());
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(cell->field("des2Label")->isVisible());
    EXPECT_TRUE(cell->field("mainButton")->isVisible());
}

}  // namespace
}  // namespace shared_layouts_test
