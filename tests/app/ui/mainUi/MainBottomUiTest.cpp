// The standard main screen's strip of buildings: the lock display, the entries and their counts, the
// country battle's gate and open check, the press highlight and the bubble.

#include "MainUiFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/UserLeadStep.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Alliance.h"
#include "app/models/CountryBattle.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/mainUi/MainBottomUi.h"
#include "app/ui/mainUi/MainUiClickCount.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

// Yellow is the caption of an unlocked building, white that of a locked one.
constexpr engine::Color4B kYellow{255, 241, 0, 255};
constexpr engine::Color4B kWhite{255, 255, 255, 255};

class MainBottomUiTest : public MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        // The guide's next step is replaced by a counter, so a test can tell whether an entry
        // moved the guide on without running it.
        setNextUserLeadHandler([this] { ++leadSteps; });
    }

    std::shared_ptr<MainBottomUi> showBar() {
        auto bar = show<MainBottomUi>();
        runFrames(1);
        return bar;
    }
    // The caption the strip made on a plate.
    static engine::Label* caption(MainBottomUi& bar, const std::string& plate) {
        // The strip adds its captions as children of the plate, so they have no field name to look
        // up and the first label among the children is taken. A plate that does not exist gives an
        // empty list and so a null result.
        auto* host = bar.findField(plate);
        for (const auto& child : host ? host->children() : std::vector<std::shared_ptr<engine::Node>>{})
            if (auto* label = dynamic_cast<engine::Label*>(child.get())) return label;
        return nullptr;
    }
    void runHandler(MainBottomUi& bar, const std::string& name) {
        // The handler is looked up by the name the layout uses, which also proves that the strip
        // registered it. The assertion leaves this helper when the name is unknown, so an empty
        // handler is never called.
        auto handler = bar.clickHandlers()->find(name);
        ASSERT_TRUE(handler) << name;
        handler();
    }

    int leadSteps = 0;
};

TEST_F(MainBottomUiTest, ABuildingIsUnlockedFromItsLevelOnAndALockedOneStillOpens) {
    // The level is the first at which the building is unlocked. Each row is checked at that level
    // and at one below, so an entry moved by a single level fails.
    struct Case {
        const char* plate;
        const char* padlock;
        const char* text;
        int level;
    } cases[] = {{"MainUiNamePlate_alliance", "allianceLock", "allianceLabel", 16},
                 {"MainUiNamePlate_arena", "arenaLock", "arenaLabel", 12},
                 {"MainUiNamePlate_Center", "commandCenterLock", "commandCenterLabel", 9},
                 {"MainUiNamePlate_longMarch", "longMarchLock", "longMarchLabel", 6},
                 {"MainUiNamePlate_CountryBattle", "countryBattleLock", "countryBattleLabel", 21}};
    // The country battle's padlock follows its level only while this switch is on; without it no
    // padlock is drawn at all.
    SwitchRecord::instance().update({{"funCountry", 1}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.plate);
        setLevel(c.level);
        auto bar = showBar();
        EXPECT_EQ(caption(*bar, c.plate)->textColor(), kYellow);
        EXPECT_FALSE(bar->findField(c.padlock)->isVisible());
        EXPECT_FALSE(bar->findField(c.text)->isVisible());
        // The label is emptied as well as hidden, so no old level text stays behind in it.
        EXPECT_EQ(bar->field<engine::Label>(c.text)->string(), "");

        // The level drops while the same strip is on screen. After a second the strip must have
        // locked the building again by itself, without being rebuilt.
        setLevel(c.level - 1);
        runFor(1);
        EXPECT_EQ(caption(*bar, c.plate)->textColor(), kWhite);
        EXPECT_TRUE(bar->findField(c.padlock)->isVisible());
        EXPECT_TRUE(bar->findField(c.text)->isVisible());
        EXPECT_EQ(bar->field<engine::Label>(c.text)->string(), "Opens at Lv " + std::to_string(c.level));
        bar->removeFromParent();
    }

    // Below its level the expedition hub opens all the same.
    setLevel(1);
    auto bar = showBar();
    // Level 1 is below the 6 that this building needs, yet the tap opens the hub, counts entry 8
    // and steps the guide. The padlock is only a display and must not be relied on as a gate.
    ASSERT_TRUE(tap(*bar, "longMarchButton"));
    EXPECT_EQ(opened, std::vector<std::string>{"LongMarchEnterDialog"});
    EXPECT_EQ(clicks(8), 1);
    EXPECT_EQ(leadSteps, 1);
}

