// The button bar's regions: the header's values, its bubble and taps; the timed entries against the server
// clock, their shared slot and pulse; the limited-activity strip; the right column, the drawer and their
// badges; the chat slot, the notice ticker and the change-ship button.

#include "../mainUi/MainUiFixture.h"
#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/TabViewComponent.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Activity.h"
#include "app/models/CountryBattle.h"
#include "app/models/Expendition.h"
#include "app/models/Formation.h"
#include "app/models/GameEvent.h"
#include "app/models/MilitaryRank.h"
#include "app/models/ModelServices.h"
#include "app/models/ServerBattle.h"
#include "app/models/SwitchRecord.h"
#include "app/models/SystemReward.h"
#include "app/models/Tank.h"
#include "app/ui/chat/controller/ChatController.h"
#include "app/ui/commonDialog/CommonCountDownDialog.h"
#include "app/ui/mainUiFeeling/MainUiFeelingTopBtnUi.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "support/SceneBoxes.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

// A fixed server time in seconds. The cases place their starts and ends relative to it, so the
// expected countdown texts are exact and do not depend on the real clock.
constexpr long long kNow = 1'700'000'000;

// Tests write state into the shared models, let a frame or a short time pass so that the bar
// redraws, then read its labels and visibility by node name. Taps are judged by the names of the
// opened screens, the toasts and the requests sent, with simple doubles standing in for the
// dialogs registered below.
class TopBarRegionsTest : public MainUiTest {
  protected:
    // The base set-up has to come first, because the lines after it use the scene and the server
    // time that belong to the base fixture.
    void SetUp() override {
        MainUiTest::SetUp();
        scene->setClassName("MainScene");
        base().serverTime = kNow;
        // The handler only counts, so a test can see that a tap moved the guide on without running
        // the guide itself.
        setNextUserLeadHandler([this] { ++leadSteps; });
        // Texts made inside the models go through getlocal, the same source as the expected texts
        // in the tests.
        ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
            return values.empty() ? getlocal(key) : getlocal(key, {values.begin(), values.end()});
        });
        for (const char* name : {"MainUserDetailDialog", "VipDialog", "ChargeDialog", "BuyOilDialog",
                                 "CommandCenterUi", "ActiveDialog", "HandBookDialog"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json& args) -> std::shared_ptr<BaseUi> {
                    // The arguments go on to the double because some tests compare them too, as in
                    // ActiveDialog [null,true].
                    return BaseUi::make<ScreenDouble>(name, args);
                });
    }
    void TearDown() override {
        // The flag is global and outlives the fixture. Left on, it would give the tests that
        // follow layout B.
        G_UI_B = false;
        MainUiTest::TearDown();
    }

    std::shared_ptr<MainUiFeelingTopBtnUi> showBar(bool layoutB = false) {
        // The flag is set before the bar is made because the bar takes its layout from it. The
        // frame after that lets the bar draw what the models already hold.
        G_UI_B = layoutB;
        auto bar = show<MainUiFeelingTopBtnUi>();
        runFrames(1);
        return bar;
    }
    static std::string text(BaseUi& bar, const std::string& label) {
        auto* node = bar.field<engine::Label>(label);
        // A missing label yields a text such as <no goldLabel>, so a wrong name is readable in the
        // failed comparison and does not crash the test.
        return node ? node->string() : "<no " + label + ">";
    }
    static bool shown(BaseUi& bar, const std::string& name) {
        auto* node = bar.findField(name);
        // A node that is not in the layout counts as hidden.
        return node && node->isVisible();
    }
    // What a timed entry shows: "-" hidden, the countdown, or "shown" without one.
    static std::string entry(BaseUi& bar, const std::string& button, const std::string& timeLabel) {
        // The button is asked first, so a hidden button gives "-" whatever its time label holds.
        if (!shown(bar, button)) return "-";
        return shown(bar, timeLabel) ? text(bar, timeLabel) : "shown";
    }
    static void limited(const json& states) { Activity::instance().update(states); }

    int leadSteps = 0;
};

// --- Header ----------------------------------------------------------------------------------------

