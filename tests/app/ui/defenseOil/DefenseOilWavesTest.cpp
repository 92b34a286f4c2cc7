// The wave choice of a sweep, the wave reward list and its rows, and the two wave tables as the screens
// read them.

#include <gtest/gtest.h>

#include "DefenseOilFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/defenceCfg.h"
#include "app/config/gameConfig/defenceRewardCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/defenseOil/DefenseOilDialog.h"
#include "app/ui/defenseOil/DefenseOilRewardDialog.h"
#include "app/ui/defenseOil/DefenseOilRewardUi.h"
#include "app/ui/defenseOil/DefenseOilSelectWaveDialog.h"
#include "engine/ui/EditBox.h"

namespace defense_oil_test {
namespace {

// The cases drive the sweep choice and the reward screens through the fixture, then read the two
// wave tables directly. A case that needs special progress writes a defence record first. Taps on
// the dialogs then end in a callback, a toast or a request to the fake server, and the server's
// answer decides what closes. The last two cases rest on the shipped table values, so a change to
// those tables means changing the expected numbers here.
class DefenseOilWavesTest : public DefenseOilTest {};

// The lowest wave accepted is the cleared count plus one and the highest is `maxDefense`. With 10
// cleared and 40 reachable, 11 and 40 pass, while 10 and 41 each get a toast that names the bound
// they broke.
TEST_F(DefenseOilWavesTest, TheWaveChoicePassesOnlyWholeNumbersWithinTheReachedWavesBothIncluded) {
    setDefense({{"cdn", 10}, {"maxDefense", 40}});
    std::vector<long long> chosen;
    auto choice = BaseUi::make<DefenseOilSelectWaveDialog>(
        [&chosen](DefenseOilSelectWaveDialog&, long long wave) { chosen.push_back(wave); });
    choice->show();
    runFrames(1);
    ASSERT_NE(choice->editBox(), nullptr);
    EXPECT_EQ(choice->editBox()->text(), "40") << "opens at the highest wave a sweep may reach";

    // The form of the text is judged before its range: "0" and "-3" lie below the minimum of 11,
    // yet they get the input error and not the minimum toast.
    const struct {
        const char* typed;
        std::string toast;  // empty: passed on
    } cases[] = {
        {"40", ""},
        {"11", ""},
        {"10", getlocal("defenseOilMinLv", {11})},
        {"41", getlocal("defenseOilMaxLv", {40})},
        {"4.5", getlocal("defenseOilErrorInput")},
        {"-3", getlocal("defenseOilErrorInput")},
        {"", getlocal("defenseOilErrorInput")},
        {"0", getlocal("defenseOilErrorInput")},
        {"1a", getlocal("defenseOilErrorInput")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        // One dialog serves all rows, so the choices and toasts of the row before must go first,
        // or the exact comparisons below would see them too.
        chosen.clear();
        CommonDialogTool::removeAllTips();
        choice->editBox()->setText(c.typed);
        ASSERT_TRUE(tap(*choice, "okButton"));
        if (c.toast.empty()) {
            // `stoll` runs only for accepted rows. It would throw on the empty text, which is one
            // of the refused rows.
            EXPECT_EQ(chosen, std::vector<long long>{std::stoll(c.typed)});
            EXPECT_TRUE(toasts().empty());
        } else {
            EXPECT_TRUE(chosen.empty());
            EXPECT_EQ(toasts(), std::vector<std::string>{c.toast});
        }
        EXPECT_NE(choice->parent(), nullptr) << "the caller decides whether the choice closes";
        EXPECT_EQ(choice->editBox()->text(), c.typed);
    }

    // The bounds are read at the confirm.
    setDefense({{"cdn", 20}, {"maxDefense", 40}});
    // 15 was valid under the first record. With 20 waves cleared the minimum is 21, so the open
    // dialog must refuse it without being built again.
    choice->editBox()->setText("15");
    ASSERT_TRUE(tap(*choice, "okButton"));
    EXPECT_EQ(toasts().back(), getlocal("defenseOilMinLv", {21}));

    // The box is emptied first, so that the digits typed below count from zero against the length
    // limit.
    choice->editBox()->setText("");
    choice->editBox()->openKeyboard();
    for (const char* digit : {"1", "2", "3", "4"})
        choice->editBox()->insertText(digit);
    EXPECT_EQ(choice->editBox()->text(), "123") << "a fourth character is not taken";
}

TEST_F(DefenseOilWavesTest, TheSweepRequestClosesTheChoiceOnSuccessAndKeepsItOnARefusal) {
    auto screen = BaseUi::make<DefenseOilDialog>();
    screen->show();
    runFrames(1);
    // The button named `cancelButton` is the one that opens the wave choice while no sweep runs.
    ASSERT_TRUE(tap(*screen, "cancelButton"));
    auto choice = BaseDialog::getDialogForName("DefenseOilSelectWaveDialog");
    ASSERT_NE(choice, nullptr);
    ASSERT_TRUE(tap(*choice, "okButton"));
    EXPECT_EQ(commands(), std::vector<std::string>{"expedition.defenseoilskip"});
    // Nothing was typed, so the number sent is the one the box opened with, the fixture's
    // `maxDefense` of 40.
    EXPECT_EQ(lastRequest()["params"]["skipNum"], 40);
    answer({}, 1);
    EXPECT_EQ(toasts().back(), getlocal("defenseOil_saodang_fail"));
    EXPECT_NE(choice->parent(), nullptr);

    // The same dialog is confirmed again, which shows that a refusal leaves it usable and not
    // merely visible.
    ASSERT_TRUE(tap(*choice, "okButton"));
    // `expedition` fills in the fixture's other defaults, so the reply differs from the earlier
    // record only in `st` and `edn`. A nonzero `st` is what makes the screen show a running sweep.
    answer(expedition({{"st", kNow}, {"edn", 40}}));
    EXPECT_EQ(choice->parent(), nullptr);
    runFrames(1);
    EXPECT_TRUE(shown(*screen, "endButton")) << "the sweep runs";
}

TEST_F(DefenseOilWavesTest, TheRewardListHoldsTheWavesWithItemsInOrderAndARowLaysItsItemsFromTheLeft) {
    auto list = BaseUi::make<DefenseOilRewardDialog>();
    list->show();
    runFrames(1);
    ASSERT_NE(list->listView(), nullptr);
    EXPECT_EQ(list->listView()->cells().size(), 30u);

    const std::vector<int> waves = defenceRewardCfg::wavesWithItems();
    ASSERT_EQ(waves.size(), 30u);
    // Every fifth wave carries items: index 0 is wave 5 and index 29 is wave 150, which gives the
    // 30 cells counted above.
    for (std::size_t i = 0; i < waves.size(); ++i)
        EXPECT_EQ(waves[i], static_cast<int>(5 * (i + 1)));

    auto row = show<DefenseOilRewardUi>(40);
    EXPECT_EQ(text(*row, "titleLabel"), getlocal("defenseOilReward_Tile", {40}));
    const auto& cells = row->findField("listViewPanel")->children();
    ASSERT_EQ(cells.size(), 3u);
    const double width = cells[0]->contentSize().width;
    const char* items[] = {"1_1_1015", "1_1_1019", "1_1_1261"};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // The cells touch without a gap: the three start at 0, one width and two widths.
        EXPECT_DOUBLE_EQ(cells[i]->position().x, static_cast<double>(i) * width);
        auto* name = dynamic_cast<BaseUi&>(*cells[i]).field<engine::Label>("desLabel");
        ASSERT_NE(name, nullptr);
        // The quality colour has no alpha while the label's text colour has one, so it is widened
        // with 255 before the comparison. The order of `items` is also the order the cells must
        // follow.
        const engine::Color3B colour = getQualityColor(parseReward(items[i]).front().quality);
        EXPECT_EQ(name->textColor(), (engine::Color4B{colour.r, colour.g, colour.b, 255}));
    }
    int backings = 0;
    for (const auto& child : row->findField("rootPanel")->children())
        if (child->name().starts_with("titleBacking")) ++backings;
    EXPECT_EQ(backings, 3);
    EXPECT_GT(row->findField("titleLabel")->localZOrder(), 0) << "the title above its backings";
}

TEST_F(DefenseOilWavesTest, TheTablesHold150WavesAndTheConditionsShowTheirValues) {
    EXPECT_EQ(defenceCfg::waveCount(), 150);
    // The gold rows sit around the points where the amount changes its course. From wave 1 to 26
    // they fit 400 plus 100 per wave, so 25 gives 2900 and 26 gives 3000; wave 40 still gives
    // 3000.
    const struct {
        int wave;
        std::string condition;  // empty: a placeholder wave, not checked
        long long gold;
        std::size_t items;
    } rows[] = {
        {1, getlocal("defenseOil_clearRewTitle1"), 500, 0},
        {4, getlocal("defenseOil_clearRewTitle2", {60}), 800, 0},
        {9, getlocal("defenseOil_clearRewTitle2", {50}), 1300, 0},
        {10, getlocal("defenseOil_clearRewTitle3", {3}), 1400, 2},
        {25, "", 2900, 2},
        {26, "", 3000, 0},
        {40, "", 3000, 3},
        {101, "", 5000, 0},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.wave);
        if (!r.condition.empty()) {
            EXPECT_EQ(defenceCfg::conditionText(r.wave), r.condition);
        }
        EXPECT_EQ(defenceRewardCfg::gold(r.wave), r.gold);
        EXPECT_EQ(defenceRewardCfg::items(r.wave).size(), r.items);
    }
    EXPECT_EQ(defenceCfg::modelId(1), "74600");
    EXPECT_EQ(defenceCfg::modelId(10), "10400");
}

}  // namespace
}  // namespace defense_oil_test
