// The war map's heads-up bar: its set-up in both wars, the camp battle's running rule with the ranking
// button and the end notice, the header, and where each button leads (the spy stepper and its reply, the
// rules box in local time, the fight log and its badge).

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/CountryBattle.h"
#include "app/models/Misc.h"
#include "app/models/ServerBattle.h"
#include "app/ui/arena/ArenaFightLogDialog.h"
#include "app/ui/commonDialog/BuyTimesStepper.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/countryBattle/CountryBattleFeelingTopUi.h"
#include "app/ui/countryBattle/CountryBattleTroopUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/TempDir.h"
#include "support/TimeZone.h"

namespace {

using nlohmann::json;

// Builds the heads-up bar for either war and checks what it shows and what its buttons open. The
// fixture registers recording factories for several screens, so opening one adds its name and
// arguments to a list and puts an empty NamedDialog on the stack. bar() sets the war and runs a
// frame; the tests then tap buttons, move the clock or change the models and read the list, the
// labels, the toasts or the commands. Loops over both wars close dialogs or remove the bar between
// cases, since the stack and the singleton models outlast a single bar.
class NamedDialog : public BaseDialog {
  public:
    explicit NamedDialog(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }

  private:
    std::string name_;
};

// The defaulted comparison covers name and arguments, so a test can compare the whole list with
// what it expects, order included.
struct Opened {
    std::string name;
    json args;
    bool operator==(const Opened&) const = default;
};

class CountryBattleFeelingTopUiTest : public testing_support::WarMapScreenTest {
  protected:
    void SetUp() override {
        WarMapScreenTest::SetUp();
        // Screens not named here, such as CommonNewDialog and ArenaFightLogDialog, open as their
        // real classes, because the tests look inside them.
        for (const char* name : {"ContestOverDialog", "CountryBattleRankDialog", "ContestDialog",
                                 "CommandCenterUi", "ChargeDialog", "MainUserDetailDialog"})
            standIn(name);
        // A camp battle is running by default, so a bar for type 1 does not open with the end
        // notice; tests that need another state set the starts again.
        startsAt({now - 100, now + 172800, now + 345600});
    }
    // The class opens as an empty dialog of that name, and the test hears of it.
    void standIn(const std::string& name) {
        // The name is captured by copy because the factory runs long after the parameter is gone.
        // The fixture is captured by pointer, so the factory may only be called while the test
        // lives.
        engine::ClassRegistry::instance().add<BaseUi>(name, [this, name](const json& args) {
            opened.push_back({name, args});
            return std::static_pointer_cast<BaseUi>(BaseUi::make<NamedDialog>(name));
        });
    }
    static void startsAt(const json& starts) { map({{"activest", starts}}); }
    // The type goes to the controller as well as to the bar, and before the bar is built. The one
    // frame lets the bar do its first update, which is where an end notice can already appear.
    std::shared_ptr<CountryBattleFeelingTopUi> bar(int type) {
        CountryBattleController::instance().countryType = type;
        auto ui = show<CountryBattleFeelingTopUi>(type);
        runFrames(1);
        return ui;
    }
    static std::string text(BaseUi& ui, const std::string& label) {
        return ui.field<engine::Label>(label)->string();
    }
    long long openedCount(const std::string& name) const {
        return std::count_if(opened.begin(), opened.end(), [&](const Opened& o) { return o.name == name; });
    }