TEST_F(TopBarRegionsTest, TheHeaderShowsThePlayersRecordInBothLayoutsAndRedrawsOnlyWhatChanged) {
    // The record is complete before a bar exists, so both layouts have to pick it up on their own
    // when they come up.
    Player::instance().update({{"uid", 42},
                               {"level", 55},
                               {"nickname", "Nemo"},
                               {"vip", 3},
                               {"warpoint", 1234567},
                               {"gold", 2500000},
                               {"gem", 18000},
                               {"oil", 150},
                               {"oilst", kNow - 100},
                               {"pic", 2}});
    MilitaryRank::instance().update({{"level", 3}});
    // One set of checks serves both layouts, since they use the same names for these nodes.
    for (bool layoutB : {false, true}) {
        SCOPED_TRACE(layoutB ? "B" : "A");
        auto bar = showBar(layoutB);
        EXPECT_EQ(text(*bar, "levelLabel"), "55");
        EXPECT_EQ(text(*bar, "nicknameLabel"), "Nemo");
        EXPECT_EQ(text(*bar, "vipLabel"), "3");
        EXPECT_EQ(text(*bar, "levLable"), getlocal("militaryRank_Name3"));
        const engine::Node* rank = bar->findField("levLable");
        // Both boxes are measured on the scene, so the offsets and scales of the nodes between
        // cannot distort the comparison.
        const engine::Rect shown = testing_support::boxOnScene(*rank);
        const engine::Rect plate = testing_support::boxOnScene(*rank->parent());
        EXPECT_TRUE(shown.minX() >= plate.minX() && shown.maxX() <= plate.maxX())
            << "the rank keeps within its plate, clear of the power beside it";
        EXPECT_EQ(text(*bar, "zhandoushuzhi"), getlocal("fight_str") + utilsNumTranslateThousand(1234567));
        EXPECT_EQ(text(*bar, "oilLabel"), "150/120") << "oil above the cap shows above it";
        // Gold and gems are drawn digit by digit, whereas the power goes through
        // utilsNumTranslateThousand.
        EXPECT_EQ(text(*bar, "goldLabel"), "2500000");
        EXPECT_EQ(text(*bar, "gemLabel"), "18000");
        EXPECT_EQ(bar->field<engine::Sprite>("userHeadSprite")->pictureName(),
                  "ccs/BigImages/userIcon/pic2.webp");

        // A marker text is planted in the label. A bar that redrew gold on each frame would wipe
        // it out at once; here it stays until the gold value itself changes to 7.
        bar->field<engine::Label>("goldLabel")->setString("drawn");
        runFrames(1);
        EXPECT_EQ(text(*bar, "goldLabel"), "drawn") << "an unchanged value is not drawn again";
        Player::instance().set("gold", 7);
        runFrames(1);
        EXPECT_EQ(text(*bar, "goldLabel"), "7");
        // The next layout reads the same player record, so the gold goes back to the value that
        // the checks above expect.
        Player::instance().set("gold", 2500000);
        bar->removeFromParent();
    }
}

TEST_F(TopBarRegionsTest, TheFightingPowerBubbleLastsFromPressToReleaseOrCancel) {
    Player::instance().set("warpoint", 4321);
    auto bar = showBar();
    auto* button = bar->findField("fightingTipButton");
    const auto centre = testing_support::TouchDriver::centreOf(*button);

    // Press and release are sent separately, because the bubble lives only between them and a
    // whole tap would be over before it could be read.
    touch.down(0, centre);
    auto* bubble = bar->fightingBubble();
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->parent(), bar.get());
    EXPECT_EQ(bubble->localZOrder(), MainUiFeelingTopBtnUi::kBubbleOrder);
    EXPECT_EQ(bubble->textDesc()->string(), getlocal("tipFightingInfo", {"4321"}));
    // The touch point is in scene coordinates and the bubble's position is relative to the bar, so
    // the point is converted before the two are compared.
    EXPECT_LT(bubble->position().y, bar->convertToNodeSpace(centre).y) << "below the button";
    touch.up(0, centre);
    EXPECT_EQ(bar->fightingBubble(), nullptr);
    EXPECT_TRUE(opened.empty()) << "the press opens nothing";

    // Sliding off the button and lifting there cancels the touch; no bubble stays behind.
    touch.down(0, centre);
    touch.move(0, {centre.x, centre.y - 300});
    touch.up(0, {centre.x, centre.y - 300});
    EXPECT_EQ(bar->fightingBubble(), nullptr);
    // An empty fightingBubble would not reveal a bubble that was forgotten but still hangs on the
    // bar, so the children are counted by type as well.
    std::size_t bubbles = 0;
    for (const auto& child : bar->children())
        bubbles += dynamic_cast<CommonCountDownDialog*>(child.get()) != nullptr;
    EXPECT_EQ(bubbles, 0u);
}

TEST_F(TopBarRegionsTest, TheHeadersTapsOpenTheirScreensAndTheGoldCounterTheSupplyFromItsLevel) {
    auto bar = showBar();
    for (const char* button : {"userDetailButton", "vipButton", "gemBigButton", "oilButton", "rankButton"})
        ASSERT_TRUE(tap(*bar, button)) << button;
    EXPECT_EQ(opened, (std::vector<std::string>{"MainUserDetailDialog", "VipDialog", "ChargeDialog",
                                                "BuyOilDialog", "CommandCenterDialog"}));
    opened.clear();
    // Levels 8 and 9 lie on the two sides of the unlock. At 8 the tap gives only the toast that
    // names level 9, and at 9 the same call opens the screen.
    setLevel(8);
    bar->goldBigButtonClick();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("buildingOpenlevelUnlock", {9})});
    setLevel(9);
    bar->goldBigButtonClick();
    EXPECT_EQ(opened, std::vector<std::string>{"CommandCenterUi"});
}

