// The reward dialog: the sixteen button modes, the plunder result, the item checks before a repetition,
// each repetition's request, next dialog and close, the chest-opening points, the break-up, and what a
// reply after the close or a second press does.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Medal.h"
#include "app/models/Player.h"
#include "app/models/Storage.h"
#include "app/network/base.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/commonDialog/ItemUse.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;
using Dialog = CommonGetRewardDialog;

// Opens the dialog in a given mode, presses a button, answers the request by hand and looks at
// what is left: the toasts, the commands sent, the callback count and the dialog on top of the
// stack.
class CommonGetRewardDialogTest : public RewardDialogsTest {
  protected:
    void SetUp() override {
        RewardDialogsTest::SetUp();
        // Level 30 is below the 40 that offers ten plunders at once, VIP 0 keeps the fifty-fold
        // use away, and without gems no paid draw goes out. Tests raise what they need.
        Player::instance().update({{"level", 30}, {"gem", 0}, {"vip", 0}});
    }
    // Gives an empty string for a hidden button, so one comparison covers both the title and
    // whether the button shows.
    static std::string title(BaseUi& dialog, const char* button) {
        auto* node = dialog.field<engine::Button>(button);
        return node->isVisible() ? node->titleText() : "";
    }
    static std::string text(BaseUi& dialog, const char* label) {
        return dialog.field<engine::Label>(label)->string();
    }
    static bool shown(BaseUi& dialog, const char* name) { return dialog.field(name)->isVisible(); }
    // The data depends on the mode: an item id, a paper id, a button title or a plunder result.
    // The callback may be a function, or a weak pointer to the dialog to close after a break-up.
    std::shared_ptr<Dialog> openMode(int type, json data = nullptr, Dialog::CallBack callBack = {},
                                     const std::string& rewards = "1_2_1014|3_500") {
        return open<Dialog>("Rewards", rewards, type, std::move(callBack), std::move(data));
    }
    // The dialog of that class on top of the stack, if it is not `than`.
    static std::shared_ptr<BaseDialog> next(const BaseDialog& than) {
        // Also gives null when `than` itself is still on top, so a dialog that didn't make way
        // counts as having no successor.
        auto top = BaseDialog::topDialog();
        return top.get() == &than ? nullptr : top;
    }
};

