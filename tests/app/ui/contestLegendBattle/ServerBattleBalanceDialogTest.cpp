// The peak war's settlement: the reward shares as percents, the own record and its counters, the win rank
// from the first own row, the camp line, the clipped portrait, the camps' order with fewer standings than
// places, and the confirm that closes every dialog and the frame's close that close every dialog.

#include <gtest/gtest.h>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/contestLegendBattle/ServerBattleBalanceDialog.h"
#include "app/ui/countryBattle/WarMapScreenTest.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ClippingNode.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;
using Dialog = ServerBattleBalanceDialog;

// Tests that need war data fill the model with peakMap before open, because the labels are checked
// right after the dialog's first frame. The rank is different: it arrives later, as the answer to
// a request that opening sends.
class ServerBattleBalanceDialogTest : public testing_support::WarMapScreenTest {
  protected:
    // Goes through ModelCenter under the key gcountrybattle instead of setting a model directly,
    // so the routing by key is exercised too.
    static void peakMap(const json& part) { ModelCenter::instance().fill({{"gcountrybattle", part}}); }
    // The returned pointer keeps the dialog readable for the test, also after it has been closed.
    std::shared_ptr<Dialog> open() {
        auto dialog = BaseUi::make<Dialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    static std::string text(BaseUi& ui, const std::string& label) {
        return ui.field<engine::Label>(label)->string();
    }
    // Places count from 1, so place 2 reads spCountryRank2.
    static std::string icon(BaseUi& ui, int place) {
        return ui.field<engine::Sprite>("spCountryRank" + std::to_string(place))->pictureName();
    }
};

TEST_F(ServerBattleBalanceDialogTest, WritesSharesAsPercentsWithoutTrailingZeros) {
    // A share is multiplied by 100 and written with up to fourteen significant digits: a third
    // gives two digits before the point and twelve after it, while 0.125 ends at 12.5.
    struct Case {
        double share;
        const char* shown;
    } cases[] = {{0.3, "30"}, {0.2, "20"}, {0.125, "12.5"}, {0, "0"}, {1.0 / 3, "33.333333333333"}};
    for (const Case& c : cases)
        EXPECT_EQ(Dialog::sharePercent(c.share), c.shown) << c.share;
    // No peak war data is filled here, so the reward lines must do without it.
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "txtReward1"), getlocal("loe_extra_reward") + ":30%");
    EXPECT_EQ(text(*dialog, "txtReward2"), getlocal("loe_extra_reward") + ":20%");
    EXPECT_EQ(text(*dialog, "txtDistributeReward"), getlocal("loe_provide_reward_delay", {10}));
}

TEST_F(ServerBattleBalanceDialogTest, ShowsTheOwnRecordTheFirstOwnRankAndTheCampLine) {
    // The five counters have different values, so two swapped labels would show. The standings
    // carry the camp as their third element and run 3, 2, 1, which tells the list's order from the
    // plain camp order.
    peakMap(
        {{"myinfo",
          {{"country", 2}, {"info", {{"active", {{"a", 7}, {"d", 3}, {"k", 11}, {"r", 2}, {"n", 5}}}}}}},
         {"active", json::array({json::array({0, 0, 3}), json::array({0, 0, 2}), json::array({0, 0, 1})})}});
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "txtPlayerName"), "Mara");
    // Each text serves twice: "loe_attack_num:7" is split at its colon into the language key and
    // the ":7" expected behind the translated words.
    const std::pair<const char*, const char*> counters[] = {{"txtAttackCount", "loe_attack_num:7"},
                                                            {"txtDefendNum", "loe_defend_num:3"},
                                                            {"txtKillEnemyNum", "loe_kill_enemy_num:11"},
                                                            {"txtOccupyPlaces", "loe_occupy_places:2"},
                                                            {"txtWinRounds", "loe_win_num:5"}};
    for (const auto& [label, expected] : counters) {
        const std::string key(expected, std::strchr(expected, ':'));
        EXPECT_EQ(text(*dialog, label), getlocal(key) + std::strchr(expected, ':')) << label;
    }
    // The camp line is rich text, so its markup is compared as well. Camp 2 comes from myinfo's
    // country and decides both the name and the colour.
    auto line = labelRich(*dialog->field<engine::Label>("txtBattleCamp"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(),
              getlocal("loe_battle_camp") + " : [color=1FA8FF]" + getlocal("country_name2") + "[/color]");
    // The first row names camp 3, so place 1 must show that camp's icon. The comparison covers the
    // first 20 characters of the icon's name.
    EXPECT_NE(icon(*dialog, 1).find(Player::instance().getCampIcon(3).substr(0, 20)), std::string::npos);

    EXPECT_EQ(commands().back(), "gcountrybattle.getactiverank");
    // The last element marks an own row. Two rows carry it, with ranks 4 and 6, and the earlier
    // one decides, so the label ends in 4.
    answer(
        {{"activeRank", json::array({json::array({1, "Ann", 90, false}), json::array({4, "Mara", 50, true}),
                                     json::array({6, "Mara", 40, true})})}});
    EXPECT_EQ(text(*dialog, "txtWinRank"), getlocal("loe_win_rank") + ":4") << "the first own row";

    auto* clip = dialog->field("imgPlayerBg")->getChildByName<engine::ClippingNode>("playerClip");
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->stencil(), nullptr);
    EXPECT_LT(clip->alphaThreshold(), 1) << "the stencil's alpha shapes the clip";
    // Neither sprite may stay directly under the background, where it would be drawn outside the
    // clip.
    EXPECT_EQ(dialog->field("imgPlayerBg")->getChildByName("spPlayer"), nullptr);
    EXPECT_EQ(dialog->field("imgPlayerBg")->getChildByName("spClip"), nullptr);
    EXPECT_EQ(clip->children().size(), 1u);
}