// A command centre with its tab component where the guides and the rank button look for it.
class CommandCentreDouble : public ScreenDouble {
  public:
    CommandCentreDouble() : ScreenDouble("CommandCenterDialog", json::array()) {}

  protected:
    // Two named buttons and two empty pages are enough for a working tab component, since the test
    // asks only which tab is current.
    void init() override {
        ScreenDouble::init();
        auto tabs = std::make_shared<engine::Node>();
        auto content = std::make_shared<engine::Node>();
        for (const char* name : {"tabCenterButton", "tabMilitaryRankButton"}) {
            auto button = engine::Button::create();
            // The tabs are bound and switched by these names, so each button needs its name before
            // the component is used.
            button->setName(name);
            tabs->addChild(button);
        }
        addChild(tabs);
        addChild(content);
        // The component is built from the nodes themselves and not from their shared pointers, so
        // their lifetime rests on the addChild calls above.
        component_ = std::make_shared<TabViewComponent>(*tabs, *content);
        for (const char* name : {"tabCenterButton", "tabMilitaryRankButton"})
            component_->bindTabAndView(name, std::make_shared<engine::Node>());
        // Starting on the other tab means that the rank tab can become current only through the
        // button under test.
        component_->switchTab("tabCenterButton");
        // The component is published under this name with its shared pointer type, and whoever
        // reads the field has to ask for that same type.
        setUserField("tabViewComponent", component_);
    }

  private:
    std::shared_ptr<TabViewComponent> component_;
};

TEST_F(TopBarRegionsTest, TheRankButtonBringsTheCommandCentreUpOnItsRankTab) {
    std::shared_ptr<CommandCentreDouble> centre;
    // The factory runs only when the bar opens the dialog. It stores the new screen in centre,
    // which lets the test look inside the instance that the bar brought up.
    engine::ClassRegistry::instance().add<BaseUi>("CommandCenterDialog", [&centre](const json&) {
        centre = BaseUi::make<CommandCentreDouble>();
        return std::static_pointer_cast<BaseUi>(centre);
    });
    auto bar = showBar();
    bar->rankButtonClick();
    ASSERT_NE(centre, nullptr);
    // The lookup gives a pointer to the stored shared pointer, which is why the tab name is read
    // through (*tabs).
    const auto* tabs = centre->userFieldAs<std::shared_ptr<TabViewComponent>>("tabViewComponent");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ((*tabs)->getCurrentTabName(), "tabMilitaryRankButton");
}

// --- Timed entries ---------------------------------------------------------------------------------

TEST_F(TopBarRegionsTest, TheWorldBossShowsFromItsLeadCountsDownAndGoesWhenItsFightEnds) {
    // The boss shows from 600 seconds before its start until 1800 seconds after it. Offset -601 is
    // hidden, -600 reads 10:00 and 0 reads 00:00; from 1 on the button stands without a countdown,
    // 1799 still shows it and 1800 hides it.
    struct Case {
        long long offset;  // now - st
        // An unset switch leaves the boss open just as 1 does, while 0 and -1 both close it.
        json boss;         // funWBoss; null: unset
        const char* shows;
    } cases[] = {
        {-601, nullptr, "-"},  {-600, nullptr, "10:00"}, {-75, nullptr, "01:15"}, {0, nullptr, "00:00"},
        {1, nullptr, "shown"}, {1799, nullptr, "shown"}, {1800, nullptr, "-"},    {-300, 1, "05:00"},
        {-300, 0, "-"},        {-300, -1, "-"},
    };
    auto bar = showBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " funWBoss " + c.boss.dump());
        // The switches are cleared for each row, or a value from the row before would remain where
        // this one means unset.
        SwitchRecord::instance().clear();
        if (!c.boss.is_null()) SwitchRecord::instance().update({{"funWBoss", c.boss}});
        // The start is kNow minus the offset, so an offset of -75 puts it 75 seconds ahead and the
        // label reads 01:15.
        Expendition::instance().update({{"info", {{"worldnpc", {{"st", kNow - c.offset}}}}}});
        runFrames(1);
        EXPECT_EQ(entry(*bar, "worldBossButton", "worldBossTimeLabel"), c.shows);
        EXPECT_EQ(shown(*bar, "bossParticle1"), std::string(c.shows) != "-") << "the glow follows its button";
    }
    setLevel(14);
    runFrames(1);
    EXPECT_EQ(entry(*bar, "worldBossButton", "worldBossTimeLabel"), "-") << "below worldNpcNeedLevel";
}