    std::vector<Opened> opened;
};

TEST_F(CountryBattleFeelingTopUiTest, SetsItselfUpForEachWar) {
    // With no starts the camp battle is not running: its bar hides the ranking button and opens
    // the end notice. The peak war's bar keeps the button and opens no notice in the same state.
    startsAt(json::array());
    struct Case {
        int type;
        const char* troopAnchor;
        bool chat, details, portrait;
        const char* contestButton;
        const char* otherButton;
        const char* contestLabel;
        const char* contestKey;
        bool ranking, endNotice;
    } cases[] = {
        {1, "countryBattleTroopNode", true, false, true, "battleButton", "serverBattleButton", "battleLabel",
         "countryBattleTopUi_btn2", false, true},
        {2, "countryBattleTroopNodeForServer", false, true, false, "serverBattleButton", "battleButton",
         "serverBattleLabel", "worldButtonFont", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        opened.clear();
        // The camp case leaves its end notice on the stack, so dialogs and records are cleared
        // before the next bar is built.
        BaseDialog::closeAllDialog();
        auto ui = bar(c.type);
        ASSERT_NE(ui->countryBattleTroopUi(), nullptr);
        EXPECT_EQ(ui->countryBattleTroopUi()->localZOrder(), CountryBattleFeelingTopUi::kTroopOrder);
        EXPECT_EQ(ui->countryBattleTroopUi()->countryType(), c.type);
        const engine::Node* anchor = ui->field(c.troopAnchor);
        // The anchor's origin goes through world space into the bar's own space, because the
        // anchor may lie under other parents. Only the height is compared.
        EXPECT_DOUBLE_EQ(ui->countryBattleTroopUi()->position().y,
                         ui->convertToNodeSpace(anchor->convertToWorldSpace({0, 0})).y);
        EXPECT_EQ(ui->mainUiFeelingChatUi() != nullptr, c.chat);
        if (c.chat) {
            EXPECT_EQ(ui->mainUiFeelingChatUi()->parent(), ui->field("chatPreScalePanel"));
            EXPECT_EQ(ui->mainUiFeelingChatUi()->position(), (engine::Vec2{0, 0}));
        }
        EXPECT_EQ(ui->field("detailsPanel")->isVisible(), c.details);
        EXPECT_EQ(ui->field<engine::Button>("userDetailButton")->isEnabled(), c.portrait);
        EXPECT_TRUE(ui->field(c.contestButton)->isVisible());
        EXPECT_FALSE(ui->field(c.otherButton)->isVisible());
        EXPECT_EQ(text(*ui, c.contestLabel), getlocal(c.contestKey));
        for (const char* shown : {"battleLogButton", "explainButton"})
            EXPECT_TRUE(ui->field(shown)->isVisible()) << shown;
        for (const char* hidden : {"jumpEventButton", "militaryExploitButton"})
            EXPECT_FALSE(ui->field(hidden)->isVisible()) << hidden;
        EXPECT_EQ(ui->field("rankingButton")->isVisible(), c.ranking) << "outside a battle";
        EXPECT_EQ(openedCount("ContestOverDialog"), c.endNotice ? 1 : 0);
        const engine::Node* label = ui->field("rankingLabel");
        const engine::Node* plate = ui->field("rankingLabelBg");
        // The plate is widened by its scale alone, to 1.2 times the label's width. For a label of
        // 100 and a plate of 80, the scale would be 120 / 80 = 1.5.
        EXPECT_NEAR(plate->scaleX() * plate->contentSize().width, 1.2 * label->contentSize().width, 1e-9);
        ui->removeFromParent();
    }
}

// Fitting this plate would divide by its width of 0, so the bar must leave the scale at 1. The
// small layout has none of the bar's other nodes, so building the bar must also cope with their
// absence.
TEST_F(CountryBattleFeelingTopUiTest, APlateWithoutWidthKeepsItsLayoutSize) {
    testing_support::TempDir package;
    package.write("ccs/ui/countryBattle/CountryBattleFeelingTopUi.json",
                  R"({"root": {"name": "Node", "children": [
        {"kind": "panel", "name": "rootPanel", "size": [640, 960], "children": [
          {"kind": "label", "name": "rankingLabel", "position": [70, 10], "text": "x"},
          {"kind": "sprite", "name": "rankingLabelBg", "position": [70, 10], "size": [0, 26]}]}]}})");
    // The folder must be added before the bar is built, since the bar reads its layout then.
    addResourceFolder(package.path().string());
    auto ui = bar(2);
    EXPECT_EQ(ui->field("rankingLabelBg")->scaleX(), 1);
    EXPECT_EQ(ui->field("rankingLabelBg")->contentSize(), (engine::Size{0, 26}));
}

