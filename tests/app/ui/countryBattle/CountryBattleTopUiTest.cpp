// The older landscape war bar: its open check, its set-up per war, the end notice, the ranking pop-ups,
// the rules box, the spy purchase and the press-and-hold bubbles.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "WarMapScreenTest.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/CountryBattle.h"
#include "app/models/ServerBattle.h"
#include "app/ui/commonDialog/BuyTimesStepper.h"
#include "app/ui/commonDialog/CommonCountDownDialog.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/countryBattle/CountryBattleSystemMessageUi.h"
#include "app/ui/countryBattle/CountryBattleTopUi.h"
#include "app/ui/countryBattle/CountryBattleTroopUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "support/TimeZone.h"

namespace {

using nlohmann::json;

// Runs the war bar on a test scene and checks what it shows, opens and sends. The dialogs it opens
// by name are replaced with instances of this bare class, and every such opening is logged in
// `opened` with its arguments. campStarts() and peakStarts() fill the start lists that, together
// with the clock, decide whether a war is open; bar() then builds the bar for war type 1, the camp
// battle, or 2, the peak war. From there a test taps buttons, plays the server through answer(),
// and runs frames before it looks at the result.
class NamedDialog : public BaseDialog {
  public:
    explicit NamedDialog(std::string name) : name_(std::move(name)) {}
    std::string className() const override { return name_; }

  private:
    std::string name_;
};

// The defaulted comparison lets a test match a whole list of openings at once, so a wrong
// argument, a wrong order or an extra dialog fails as surely as a wrong name.
struct Opened {
    std::string name;
    json args;
    bool operator==(const Opened&) const = default;
};

// Every text shown under `root`, labels and marked text alike.
void collectTexts(const engine::Node& root, std::vector<std::string>& out) {
    // The walk is depth first and takes no notice of visibility, so finding a text proves that it
    // exists below the root, not that it can be seen.
    if (auto* label = dynamic_cast<const engine::Label*>(&root)) out.push_back(label->string());
    if (auto* rich = dynamic_cast<const RichTextNode*>(&root)) out.push_back(rich->text());
    for (const auto& child : root.children())
        collectTexts(*child, out);
}

class CountryBattleTopUiTest : public testing_support::WarMapScreenTest {
  protected:
    // The default state is a camp battle that began 100 s ago, well inside its 1800 s. A test that
    // wants no battle, or one that has ended, must set the starts or the clock itself, and do so
    // before bar() if the first frame matters.
    void SetUp() override {
        WarMapScreenTest::SetUp();
        for (const char* name : {"ContestOverDialog", "ContestDialog", "CommandCenterDialog", "ChargeDialog",
                                 "MainUserDetailDialog", "VipDialog"})
            standIn(name);
        campStarts({now - 100});
    }
    void standIn(const std::string& name) {
        engine::ClassRegistry::instance().add<BaseUi>(name, [this, name](const json& args) {
            opened.push_back({name, args});
            return std::static_pointer_cast<BaseUi>(BaseUi::make<NamedDialog>(name));
        });
    }
    static void campStarts(const json& starts) { map({{"activest", starts}}); }
    static void peakStarts(const json& starts) {
        ModelCenter::instance().fill({{"gcountrybattle", {{"activest", starts}}}});
    }
    // One frame runs before the bar is handed over, so tests see it after its first update, when
    // an end notice may already have been opened.
    std::shared_ptr<CountryBattleTopUi> bar(int type) {
        auto ui = show<CountryBattleTopUi>(type);
        runFrames(1);
        return ui;
    }
    long long openedCount(const std::string& name) const {
        return std::count_if(opened.begin(), opened.end(), [&](const Opened& o) { return o.name == name; });
    }
    // The ranking rows drawn: the numbers of the rows that have a label.
    static std::set<std::string> rankRows(const engine::Node& panel) {
        // A drawn row has several labels that share one name, such as the three called rankRow2.
        // Collecting the names in a set counts that row once.
        std::set<std::string> rows;
        for (const auto& child : panel.children())
            if (child->name().rfind("rankRow", 0) == 0) rows.insert(child->name());
        return rows;
    }
    // The fourth entry marks the player's own row. campRow(3) gives [3, "Cap3", 997, false, 30],
    // so scores fall as the rank number grows.
    static json campRow(int rank, bool own = false) {
        return json::array({rank, "Cap" + std::to_string(rank), 1000 - rank, own, 30});
    }