TEST_F(MainBottomUiTest, WithoutTheCountrySwitchTheCountryBattleShowsNoPadlockAndGoesOnToTheLevel) {
    setLevel(3);
    auto bar = showBar();
    EXPECT_FALSE(bar->findField("countryBattleLock")->isVisible());
    EXPECT_FALSE(bar->findField("countryBattleLabel")->isVisible());
    // An absent switch is not the same as one set to 0. Here it is absent, so the tap gets no
    // \"Not open yet\" toast and goes on to the level check, where level 3 brings the notice.
    ASSERT_TRUE(tap(*bar, "countryBattleButton"));
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(opened, std::vector<std::string>{"CountryBattleNotOpenDialog"});

    // The switch turned on later: the rule draws at once.
    SwitchRecord::instance().update({{"funCountry", 1}});
    runFor(1);
    EXPECT_TRUE(bar->findField("countryBattleLock")->isVisible());
}

TEST_F(MainBottomUiTest, TheCountryBattleEntryRefusesOpensTheNoticeOrTheHubAfterTheMapIndex) {
    auto bar = showBar();
    // The rows follow the checks: a needed level of 0 closes the entry whatever the player's
    // level, then a switch of 0 refuses it, then a level too low opens the notice. Only a tap that
    // passes them all sends the request, and it opens nothing yet.
    struct Case {
        const char* name;
        json switches;
        int needLevel;
        int level;
        std::vector<std::string> toasts;
        std::vector<std::string> opened;
        std::vector<std::string> sent;
    } cases[] = {
        {"the level table closes it", json::object(), 0, 60, {"Not open yet"}, {}, {}},
        {"the switch is off", {{"funCountry", 0}}, 21, 60, {"Not open yet"}, {}, {}},
        {"below the level", {{"funCountry", 1}}, 21, 20, {}, {"CountryBattleNotOpenDialog"}, {}},
        {"open", {{"funCountry", 1}}, 21, 21, {}, {}, {"countrybattle.getmapindex"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Toasts, opened screens and requests pile up over the cases, so the first two are emptied
        // and the third is measured from its present size.
        CommonDialogTool::removeAllTips();
        opened.clear();
        const std::size_t before = socket->requests().size();
        GameConfigStore::instance().set("bigSwitchCfg", "countryBattleNeedLevel", c.needLevel);
        // Clearing first makes an absent switch really absent, instead of keeping the value from
        // the case before.
        SwitchRecord::instance().clear();
        SwitchRecord::instance().update(c.switches);
        setLevel(c.level);
        bar->countryBattleButtonTouchClick();
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(opened, c.opened);
        const auto sent = commands();
        // Only the commands sent by this case are compared: the list is cut at the number of
        // requests there were before the tap.
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<long>(before), sent.end()), c.sent);
    }
    // The hub opens on the map index's success only.
    answer(json::object(), -3);
    EXPECT_TRUE(opened.empty());
    bar->countryBattleButtonTouchClick();
    answer(json::object());
    EXPECT_EQ(opened, std::vector<std::string>{"ContestDialog"});
}