// A window includes its start and excludes its end: with a start at s the battle runs at s + 1799
// but not at s + 1800. The starts are taken as plain times and do not repeat, so a week later
// nothing runs.
TEST_F(CountryBattleFeelingTopUiTest, TheCampBattleRunsInThreeWindowsWithoutTheirEnd) {
    const double s = now;
    const double week = 604800;
    // The list rows fix which starts count. With four starts the last one gives the third window,
    // so s + 2e5 + 10 lies in no window while s + 3e5 + 10 does. A single start gives a single
    // window: no later ones are derived from it.
    struct Case {
        const char* name;
        json starts;
        double at;
        bool running;
    } cases[] = {
        {"at a start", {s, s + 172800, s + 345600}, s, true},
        {"the last second", {s, s + 172800, s + 345600}, s + 1799, true},
        {"at the end", {s, s + 172800, s + 345600}, s + 1800, false},
        {"before the start", {s, s + 172800, s + 345600}, s - 1, false},
        {"the third window", {s, s + 172800, s + 345600}, s + 345600, true},
        {"a week later", {s, s + 172800, s + 345600}, s + week, false},
        {"one start only", {s}, s + 10, true},
        {"past one start", {s}, s + 172810, false},
        {"the fourth of four stands for the third", {s, s + 1e5, s + 2e5, s + 3e5}, s + 2e5 + 10, false},
        {"the last of four", {s, s + 1e5, s + 2e5, s + 3e5}, s + 3e5 + 10, true},
        {"an empty list", json::array(), s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startsAt(c.starts);
        setClock(c.at);
        // The rule is static and reads the model and the clock, so no bar is needed here.
        EXPECT_EQ(CountryBattleFeelingTopUi::checkActiveIsOpen(), c.running);
    }
}

TEST_F(CountryBattleFeelingTopUiTest, TheEndNoticeOpensInTheFrameTheBattleEndsAndOnlyOnce) {
    startsAt({now, now + 172800, now + 345600});
    auto ui = bar(1);
    EXPECT_TRUE(ui->field("rankingButton")->isVisible());
    EXPECT_TRUE(ui->field("rankingLabel")->isVisible());
    EXPECT_EQ(openedCount("ContestOverDialog"), 0);
    // The battle began at now, so this is the first second outside its window, and one frame must
    // be enough for the bar to notice.
    setClock(now + 1800);
    runFrames(1);
    EXPECT_EQ(openedCount("ContestOverDialog"), 1);
    EXPECT_FALSE(ui->field("rankingButton")->isVisible());
    EXPECT_FALSE(ui->field("rankingLabel")->isVisible());
    // The battle stays over in these frames too; what holds back a second notice is the one
    // already on the stack.
    runFrames(30);
    EXPECT_EQ(openedCount("ContestOverDialog"), 1) << "none while one is on the stack";
}

TEST_F(CountryBattleFeelingTopUiTest, WithoutStartTimesTheRankingHidesAndTheNoticeOpens) {
    // This empties the model, where other tests give it an empty list. Missing start times must
    // count as no battle running.
    CountryBattle::instance().clear();
    auto ui = bar(1);
    EXPECT_FALSE(ui->field("rankingButton")->isVisible());
    EXPECT_EQ(openedCount("ContestOverDialog"), 1);
}

TEST_F(CountryBattleFeelingTopUiTest, AnEndNoticeNotThereYetIsSaidOnce) {
    // Removing the recording factory makes the name unknown. The bar finds no notice on the stack
    // in any of the twenty frames, yet it must log the failure once and not in every frame.
    engine::ClassRegistry::instance().remove("ContestOverDialog");
    startsAt(json::array());
    bar(1);
    runFrames(20);
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) {
                                return line.find("ContestOverDialog") != std::string::npos;
                            }),
              1);
}