TEST_F(TopBarRegionsTest, TheWarsShowByTheirPeriodsAndLevelsAndShareOneSlotInOrder) {
    struct Case {
        const char* name;
        // A null list means the row gives that war no start times at all.
        json campStarts;
        json peakStarts;
        int level;
        // The level matters to the peak war only. With a need of 40 it is hidden at level 39 and
        // shown at 40, and a need of 0 closes it even at level 99. The camp battle shows at level
        // 5 all the same.
        int peakNeed;
        const char* camp;
        const char* peak;
    } cases[] = {
        {"camp 601 s away", json::array({kNow + 601}), nullptr, 60, 40, "-", "-"},
        {"camp 600 s away: five characters", json::array({kNow + 600}), nullptr, 60, 40, "10:00", "-"},
        {"camp running", json::array({kNow - 100}), nullptr, 60, 40, "shown", "-"},
        {"camp ended", json::array({kNow - 1801}), nullptr, 60, 40, "-", "-"},
        {"camp below its level still shows", json::array({kNow - 100}), nullptr, 5, 40, "shown", "-"},
        {"peak at 39", nullptr, json::array({kNow + 90}), 39, 40, "-", "-"},
        {"peak at 40", nullptr, json::array({kNow + 90}), 40, 40, "-", "01:30"},
        {"peak running", nullptr, json::array({kNow - 60}), 40, 40, "-", "shown"},
        {"peak closed by level 0", nullptr, json::array({kNow + 90}), 99, 0, "-", "-"},
        {"camp first, peak waits", json::array({kNow - 100}), json::array({kNow - 100}), 60, 40, "shown",
         "-"},
    };
    // Both switches stay on throughout, so the rows differ only in start times, level and needed
    // level.
    SwitchRecord::instance().update({{"funCountry", 1}, {"funGcountry", 1}});
    auto bar = showBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        setLevel(c.level);
        // The needed level is read from the shared configuration, so the row writes it there
        // before the frame that redraws the bar.
        GameConfigStore::instance().set("bigSwitchCfg", "serverBattleNeedLevel", c.peakNeed);
        // Both war records are emptied before a row writes its own. Otherwise a start from the row
        // above would survive where this row has null.
        CountryBattle::instance().clear();
        if (!c.campStarts.is_null()) CountryBattle::instance().update({{"activest", c.campStarts}});
        ServerBattle::instance().clear();
        if (!c.peakStarts.is_null()) ServerBattle::instance().update({{"activest", c.peakStarts}});
        runFrames(1);
        EXPECT_EQ(entry(*bar, "contestButton", "contestTimeLabel"), c.camp);
        EXPECT_EQ(entry(*bar, "serverBattleButton", "serverBattleTimeLabel"), c.peak);
    }

    // The world boss goes first in the shared slot; when it goes the camp battle takes the place.
    setLevel(60);
    CountryBattle::instance().update({{"activest", json::array({kNow - 100})}});
    // The boss starts in 60 seconds, well inside its 600 second lead, while the camp battle is
    // already running. Both want the slot at the same moment, which makes the order between them
    // visible.
    Expendition::instance().update({{"info", {{"worldnpc", {{"st", kNow + 60}}}}}});
    runFrames(1);
    EXPECT_TRUE(shown(*bar, "worldBossButton"));
    EXPECT_FALSE(shown(*bar, "contestButton"));
    // Nothing about the camp battle changes here. Removing the boss alone has to give it the slot
    // on the next frame.
    Expendition::instance().clear();
    runFrames(1);
    EXPECT_TRUE(shown(*bar, "contestButton"));
    EXPECT_FALSE(shown(*bar, "worldBossButton"));
}

TEST_F(TopBarRegionsTest, TheNextDayGiftCountsToItsStartThenToItsEnd) {
    struct Case {
        // A flag of 1 hides the gift even though its times would show it. With 0 the label counts
        // to st up to and including that second, then to et: one second past st, with 3725 seconds
        // left, it reads 01:02:05. Once et has passed the gift is gone.
        json gift;
        // Hours run on past 24 and do not turn into days: 100 * 3600 seconds read 100:00:00.
        const char* shows;
    } cases[] = {
        {nullptr, "-"},
        {{{"flag", 1}, {"st", kNow + 60}, {"et", kNow + 600}}, "-"},
        {{{"flag", 0}, {"st", kNow + 61}, {"et", kNow + 600}}, "00:01:01"},
        {{{"flag", 0}, {"st", kNow}, {"et", kNow + 600}}, "00:00:00"},
        {{{"flag", 0}, {"st", kNow - 1}, {"et", kNow + 3725}}, "01:02:05"},
        {{{"flag", 0}, {"st", kNow + 100 * 3600}, {"et", kNow + 101 * 3600}}, "100:00:00"},
        {{{"flag", 0}, {"st", kNow - 600}, {"et", kNow - 1}}, "-"},
    };
    auto bar = showBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gift.dump());
        // The record is emptied first, so the null row really has no gift and no row sees fields
        // of the one before.
        GameEvent::instance().clear();
        if (!c.gift.is_null()) GameEvent::instance().update({{"info", {{"tomorrow", c.gift}}}});
        runFrames(1);
        EXPECT_EQ(entry(*bar, "tomorrowButton", "tomorrowTimeLabel"), c.shows);
        // The particle panel is a node apart from the button, so it is checked separately that the
        // two come and go together.
        EXPECT_EQ(shown(*bar, "tomorrowParPanel"), std::string(c.shows) != "-");
    }
}

