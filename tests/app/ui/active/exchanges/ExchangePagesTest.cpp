// The festival, treasure-exchange and points pages: the festival's four slot states by the current day
// and the claims (numeric text, a day moving on while open), its level and VIP refusals and dated rows;
// the treasure rows' needs, limits and refusals, the item set by `code` and items arriving while open; the
// chest-opening and blueprint pages' rows in number order, their buttons by the points (numeric text) and
// the exchange that leaves the row to the points.

#include <gtest/gtest.h>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Player.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/exchanges/PointsExchangeUi.h"
#include "app/ui/active/exchanges/TreasureCellUi.h"
#include "app/ui/active/exchanges/TreasureUi.h"
#include "app/ui/active/milestones/HappySevenDayUi.h"
#include "app/ui/commonDialog/CommonRewardNewUi.h"
#include "engine/scene/Sprite.h"

namespace active_test {
namespace {

using nlohmann::json;

// Base for the three groups of tests below. It builds whole pages or single rows, reads the reward
// popup and holds the festival data; the treasure and points fixtures add their own data on top.
class ExchangePagesTest : public ActiveTest {
  protected:
    // The cast gives nullptr when the page is not of type `Page`. Two frames run before the page
    // is handed back, so tests read it after it has had time to fill its list.
    template <typename Page>
    std::shared_ptr<Page> open(const std::string& className) {
        auto ui = std::dynamic_pointer_cast<Page>(page(className));
        runFrames(2);
        return ui;
    }
    // Creates one row by its registered class name, without the page around it. The argument is
    // wrapped in an array as the constructor's argument list, and its type matters: festival rows
    // get a number, treasure and points rows a text key. The row stays in the scene until the test
    // removes it.
    std::shared_ptr<BaseUi> lone(const std::string& className, const json& argument) {
        auto cell = engine::ClassRegistry::instance().create<BaseUi>(className, json::array({argument}));
        scene->addChild(cell);
        runFrames(1);
        return cell;
    }
    // Returns -1 when no popup is open, which keeps that case apart from a popup with an empty
    // list, 0.
    static int popupItems() {
        auto popup =
            std::dynamic_pointer_cast<CommonRewardNewUi>(BaseDialog::getDialogForName("CommonRewardNewUi"));
        return popup ? static_cast<int>(popup->listView()->cells().size()) : -1;
    }
    static void closePopup() {
        if (auto popup = std::dynamic_pointer_cast<CommonRewardNewUi>(
                BaseDialog::getDialogForName("CommonRewardNewUi")))
            popup->closeNoLead();
    }
    static bool shown(BaseUi& ui, const std::string& name) { return ui.field(name)->isVisible(); }