TEST_F(CountryBattleFeelingTopUiTest, TheHeaderShowsThePlayerInBothWars) {
    Player& player = Player::instance();
    player.set("level", 37);
    player.set("gem", 4321);
    player.set("gold", 2500000);
    player.set("warpoint", 123456);
    // The left label shows the count of item 1231, the one the left button sells. Gems are written
    // in full, while gold and fighting strength go through the shortening helper.
    ModelCenter::instance().fill({{"storage", {{"info", {{"1231", 7}, {"1232", 3}}}}}});
    for (int type : {1, 2}) {
        SCOPED_TRACE(type);
        auto ui = bar(type);
        EXPECT_EQ(text(*ui, "levelLabel"), "37");
        EXPECT_EQ(text(*ui, "gemLabel"), "4321");
        EXPECT_EQ(text(*ui, "leftLabel"), "7");
        EXPECT_EQ(text(*ui, "middleLabel"), utilsNumTranslateThousand(2500000));
        EXPECT_EQ(text(*ui, "zhandoushuzhi"), getlocal("fight_str") + utilsNumTranslateThousand(123456));
        // The store changes while the bar is open, and the label must follow within a frame. The
        // count is then put back to 7, which the second war's pass expects.
        ModelCenter::instance().fill({{"storage", {{"info", {{"1231", 10}}}}}});
        runFrames(1);
        EXPECT_EQ(text(*ui, "leftLabel"), "10");
        ModelCenter::instance().fill({{"storage", {{"info", {{"1231", 7}}}}}});
        ui->removeFromParent();
    }
}

// The whole list is compared, so a button that opens one screen too many fails as well. An empty
// list means that the tap leads to none of the recorded screens, as with the portrait in the peak
// war.
TEST_F(CountryBattleFeelingTopUiTest, EachButtonLeadsToItsScreen) {
    struct Case {
        int type;
        const char* button;
        std::vector<Opened> opens;
    } cases[] = {
        {1, "gemButton", {{"ChargeDialog", json::array()}}},
        {2, "gemBigButton", {{"ChargeDialog", json::array()}}},
        {1, "rankingButton", {{"CountryBattleRankDialog", {1, 1}}}},
        {2, "rankingButton", {{"CountryBattleRankDialog", {2, 1}}}},
        {1, "battleButton", {{"ContestDialog", {1, 1}}}},
        {2, "serverBattleButton", {{"ContestDialog", {2, 1}}}},
        {1, "userDetailButton", {{"MainUserDetailDialog", json::array()}}},
        {2, "userDetailButton", {}},
        {1, "goldButton", {}},
        {1, "leftTipButton", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.button);
        auto ui = bar(c.type);
        // Cleared after the bar is built, so that only what the tap opens is compared.
        opened.clear();
        touch.tap(ui->field(c.button));
        runFrames(1);
        EXPECT_EQ(opened, c.opens);
        BaseDialog::closeAllDialog();
        ui->removeFromParent();
    }
}

// The level is set after the bar is built, so it must be read at the tap. Level 8 gets a toast
// naming 9 and opens nothing; level 9 itself is enough.
TEST_F(CountryBattleFeelingTopUiTest, TheGoldCountOpensTheSupplyPanelFromTheCentresLevel) {
    auto ui = bar(2);
    Player::instance().set("level", 8);
    ASSERT_TRUE(tap(*ui, "middleTipButton"));
    EXPECT_EQ(toasts().back(), getlocal("buildingOpenlevelUnlock", {9}));
    EXPECT_EQ(openedCount("CommandCenterUi"), 0);
    Player::instance().set("level", 9);
    ASSERT_TRUE(tap(*ui, "middleTipButton"));
    EXPECT_EQ(openedCount("CommandCenterUi"), 1);
}