TEST_F(CommonGetRewardDialogTest, EachModeShowsItsButtonsAndTitles) {
    Storage::instance().update({{"info", {{"1014", 3}}}});
    // The titles expected on the three buttons, empty for a hidden one, and whether the VIP
    // description shows.
    struct Case {
        int type;
        json data;
        std::string left, right, ok;
        bool vip = false;
    };
    const std::string confirm = getlocal("confirm");
    // Modes 10 and 11 take a title from their data, and only mode 3 shows the VIP line. 0 and 17
    // lie just outside the modes and show no button. Mode 2 is missing because its buttons depend
    // on the outcome and the level, which the plunder test checks.
    const Case cases[] = {
        {1, nullptr, "", "", confirm},
        {3, nullptr, "", "", confirm, true},
        {4, "1014", getlocal("storage_use_again"), confirm, ""},
        {5, "1014", getlocal("storage_useten_again"), confirm, ""},
        {6, "46", getlocal("cancel"), getlocal("shop_fenjie"), ""},
        {7, nullptr, "", "", confirm},
        {8, nullptr, getlocal("shop_getpaper_onece"), confirm, ""},
        {9, nullptr, getlocal("shop_getpaper_ten"), confirm, ""},
        {10, {{"rightButtonTitle", "Retire"}}, getlocal("cancel"), "Retire", ""},
        {11, {{"btnName", "Go there"}}, "Go there", confirm, ""},
        {12, "1_5_1013", "", "", confirm},
        {13, "1013", getlocal("storage_useten_again"), confirm, ""},
        {14, "1014", getlocal("storage_useten_again"), confirm, ""},
        {15, nullptr, getlocal("shop_getpaper_onece"), confirm, ""},
        {16, nullptr, getlocal("shop_getpaper_ten"), confirm, ""},
        {0, nullptr, "", "", ""},
        {17, nullptr, "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto dialog = openMode(c.type, c.data);
        EXPECT_EQ(title(*dialog, "leftButton"), c.left);
        EXPECT_EQ(title(*dialog, "rightButton"), c.right);
        EXPECT_EQ(title(*dialog, "okButton"), c.ok);
        EXPECT_EQ(shown(*dialog, "vipDescLabel"), c.vip);
        EXPECT_EQ(text(*dialog, "titleLabel"), "Rewards");
        dialog->close();
    }
}

TEST_F(CommonGetRewardDialogTest, CallbacksRunOnTheirButtonsOnlyAndABesideTapCallsNothing) {
    int calls = 0;
    Dialog::Callback count = [&calls](Dialog&) { ++calls; };
    auto beside = openMode(1, nullptr, count);
    // A press outside the box closes the dialog but doesn't count as a confirmation, so the
    // callback stays silent.
    tapBeside();
    EXPECT_FALSE(beside->isRunning());
    EXPECT_EQ(calls, 0);
    auto ok = openMode(1, nullptr, count);
    ASSERT_TRUE(tap(*ok, "okButton"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(ok->isRunning());
    // The retirement's confirm without a callback only closes.
    auto retire = openMode(10, {{"rightButtonTitle", "Retire"}});
    ASSERT_TRUE(tap(*retire, "rightButton"));
    EXPECT_FALSE(retire->isRunning());
    // The caller's own button hands it the dialog, which stays open.
    Dialog* given = nullptr;
    // Mode 11 passes the dialog to the callback and leaves closing to it, unlike the confirm
    // button, which closes by itself.
    auto own = openMode(11, {{"btnName", "Go"}}, Dialog::Callback([&given](Dialog& d) { given = &d; }));
    ASSERT_TRUE(tap(*own, "leftButton"));
    EXPECT_EQ(given, own.get());
    EXPECT_TRUE(own->isRunning());
    own->close();
    // Four dialogs were opened and closed in this test, and each gave the light's frames back to
    // the cache once. A dialog that kept them would leave the list short.
    EXPECT_EQ(cache->callsOf("frame- "), (std::vector<std::string>(4, Dialog::kLevelupLight)));
}

TEST_F(CommonGetRewardDialogTest, PlunderResultByOutcomeAndLevel) {
    // A successful plunder names the piece in "robId", and the dialog puts that piece's title into
    // its line.
    const json won = {
        {"data",
         {{"success", true}, {"robrewards", json::array({"10_1_100601"})}, {"robId", "10_1_100601"}}}};
    const json lost = {{"data", {{"success", false}, {"robrewards", json::array({"3_10", "3_10"})}}}};
    auto success = openMode(2, won);
    EXPECT_EQ(title(*success, "okButton"), getlocal("confirm"));
    EXPECT_EQ(title(*success, "leftButton"), "");
    EXPECT_EQ(text(*success, "topEndLabel"),
              getlocal("robPiece_topEndLabel1", {parseReward("10_1_100601").front().title}));
    // The ordinary dialog writes "-1" here, where the large one shows the tokens left of the most.
    EXPECT_EQ(text(*success, "numLabel"), "-1");
    success->close();
    // The limit is exact: at 39 only the confirm button shows, and at 40 the ten-fold plunder is
    // offered and the confirm button goes.
    for (const auto& [level, ten] : {std::pair{39, false}, {40, true}}) {
        SCOPED_TRACE(level);
        Player::instance().set("level", level);
        auto dialog = openMode(2, lost);
        EXPECT_EQ(text(*dialog, "topEndLabel"), getlocal("robPiece_topEndLabel2"));
        EXPECT_EQ(text(*dialog, "topEndDescLabel"), getlocal("robPiece_topEndDescLabel", {2}));
        EXPECT_EQ(shown(*dialog, "okButton"), !ten);
        EXPECT_EQ(title(*dialog, "leftButton"), ten ? getlocal("robPiece_robTenAgain") : "");
        dialog->close();
    }
}

// A stand-in for the plunder mode's rival list, found by its class name.
class RivalList : public BaseDialog {
  public:
    RivalList() : BaseDialog(uiPath("commonDialog", "CommonItemTipDialog")) {}
    // The lookup goes by this name, so it must match what the reward dialog searches for; the
    // class itself is otherwise an empty box.
    std::string className() const override { return "RobPieceRivalDialog"; }
};

TEST_F(CommonGetRewardDialogTest, RobAgainWithoutTokensOpensTheTokenDialogAndASuccessClosesTheRivals) {
    std::vector<json> made;
    engine::ClassRegistry::instance().add<BaseUi>("RobPieceUseItemDialog", [&made](const json& args) {
        made.push_back(args);
        return std::static_pointer_cast<BaseUi>(BaseUi::make<RivalList>());
    });
    base().setServerTime(5000);
    // Level 40 brings up the left button. With no tokens, and a token time equal to the server
    // time, none can have come back.
    Player::instance().update({{"level", 40}, {"rob", 0}, {"robst", 5000}});
    int calls = 0;
    auto dialog =
        openMode(2, {{"data", {{"success", false}}}}, Dialog::Callback([&calls](Dialog&) { ++calls; }));
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    // Out of tokens, the press opens the token dialog with the argument 2. The result stays open
    // behind it and the callback doesn't run.
    EXPECT_EQ(made, (std::vector<json>{json::array({2})}));
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_EQ(calls, 0);
    // The token dialog lies on top and has to go before the result can be pressed again.
    BaseDialog::topDialog()->close();
    // With tokens in hand the same press runs the callback once and closes the result.
    Player::instance().set("rob", 3);
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dialog->isRunning());

    auto rivals = open<RivalList>();
    // The success flag arrives here as the number 1 instead of true, and it must count as a
    // success all the same.
    auto won = openMode(2, {{"data", {{"success", 1}, {"robId", "10_1_100601"}}}});
    won->close();
    // The rival list isn't closed within the call to close() but in a later frame, so it still
    // runs at this point and is gone after two frames.
    EXPECT_TRUE(rivals->isRunning());
    runFrames(2);
    EXPECT_FALSE(rivals->isRunning());
}

TEST_F(CommonGetRewardDialogTest, ItemChecksStopARepetitionWithAToast) {
    // Two of 1248 and one of 1018 are held, and none of 1013 or 1014, so each case below fails on
    // the check it is meant for.
    Storage::instance().update({{"info", {{"1248", 2}, {"1018", 1}}}});
    json medals = json::object();
    // Fills the medal bag to its limit, so a single use of 1248 is refused although two are in
    // store.
    for (int i = 0; i < 300; ++i)
        medals["m" + std::to_string(i)] = {{"t", "20101"}, {"lv", 1}, {"clv", 0}, {"ep", 0}};
    Medal::instance().update({{"info", medals}});
    struct Case {
        int type;
        const char* item;
        std::string toast;
    };
    // The last case shows that the ten-fold use of 1018 draws on 1014: the toast names 1014 as
    // short, not the item that was passed in.
    const Case cases[] = {
        {4, "1248", getlocal("buyMedalMax_error")},
        {4, "1013", getlocal("item_1013") + getlocal("not_enough")},
        {14, "1013", getlocal("item_1013") + getlocal("not_enough")},
        {5, "1018", getlocal("item_1014") + getlocal("not_enough")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.item);
        CommonDialogTool::removeAllTips();
        auto dialog = openMode(c.type, c.item);
        ASSERT_TRUE(tap(*dialog, "leftButton"));
        // Looks for the toast among those shown, so others that appear beside it do no harm.
        EXPECT_TRUE(toasted(c.toast)) << testing::PrintToString(toasts());
        EXPECT_TRUE(dialog->isRunning());
        dialog->close();
    }
    // Every one of these checks comes before the sending, so no case may leave a request behind.
    EXPECT_TRUE(socket->requests().empty());
    // The medal cap is the single use's alone.
    auto ten = openMode(5, "1248");
    // The ten-fold use goes out although the medals are still at their limit.
    ASSERT_TRUE(tap(*ten, "leftButton"));
    EXPECT_EQ(commands(), (std::vector<std::string>{"storage.tenuseitem"}));
}

TEST_F(CommonGetRewardDialogTest, FiftyIsOfferedForBoxesFromTheMarkedVipLevelOnly) {
    // Both items are in store, so only the VIP level and the kind of item decide the title.
    Storage::instance().update({{"info", {{"1014", 3}, {"1013", 3}}}});
    EXPECT_EQ(ItemUse::fiftyLockLevel(), 5);
    const std::string fifty = getlocal("storage_usefifty_again"), ten = getlocal("storage_useten_again");
    // VIP 4 is one short of the marked level 5. At 5 the box 1014 gets the fifty-fold title, while
    // 1013 keeps the ten-fold one at the same level.
    for (const auto& [vip, item, expected] :
         {std::tuple{4, "1014", ten}, {5, "1014", fifty}, {5, "1013", ten}}) {
        SCOPED_TRACE(testing::Message() << vip << " " << item);
        Player::instance().set("vip", vip);
        auto dialog = openMode(13, item);
        EXPECT_EQ(title(*dialog, "leftButton"), expected);
        dialog->close();
    }
    // Replaces the entry of level 5, after which no level is marked any more. The result is then
    // empty, and even VIP 15 gets the ten-fold title.
    GameConfigStore::instance().set("vipCfg", "5", {{"autoChestFiftyOpen", 1}});
    EXPECT_EQ(ItemUse::fiftyLockLevel(), std::nullopt);
    Player::instance().set("vip", 15);
    auto never = openMode(13, "1014");
    EXPECT_EQ(title(*never, "leftButton"), ten);
}

TEST_F(CommonGetRewardDialogTest, EachRepetitionSendsItsRequestOpensTheNextDialogAndCloses) {
    Storage::instance().update({{"info", {{"1014", 3}}}});
    // The two activities give their prices in different shapes, one as an array and the other as
    // an object with the keys "1" and "2". Both must be read as the single and the ten-fold price.
    ActivityCfg::instance().update({{"secretlab", {{"gem", json::array({20, 180})}}},
                                    {"officerhonor", {{"gem", {{"1", 30}, {"2", 270}}}}}});
    // One has a free draw left and the other has none, so the single draws in modes 8 and 15 send
    // different "free" values.
    Activity::instance().update({{"secretlab", {{"dayNum", 1}}}, {"officerhonor", {{"dayNum", 0}}}});
    // Enough for the dearest draw in the table, 270, so no case stops at its price.
    Player::instance().set("gem", 500);
    struct Case {
        int type;
        json data;
        json request;
        // Using an item tells the opener through the callback; a draw doesn't call it.
        bool callsBack;
    };
    // Modes 5 and 14 carry the same title but send different commands, so they can't be swapped.
    // For draws, "free" is 0 for a free one, 1 for a paid one and 2 for ten.
    const Case cases[] = {
        {4, "1014", {{"cmd", "storage.useitem"}, {"params", {{"itemId", "1014"}}}}, true},
        {5, "1014", {{"cmd", "storage.tenuseitem"}, {"params", {{"itemId", "1014"}}}}, true},
        {14, "1014", {{"cmd", "storage.usetenitem"}, {"params", {{"itemId", "1014"}}}}, true},
        {8, nullptr, {{"cmd", "limactive.getsecretlabrewards"}, {"params", {{"free", 0}}}}, false},
        {9, nullptr, {{"cmd", "limactive.getsecretlabrewards"}, {"params", {{"free", 2}}}}, false},
        {15, nullptr, {{"cmd", "limactive.getofficerhonorrewards"}, {"params", {{"free", 1}}}}, false},
        {16, nullptr, {{"cmd", "limactive.getofficerhonorrewards"}, {"params", {{"free", 2}}}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        int calls = 0;
        auto dialog = openMode(c.type, c.data, Dialog::Callback([&calls](Dialog&) { ++calls; }));
        const std::size_t before = socket->requests().size();
        ASSERT_TRUE(tap(*dialog, "leftButton"));
        // Stops the case here if nothing was sent, as the reply below would have no request to
        // answer.
        ASSERT_EQ(socket->requests().size(), before + 1);
        EXPECT_EQ(sent().back(), c.request);
        answer({{"rewards", "3_700|4_9"}, {"usenum", 10}});
        EXPECT_FALSE(dialog->isRunning());
        EXPECT_EQ(calls, c.callsBack ? 1 : 0);
        // The old dialog makes way for one of the same mode that carries the reply's rewards, so
        // the player can go on repeating. Its title is the general one, not the "Rewards" of the
        // first.
        auto following = std::dynamic_pointer_cast<Dialog>(next(*dialog));
        ASSERT_NE(following, nullptr);
        EXPECT_EQ(following->type(), c.type);
        EXPECT_EQ(following->rewards(), "3_700|4_9");
        EXPECT_EQ(text(*following, "titleLabel"), getlocal("storage_getreward_title"));
        following->close();
    }
}

TEST_F(CommonGetRewardDialogTest, DrawsCheckTheirPriceAgainstGemsAndFreeDraws) {
    ActivityCfg::instance().update({{"secretlab", {{"gem", json::array({20, 180})}}}});
    // The mode drawn with, the free draws and gems at hand, and the "free" value expected in the
    // request.
    struct Case {
        int type;
        double dayNum, gems;
        json free;  // null: refused with the toast
    };
    // A single draw is free with one free draw left, costs 20 without it and is refused at 19. The
    // ten-fold draw takes no account of free draws: with three of them 179 gems are still refused,
    // and 180 are enough.
    const Case cases[] = {
        {8, 1, 0, 0}, {8, 0, 20, 1}, {8, 0, 19, nullptr}, {9, 3, 179, nullptr}, {9, 0, 180, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.dayNum << " " << c.gems);
        CommonDialogTool::removeAllTips();
        Activity::instance().update({{"secretlab", {{"dayNum", c.dayNum}}}});
        Player::instance().set("gem", c.gems);
        const std::size_t before = socket->requests().size();
        auto dialog = openMode(c.type);
        ASSERT_TRUE(tap(*dialog, "leftButton"));
        if (c.free.is_null()) {
            EXPECT_EQ(socket->requests().size(), before);
            EXPECT_TRUE(toasted(getlocal("gem") + getlocal("not_enough")));
        } else {
            ASSERT_EQ(socket->requests().size(), before + 1);
            EXPECT_EQ(sent().back()["params"]["free"], c.free);
            // Answers with a failure, so no following dialog opens and the case has only its own
            // to close.
            answer({}, 3);
        }
        dialog->close();
    }
}

TEST_F(CommonGetRewardDialogTest, ChestActivityPointsWhileItRunsElseTheOpenersFigure) {
    Storage::instance().update({{"info", {{"1101", 30}}}});
    base().setServerTime(5000);
    // The expected 30 points are the ten chests the reply reports as used, times the 3 listed
    // under 1018.
    ActivityCfg::instance().update({{"openbox", {{"points", {{"1018", 3}, {"1019", 7}}}}}});
    // With the server time at 5000, an end of 5002 still counts as running and gives the
    // activity's 30 points. An end of 5001 doesn't, so the figure handed in on opening, 4, is
    // shown instead.
    for (const auto& [end, points] : {std::pair{5002.0, 30.0}, {5001.0, 4.0}}) {
        SCOPED_TRACE(end);
        CommonDialogTool::removeAllTips();
        Activity::instance().update({{"openbox", {{"et", end}}}});
        auto dialog = open<Dialog>("Rewards", "1_1_1101", 5, Dialog::Callback{}, "1101", 0, 4);
        // Drops whatever the opening itself may have toasted, so the toasts checked below belong
        // to the repetition.
        CommonDialogTool::removeAllTips();
        ASSERT_TRUE(tap(*dialog, "leftButton"));
        answer({{"rewards", "3_10"}, {"usenum", 10}});
        EXPECT_TRUE(toasted(getlocal("storage_open_box_success")));
        EXPECT_TRUE(toasted(getlocal("buypapergetPoint", {points}))) << testing::PrintToString(toasts());
        // The repetition left a new dialog on top, which must go before the next end time is
        // tried.
        BaseDialog::topDialog()->close();
    }
}

TEST_F(CommonGetRewardDialogTest, OfficerPieceNoteIsWrittenOverTheGoldLine) {
    // This reward leaves the gold line alone, so it shows the 800 handed in.
    auto gold = open<Dialog>("Rewards", "3_10", 12, Dialog::CallBack{}, "3_5_1", 800);
    EXPECT_EQ(text(*gold, "goldLable"), getlocal("storage_gold_get", {800}));
    gold->close();
    // A reward of type 23 takes over the same label: the note with its count of 5 replaces the
    // gold text, and the 800 no longer appears. The label also changes to the description's
    // colour.
    auto piece = open<Dialog>("Rewards", "3_10", 12, Dialog::CallBack{}, "23_5_1002", 800);
    EXPECT_TRUE(shown(*piece, "goldLable"));
    EXPECT_EQ(text(*piece, "goldLable"), getlocal("officer_PieceChangeTip", {5}));
    EXPECT_EQ(piece->field<engine::Label>("goldLable")->textColor(),
              piece->field<engine::Label>("topEndDescLabel")->textColor());
}

TEST_F(CommonGetRewardDialogTest, RefusalsToastAndKeepTheDialog) {
    Storage::instance().update({{"info", {{"1014", 3}}}});
    auto use = openMode(4, "1014");
    ASSERT_TRUE(tap(*use, "leftButton"));
    // The failure is told in a toast and nothing else changes, so the player can try again from
    // the same dialog.
    answer({}, 3);
    EXPECT_TRUE(toasted(getlocal("storage_open_box_fail")));
    EXPECT_TRUE(use->isRunning());
    auto breakUp = openMode(6, "46");
    ASSERT_TRUE(tap(*breakUp, "rightButton"));
    // The paper goes out as a map from its id to the number to break up, here one of paper 46.
    EXPECT_EQ(sent().back(), (json{{"cmd", "paper.breakuppaper"}, {"params", {{"paperIds", {{"46", 1}}}}}}));
    answer({}, 3);
    EXPECT_TRUE(toasted(getlocal("paper_breakup_fail")));
    EXPECT_TRUE(breakUp->isRunning());
}

TEST_F(CommonGetRewardDialogTest, BreakUpClosesItsOpenerAndPlaysTheSound) {
    auto opener = open<BaseDialog>(BaseUi::uiPath("commonDialog", "CommonItemTipDialog"));
    // Here the callback is the dialog that opened this one. Held weakly, it isn't kept alive by
    // the reward dialog, and a successful break-up closes both.
    auto dialog = openMode(6, "46", std::weak_ptr<BaseDialog>(opener));
    ASSERT_TRUE(tap(*dialog, "rightButton"));
    answer({{"rewards", "3_10"}});
    EXPECT_TRUE(toasted(getlocal("paper_breakup_success")));
    EXPECT_FALSE(opener->isRunning());
    EXPECT_FALSE(dialog->isRunning());
    // Only the last sound is compared, so the sounds of earlier presses don't matter.
    EXPECT_EQ(audio->calls.back(), "effect audio/soundeffect/paperResolve.mp3 once");
}

TEST_F(CommonGetRewardDialogTest, ASecondPressSendsNothingAndAReplyAfterTheCloseDoesNothing) {
    Storage::instance().update({{"info", {{"1014", 3}}}});
    int calls = 0;
    auto dialog = openMode(4, "1014", Dialog::Callback([&calls](Dialog&) { ++calls; }));
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    // With the wait gone, only the dialog's memory of its open request can stop the second press.
    base().cancleWait();
    ASSERT_TRUE(tap(*dialog, "leftButton"));
    EXPECT_EQ(commands(), (std::vector<std::string>{"storage.useitem"}));
    // The dialog closes while its request is still out. The late reply must then neither run the
    // callback nor open the next dialog over whatever the player has moved on to.
    dialog->close();
    answer({{"rewards", "3_10"}});
    EXPECT_EQ(calls, 0);
    // Nothing else was open, so an empty stack proves that no following dialog appeared.
    EXPECT_EQ(BaseDialog::topDialog(), nullptr);
}

TEST_F(CommonGetRewardDialogTest, AboveThreeRewardsTheRowScrolls) {
    // This dialog keeps its cells in the list even for three rewards, where the large one places
    // them directly. Up to three only the scrolling is off.
    auto three = openMode(1, nullptr, {}, "3_1|3_2|3_3");
    EXPECT_FALSE(three->listView()->isTouchEnabled());
    EXPECT_EQ(three->listView()->cells().size(), 3u);
    // Five rewards no longer fit the row, so the list takes touches, and all five cells exist from
    // the start.
    auto five = openMode(1, nullptr, {}, "3_1|3_2|3_3|3_4|3_5");
    EXPECT_TRUE(five->listView()->isTouchEnabled());
    EXPECT_EQ(five->listView()->cells().size(), 5u);
}

}  // namespace
}  // namespace shared_layouts_test