TEST_F(TopBarRegionsTest, AnEventButtonPulsesWhileShownAndStartsAgainOnEachShow) {
    // A start 300 seconds ahead lies inside the boss's 600 second lead and one 900 seconds ahead
    // lies outside it. Changing the start alone therefore hides the button and shows it again.
    Expendition::instance().update({{"info", {{"worldnpc", {{"st", kNow + 300}}}}}});
    auto bar = showBar();
    auto* button = bar->findField("worldBossButton");
    EXPECT_EQ(button->numberOfRunningActions(), 1u);
    // After 0.3 seconds the pulse is under way, so the scale has left its resting value of 1.
    runFor(0.3);
    EXPECT_NE(button->scaleX(), 1);
    Expendition::instance().update({{"info", {{"worldnpc", {{"st", kNow + 900}}}}}});
    runFrames(1);
    // Hiding the button has to stop the pulse itself and not merely its drawing.
    EXPECT_EQ(button->numberOfRunningActions(), 0u);
    Expendition::instance().update({{"info", {{"worldnpc", {{"st", kNow + 300}}}}}});
    runFrames(1);
    // A new pulse laid over an old one would make this 2.
    EXPECT_EQ(button->numberOfRunningActions(), 1u);
    EXPECT_NEAR(button->scaleX(), 1, 0.01) << "the pulse starts anew";
}

TEST_F(TopBarRegionsTest, TheEventTapsOpenTheirScreens) {
    auto bar = showBar();
    bar->worldBossButtonClick();
    bar->taskButtonClick();
    Misc::instance().setLeadNextTo(26);
    bar->tomorrowButtonClick();
    Misc::instance().setLeadNextTo(100);
    bar->tomorrowButtonClick();
    // The gift was tapped twice but its screen is expected once: the guide step given to
    // setLeadNextTo decides whether a tap opens it. The click count rises both times.
    EXPECT_EQ(opened, (std::vector<std::string>{"WorldNpcDialog", "TasksDialog", "TomorrowRewardsDialog"}));
    EXPECT_EQ(clicks(20), 2) << "the gift counts its taps before the guide check";

    // The camp battle through the shared road: the map index first, the hub's camp tab on success.
    opened.clear();
    SwitchRecord::instance().update({{"funCountry", 1}});
    bar->contestButtonClick();
    EXPECT_EQ(lastRequest()["cmd"], "countrybattle.getmapindex");
    // The tap by itself only sends the request. The contest screen opens when this reply comes in.
    answer(json::object());
    EXPECT_EQ(opened, std::vector<std::string>{"ContestDialog [1]"});

    // A reply after the bar left opens nothing.
    opened.clear();
    bar->serverBattleButtonClick();
    // The order matters here: the request is already on its way when the bar leaves the scene and
    // the test drops its own pointer. The reply then arrives with no bar on screen to act for.
    bar->removeFromParent();
    bar.reset();
    answer(json::object());
    EXPECT_TRUE(opened.empty());
}

// --- Limited-activity strip --------------------------------------------------------------------------

json limitedState(int seq, long long end, int fresh = 0, int mshow = 1) {
    // The activity began 100 seconds ago, so it is running as long as its end lies ahead. The seq
    // value sets its place in the order, mshow whether it gets a place on the strip, and fresh its
    // new mark.
    return {{"place", 0}, {"seq", seq}, {"mshow", mshow}, {"st", kNow - 100}, {"et", end}, {"new", fresh}};
}

TEST_F(TopBarRegionsTest, TheLimitedButtonShowsWhileALimitedActivityRunsWithItsNewMarkAndSoonestEnd) {
    auto bar = showBar();
    EXPECT_FALSE(shown(*bar, "LimActivityButton"));
    limited({{"acccharge", limitedState(2, kNow + 7200)},
             {"luckyturn", limitedState(1, kNow + 3600, 1)},
             {"level", limitedState(3, kNow + 60, 1)}});
    // The activity values are given a little over a second to refresh, where the other regions get
    // a single frame.
    runFor(1.1);
    EXPECT_TRUE(shown(*bar, "LimActivityButton"));
    EXPECT_FALSE(shown(*bar, "newlimActivitySprite")) << "a new lucky turn leaves the mark dark";
    // The soonest end that counts is the lucky turn's, 3600 seconds on, ahead of 7200 for
    // acccharge; level ends after 60 but is left out. The remaining time is taken from the server
    // clock as it stands now and not from kNow, since time was run in between.
    EXPECT_EQ(text(*bar, "limActivityTimeLabel"),
              activityTime(static_cast<double>(kNow + 3600 - base().serverTime)))
        << "permanent pages do not count";
    // The same mark that had no effect on luckyturn has to light the sprite when it is set on
    // acccharge.
    limited({{"acccharge", limitedState(2, kNow + 7200, 1)}});
    runFor(1.1);
    EXPECT_TRUE(shown(*bar, "newlimActivitySprite"));
}