TEST_F(CountryBattleFeelingTopUiTest, CloseAndInfoLeadOutOfTheBar) {
    auto map = BaseUi::make<NamedDialog>("CountryBattleDialog");
    map->show();
    // The close button finds the map through the controller, so the dialog has to be registered
    // there. The bar is shown apart from it and stays usable for the second tap.
    CountryBattleController::instance().setCountryBattleDialog(map);
    auto ui = bar(1);
    ASSERT_TRUE(tap(*ui, "closeShowButton"));
    runFrames(30);
    EXPECT_EQ(BaseDialog::getDialogForName("CountryBattleDialog"), nullptr);
    ASSERT_TRUE(tap(*ui, "infoButton"));
    runFrames(1);
    EXPECT_NE(BaseDialog::getDialogForName("CountryBattleFeelingActiveUi"), nullptr);
}

TEST_F(CountryBattleFeelingTopUiTest, SellsSpyItemsThroughTheStepperUntilTheStoreSaysYes) {
    Player::instance().set("gem", 1000);
    auto ui = bar(2);
    ASSERT_TRUE(tap(*ui, "leftButton"));
    runFrames(1);
    auto stepper =
        std::dynamic_pointer_cast<CommonNewDialog>(BaseDialog::getDialogForName("CommonNewDialog"));
    ASSERT_NE(stepper, nullptr);
    EXPECT_EQ(stepper->stepper()->params().price, 5);
    EXPECT_EQ(stepper->stepper()->params().limit, -1);
    // After this call the order carries num 3, so at a price of 5 it costs 15 of the 1000 gems.
    stepper->stepper()->buyShowNum(2, 2);
    ASSERT_TRUE(tap(*stepper, "blueButton"));
    ASSERT_EQ(commands(), std::vector<std::string>{"shop.buyitem"});
    EXPECT_EQ(sent().back()["params"], (json{{"itemId", "1231"}, {"num", 3}}));
    // The second argument makes this reply a refusal. The dialog must survive it with its button
    // still working, since the next tap orders again and only the accepted order brings the toast
    // and closes it.
    answer({}, 1);
    runFrames(1);
    EXPECT_NE(BaseDialog::getDialogForName("CommonNewDialog"), nullptr) << "a refusal keeps it open";
    ASSERT_TRUE(tap(*stepper, "blueButton"));
    answer();
    runFrames(30);
    EXPECT_EQ(toasts().back(), getlocal("shop_buySuccess"));
    EXPECT_EQ(BaseDialog::getDialogForName("CommonNewDialog"), nullptr);
}

TEST_F(CountryBattleFeelingTopUiTest, AStoreWithoutTheSpyItemOpensNoStepper) {
    // A null row takes the spy item out of the shop table. The tap must then end in a log line and
    // not in a stepper without a price.
    GameConfigStore::instance().set("shopCfg", "1231", nullptr);
    auto ui = bar(1);
    ASSERT_TRUE(tap(*ui, "leftButton"));
    runFrames(1);
    EXPECT_EQ(BaseDialog::getDialogForName("CommonNewDialog"), nullptr);
    EXPECT_TRUE(loggedLineWith("no row for the spy item"));
    logged.clear();
}

