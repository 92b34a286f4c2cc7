// The column of timed shortcuts: which entries show, where the column walk puts them, their timers, the
// pulse, the world-boss reward badge and the taps.

#include "MainUiFixture.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/CountryBattle.h"
#include "app/models/Expendition.h"
#include "app/models/ServerBattle.h"
#include "app/models/SwitchRecord.h"
#include "app/models/SystemReward.h"
#include "app/ui/mainUi/MainAutoChangeUi.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/ui/Label.h"

using nlohmann::json;

namespace main_ui_test {
namespace {

// A fixed server time that every start in these tests is offset from, so the timers come out the
// same on every run.
constexpr long long kNow = 1'700'000'000;

class MainAutoChangeUiTest : public MainUiTest {
  protected:
    void SetUp() override {
        MainUiTest::SetUp();
        base().serverTime = kNow;
    }

    // The frame after showing lets the column work out its entries before a test reads them.
    std::shared_ptr<MainAutoChangeUi> showColumn(int type = 0) {
        auto column = show<MainAutoChangeUi>(type);
        runFrames(1);
        return column;
    }
    // A negative value puts the start in the past, meaning the boss has already begun.
    static void bossStartsIn(long long seconds) {
        Expendition::instance().update({{"info", {{"worldnpc", {{"st", kNow + seconds}}}}}});
    }