TEST_F(TopBarRegionsTest, TheStripFillsNineSlotsInOrderAndATapOpensTheHubOnThatActivity) {
    json states = json::object();
    // Ten activities are made for nine slots, with ends 1000 seconds apart and the new mark on
    // act2 alone.
    for (int i = 1; i <= 10; ++i)
        states["act" + std::to_string(i)] = limitedState(i, kNow + 1000 * i, i == 2);
    // With seq 0 this activity would come first in the strip. That act1 is found at the front
    // shows that an mshow of 0 keeps it out.
    states["hidden"] = limitedState(0, kNow + 500, 0, 0);
    limited(states);
    auto bar = showBar();
    EXPECT_FALSE(shown(*bar, "limactivitybuttonPanel"));
    ASSERT_TRUE(tap(*bar, "LimActivityButton"));
    ASSERT_TRUE(bar->isStripOpen());
    EXPECT_TRUE(shown(*bar, "touchLimPanel"));
    EXPECT_EQ(bar->stripKeys().size(), 9u) << "a tenth activity has no slot";
    EXPECT_EQ(bar->stripKeys().front(), "act1");
    // The slot nodes are numbered from 1 to 9, so there is no node that could show the tenth
    // activity.
    EXPECT_EQ(bar->findField("limActivity10ButtonNode"), nullptr);
    EXPECT_EQ(text(*bar, "limActivity1Label"), getlocal("limActivity_act1"));
    // The third slot holds act3, which ends at kNow + 1000 * 3, so 3000 seconds remain.
    EXPECT_EQ(text(*bar, "limActivityTime3Label"), activityTime(3000));
    // The icon's picture is named after the activity's key, and the name is looked for in the
    // button's description.
    EXPECT_NE(bar->findField("limActivity1Button")->describe().find("newactivity_act1.png"),
              std::string::npos);
    EXPECT_FALSE(shown(*bar, "limActivity1NewSprite"));
    EXPECT_TRUE(shown(*bar, "limActivity2NewSprite"));

    // Only the icon takes the slot's taps: the time label under it does not.
    touch.tapAt(testing_support::TouchDriver::centreOf(*bar->findField("limActivityTime5Label")));
    EXPECT_TRUE(opened.empty());
    ASSERT_TRUE(tap(*bar, "limActivity5Button"));
    // The hub receives the key of the tapped slot together with true. Elsewhere it gets null with
    // true for the limited list, and null with false from the hub's own button.
    EXPECT_EQ(opened, std::vector<std::string>{R"(ActiveDialog ["act5",true])"});
    EXPECT_FALSE(bar->isStripOpen());
}