    std::vector<Opened> opened;
};

TEST_F(CountryBattleTopUiTest, TheOpenCheckHoldsBothEndsOfEachWindow) {
    const double s = now;
    // The peak war's own table lasts a minute; the check keeps to the camp battle's 1800 s.
    GameConfigStore::instance().set("globalCountryMapActiveCfg", "activelast", 60);
    campStarts({s});
    // The two windows lie far apart, s to s + 1800 and s + 10000 to s + 11800, so a check that
    // read the other war's list would give the wrong answer. Both ends count as open: s + 1800
    // still is, s + 1801 is not.
    peakStarts({s + 10000});
    struct Case {
        const char* name;
        int type;
        double at;
        bool open;
    } cases[] = {
        {"before", 1, s - 1, false},
        {"at the start", 1, s, true},
        {"at the end", 1, s + 1800, true},
        {"past the end", 1, s + 1801, false},
        {"peak at its end", 2, s + 11800, true},
        {"peak past it", 2, s + 11801, false},
        {"peak before", 2, s + 9999, false},
        {"another type", 3, s, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setClock(c.at);
        EXPECT_EQ(CountryBattleTopUi::checkActiveIsOpen(c.type), c.open);
    }
    setClock(s + 5);
    EXPECT_TRUE(CountryBattleTopUi::checkActiveIsOpen()) << "no type is the camp battle";
    // The clock still stands at s + 5, inside the window, so the refusal can come only from the
    // start list being gone.
    CountryBattle::instance().clear();
    EXPECT_FALSE(CountryBattleTopUi::checkActiveIsOpen(1)) << "no start list";
}

TEST_F(CountryBattleTopUiTest, SetsItselfUpForEachWar) {
    // With no starts no battle is running. That is why the camp battle's round expects the end
    // notice and a hidden ranking button, while the peak war shows its ranking button regardless
    // and gives no notice.
    campStarts(json::array());
    struct Case {
        int type;
        bool details, chat, strip, portrait, ranking, endNotice;
        const char* battleKey;
    } cases[] = {
        {1, false, true, false, true, false, true, "countryBattleTopUi_btn2"},
        {2, true, false, true, false, true, false, "worldButtonFont"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Whatever the previous round opened is closed and given frames to leave, so that its
        // notice is not counted against the next war.
        opened.clear();
        BaseDialog::closeAllDialog();
        runFrames(30);
        auto ui = bar(c.type);
        ASSERT_NE(ui->countryBattleTroopUi(), nullptr);
        EXPECT_EQ(ui->countryBattleTroopUi()->position().y, 450);
        EXPECT_EQ(ui->countryBattleTroopUi()->localZOrder(), 10);
        EXPECT_EQ(ui->field("detailsPanel")->isVisible(), c.details);
        EXPECT_EQ(ui->mainChatUi() != nullptr, c.chat);
        if (c.chat) {
            EXPECT_EQ(ui->mainChatUi()->parent(), ui->field("chatPanel"));
        }
        EXPECT_EQ(ui->systemMessageUi() != nullptr, c.strip);
        if (c.strip) {
            EXPECT_EQ(ui->systemMessageUi()->parent(), ui.get());
        }
        EXPECT_EQ(ui->field<engine::Button>("userDetailButton")->isEnabled(), c.portrait);
        EXPECT_EQ(ui->field<engine::Label>("battleLabel")->string(), getlocal(c.battleKey));
        // The row steps 100 to the left from 50. Both wars share these places, and the ranking
        // button keeps its own even while it is hidden.
        const double xs[] = {50, -50, -150, -250};
        const char* row[] = {"battleLogButton", "explainButton", "battleButton", "rankingButton"};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(ui->field(row[i])->position().x, xs[i]) << row[i];
        for (const char* hidden : {"jumpEventButton", "militaryExploitButton", "countryBattleActiveUi"})
            EXPECT_FALSE(ui->field(hidden)->isVisible()) << hidden;
        EXPECT_TRUE(ui->field("autoChangePanel")->children().empty());
        EXPECT_EQ(ui->field("rankingButton")->isVisible(), c.ranking) << "outside a battle";
        EXPECT_EQ(ui->field("rankingLabel")->isVisible(), c.ranking);
        // The drawn width is scale times content width, and it must come to 1.2 times the label: a
        // label 100 wide needs a plate 120 wide, whatever the plate's own size.
        const engine::Node* plate = ui->field("rankingLabelBg");
        EXPECT_NEAR(plate->scaleX() * plate->contentSize().width,
                    1.2 * ui->field("rankingLabel")->contentSize().width, 1e-9);
        // Ten more frames with the battle still over would expose a notice that is opened again on
        // each update.
        runFrames(10);
        EXPECT_EQ(openedCount("ContestOverDialog"), c.endNotice ? 1 : 0) << "once, and never a second";
        ASSERT_NE(ui->countryBattleFeelingActiveUi(), nullptr);
        EXPECT_EQ(ui->countryBattleFeelingActiveUi()->parent(), ui->field("activeBattlePanel"));
        EXPECT_EQ(BaseDialog::showingDialog().size(), c.endNotice ? 1u : 0u)
            << "the activity panel is no dialog";
        // The log is emptied after the notice is closed, so what follows comes from the tap. In
        // the peak war the tap lands on a disabled portrait button and must open nothing.
        BaseDialog::closeAllDialog();
        runFrames(30);
        opened.clear();
        ASSERT_TRUE(tap(*ui, "userDetailButton"));
        runFrames(1);
        EXPECT_EQ(openedCount("MainUserDetailDialog"), c.portrait ? 1 : 0);
        ui->removeFromParent();
    }
}

// The bar checks the window while it is on screen, not just when it is built. At 1801 s, one
// second past the end, a single frame is enough to hide the ranking button with its label and to
// open the notice.
TEST_F(CountryBattleTopUiTest, TheCampBattlesRankingShowsWhileItRunsAndItsEndOpensTheNotice) {
    campStarts({now});
    auto ui = bar(1);
    EXPECT_TRUE(ui->field("rankingButton")->isVisible());
    EXPECT_EQ(openedCount("ContestOverDialog"), 0);
    setClock(now + 1801);
    runFrames(1);
    EXPECT_FALSE(ui->field("rankingButton")->isVisible());
    EXPECT_FALSE(ui->field("rankingLabel")->isVisible());
    EXPECT_EQ(openedCount("ContestOverDialog"), 1);
}

TEST_F(CountryBattleTopUiTest, EachButtonLeadsToItsScreen) {
    // Level 40 clears the level needed by the command center's buttons, so the table tests just
    // where each button leads. The contest dialog is the one that receives an argument, the war's
    // type.
    Player::instance().set("level", 40);
    struct Case {
        int type;
        const char* button;
        std::vector<Opened> opens;
    } cases[] = {
        {1, "vipButton", {{"VipDialog", json::array()}}},
        {2, "gemButton", {{"ChargeDialog", json::array()}}},
        {1, "gemBigButton", {{"ChargeDialog", json::array()}}},
        {1, "middleButton", {{"CommandCenterDialog", json::array()}}},
        {2, "middleTipButton", {{"CommandCenterDialog", json::array()}}},
        {1, "battleButton", {{"ContestDialog", {1}}}},
        {2, "battleButton", {{"ContestDialog", {2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.button);
        auto ui = bar(c.type);
        opened.clear();
        ASSERT_TRUE(tap(*ui, c.button));
        runFrames(1);
        EXPECT_EQ(opened, c.opens);
        BaseDialog::closeAllDialog();
        runFrames(30);
        ui->removeFromParent();
    }
    auto ui = bar(1);
    // The level drops after the bar is built, so the refusal shows that it is read at the tap.
    // Level 8 is one short of the 9 named in the toast.
    Player::instance().set("level", 8);
    ASSERT_TRUE(tap(*ui, "middleButton"));
    EXPECT_EQ(toasts().back(), getlocal("buildingOpenlevelUnlock", {9}));
    EXPECT_EQ(openedCount("CommandCenterDialog"), 0);
}

TEST_F(CountryBattleTopUiTest, TheRankingButtonTogglesAPopupThatAsksAgainEachTime) {
    auto ui = bar(1);
    ASSERT_TRUE(tap(*ui, "rankingButton"));
    ASSERT_NE(ui->rankingPanel(), nullptr);
    EXPECT_EQ(ui->rankingPanel()->contentSize(), (engine::Size{500, 500}));
    EXPECT_EQ(ui->rankingPanel()->backgroundColorOpacity(), 200);
    EXPECT_EQ(commands(), std::vector<std::string>{"countrybattle.getactiverank"});
    json rows = json::array();
    // Fifteen rows come in and twelve are drawn, which pins the limit. Row 2 alone is marked as
    // the player's own.
    for (int i = 1; i <= 15; ++i)
        rows.push_back(campRow(i, i == 2));
    answer({{"activeRank", rows}});
    runFrames(1);
    EXPECT_EQ(rankRows(*ui->rankingPanel()).size(), 12u);
    // The own row's labels arrive in column order: rank, name, score. The rank sits at 0.15 * 500
    // = 75 and the score at 0.85 * 500 = 425, and the own row is red.
    std::vector<engine::Label*> own, other;
    for (const auto& child : ui->rankingPanel()->children())
        if (auto* label = dynamic_cast<engine::Label*>(child.get()))
            (child->name() == "rankRow2" ? own : other).push_back(label);
    ASSERT_EQ(own.size(), 3u);
    EXPECT_EQ(own[1]->string(), "Cap2");
    EXPECT_EQ(own[0]->textColor(), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_DOUBLE_EQ(own[0]->position().x, 0.15 * 500);
    EXPECT_DOUBLE_EQ(own[2]->position().x, 0.85 * 500);

    // The second tap takes the popup down and sends nothing, so the command count stays at 1. The
    // third builds a new popup and asks again, since rows from an earlier reply are not reused.
    ASSERT_TRUE(tap(*ui, "rankingButton"));
    EXPECT_EQ(ui->rankingPanel(), nullptr);
    EXPECT_TRUE(ui->field("showPanel")->children().empty());
    EXPECT_EQ(commands().size(), 1u);
    ASSERT_TRUE(tap(*ui, "rankingButton"));
    EXPECT_EQ(commands().size(), 2u) << "a new request on every build";
    // Row 6 is valid but follows a null, so drawing ends after row 4 instead of skipping the gap.
    answer(
        {{"activeRank", json::array({campRow(1), campRow(2), campRow(3), campRow(4), nullptr, campRow(6)})}});
    runFrames(1);
    EXPECT_EQ(rankRows(*ui->rankingPanel()).size(), 4u) << "stops at the first missing row";
}

TEST_F(CountryBattleTopUiTest, ARankingReplyAfterItsPopupWasClearedOrTheBarLeftAddsNothing) {
    auto ui = bar(1);
    // While a request waits, taps are held off; the clearing press comes straight to the handler.
    ASSERT_TRUE(tap(*ui, "rankingButton"));
    ui->rankingButtonClick();
    // The answer comes back when the popup it was meant for is gone. It must neither bring the
    // popup back nor put rows into the emptied panel.
    answer({{"activeRank", json::array({campRow(1)})}});
    runFrames(1);
    EXPECT_TRUE(ui->field("showPanel")->children().empty());
    EXPECT_EQ(ui->rankingPanel(), nullptr);

    ui->rankingButtonClick();
    ASSERT_NE(ui->rankingPanel(), nullptr);
    // Here the popup still exists but the bar has left the scene. The test's shared pointer keeps
    // both readable, and the late reply must leave the panel without rows.
    ui->removeFromParent();
    answer({{"activeRank", json::array({campRow(1)})}});
    runFrames(1);
    EXPECT_TRUE(rankRows(*ui->rankingPanel()).empty());
}

TEST_F(CountryBattleTopUiTest, ThePeakWarsRankingHasFourColumnsAndTheCampIcon) {
    auto ui = bar(2);
    ASSERT_TRUE(tap(*ui, "rankingButton"));
    EXPECT_EQ(commands(), std::vector<std::string>{"gcountrybattle.getactiverank"});
    EXPECT_EQ(ui->rankingPanel()->contentSize(), (engine::Size{700, 500}));
    // A peak war row carries two more values than rank, name, score and own mark: the area number,
    // shown in front of the name, and the camp, drawn as an icon. The second row's camp is the
    // text "x", so it gets no icon.
    answer({{"activeRank", json::array({json::array({1, "Ines", 880, false, 12, 3}),
                                        json::array({2, "Mara", 870, true, 7, "x"})})}});
    runFrames(1);
    std::vector<std::string> texts;
    collectTexts(*ui->rankingPanel(), texts);
    for (const char* key : {"countryBattleTop_RankingTitle1", "countryBattleTop_RankingTitle4",
                            "countryBattleTop_RankingTitle2", "countryBattleTop_RankingTitle3"})
        EXPECT_NE(std::find(texts.begin(), texts.end(), getlocal(key)), texts.end()) << key;
    const std::string area = getlocal("countryBattleTop_RankingArea", {"12"}) + " Ines";
    EXPECT_NE(std::find(texts.begin(), texts.end(), area), texts.end());
    auto* camp = dynamic_cast<engine::Sprite*>(ui->rankingPanel()->getChildByName("rankCamp1"));
    ASSERT_NE(camp, nullptr);
    EXPECT_EQ(camp->scaleX(), 0.15);
    // The icon's column lies at 0.26 of the wider popup: 0.26 * 700 = 182.
    EXPECT_DOUBLE_EQ(camp->position().x, 0.26 * 700);
    EXPECT_EQ(ui->rankingPanel()->getChildByName("rankCamp2"), nullptr) << "a camp that is no number";
}

TEST_F(CountryBattleTopUiTest, TheRulesNameTheStartDaysAndTheUnpaddedTime) {
    // The zone is five hours behind UTC, where this start already falls on Wednesday at 01:00.
    // Rules worked out in UTC would therefore name the wrong day and hour.
    testing_support::TimeZone zone{"EST5"};
    // Tuesday at 20:00 there.
    const double tuesday = 1798592400;
    // Adding 172800 s moves on two days, so the three starts fall on days 2, 4 and 6 at 20:30.
    // Minutes are not padded, so 300 s past eight reads 20:5, and an empty list gives no days and
    // 0:0.
    struct Case {
        const char* name;
        json starts;
        std::string days, clock;
    } cases[] = {
        {"three evenings",
         {tuesday + 1800, tuesday + 172800 + 1800, tuesday + 345600 + 1800},
         getlocal("week2") + "," + getlocal("week4") + "," + getlocal("week6"),
         "20:30"},
        {"five past eight", {tuesday + 300}, getlocal("week2"), "20:5"},
        {"no starts", json::array(), "", "0:0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        campStarts(c.starts);
        auto ui = bar(1);
        ASSERT_TRUE(tap(*ui, "explainButton"));
        runFrames(1);
        auto box = BaseDialog::getDialogForName("CommonMsgBoxDialog");
        ASSERT_NE(box, nullptr);
        std::vector<std::string> texts;
        collectTexts(*box, texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), getlocal("contest_Desc", {c.days, c.clock})),
                  texts.end());
        BaseDialog::closeAllDialog();
        runFrames(30);
        ui->removeFromParent();
    }
}

TEST_F(CountryBattleTopUiTest, SellsSpyItemsAndSaysSoWhenTheStoreRefuses) {
    Player::instance().set("gem", 1000);
    auto ui = bar(2);
    ASSERT_TRUE(tap(*ui, "leftButton"));
    runFrames(1);
    auto stepper =
        std::dynamic_pointer_cast<CommonNewDialog>(BaseDialog::getDialogForName("CommonNewDialog"));
    ASSERT_NE(stepper, nullptr);
    // The purchase must send the number chosen in the stepper, here 3, together with the item's
    // id.
    stepper->stepper()->buyShowNum(2, 2);
    ASSERT_TRUE(tap(*stepper, "blueButton"));
    EXPECT_EQ(sent().back()["params"], (json{{"itemId", "1231"}, {"num", 3}}));
    // A non-zero code stands for the store's refusal. The stepper has to stay open, because the
    // next tap retries on the same dialog; only the successful answer closes it.
    answer({}, 1);
    runFrames(1);
    EXPECT_EQ(toasts().back(), getlocal("shop_buyFail"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonNewDialog"), nullptr) << "a refusal keeps the stepper";
    ASSERT_TRUE(tap(*stepper, "blueButton"));
    answer();
    runFrames(30);
    EXPECT_EQ(toasts().back(), getlocal("shop_buySuccess"));
    EXPECT_EQ(BaseDialog::getDialogForName("CommonNewDialog"), nullptr);
}

TEST_F(CountryBattleTopUiTest, BubblesShowWhileHeldAndTheSpyCounterBuysNothing) {
    Player::instance().set("warpoint", 4321);
    // The spy bubble takes its count from the storage entry for item 1231, the same id that the
    // purchase sends.
    ModelCenter::instance().fill({{"storage", {{"info", {{"1231", 7}}}}}});
    auto ui = bar(1);
    struct Case {
        const char* button;
        std::string text;
        bool cancel;
    } cases[] = {{"leftTipButton", getlocal("countryBattleTop_InfoSpy", {"7"}), false},
                 {"fightingTipButton", getlocal("tipFightingInfo", {"4321"}), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const engine::Vec2 at = testing_support::TouchDriver::centreOf(*ui->field(c.button));
        touch.down(0, at);
        runFrames(1);
        ASSERT_NE(ui->tipBubble(), nullptr);
        std::vector<std::string> texts;
        collectTexts(*ui->tipBubble(), texts);
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.text), texts.end());
        // One bubble ends with a lifted finger and the other with a cancelled touch, since a
        // bubble that listened for the lift alone would stay up after a cancel.
        if (c.cancel)
            touch.cancel(0, at);
        else
            touch.up(0, at);
        runFrames(1);
        EXPECT_EQ(ui->tipBubble(), nullptr);
    }
    EXPECT_EQ(BaseDialog::getDialogForName("CommonNewDialog"), nullptr) << "the hold is not a tap";
}

}  // namespace