// The zone is five hours behind UTC, and the first start is 01:00 on a Wednesday in UTC but 20:00
// on Tuesday there, so a result worked out in UTC would get both day and hour wrong. Tuesday is
// week2, and hours and minutes are written without padding, hence 20:0.
TEST_F(CountryBattleFeelingTopUiTest, TheRulesNameTheStartsInLocalTime) {
    testing_support::TimeZone zone{"EST5"};
    // Tuesday, Thursday and Saturday at 20:00 there.
    startsAt({1798592400, 1798765200, 1798938000});
    const auto [days, clock] = CountryBattleFeelingTopUi::explainValues();
    EXPECT_EQ(days, getlocal("week2") + "," + getlocal("week4") + "," + getlocal("week6"));
    EXPECT_EQ(clock, "20:0");
    // Five hours and seven minutes after 20:00 is 01:07 on the next day, written 1:7.
    startsAt({1798592400 + 5 * 3600 + 7 * 60});
    EXPECT_EQ(CountryBattleFeelingTopUi::explainValues().second, "1:7");
    CountryBattle::instance().clear();
    EXPECT_EQ(CountryBattleFeelingTopUi::explainValues(), (std::pair<std::string, std::string>{"", "0:0"}));

    // The model is still cleared at this point, so the camp battle's text gets the empty day list
    // and 0:0. The peak war's text takes no values.
    struct Case {
        int type;
        std::string body;
    } cases[] = {{1, getlocal("contest_Desc", {"", "0:0"})}, {2, getlocal("serverInfoFont")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto ui = bar(c.type);
        ASSERT_TRUE(tap(*ui, "explainButton"));
        runFrames(1);
        auto box = BaseDialog::getDialogForName("CommonMsgBoxDialog");
        ASSERT_NE(box, nullptr);
        const CommonExplainUi* explanation = nullptr;
        // The explanation lies somewhere below the box, so the tree is searched with a stack of
        // nodes still to visit. The raw pointers hold because box keeps the tree alive during the
        // search.
        std::vector<engine::Node*> open{box.get()};
        while (!open.empty() && !explanation) {
            engine::Node* node = open.back();
            open.pop_back();
            explanation = dynamic_cast<const CommonExplainUi*>(node);
            for (const auto& child : node->children())
                open.push_back(child.get());
        }
        ASSERT_NE(explanation, nullptr);
        EXPECT_EQ(explanation->pLabel()->string(), c.body);
        BaseDialog::closeAllDialog();
        // The box needs frames to go away; otherwise the next case could find the old one by its
        // name.
        runFrames(30);
        ui->removeFromParent();
    }
}

TEST_F(CountryBattleFeelingTopUiTest, TheFightLogShowsTheWarsEntriesAndClearsTheBadge) {
    const json logs = json::array(
        {json::array({json::array({1, "Mara", 1}), json::array({2, 35, 3}), 1, 0, 0, 1, now - 90, 12})});
    // The same entry is given to either war and must reach the log unchanged; what differs is the
    // log type, 3 for the camp battle and 4 for the peak war. The last row checks that an empty
    // list opens the log too.
    struct Case {
        int type;
        json entries;
        int logType;
    } cases[] = {{1, logs, 3}, {2, logs, 4}, {1, json::array(), 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const json part = {{"myinfo", {{"troops", json::array({troop("5")})}, {"logs", c.entries}}}};
        // The entries go only into the model of the war under test, so a bar reading the other
        // model would show the wrong list.
        if (c.type == 1)
            CountryBattle::instance().update(part);
        else
            ServerBattle::instance().update(part);
        // Both wars share this one badge, so it is lit again before each case to show that opening
        // the log puts it out.
        RedPointCenter::instance().set(CountryBattle::kBattleLogRedPoint, true);
        auto ui = bar(c.type);
        // The clock moves on after the bar is built, so the stored time of now + 50 must come from
        // the tap and not from the opening of the bar.
        setClock(now + 50);
        ASSERT_TRUE(tap(*ui, "battleLogButton"));
        runFrames(1);
        auto log = std::dynamic_pointer_cast<ArenaFightLogDialog>(
            BaseDialog::getDialogForName("ArenaFightLogDialog"));
        ASSERT_NE(log, nullptr);
        EXPECT_EQ(log->type(), c.logType);
        EXPECT_EQ(log->entries(), c.entries);
        EXPECT_FALSE(RedPointCenter::instance().get(CountryBattle::kBattleLogRedPoint));
        EXPECT_EQ(Misc::instance().getRedTipCountryBattleLogSign(), now + 50);
        BaseDialog::closeAllDialog();
        runFrames(30);
        // The clock goes back so that the next case builds its bar at now and again has a
        // 50-second step to detect.
        setClock(now);
        ui->removeFromParent();
    }
}

}  // namespace