TEST_F(TopBarRegionsTest, AnEndedActivityLeavesTheOpenStripAndAnEmptyStripOpensTheHubInstead) {
    // One activity ends a second from now and the other in ten minutes, so a small step of the
    // clock takes away just the first.
    limited({{"a", limitedState(1, kNow + 1)}, {"b", limitedState(2, kNow + 600)}});
    auto bar = showBar();
    bar->LimActivityButtonClick();
    EXPECT_EQ(bar->stripKeys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(shown(*bar, "limActivity3ButtonNode"));
    base().serverTime = kNow + 1;
    runFor(1.1);
    EXPECT_EQ(bar->stripKeys(), std::vector<std::string>{"b"});
    // The remaining activity moves up into the first slot, which leaves the second one empty and
    // hidden.
    EXPECT_FALSE(shown(*bar, "limActivity2ButtonNode"));
    bar->onBackToMainUi();
    EXPECT_FALSE(bar->isStripOpen()) << "the return to the main screen closes it";

    // Limited activities without a place on the main screen: the hub's limited list.
    limited({{"c", limitedState(1, kNow + 600, 0, 0)}});
    runFor(1.1);
    bar->LimActivityButtonClick();
    EXPECT_FALSE(bar->isStripOpen());
    EXPECT_EQ(opened, std::vector<std::string>{"ActiveDialog [null,true]"});
    EXPECT_FALSE(shown(*bar, "competivePanel"));
}

// --- Right column and drawer -------------------------------------------------------------------------

TEST_F(TopBarRegionsTest, TheRightColumnOpensTheHubAndTheRewardCentre) {
    auto bar = showBar();
    ASSERT_TRUE(tap(*bar, "activeButton"));
    // The count is read between the two taps, which ties this guide step to activeButton.
    EXPECT_EQ(leadSteps, 1);
    ASSERT_TRUE(tap(*bar, "sysRewardButton"));
    EXPECT_EQ(opened, (std::vector<std::string>{"ActiveDialog [null,false]", "AwardCenterDialog"}));
    EXPECT_EQ(clicks(19), 1);
    EXPECT_TRUE(shown(*bar, "sysRewardButton"));
}

TEST_F(TopBarRegionsTest, TheDrawersEntriesAndBadges) {
    auto bar = showBar();
    bar->funcButtonClick();
    EXPECT_FALSE(shown(*bar, "chatPreScalePanel")) << "the strips give the drawer its band";
    EXPECT_FALSE(shown(*bar, "mainUiTaskGuideUi"));
    for (const char* button : {"mailButton", "atlasButton", "exchangeButton", "friendButton"})
        ASSERT_TRUE(tap(*bar, button)) << button;
    // Four taps give only three screens, because friendButton answers with the toast checked
    // below.
    EXPECT_EQ(opened, (std::vector<std::string>{"AwardCenterDialog [2]", "HandBookDialog",
                                                R"(PaperDialog ["composeButton"])"}));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("unopened")});
    // This is the counterpart of funcButtonClick: it closes the drawer, and the chat slot gets its
    // place back.
    bar->funcshouButtonClick();
    EXPECT_TRUE(shown(*bar, "chatPreScalePanel"));

    // Supply: refused below the command centre's level, else its panel, counted and passed to the guide.
    opened.clear();
    setLevel(8);
    bar->supplyButtonClick();
    EXPECT_TRUE(opened.empty());
    setLevel(9);
    bar->supplyButtonClick();
    EXPECT_EQ(opened, std::vector<std::string>{"CommandCenterUi"});
    // The supply button was called twice, yet the click and the guide step are each counted once.
    // The refused call at level 8 left no trace in either.
    EXPECT_EQ(clicks(9), 1);
    EXPECT_EQ(leadSteps, 1);

    // A new mail lights the toggle's badge; the supply badge does not.
    auto& points = RedPointCenter::instance();
    // A mail is new when its time lies after readtime. At kNow - 10 it counts as read and the
    // badge stays dark, while at kNow + 10 it lights.
    SystemReward::instance().update(
        {{"minfo", json::array({json::array({kNow - 10, "x"})})}, {"readtime", kNow}});
    EXPECT_FALSE(points.get("REDPOINT_REWARD"));
    SystemReward::instance().update(
        {{"minfo", json::array({json::array({kNow + 10, "x"})})}, {"readtime", kNow}});
    EXPECT_TRUE(points.get("REDPOINT_REWARD_MAILBOX"));
    // The toggle's own point is never set directly here. It lights because a point below it does,
    // first the mailbox and later the exchange.
    EXPECT_TRUE(points.get("REDPOINT_REWARD"));
    // The mails are emptied so that the exchange point alone can light the toggle in the next
    // check.
    SystemReward::instance().update(json::object());
    points.set("REDPOINT_GENERAL_EXCHANGE", true);
    EXPECT_TRUE(points.get("REDPOINT_REWARD"));
    // The exchange point goes out first, so a lit REDPOINT_REWARD after the next line could come
    // only from the command centre.
    points.set("REDPOINT_GENERAL_EXCHANGE", false);
    points.set("REDPOINT_COMMANDCENTER_NORMAL", true);
    EXPECT_TRUE(points.get("REDPOINT_COMMANDCENTER"));
    EXPECT_FALSE(points.get("REDPOINT_REWARD"));
}

TEST_F(TopBarRegionsTest, LayoutBsDrawerRunsSupplyTechnologyCatalogueMailFriendsExchange) {
    auto bar = showBar(true);
    // The x comes first in the pair, so a plain sort gives the buttons from left to right whatever
    // order the layout lists them in.
    std::vector<std::pair<double, std::string>> row;
    for (const auto& child : bar->findField("funcPanel")->children())
        row.emplace_back(child->position().x, child->name());
    std::sort(row.begin(), row.end());
    std::vector<std::string> names;
    for (const auto& [x, name] : row)
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<std::string>{"RBN_supplyButton", "RBN_techPanel", "RBN_atlasButton",
                                               "RBN_mailButton", "RBN_friendButton", "RBN_exchangeButton"}));
}

// --- Strips and the change-ship button ----------------------------------------------------------------

TEST_F(TopBarRegionsTest, TheChatStripSitsInItsSlotInBothLayouts) {
    for (bool layoutB : {false, true}) {
        SCOPED_TRACE(layoutB ? "B" : "A");
        auto bar = showBar(layoutB);
        auto* slot = bar->findField("chatPreScalePanel");
        // The count is settled first, because front() may not be called on an empty list.
        ASSERT_EQ(slot->children().size(), 1u);
        auto* strip = dynamic_cast<BaseUi*>(slot->children().front().get());
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->className(), layoutB ? "MainUiFeelingChatUiB" : "MainUiFeelingChatUi");
        EXPECT_EQ(strip->position(), (engine::Vec2{0, 0}));
        // In layout A the strip is 28 narrower than its slot, and in layout B it fills the slot
        // exactly.
        EXPECT_DOUBLE_EQ(slot->contentSize().width - strip->contentSize().width, layoutB ? 0 : 28);
        bar->removeFromParent();
    }
}