    // Festival days 1 to `days`, day n asking VIP n for its VIP reward, from level 20.
    static void festivalDays(int days) {
        // The free reward grows with the day, so day 3 pays "4_30"; its VIP reward asks VIP 3.
        // Tests that use day 3 rely on these numbers.
        json rewards = json::object();
        for (int n = 1; n <= days; ++n)
            rewards[std::to_string(n)] = {
                {"r", "4_" + std::to_string(n * 10)}, {"vipr", "3_1000"}, {"viplevel", n}};
        configs({{"festival", {{"level_require", 20}, {"rewards", rewards}}}});
    }
    // `mark` is the current day and may be a number or text. `hadget` maps a day to its claimed
    // slots, 1 for the free one and 2 for the VIP one: {"3": {"1": 1}} says that day 3's free
    // reward is taken.
    void festival(const json& mark, const json& hadget) {
        activity({{"festival",
                   {{"place", 0},
                    {"mshow", 1},
                    {"st", kNow},
                    {"et", kNow + 7 * 86400},
                    {"mark", mark},
                    {"hadget", hadget}}}});
    }
};

// --- Festival

TEST_F(ExchangePagesTest, FestivalSlotsTakeTheirStateFromTheCurrentDayAndTheClaims) {
    festivalDays(7);
    struct Slot {
        const char* title;
        bool enabled;
    };
    // A day to come and today share the same title, so the enabled flag is what tells them apart;
    // the tests below check both.
    const Slot toCome{"festivalBtnState1", false}, claimed{"festivalBtnState2", false},
        today{"festivalBtnState1", true}, missed{"festivalBtnState3", false};
    // The day is compared before the claims are read for days ahead: with `mark` 3, a claim stored
    // for day 5 still shows as to come. For past days the claim wins over missed, slot by slot, so
    // day 1 with slot 2 taken shows missed on the left and claimed on the right.
    struct Case {
        const char* what;
        json mark, hadget;
        int day;
        Slot free, vip;
    } cases[] = {
        {"a past day, nothing claimed", 3, json::object(), 1, missed, missed},
        {"today, nothing claimed", 3, json::object(), 3, today, today},
        {"a day to come", 3, json::object(), 4, toCome, toCome},
        {"the mark as text", "3", json::object(), 3, today, today},
        {"today's free slot claimed", 3, {{"3", {{"1", 1}}}}, 3, claimed, today},
        {"a claimed past slot", 3, {{"1", {{"2", 1}}}}, 1, missed, claimed},
        {"claims of a day to come are not read", 3, {{"5", {{"1", 1}}}}, 5, toCome, toCome},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        festival(c.mark, c.hadget);
        auto row = lone("HappySevenDayCellUi", c.day);
        EXPECT_EQ(title(*row, "leftButton"), getlocal(c.free.title));
        EXPECT_EQ(enabled(*row, "leftButton"), c.free.enabled);
        EXPECT_EQ(title(*row, "rightButton"), getlocal(c.vip.title));
        EXPECT_EQ(enabled(*row, "rightButton"), c.vip.enabled);
        row->removeFromParent();
    }
}

TEST_F(ExchangePagesTest, AFestivalDayMovingOnChangesTheButtonsWithoutARebuild) {
    festivalDays(7);
    festival(3, json::object());
    // Both rows are built while day 3 is current and are kept. After the data moves to day 4, one
    // frame must turn day 3 to missed and open both slots of day 4.
    auto day3 = lone("HappySevenDayCellUi", 3);
    auto day4 = lone("HappySevenDayCellUi", 4);
    festival(4, json::object());
    runFrames(1);
    EXPECT_EQ(title(*day3, "leftButton"), getlocal("festivalBtnState3"));
    EXPECT_FALSE(enabled(*day3, "leftButton"));
    EXPECT_TRUE(enabled(*day4, "leftButton"));
    EXPECT_TRUE(enabled(*day4, "rightButton"));
}

TEST_F(ExchangePagesTest, FestivalClaimsAreRefusedBelowTheLevelThenBelowTheVipAndSentOtherwise) {
    festivalDays(7);
    festival(3, json::object());
    auto row = lone("HappySevenDayCellUi", 3);
    // The level is checked first: at level 19 even VIP 9 gets the level toast on both buttons.
    // Level 20 is enough, the free slot ignores VIP, and the VIP slot of day 3 opens at exactly
    // VIP 3, so VIP 2 is refused.
    struct Case {
        int level, vip;
        const char* button;
        const char* toast;  // nullptr: sent
    } cases[] = {{19, 9, "leftButton", "festivalTips"},
                 {19, 9, "rightButton", "festivalTips"},
                 {20, 2, "rightButton", "error_vipNotEnough"},
                 {20, 2, "leftButton", nullptr},
                 {20, 3, "rightButton", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.button) + " at level " + std::to_string(c.level));
        Player::instance().set("level", c.level);
        Player::instance().set("vip", c.vip);
        // Requests and toasts add up over the cases, so each case compares against the counts
        // taken before its press.
        const auto before = sent("limactive.getfestivalrewards").size();
        const auto toastsBefore = toasts().size();
        ASSERT_TRUE(tap(*row, c.button));
        if (c.toast) {
            EXPECT_EQ(newestToast(), getlocal(c.toast));
            EXPECT_EQ(sent("limactive.getfestivalrewards").size(), before);
        } else {
            ASSERT_EQ(sent("limactive.getfestivalrewards").size(), before + 1);
            // The left button claims slot 1 and the right one slot 2, sent as `type`; the day
            // travels as text in `uid`.
            const int slot = std::string(c.button) == "leftButton" ? 1 : 2;
            EXPECT_EQ(sent("limactive.getfestivalrewards").back()["params"],
                      (json{{"uid", "3"}, {"type", slot}}));
            // The reply names two items, which the popup must list. The festival data is left
            // unchanged, so the pressed button stays enabled and later cases can press the same
            // row again.
            answer({{"rewards", "4_30|3_500"}});
            EXPECT_EQ(popupItems(), 2);
            EXPECT_EQ(toasts().size(), toastsBefore) << "no toast";
            EXPECT_TRUE(enabled(*row, c.button)) << "the button follows the server's state, not the reply";
            closePopup();
        }
    }
}

TEST_F(ExchangePagesTest, FestivalRowsFollowTheConfiguredDaysDatedOneDayApart) {
    // The activity is set before its reward table, to show that the open page copes with no
    // configuration and fills its list one frame after the table arrives.
    festival(1, json::object());
    auto ui = open<HappySevenDayUi>("HappySevenDayUi");
    EXPECT_EQ(ui->list()->cells().size(), 0u) << "no rows before the configuration";
    festivalDays(5);
    runFrames(1);
    EXPECT_EQ(ui->days(), 5) << "five days in a window of seven";
    EXPECT_EQ(ui->list()->cells().size(), 5u);
    for (int day = 1; day <= 5; ++day) {
        SCOPED_TRACE(day);
        auto row = lone("HappySevenDayCellUi", day);
        // The rows count on from the start of the window, which falls on 15 January here: day 1
        // shows 1 and 15, day 5 shows 1 and 19.
        EXPECT_EQ(text(*row, "leftLabel"), getlocal("festivalReward1", {1, 14 + day}));
        EXPECT_EQ(text(*row, "rightLabel"), getlocal("festivalReward2", {day}));
        row->removeFromParent();
    }
    EXPECT_EQ(text(*ui, "active_vipNum"), "VIP3");
    // A null `vip` must read as VIP0. The server time also moves on a second before the frame in
    // which the label is read again.
    Player::instance().set("vip", json());
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_EQ(text(*ui, "active_vipNum"), "VIP0");
}

// --- Treasure

class TreasureTest : public ExchangePagesTest {
  protected:
    // The keys are "1", "2" and "10" because text order would put "10" before "2", so the sorting
    // test can tell number order from it. Row 1 needs two kinds of item and allows three
    // exchanges; row 2 has `num` -1, which means no limit.
    void SetUp() override {
        ExchangePagesTest::SetUp();
        configs({{"treasure",
                  {{"rewards",
                    {{"10", {{"need", "1_1_1403"}, {"r", "4_10"}, {"num", 1}}},
                     {"1", {{"need", "1_2_1401|1_1_1402"}, {"r", "4_100|3_1000"}, {"num", 3}}},
                     {"2", {{"need", "1_1_1403"}, {"r", "4_50"}, {"num", -1}}}}}}}});
    }
    // A null `code` leaves the key out of the state altogether, which lets a test cover data that
    // has no code.
    void treasure(const json& code, const json& hadget) {
        json state = {{"place", 0}, {"st", kNow}, {"et", kNow + 3600}, {"hadget", hadget}};
        if (!code.is_null()) state["code"] = code;
        activity({{"treasure", state}});
    }
    // Sets how many of each item the player holds, keyed by item id.
    static void hold(const json& items) { fill({{"storage", {{"info", items}}}}); }
};

TEST_F(TreasureTest, TheItemSetAndBackdropFollowTheCode) {
    // Code 1 selects the set that starts at 1401 with its own backdrop. Code 2 and an absent code
    // both give the set that starts at 1406, so that set is the fallback.
    struct Case {
        json code;
        const char* first;
        const char* backdrop;
    } cases[] = {{1, "1401", "ccs/BigImages/background/treasure1.jpg"},
                 {2, "1406", "ccs/BigImages/background/treasure.jpg"},
                 {json(), "1406", "ccs/BigImages/background/treasure.jpg"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code.dump());
        treasure(c.code, json::object());
        EXPECT_EQ(TreasureUi::itemSet().front(), c.first);
        EXPECT_EQ(TreasureUi::backdrop(), c.backdrop);
    }
    // The labels follow the item set's order: 1401 fills the first and 1405 the fifth. Item 1402
    // is not held at all and must read 0 rather than stay blank.
    hold({{"1401", 4}, {"1405", 1}});
    treasure(1, json::object());
    auto ui = open<TreasureUi>("TreasureUi");
    EXPECT_EQ(text(*ui, "itemnum1"), "4");
    EXPECT_EQ(text(*ui, "itemnum2"), "0");
    EXPECT_EQ(text(*ui, "itemnum5"), "1");
    EXPECT_EQ(ui->pSortLvRewardData(), (std::vector<std::string>{"1", "2", "10"}));
}

TEST_F(TreasureTest, ARowShowsItsNeedsWithPlusSignsAndItsExchangesLeft) {
    // Row 1 has used one of its three exchanges, so two are left. Row 2 has no limit, so its 40
    // past exchanges must not change its text.
    treasure(1, {{"1", 1}, {"2", 40}});
    // The variables are named after the number of needs, not the key: `two` is row "1" with two
    // needs, `one` is row "2" with one. A plus sign stands between two needs, so two needs show
    // one sign.
    auto two = lone("TreasureCellUi", "1");
    EXPECT_TRUE(shown(*two, "spriteIcon2"));
    EXPECT_FALSE(shown(*two, "spriteIcon3"));
    EXPECT_EQ(text(*two, "itemNum1"), "X2");
    EXPECT_TRUE(shown(*two, "plus1"));
    EXPECT_FALSE(shown(*two, "plus2"));
    EXPECT_EQ(text(*two, "acctitle1"), getlocal("treasureCell_need2", {2}));

    auto one = lone("TreasureCellUi", "2");
    EXPECT_TRUE(shown(*one, "spriteIcon1"));
    EXPECT_FALSE(shown(*one, "spriteIcon2"));
    EXPECT_FALSE(shown(*one, "plus1")) << "one need, no plus sign";
    EXPECT_EQ(text(*one, "acctitle1"), getlocal("treasureCell_need1")) << "no limit whatever hadget holds";
}

TEST_F(TreasureTest, AnExchangeIsRefusedForTheLimitThenForShortItemsAndSentOnceItemsArrive) {
    // Three of three exchanges are used while the items suffice. The button therefore stays
    // enabled, and the limit is met on the press, with a toast and no request.
    treasure(1, {{"1", 3}});
    hold({{"1401", 2}, {"1402", 1}, {"1403", 0}});
    auto used = lone("TreasureCellUi", "1");
    EXPECT_EQ(text(*used, "acctitle1"), getlocal("treasureCell_need2", {0}));
    ASSERT_TRUE(enabled(*used, "getButton"));
    ASSERT_TRUE(tap(*used, "getButton"));
    EXPECT_EQ(newestToast(), getlocal("error_arena_buyTime_notEnough"));

    // One exchange is left now, but the row needs two of 1401 and one is held. A short item
    // disables and dims the button, unlike a used-up limit.
    treasure(1, {{"1", 2}});
    hold({{"1401", 1}, {"1402", 1}});
    runFrames(1);
    EXPECT_FALSE(enabled(*used, "getButton")) << "the first of two needs is short";
    EXPECT_FALSE(used->field<engine::Button>("getButton")->isBright());
    hold({{"1401", 2}, {"1402", 1}});
    runFrames(1);
    ASSERT_TRUE(enabled(*used, "getButton")) << "items arriving enable the row at the next frame";
    ASSERT_TRUE(tap(*used, "getButton"));
    EXPECT_EQ(sent("limactive.gettreasurerewards").back()["params"], (json{{"mark", "1"}}));
    // The reply is empty, so the two items in the popup come from the row's configured
    // "4_100|3_1000".
    answer();
    EXPECT_EQ(popupItems(), 2) << "the configured rewards";
    EXPECT_EQ(newestToast(), getlocal("paper_exchange_success"));
    closePopup();
    // The reply did not change `hadget`, so one exchange is still left and the same row can be
    // pressed again, this time to be refused with code 9.
    ASSERT_TRUE(tap(*used, "getButton"));
    answer({}, 9);
    EXPECT_EQ(newestToast(), getlocal("paper_exchange_fail"));
    // Two requests in all: the accepted one and the refused one. The press at the limit added
    // none.
    EXPECT_EQ(sent("limactive.gettreasurerewards").size(), 2u);
}

TEST_F(TreasureTest, ARowShortOfItemsToastsAndSendsNothing) {
    treasure(1, json::object());
    // The row needs two of 1401 and one of 1402, so both needs are short.
    hold({{"1401", 1}});
    auto row = lone("TreasureCellUi", "1");
    // The button is dimmed; a press that reaches the row all the same is refused.
    row->field<engine::Button>("getButton")->setEnabled(true);
    ASSERT_TRUE(tap(*row, "getButton"));
    EXPECT_EQ(newestToast(), getlocal("treasure_erro"));
    EXPECT_TRUE(sent("limactive.gettreasurerewards").empty());
}

// --- Chest-opening and blueprint points

struct PointsKind {
    // The two points pages are opened as the same type, PointsExchangeUi, and differ in these
    // names: the page and row classes, the activity's key in data and configuration, and the
    // command that claims a row.
    const char* page;
    const char* row;
    const char* key;
    const char* command;
};
const PointsKind kPointsKinds[] = {
    {"OpenboxUi", "OpenboxCellUi", "openbox", "limactive.getopenboxrewards"},
    {"buypaperUi", "buypaperCellUi", "buypaper", "limactive.getbuypaperrewards"}};

class PointsPagesTest : public ExchangePagesTest {
  protected:
    // Rows "1" to "15", row n asking n × 10 points, row 3 paying three items.
    static void rows(const PointsKind& kind) {
        // Fifteen rows take the keys past "9", where text order and number order part. Row 3 asks
        // 30 points and is the one the exchange test uses.
        json rewards = json::object();
        for (int n = 1; n <= 15; ++n)
            rewards[std::to_string(n)] = {{"points", n * 10},
                                          {"r", n == 3 ? "4_30|3_500|1_1_1006" : "4_" + std::to_string(n)}};
        configs({{kind.key, {{"rewards", rewards}}}});
    }
    // `point` is json so that a test can send the total as a number or as text.
    void points(const PointsKind& kind, const json& point) {
        activity(
            {{kind.key, {{"place", 0}, {"mshow", 1}, {"st", kNow}, {"et", kNow + 3600}, {"point", point}}}});
    }
};

TEST_F(PointsPagesTest, RowsComeInNumberOrderAndTheTotalIsShownAsSent) {
    for (const auto& kind : kPointsKinds) {
        SCOPED_TRACE(kind.page);
        rows(kind);
        // The total comes as text and must still compare as a number: 35 reaches row 1 at 10 and
        // row 3 at 30, but not row 4 at 40 or row 10 at 100.
        points(kind, "35");
        auto ui = open<PointsExchangeUi>(kind.page);
        std::vector<std::string> order;
        for (int n = 1; n <= 15; ++n)
            order.push_back(std::to_string(n));
        EXPECT_EQ(ui->rowKeys(), order);
        EXPECT_EQ(text(*ui, "ranknumLable"), "35");
        EXPECT_TRUE(enabled(*ui, "GoToShopButton"));
        struct Expect {
            const char* key;
            bool enabled;
        } expected[] = {{"1", true}, {"3", true}, {"4", false}, {"10", false}};
        for (const auto& e : expected) {
            SCOPED_TRACE(e.key);
            auto row = lone(kind.row, e.key);
            EXPECT_EQ(enabled(*row, "getbutton"), e.enabled);
            row->removeFromParent();
        }
        // The total now equals what row 4 asks, 40, the lowest value that enables it.
        points(kind, 40);
        auto equal = lone(kind.row, "4");
        EXPECT_TRUE(enabled(*equal, "getbutton")) << "points equal to the row's enable it";
        equal->removeFromParent();
        ui->removeFromParent();
    }
}

TEST_F(PointsPagesTest, AnExchangeShowsEveryItemAndLeavesTheRowToThePoints) {
    for (const auto& kind : kPointsKinds) {
        SCOPED_TRACE(kind.page);
        rows(kind);
        points(kind, 100);
        auto row = lone(kind.row, "3");
        ASSERT_TRUE(tap(*row, "getbutton"));
        EXPECT_EQ(sent(kind.command).back()["params"], (json{{"mark", "3"}}));
        // The new total arrives before the reply, as the points left after paying 30 out of 100.
        // The row stays enabled because it follows the points and does not lock itself after an
        // exchange.
        points(kind, 70);
        answer();
        EXPECT_EQ(newestToast(), getlocal("buypaperSuccess"));
        EXPECT_EQ(popupItems(), 3) << "the popup shows the whole reward";
        closePopup();
        runFrames(1);
        EXPECT_TRUE(enabled(*row, "getbutton")) << "70 points still reach 30";

        ASSERT_TRUE(tap(*row, "getbutton"));
        // A refusal by the server shows the same toast as too few points, so the toast alone does
        // not tell whether a request went out.
        answer({}, 4);
        EXPECT_EQ(newestToast(), getlocal("buypapererro"));

        // With 20 points against the 30 asked, the row must turn its button off at the next frame.
        points(kind, 20);
        runFrames(1);
        EXPECT_FALSE(enabled(*row, "getbutton"));
        const auto before = sent(kind.command).size();
        // Enabling the button by hand lets the press reach the row's own points check, which must
        // refuse it without relying on the disabled button.
        row->field<engine::Button>("getbutton")->setEnabled(true);
        ASSERT_TRUE(tap(*row, "getbutton"));
        EXPECT_EQ(newestToast(), getlocal("buypapererro"));
        EXPECT_EQ(sent(kind.command).size(), before) << "too few points send nothing";
        row->removeFromParent();
    }
}

}  // namespace
}  // namespace active_test