TEST_F(MainBottomUiTest, TheCountryBattleCountsAsOpenInsideAWindowBeforeTheStartAndAfterTheWeek) {
    // Windows of 1800 s at 10000, 20000 and 30000; e4 = 11800 + 604800.
    const json starts = json::array({10000, 20000, 30000});
    // The clock stands at 5000 and the `countrystart` value is what gets compared with the
    // windows. A value below the clock counts as open, while 5000 itself is no longer in the past
    // and falls before the first window. The second window runs from 20000 to 21800, so 21799 is
    // still inside. After the third everything is closed until 11800 + 604800 = 616600, where it
    // opens again with that value included.
    struct Case {
        const char* name;
        json countrystart;
        bool open;
    } cases[] = {
        {"no countrystart", nullptr, true},
        {"a start in the past", 4999, true},
        {"a start now, before the first window", 5000, false},
        {"inside the first window", 10000, true},
        {"between the first and second", 15000, false},
        {"inside the second window", 21799, true},
        {"inside the third window", 31000, true},
        {"after the third window", 40000, false},
        {"at e4", 11800 + 604800, true},
    };
    auto bar = showBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        base().serverTime = 5000;
        CountryBattle::instance().clear();
        json map = {{"activest", starts}};
        // The key is left out entirely for the first case, which has to count as open.
        if (!c.countrystart.is_null()) map["countrystart"] = c.countrystart;
        CountryBattle::instance().update(map);
        EXPECT_EQ(bar->checkCounterIsOpen(), c.open);
    }
    // Open while the level allows: the map index goes out; closed: the notice.
    SwitchRecord::instance().update({{"funCountry", 1}});
    // 15000 lies between the end of the first window at 11800 and the start of the second at
    // 20000. The switch is on, so this closed gap alone turns the tap into the notice and keeps
    // the request back.
    CountryBattle::instance().update({{"countrystart", 15000}});
    bar->countryBattleButtonTouchClick();
    EXPECT_EQ(opened, std::vector<std::string>{"CountryBattleNotOpenDialog"});
    EXPECT_TRUE(commands().empty());
}

TEST_F(MainBottomUiTest, EachEntryOpensItsScreenCountsItsNumberAndStepsTheGuide) {
    struct Case {
        const char* handler;
        const char* screen;
        // An entry of 0 marks a screen that is opened without being counted.
        int entry;
        bool lead;
    } cases[] = {
        {"longMarchButtonTouchClick", "LongMarchEnterDialog", 8, true},
        {"commandCenterButtonTouchClick", "CommandCenterDialog", 9, true},
        {"paperButtonTouchClick", "PaperDialog", 0, true},
        {"partsButtonTouchClick", "PartsDialog", 12, true},
        {"campButtonTouchClick", "CampDialog", 4, true},
        {"storageButtonTouchClick", "StorageDialog", 7, false},
    };
    auto bar = showBar();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        opened.clear();
        leadSteps = 0;
        // Setting 0 empties the recorded touches, so that each row sees only its own tap.
        Misc::instance().setMainUiTouch(0);
        runHandler(*bar, c.handler);
        EXPECT_EQ(opened, std::vector<std::string>{c.screen});
        EXPECT_EQ(leadSteps, c.lead ? 1 : 0);
        const json& touches = Misc::instance().getMainUiTouch();
        if (c.entry == 0)
            EXPECT_TRUE(touches.empty());
        else
            EXPECT_EQ(touches, (json{{std::to_string(c.entry), 1}}));
    }
    // The camp and storage buildings are tapped by the layout's click convention.
    opened.clear();
    // The strip starts centred, so it is scrolled to its left end before the camp building is
    // tapped on screen.
    bar->scrollToLeft();
    ASSERT_TRUE(tap(*bar, "campButtonTouch"));
    EXPECT_EQ(opened, std::vector<std::string>{"CampDialog"});

    // A number below 1 names no entry: it counts nothing and empties nothing.
    mainUiClickCount(0);
    mainUiClickCount(-3);
    // The 1 comes from the camp tap above. It would be gone if 0 or -3 had emptied the record, as
    // `setMainUiTouch(0)` does.
    EXPECT_EQ(clicks(4), 1);
}