TEST_F(TopBarRegionsTest, TheTickerScrollsTheNewestSystemNoticeThroughItsWindow) {
    auto bar = showBar();
    EXPECT_FALSE(shown(*bar, "Panel5")) << "hidden while there is no notice";
    EXPECT_FALSE(shown(*bar, "mainUiFeelingAfficheUi"));
    // Eighty capital letters make the notice wider than 360, which is checked below, so the window
    // has something to cut.
    const std::string notice(80, 'N');
    ChatController::instance().addChat(
        {{"channel", 1}, {"sender", 10000}, {"sendername", "System"}, {"content", {{"message", notice}}}});
    // This line is newer than the notice but comes from a player. The ticker has to pass over it
    // and keep the newest line of the system sender.
    ChatController::instance().addChat(
        {{"channel", 1}, {"sender", 7}, {"sendername", "Bob"}, {"content", {{"message", "hi"}}}});
    runFrames(1);
    ASSERT_TRUE(shown(*bar, "Panel5"));
    auto* label = bar->field<engine::Label>("scroLabel");
    EXPECT_EQ(label->string(), notice);
    // On the frame that brings the notice up the label is only put at its start and has not moved
    // yet, so the comparison is exact.
    EXPECT_DOUBLE_EQ(label->position().x, MainUiFeelingTopBtnUi::kTickerStart);
    runFor(1);
    // One second of scrolling moves the label left by kTickerSpeed. The margin of 2 allows for the
    // frame that the time ends on.
    EXPECT_NEAR(label->position().x,
                MainUiFeelingTopBtnUi::kTickerStart - MainUiFeelingTopBtnUi::kTickerSpeed, 2);
    EXPECT_GT(label->contentSize().width, 360);
    EXPECT_TRUE(dynamic_cast<engine::Panel*>(bar->findField("scroLabelPanel"))->isClippingEnabled())
        << "a long notice shows only inside its window";
    // A full run covers the start position plus the label's width. One second of it has already
    // passed, so this wait ends about a second into the next run, with the label close to its
    // start again.
    runFor((label->contentSize().width + MainUiFeelingTopBtnUi::kTickerStart) /
           MainUiFeelingTopBtnUi::kTickerSpeed);
    EXPECT_GT(label->position().x, MainUiFeelingTopBtnUi::kTickerStart - 60) << "it starts over";
}

TEST_F(TopBarRegionsTest, TheChangeShipButtonCyclesTheLineUpAndSendsTheChoice) {
    Tank::instance().update({{"info",
                              {{"11", {{"tanktype", "10100"}}},
                               {"12", {{"tanktype", "10200"}}},
                               {"13", {{"tanktype", "30100"}}}}}});
    // The order of this list is the order in which the button goes through the ships.
    Formation::instance().update(
        {{"info", json::array({{{"id", "11"}, {"leader", true}}, {{"id", "12"}}, {{"id", "13"}}})}});
    Player::instance().set("favourship", "12");
    auto bar = showBar();
    EXPECT_EQ(bar->shownShipId(), "12") << "the chosen flagship while the line-up holds it";
    // Starting from 12 the choice goes to 13, wraps round to 11 and comes back to 12, so one full
    // round includes the step from the last ship to the first.
    for (const char* next : {"13", "11", "12"}) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(tap(*bar, "changeShipButton"));
        EXPECT_EQ(lastRequest()["cmd"], "user.changefavourship");
        EXPECT_EQ(lastRequest()["params"]["shipid"], next);
        answer(json::object());
        // The wait outlasts the slide by 0.1 seconds, so the ship and its picture are read at
        // rest.
        runFor(MainUiFeelingTopBtnUi::kShipSlideSeconds + 0.1);
        EXPECT_EQ(bar->shownShipId(), next);
        // The picture follows the ship's type and not its id: for ship 13 the record gives
        // tanktype 30100, and that value selects the image.
        EXPECT_EQ(bar->shipPicture(),
                  Tank::getTankSImage(engine::valueText(Tank::instance().getTankById(next)->at("tanktype"))));
    }
    EXPECT_EQ(text(*bar, "changeShipLabel"), getlocal("changeShip"));

    Formation::instance().update({{"info", json::array({{{"id", "11"}, {"leader", true}}})}});
    // The requests are counted before and after the tap, because lastRequest would still give the
    // one from the round before.
    const std::size_t sent = socket->requests().size();
    bar->changeShipButtonClick();
    EXPECT_EQ(socket->requests().size(), sent) << "one ship has nothing to change to";
}

}  // namespace
}  // namespace main_ui_test