    // The shown panels from the top, each with its top edge and its timer text ("-" for none).
    static std::vector<std::string> column(MainAutoChangeUi& ui) {
        std::vector<std::string> shown;
        // The order of this list is the order of the output, and it matches the column from top to
        // bottom. A hidden panel is skipped and leaves no line.
        for (const char* entry : {"sysReward", "worldBoss", "tomorrow", "contest", "peak"}) {
            auto* panel = ui.findField(std::string(entry) + "Panel");
            if (!panel->isVisible()) continue;
            std::string line =
                std::string(entry) + "@" + std::to_string(static_cast<int>(panel->position().y));
            // An entry without a timer label, such as the award centre, gets no suffix at all,
            // while one whose label exists but is hidden gets "-". A boss ten minutes away
            // therefore reads "worldBoss@500 10:00" and a running one "worldBoss@500 -".
            if (auto* timer = ui.findField(std::string(entry) + "TimeLabel"))
                line += " " + (timer->isVisible()
                                   ? ui.field<engine::Label>(std::string(entry) + "TimeLabel")->string()
                                   : std::string("-"));
            shown.push_back(line);
        }
        return shown;
    }
};

// The award centre is always at 600 and the next shown entry at 500, whichever it is, so a hidden
// entry leaves no gap. The boss appears from 600 seconds before its start, 600 included and 601
// not, and stays without a timer once begun. It needs no switch to show but can be switched off,
// whereas both wars need their switch set to 1.
TEST_F(MainAutoChangeUiTest, TheColumnStacksTheShownEntriesFromTheTopByStateAndTime) {
    struct Case {
        const char* name;
        json switches;
        long long boss;  // seconds to the boss's start; 0: no boss record
        // Null means that the battle has no start times at all, which differs from a start in the
        // past.
        json campStarts;
        json peakStarts;
        int type;
        std::vector<std::string> shown;
    } cases[] = {
        {"nothing but the award centre", json::object(), 0, nullptr, nullptr, 0, {"sysReward@600"}},
        {"the boss 600 s away",
         json::object(),
         600,
         nullptr,
         nullptr,
         0,
         {"sysReward@600", "worldBoss@500 10:00"}},
        {"the boss 601 s away", json::object(), 601, nullptr, nullptr, 0, {"sysReward@600"}},
        {"the boss started, the next entry 30 higher",
         {{"funCountry", 1}},
         -5,
         json::array({kNow + 300}),
         nullptr,
         0,
         {"sysReward@600", "worldBoss@500 -", "contest@400 05:00"}},
        {"the boss switched off: the contest under the award",
         {{"funWBoss", 0}, {"funCountry", 1}},
         60,
         json::array({kNow + 300}),
         nullptr,
         0,
         {"sysReward@600", "contest@500 05:00"}},
        {"a camp battle runs: no timer",
         {{"funCountry", 1}},
         0,
         json::array({kNow - 100}),
         nullptr,
         0,
         {"sysReward@600", "contest@500 -"}},
        {"the peak war 90 s away",
         {{"funGcountry", 1}},
         0,
         nullptr,
         json::array({kNow + 90}),
         0,
         {"sysReward@600", "peak@500 01:30"}},
        {"type 1 never shows the wars",
         {{"funCountry", 1}, {"funGcountry", 1}},
         0,
         json::array({kNow - 100}),
         json::array({kNow - 100}),
         1,
         {"sysReward@600"}},
        {"the war switches absent count as off",
         json::object(),
         0,
         json::array({kNow - 100}),
         json::array({kNow - 100}),
         0,
         {"sysReward@600"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The models are singletons shared by all cases, so each is cleared before it is filled.
        // Otherwise a switch or a start time from an earlier case would still decide which entries
        // show.
        SwitchRecord::instance().clear();
        SwitchRecord::instance().update(c.switches);
        Expendition::instance().clear();
        if (c.boss != 0) bossStartsIn(c.boss);
        CountryBattle::instance().clear();
        // A null list is not passed on; the record simply stays cleared.
        if (!c.campStarts.is_null()) CountryBattle::instance().update({{"activest", c.campStarts}});
        ServerBattle::instance().clear();
        if (!c.peakStarts.is_null()) ServerBattle::instance().update({{"activest", c.peakStarts}});
        auto ui = showColumn(c.type);
        EXPECT_EQ(column(*ui), c.shown);
        EXPECT_FALSE(ui->findField("tomorrowPanel")->isVisible());
        // The old column leaves the scene so that the next case has only its own running.
        ui->removeFromParent();
    }
}

TEST_F(MainAutoChangeUiTest, ABackingStretchesToOneAndAHalfItsLabelAgainstItsPicturesWidthWhenThereIsOne) {
    auto ui = showColumn();
    // The backing is scaled to 1.5 times the label's width. A label 220 wide, for example, needs a
    // backing of 330, which is a scale of 3 on the 110 wide picture.
    auto* label = ui->findField("worldBossLabel");
    // The backing's picture is 110 wide (the size table's).
    EXPECT_NEAR(ui->findField("worldBossLabelBg")->scaleX(), 1.5 * label->contentSize().width / 110, 1e-9);
    // The first column has to go because the second must be built after the picture is replaced.
    ui->removeFromParent();

    // A picture without width leaves the backing unstretched.
    auto empty = std::make_shared<engine::SpriteFrame>();
    // The frame without a size takes the backing's own name, so the next column finds it in place
    // of the real picture.
    empty->name = MainAutoChangeUi::kBackingPicture;
    engine::SpriteFrameCache::instance().addSpriteFrame(empty, empty->name);
    cache->frames[empty->name] = "ccs/plist/test.plist";
    ui = showColumn();
    // Dividing by a width of 0 would give an unusable scale, so the backing stays at 1.
    EXPECT_EQ(ui->findField("worldBossLabelBg")->scaleX(), 1);
}

TEST_F(MainAutoChangeUiTest, AnEntryPulsesFromItsAppearanceOnceAndStopsWhenItGoes) {
    bossStartsIn(600);
    auto ui = showColumn();
    auto* button = ui->findField("worldBossButton");
    EXPECT_EQ(button->numberOfRunningActions(), 1u);
    // Further frames pass while the entry stays visible, and the count must remain at one:
    // starting the pulse again at each refresh would pile up actions on the button. The scale
    // check below shows that the one action really moves it.
    runFor(0.6);
    EXPECT_EQ(button->numberOfRunningActions(), 1u) << "a shown entry never stacks a second pulse";
    EXPECT_NE(button->scaleX(), 1);

    // 700 seconds is outside the ten minutes before the start, so the entry disappears and its
    // action has to stop with it. At 100 seconds it returns and gets one new pulse.
    bossStartsIn(700);
    runFrames(1);
    EXPECT_FALSE(ui->findField("worldBossPanel")->isVisible());
    EXPECT_EQ(button->numberOfRunningActions(), 0u);
    bossStartsIn(100);
    runFrames(1);
    EXPECT_EQ(button->numberOfRunningActions(), 1u);
}

TEST_F(MainAutoChangeUiTest, TheFirstWorldBossRewardSetsItsPlaceAndTheBadge) {
    auto ui = showColumn();
    EXPECT_FALSE(RedPointCenter::instance().get("TipsWorldBossRedPoint"));
    // Each record holds a number, a type and a reward, and type 16 is the world boss's. The first
    // such record has one record before it in a list of four, giving 1 / 4 = 25 percent; the
    // second one, which would give 50, is ignored.
    SystemReward::instance().update(
        {{"info", json::array({json::array({1, 3, "4_10"}), json::array({2, 16, "4_20"}),
                               json::array({3, 16, "4_30"}), json::array({4, 5, "4_40"})})}});
    runFrames(1);
    EXPECT_DOUBLE_EQ(Misc::instance().getRewardWorldNpc(), 25);
    EXPECT_TRUE(RedPointCenter::instance().get("TipsWorldBossRedPoint"));

    // A list that still has records but none of type 16 puts the badge out.
    SystemReward::instance().update({{"info", json::array({json::array({1, 3, "4_10"})})}});
    runFrames(1);
    EXPECT_FALSE(RedPointCenter::instance().get("TipsWorldBossRedPoint"));
    // An emptied list changes neither the badge nor the place, lit or not.
    for (const bool lit : {true, false}) {
        // With `lit` the second record is the boss's, which lights the badge; without it neither
        // record is. The assertion below confirms that starting state, since the check on the
        // emptied list means nothing without it.
        SystemReward::instance().update(
            {{"info", json::array({json::array({1, 3, "4_10"}), json::array({2, lit ? 16 : 3, "4_20"})})}});
        runFrames(1);
        ASSERT_EQ(RedPointCenter::instance().get("TipsWorldBossRedPoint"), lit);
        // The place is read before the list is emptied, so the comparison holds for whichever
        // value the previous lists left.
        const double place = Misc::instance().getRewardWorldNpc();
        SystemReward::instance().update({{"info", json::array()}});
        runFrames(1);
        EXPECT_EQ(RedPointCenter::instance().get("TipsWorldBossRedPoint"), lit);
        EXPECT_DOUBLE_EQ(Misc::instance().getRewardWorldNpc(), place);
    }
}

TEST_F(MainAutoChangeUiTest, TheBossRewardsPlaceIsItsShareOfTheListBeforeIt) {
    auto ui = showColumn();
    struct Case {
        json types;
        double percent;
    };
    // In the first list two of four records come before the first type 16, giving 50 percent. In
    // the second the boss's record leads, giving 0 with the badge still lit, so a place of 0 does
    // not mean that there is no reward.
    for (const Case& c : {Case{{3, 5, 16, 16}, 50}, Case{{16, 3, 5}, 0}}) {
        json records = json::array();
        for (const auto& type : c.types)
            records.push_back(json::array({records.size() + 1, type, "4_10"}));
        SystemReward::instance().update({{"info", records}});
        runFrames(1);
        EXPECT_DOUBLE_EQ(Misc::instance().getRewardWorldNpc(), c.percent) << c.types.dump();
        EXPECT_TRUE(RedPointCenter::instance().get("TipsWorldBossRedPoint")) << c.types.dump();
    }
}

TEST_F(MainAutoChangeUiTest, TheTapsOpenTheirScreensAndTheWarsAskForTheMapIndexFirst) {
    auto ui = showColumn();
    ui->sysRewardButtonClick();
    ui->worldBossButtonClick();
    EXPECT_EQ(opened, (std::vector<std::string>{"AwardCenterDialog", "WorldNpcDialog"}));
    EXPECT_EQ(clicks(19), 1);

    // The next-day gift counts before its guide check.
    opened.clear();
    // With the guide at 26 the tap is counted but opens nothing; at 100 it opens the screen. The
    // count therefore reaches 2 after only one opening.
    Misc::instance().setLeadNextTo(26);
    ui->tomorrowButtonClick();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(clicks(20), 1);
    Misc::instance().setLeadNextTo(100);
    ui->tomorrowButtonClick();
    EXPECT_EQ(opened, std::vector<std::string>{"TomorrowRewardsDialog"});
    EXPECT_EQ(clicks(20), 2);

    // The camp battle: refused without its switch, below its level the notice, else the hub's camp tab.
    opened.clear();
    // No switch has been set yet, so the tap ends in a toast before the level is looked at.
    ui->contestButtonClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{"Not open yet"});
    SwitchRecord::instance().update({{"funCountry", 1}});
    setLevel(20);
    ui->contestButtonClick();
    EXPECT_EQ(opened, std::vector<std::string>{"CountryBattleNotOpenDialog"});
    opened.clear();
    // Level 21 is the first that passes. The tap only sends the request, and the hub opens once
    // the reply is in, with the tab number as its argument.
    setLevel(21);
    ui->contestButtonClick();
    EXPECT_EQ(lastRequest()["cmd"], "countrybattle.getmapindex");
    answer(json::object());
    EXPECT_EQ(opened, std::vector<std::string>{"ContestDialog [1]"});

    // The peak war: nothing below its level, the hub's peak tab on the map index's success.
    opened.clear();
    setLevel(39);
    // The camp battle above has already sent requests, so the count is compared with this value
    // instead of with zero.
    const std::size_t sent = socket->requests().size();
    ui->peakButtonClick();
    EXPECT_EQ(socket->requests().size(), sent);
    setLevel(40);
    ui->peakButtonClick();
    // A failed reply opens nothing and does not block the entry: the next tap asks again and its
    // success opens the hub.
    answer(json::object(), -2);
    EXPECT_TRUE(opened.empty());
    ui->peakButtonClick();
    answer(json::object());
    EXPECT_EQ(opened, std::vector<std::string>{"ContestDialog [2]"});
}

}  // namespace
}  // namespace main_ui_test