TEST_F(MainBottomUiTest, TheArenaCountsWhenItAsksAndOpensOnlyOnSuccess) {
    auto bar = showBar();
    // The count goes up as soon as the request is sent, so the refused attempt is counted too and
    // the total ends at 2. The guide steps only when the screen opens, which happens once.
    bar->arenaButtonTouchClick();
    EXPECT_EQ(lastRequest()["cmd"], "arena.getranksection");
    EXPECT_EQ(lastRequest()["params"], json::object());
    EXPECT_EQ(clicks(10), 1);
    answer(json::object(), -5);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(leadSteps, 0);

    bar->arenaButtonTouchClick();
    answer(json::object());
    EXPECT_EQ(opened, std::vector<std::string>{"ArenaDialog"});
    EXPECT_EQ(leadSteps, 1);
    EXPECT_EQ(clicks(10), 2);
}

TEST_F(MainBottomUiTest, TheAllianceOpensByTheOwnRecordAfterTheStateArrivedWithItsBadges) {
    auto bar = showBar();
    bar->allianceButtonTouchClick();
    EXPECT_EQ(lastRequest()["cmd"], "alliance.initalliance");
    // Unlike the arena, the alliance is counted only after a successful reply, so the count is
    // still 0 after this refusal.
    answer(json::object(), -1);
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(clicks(11), 0);

    bar->allianceButtonTouchClick();
    // The reply decides everything at once: `redflag` lights the boss badge, `aredflag` the
    // impeach badge, and a filled `alliance_me` record selects the player's own alliance screen.
    answer({{"redflag", true},
            {"aredflag", true},
            {"alliance", {{"alliance_me", {{"id", 7}, {"name", "Tide"}}}}}});
    EXPECT_EQ(opened, std::vector<std::string>{"AllianceMyAllianceDialog"});
    EXPECT_EQ(clicks(11), 1);
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_ALLIANCE_BOSS"));
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_ALLIANCE_IMPEACH"));

    // Without an alliance the join screen; the boss badge stays dark while its switch is off.
    opened.clear();
    SwitchRecord::instance().update({{"funABoss", 0}});
    bar->allianceButtonTouchClick();
    // An empty array for `alliance_me` means no alliance. `redflag` is true but the switch keeps
    // the boss badge dark, and the missing `aredflag` puts out the impeach badge lit by the reply
    // before.
    answer({{"redflag", true}, {"alliance", {{"alliance_me", json::array()}}}});
    EXPECT_EQ(opened, std::vector<std::string>{"AllianceJoinDialog"});
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_ALLIANCE_BOSS"));
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_ALLIANCE_IMPEACH"));

    // A reply after the strip left sets the badges and opens nothing.
    opened.clear();
    bar->allianceButtonTouchClick();
    // The strip leaves the scene and the test gives up its own reference while the request is
    // still waiting, so the reply must work without a strip. The impeach badge was dark before,
    // which proves that this reply lit it.
    bar->removeFromParent();
    bar.reset();
    answer({{"aredflag", true}});
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_ALLIANCE_IMPEACH"));
}

TEST_F(MainBottomUiTest, APressHighlightsTheBuildingAndOnlyAnEndedTouchOpensIt) {
    auto bar = showBar();
    auto* button = bar->field<engine::Button>("arenaButton");
    const engine::Vec2 centre = testing_support::TouchDriver::centreOf(*button);
    touch.down(0, centre);
    EXPECT_TRUE(bar->findField("mainToucharena")->isVisible());
    // The finger moves 300 away before it lifts, so the touch does not end on the building. The
    // highlight has to go all the same, or the building would stay lit with no finger on it.
    touch.move(0, centre + engine::Vec2{0, 300});
    touch.up(0, centre + engine::Vec2{0, 300});
    EXPECT_FALSE(bar->findField("mainToucharena")->isVisible());
    EXPECT_TRUE(commands().empty());

    touch.down(0, centre);
    touch.up(0, centre);
    EXPECT_FALSE(bar->findField("mainToucharena")->isVisible());
    // Exactly one command over both touches shows that the first one sent nothing.
    EXPECT_EQ(commands(), std::vector<std::string>{"arena.getranksection"});
}