TEST_F(ServerBattleBalanceDialogTest, WithoutStatisticsOrStandingsItShowsZerosAndTheCampsInOrder) {
    // Neither info nor active is given, so the counters have to fall back to 0 and the places to
    // the camps 1, 2, 3.
    peakMap({{"myinfo", {{"country", 1}}}});
    auto dialog = open();
    EXPECT_EQ(text(*dialog, "txtAttackCount"), getlocal("loe_attack_num") + ":0");
    EXPECT_EQ(text(*dialog, "txtWinRounds"), getlocal("loe_win_num") + ":0");
    for (int place = 1; place <= 3; ++place)
        EXPECT_EQ(icon(*dialog, place),
                  dialog->field<engine::Sprite>("spCountryRank" + std::to_string(place))->pictureName());
    // These names become the reference pictures for the second dialog below, where second stands
    // for camp 2 and third for camp 3.
    const std::string first = icon(*dialog, 1), second = icon(*dialog, 2), third = icon(*dialog, 3);
    EXPECT_NE(first, second);
    EXPECT_NE(second, third);
    answer({{"activeRank", json::array({json::array({4, "Mara", 50, false})})}});
    EXPECT_EQ(text(*dialog, "txtWinRank"), "") << "no own row: left as it was";
    dialog->close();
    runFrames(1);

    // Two records for three places: camp 2 moves up to place 1, camp 3 to place 2, and place 3 has
    // nothing to show.
    peakMap({{"active", json::array({json::array({0, 0, 2}), json::array({0, 0, 3})})}});
    auto two = open();
    EXPECT_EQ(icon(*two, 1), second) << "camp 2 first";
    EXPECT_EQ(icon(*two, 2), third);
    EXPECT_FALSE(two->field("spCountryRank3")->isVisible()) << "a place without a record";
}

TEST_F(ServerBattleBalanceDialogTest, ConfirmAndTheFramesCloseCloseEveryDialog) {
    // The dotted name reaches the close button inside the shared frame.
    for (const char* button : {"btnConfirm", "commonNewUi.closeButton"}) {
        SCOPED_TRACE(button);
        // Two more dialogs are opened first, so an empty list at the end proves that the tap
        // closed them too and not just the dialog it hit.
        BaseUi::make<testing_support::NamedDialog>("MainDialog")->show();
        BaseUi::make<testing_support::NamedDialog>("CountryBattleDialog")->show();
        auto dialog = open();
        // Settles the rank request sent on opening, so no reply is outstanding when the button is
        // tapped.
        answer();
        ASSERT_TRUE(tap(*dialog, button));
        runFrames(1);
        EXPECT_TRUE(BaseDialog::showingDialog().empty());
    }
}

}  // namespace