TEST_F(MainBottomUiTest, TheBubbleComesBackAtAnIntervalSetByTheLevelAtConstruction) {
    // The pairs sit on both sides of each limit: up to level 30 the bubble waits 10 seconds, from
    // 31 to 50 it waits 20, and from 51 on 40.
    for (const auto& [level, interval] :
         std::vector<std::pair<int, double>>{{30, 10}, {31, 20}, {50, 20}, {51, 40}}) {
        SCOPED_TRACE(level);
        setLevel(level);
        auto bar = showBar();
        EXPECT_EQ(bar->bubbleInterval(), interval);
        // At level 1 a new strip would wait 10 seconds. The existing one keeps its interval,
        // because the level is read only once.
        setLevel(1);
        EXPECT_EQ(bar->bubbleInterval(), interval);
        bar->removeFromParent();
    }
    setLevel(30);
    auto bar = showBar();
    auto* ship = bar->field<BaseUi>("mainUiAniTank8Ui");
    auto* bubble = ship->field("paopaoPanel_2");
    EXPECT_FALSE(bubble->isVisible());
    // At level 30 the interval is 10 seconds, so the bubble is still hidden after 9.9 and visible
    // by 10.1. Five seconds later it is hidden again.
    runFor(9.9);
    EXPECT_FALSE(bubble->isVisible());
    runFor(0.2);
    EXPECT_TRUE(bubble->isVisible());
    const std::string said = ship->field<engine::Label>("paopaoImageLabel")->string();
    // `rfind` with position 0 matches only at the very start, so this accepts a line that begins
    // with one of the three words, whichever line was picked.
    EXPECT_EQ(said.rfind("The", 0) == 0 || said.rfind("All", 0) == 0 || said.rfind("Shall", 0) == 0, true)
        << said;
    runFor(5);
    EXPECT_FALSE(bubble->isVisible());
}

TEST_F(MainBottomUiTest, EnteringCentresTheStripAndShowsTheSecondBubbleOnlyWhenNoGuideRuns) {
    auto bar = showBar();
    auto* second = bar->field<BaseUi>("mainUiAniTank8Ui")->field("paopaoPanel_3");
    EXPECT_TRUE(second->isVisible());
    auto* view = bar->field<engine::ScrollView>("scrollView");
    bar->scrollToLeft();
    const double left = view->innerContainer().position().x;
    bar->scrollToRight();
    // Scrolling to the right moves the content to the left, so its x is smaller at the right end.
    EXPECT_LT(view->innerContainer().position().x, left);

    bar->removeFromParent();
    // The same strip is taken out and added again, because the bubble is decided on entering. A
    // guide at 26 hides it, and below a `tutorial` of 9 does so even with the guide at 100.
    Misc::instance().setLeadNextTo(26);
    scene->addChild(bar);
    EXPECT_FALSE(second->isVisible());
    // The strip is moved off centre before it leaves, so the position checked at the end can only
    // come from the centring on entry.
    bar->scrollToLeft();
    bar->removeFromParent();
    Misc::instance().setLeadNextTo(100);
    Player::instance().set("tutorial", 9);
    scene->addChild(bar);
    EXPECT_FALSE(second->isVisible());
    // The right end is the view's width minus the content's, and the centre lies halfway between
    // both ends. With a left end of 0, a view 600 wide and content 1600 wide, the right end is at
    // -1000 and the centre at -500.
    EXPECT_NEAR(view->innerContainer().position().x,
                (left + (view->contentSize().width - view->innerContainer().contentSize().width)) / 2, 0.5);

    bar->setDisAbled();
    EXPECT_FALSE(view->isTouchEnabled());
}

}  // namespace
}  // namespace main_ui_test
