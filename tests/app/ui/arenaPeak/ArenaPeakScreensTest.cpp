// The arena peak's screens: the entry's heads, buttons and rules text, worship with its gem check, the
// hall of glory's band pages and arrows, and the fight result with its replay guard.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../arena/ArenaFixture.h"
#include "app/core/ui/FirstHonor.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ArenaPeak.h"
#include "app/models/Misc.h"
#include "app/scenes/BattleEntry.h"
#include "app/ui/arenaPeak/ArenaPeakBattleReslutDialog.h"
#include "app/ui/arenaPeak/ArenaPeakHallOfGloryDialog.h"
#include "app/ui/arenaPeak/ArenaPeakLoginDialog.h"
#include "app/ui/arenaPeak/ArenaPeakRnakHeadUi.h"
#include "app/ui/arenaPeak/ArenaPeakWorshipDialog.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/FreshProcess.h"

namespace arena_test {
namespace {

using nlohmann::json;

// Fills the arena peak's model as the server would, opens each screen on it, and checks labels,
// buttons and the requests that taps send. The usual path is peak for the data, open for the
// dialog, a tap, then answer for the reply, after which a frame may have to run before the buttons
// are read. The model is one shared instance, so tests that loop over cases clear it and close the
// dialog between them. The enrolment tests depend on the server clock set against weekAround,
// while the replay guard is tested on a separate fake clock.
json player(const std::string& name, long long level = 72) {
    return {{"icon", 5}, {"camp", 2}, {"area", 3}, {"name", name}, {"level", level}, {"point", 2480}};
}

class ArenaPeakScreensTest : public ArenaTest {
  protected:
    // This week's times around the fixture's present: enrolment open until T2.
    static json weekAround(long long now) {
        // Now lies between the first and second times. So now - 100 is the start under which an
        // enrolment is recorded, now + 101 is one second past the window, and now + 500 is the
        // last time of the week.
        return json::array({now - 100, now + 100, now + 200, now + 300, now + 400, now + 500});
    }
    // Uses the same "extrarena" key as the replies in these tests, so set-up data and answers have
    // one shape.
    static void peak(const json& part) { fill({{"extrarena", part}}); }
    template <class T>
    std::shared_ptr<T> open() {
        auto dialog = BaseUi::make<T>();
        dialog->show();
        runFor(0.5);
        return dialog;
    }
    static std::string text(const BaseUi& ui, const std::string& name) {
        auto* label = dynamic_cast<engine::Label*>(ui.findField(name));
        return label ? label->string() : "<none>";
    }
    static engine::Button* button(const BaseUi& ui, const std::string& name) {
        return dynamic_cast<engine::Button*>(ui.findField(name));
    }
    static bool shown(const BaseUi& ui, const std::string& name) { return ui.findField(name)->isVisible(); }
    // The spelling Rnak is part of the field's name, so the string must keep it. Places run from 1
    // to 3.
    static ArenaPeakRnakHeadUi* head(const BaseUi& ui, int place) {
        return dynamic_cast<ArenaPeakRnakHeadUi*>(
            ui.findField("no" + std::to_string(place) + "_ArenaPeakRnakHeadUi"));
    }
    // Reads the latest request, so at least one must have been sent before.
    static json sentParams() { return sent().back()["params"]; }
};

TEST_F(ArenaPeakScreensTest, TheEntryShowsTheTopPlayersThatCame) {
    peak({{"allTime", weekAround(kNow)},
          {"worship", 0},
          {"rankList",
           {{"version", 12}, {"c", json::array({player("Tidebreaker"), player("Ironclad", 68)})}}}});
    auto dialog = open<ArenaPeakLoginDialog>();
    ASSERT_TRUE(head(*dialog, 1)->isVisible());
    ASSERT_TRUE(head(*dialog, 2)->isVisible());
    EXPECT_FALSE(head(*dialog, 3)->isVisible()) << "only two top players";
    EXPECT_FALSE(shown(*dialog, "labelNoInfo"));
    EXPECT_EQ(text(*head(*dialog, 1), "label2"), "Tidebreaker");
    EXPECT_EQ(text(*head(*dialog, 2), "label3"), getlocal("arenaPeak_HeadTip4", {68}));
    EXPECT_EQ(head(*dialog, 1)->field("headPanel")->scaleX(), ArenaPeakLoginDialog::kFirstScale);
    EXPECT_EQ(head(*dialog, 2)->field("headPanel")->scaleX(), ArenaPeakLoginDialog::kOtherScale);
    EXPECT_TRUE(head(*dialog, 1)->animation()->isPlaying()) << "the first head loops";
    EXPECT_FALSE(head(*dialog, 2)->animation()->isPlaying()) << "the others stand still";
    EXPECT_TRUE(shown(*head(*dialog, 1), "spriteBox"));
    EXPECT_TRUE(shown(*head(*dialog, 1), "spriteNo"));
    // First place shows spriteNo with the honour effect hung on it as a tagged child; second place
    // uses spriteNo2 and leaves spriteNo hidden.
    EXPECT_NE(head(*dialog, 1)->field("spriteNo")->getChildByTag(kFirstHonorTag), nullptr);
    EXPECT_FALSE(shown(*head(*dialog, 2), "spriteNo"));
    EXPECT_TRUE(shown(*head(*dialog, 2), "spriteNo2"));
    EXPECT_TRUE(button(*dialog, "worshipButton")->isEnabled());
    auto* server = head(*dialog, 1)->field<engine::Label>("label1");
    auto* name = head(*dialog, 1)->field<engine::Label>("label2");
    // A label's left edge is its x less its anchor in points, and adding the width gives the right
    // edge. A label 80 wide, anchored in its middle at x 100, runs from 60 to 140, so the name
    // would have to begin at 140.
    EXPECT_NEAR(server->position().x - server->anchorPointInPoints().x + server->contentSize().width,
                name->position().x - name->anchorPointInPoints().x, 0.01)
        << "the server stands just left of the name";
}

TEST_F(ArenaPeakScreensTest, WithoutARankingTheEntryShowsItsMessageAndNoWorship) {
    // Two ways of having no ranking: the rankList key is absent, or it is there with an empty
    // list. Both must lead to the same screen.
    const json parts[] = {{{"allTime", weekAround(kNow)}, {"worship", 0}},
                          {{"allTime", weekAround(kNow)},
                           {"worship", 0},
                           {"rankList", {{"version", 3}, {"c", json::array()}}}}};
    for (const json& part : parts) {
        // The model outlives the dialogs, so each case starts from an emptied one and owes nothing
        // to data filled earlier.
        ArenaPeak::instance().clear();
        peak(part);
        auto dialog = open<ArenaPeakLoginDialog>();
        for (int place = 1; place <= 3; ++place)
            EXPECT_FALSE(head(*dialog, place)->isVisible()) << part;
        EXPECT_TRUE(shown(*dialog, "labelNoInfo"));
        EXPECT_EQ(text(*dialog, "labelNoInfo"), getlocal("alliancebossnillab"));
        EXPECT_FALSE(button(*dialog, "worshipButton")->isEnabled()) << part;
        dialog->close();
        runFor(0.5);
    }
}

TEST_F(ArenaPeakScreensTest, EnrolAndWorshipOpenOnlyInTheEnrolmentWindowAndUntilDone) {
    struct Case {
        const char* what;
        long long now;
        json info;
        long long worship;
        bool enrol, worshipOpen;
        const char* title;
    };
    // The key is the week's first time written as text, the same kNow - 100 that weekAround puts
    // first.
    const json enrolled = {{std::to_string(kNow - 100), {{"sReward", 0}}}};
    // Both buttons depend on the window, but each has its own mark for being done: an enrolled
    // player can still worship, and one who has worshipped can still enrol. The window ends at
    // kNow + 100, so kNow + 101 closes both. The last case lies one second more than kWeek after
    // the week's last time.
    const Case cases[] = {
        {"open", kNow, json::object(), 0, true, true, "arenaPeak_Enroll"},
        {"enrolled", kNow, enrolled, 0, false, true, "arenaPeak_EnrollAlready"},
        {"worshipped", kNow, json::object(), 1, true, false, "arenaPeak_Enroll"},
        {"past the window", kNow + 101, json::object(), 0, false, false, "arenaPeak_Enroll"},
        {"a week old", kNow + 500 + ArenaPeak::kWeek + 1, json::object(), 0, false, false,
         "arenaPeak_Enroll"},
    };
    for (const Case& c : cases) {
        ArenaPeak::instance().clear();
        // Only the clock moves with the case; the week below stays fixed around kNow. It is set
        // before the dialog opens, so the buttons are drawn for that time.
        base().setServerTime(c.now);
        peak({{"allTime", weekAround(kNow)},
              {"info", c.info},
              {"worship", c.worship},
              {"rankList", {{"version", 1}, {"c", json::array({player("A")})}}}});
        auto dialog = open<ArenaPeakLoginDialog>();
        EXPECT_EQ(button(*dialog, "enrollButton")->isEnabled(), c.enrol) << c.what;
        EXPECT_EQ(button(*dialog, "worshipButton")->isEnabled(), c.worshipOpen) << c.what;
        EXPECT_EQ(button(*dialog, "enrollButton")->titleText(), getlocal(c.title)) << c.what;
        dialog->close();
        runFor(0.5);
    }
}

TEST_F(ArenaPeakScreensTest, EnrollingShowsAtOnceFromTheReply) {
    peak({{"allTime", weekAround(kNow)}, {"worship", 0}});
    auto dialog = open<ArenaPeakLoginDialog>();
    ASSERT_TRUE(tap(*dialog, "enrollButton"));
    ASSERT_EQ(commands().back(), "extrarena.apply");
    // The reply carries the enrolment under the week's start, so the dialog can change its button
    // without a second request.
    answer({{"extrarena", {{"info", {{std::to_string(kNow - 100), {{"sReward", 0}}}}}}}});
    EXPECT_EQ(toasts().back(), getlocal("arenaPeak_EnrollSuccess"));
    // The toast is there as soon as the reply is, but the button is read only after a frame in
    // which the dialog can redraw.
    runFrames(1);
    EXPECT_EQ(button(*dialog, "enrollButton")->titleText(), getlocal("arenaPeak_EnrollAlready"));
    EXPECT_FALSE(button(*dialog, "enrollButton")->isEnabled());
}

TEST_F(ArenaPeakScreensTest, TheRulesTextNamesLocalWeekdaysAndHoursWithMidnightAs24) {
    // Monday 4 January 2027, 10:00 UTC; then Tuesday 22:00, Wednesday 20:00, Friday 21:00, Saturday 12:00
    // and Sunday 00:00.
    const long long monday = 1'799'056'800;
    // In hours after Monday 10:00 the later times are 36, 58, 107, 122 and 134. The last makes
    // five days and 14 hours, which is Sunday 00:00, the case that must read as 24.
    const std::vector<long long> times = {monday,          monday + 129600, monday + 208800,
                                          monday + 385200, monday + 439200, monday + 482400};
    const auto day = [](int number) { return getlocal("allianceAttack_Week" + std::to_string(number)); };
    // The hours expected here are those of UTC, so this check relies on the process running in
    // that zone. The fourth and fifth values join weekday and hour in one string, while the
    // weekend times give the hour alone.
    EXPECT_EQ(ArenaPeakLoginDialog::rulesValues(times),
              (std::vector<std::string>{"60", day(1), day(2), day(3) + "20", day(5) + "21", "12", "24",
                                        "1000", "10", day(1), day(2), "60"}));
    // Tokyo is nine hours ahead of UTC, so Sunday 00:00 becomes 09:00, and the value at index 6
    // changes from "24" to "9" without a leading zero. The object has a name so that it lives
    // until the check is done.
    testing_support::TimeZone tokyo{"Asia/Tokyo"};
    EXPECT_EQ(ArenaPeakLoginDialog::rulesValues(times)[6], "9") << "hours are the device's own";
}

TEST_F(ArenaPeakScreensTest, TheRankingOpensWithItsDataOrSaysThereIsNone) {
    peak({{"allTime", weekAround(kNow)}});
    std::vector<json> opened;
    // Puts a recording factory under the name RankDialog, so the test sees the arguments the entry
    // opens it with. The lambda holds opened by reference and may therefore run only while this
    // test does.
    engine::ClassRegistry::instance().add<BaseUi>("RankDialog", [&opened](const json& args) {
        opened.push_back(args);
        return std::static_pointer_cast<BaseUi>(BaseUi::make<testing_support::NamedDialog>("RankDialog"));
    });
    auto dialog = open<ArenaPeakLoginDialog>();
    ASSERT_TRUE(tap(*dialog, "rankButton"));
    ASSERT_EQ(commands().back(), "extrarena.getrank");
    answer({{"list", json::array()}});
    ASSERT_EQ(opened.size(), 1u);
    // An empty list is still an answer: the dialog opens, with the reply's data passed on as the
    // third argument.
    EXPECT_EQ(opened[0], json::parse(R"([8, 1, {"list": []}])"));
    ASSERT_TRUE(tap(*dialog, "rankButton"));
    // A reply with a code other than 0 opens nothing and only shows the toast, so the count of
    // opened dialogs stays at 1.
    answer({}, 5);
    EXPECT_EQ(toasts().back(), getlocal("error_rank_noData"));
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(ArenaPeakScreensTest, WorshipPricesTheChoicesAndRefusesWhatTheGemsDoNotCover) {
    peak({{"allTime", weekAround(kNow)},
          {"worship", 0},
          {"rankList", {{"version", 12}, {"c", json::array({player("Tidebreaker", 30)})}}}});
    // Fifty gems lie below the second choice's price of 100, so that one is refused, while the
    // first, priced at 20, goes through.
    fill({{"user", {{"gem", 50}}}});
    auto dialog = open<ArenaPeakWorshipDialog>();
    EXPECT_EQ(text(*dialog, "worship1ButtonLabelNum"), "20") << "the count of the first cost item";
    EXPECT_EQ(text(*dialog, "worship2ButtonLabelNum"), "100");
    EXPECT_EQ(text(*dialog, "worship2AttrTitle1"), "+200000");
    EXPECT_NE(dialog->field("worship2Icon2")->getChildByName("rewardIcon"), nullptr);
    EXPECT_EQ(text(*dialog, "label1"), getlocal("arenaPeak_worshipTip1", {12}));
    EXPECT_EQ(text(*dialog, "label2"), getlocal("arenaPeak_worshipTip2", {80, 100}))
        << "level 30 lies in no band: the last band";
    EXPECT_EQ(text(*dialog, "label4"), "Tidebreaker");

    ASSERT_TRUE(tap(*dialog, "worship2Button"));
    EXPECT_EQ(toasts().back(), getlocal("error_gemNotEnough"));
    EXPECT_TRUE(commands().empty()) << "refused before sending";

    ASSERT_TRUE(tap(*dialog, "worship1Button"));
    ASSERT_EQ(commands().back(), "extrarena.worship");
    EXPECT_EQ(sentParams(), (json{{"choice", 1}}));
    // One reply brings both the mark that closes the choices and the reward string, which reaches
    // the reward dialog unchanged.
    answer({{"extrarena", {{"worship", 1}}}, {"rewards", "3_50000"}});
    auto reward = std::dynamic_pointer_cast<CommonGetRewardDialog>(BaseDialog::topDialog());
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->rewards(), "3_50000");
    EXPECT_EQ(toasts().back(), getlocal("arenaPeak_worshipSuccess"));
    runFrames(1);
    EXPECT_FALSE(button(*dialog, "worship1Button")->isEnabled()) << "worshipped: both choices close";
    EXPECT_FALSE(button(*dialog, "worship2Button")->isEnabled());
    EXPECT_NE(BaseDialog::getDialogForName("ArenaPeakWorshipDialog"), nullptr) << "the dialog stays open";
}

TEST_F(ArenaPeakScreensTest, TheHallOfGloryStepsThroughTheBandsAndNotPastThem) {
    auto dialog = open<ArenaPeakHallOfGloryDialog>();
    ASSERT_EQ(commands().back(), "extrarena.getgloryhall");
    // The first request asks for page 0, which is no band: until a reply names one, the title
    // shows the range 0 to 0.
    EXPECT_EQ(sentParams(), (json{{"page", 0}}));
    EXPECT_EQ(text(*dialog, "labelTitle"), getlocal("arenaPeak_HallOfGlory_PointsTitle", {0, 0}));
    answer({{"extrarena",
             {{"stage", 1},
              {"glory", json::array({{{"version", 12}, {"pic", 5}, {"zid", 3}, {"name", "A"}},
                                     {{"version", 11}, {"pic", 2}, {"zid", 1}, {"name", "B"}}})}}}});
    EXPECT_EQ(dialog->page(), 1);
    EXPECT_EQ(dialog->listView()->cells().size(), 2u);
    EXPECT_EQ(text(*dialog, "labelTitle"), getlocal("arenaPeak_HallOfGlory_PointsTitle", {60, 69}));
    EXPECT_FALSE(shown(*dialog, "leftLabel"));
    EXPECT_FALSE(shown(*dialog, "leftButton")) << "band 1 has no left arrow";
    // Each arrow is labelled with the range of the band it leads to, so band 1 on its right and
    // band 3 on its left both show 70 to 79.
    EXPECT_EQ(text(*dialog, "rightLabel"), getlocal("arenaPeak_HallOfGlory_RewardTitle1", {70, 79}));
    const auto count = commands().size();
    // Called directly, because a hidden arrow cannot be tapped; the method itself must refuse to
    // go below band 1.
    dialog->leftButtonClick();
    EXPECT_EQ(commands().size(), count) << "no band below 1";

    ASSERT_TRUE(tap(*dialog, "rightButton"));
    EXPECT_EQ(sentParams(), (json{{"page", 2}}));
    // Band 2 was asked for and band 3 is answered, so a page counted up by the dialog itself would
    // fail here.
    answer({{"extrarena", {{"stage", 3}, {"glory", json::array()}}}});
    EXPECT_EQ(dialog->page(), 3) << "the page is the band the answer names";
    EXPECT_TRUE(dialog->listView()->cells().empty());
    EXPECT_FALSE(shown(*dialog, "rightButton")) << "the last band has no right arrow";
    EXPECT_EQ(text(*dialog, "leftLabel"), getlocal("arenaPeak_HallOfGlory_RewardTitle1", {70, 79}));
    dialog->rightButtonClick();
    // The one request added is that of the tap on the right arrow; the direct call after it must
    // add none.
    EXPECT_EQ(commands().size(), count + 1) << "no band past the last";

    ASSERT_TRUE(tap(*dialog, "leftButton"));
    dialog->close();
    runFor(0.5);
    // The left arrow's request is still open when the dialog is closed and the last handle of the
    // test is dropped, so the reply has to cope without its dialog.
    dialog.reset();
    answer({{"extrarena", {{"stage", 2}, {"glory", json::array()}}}});
    EXPECT_EQ(ArenaPeak::instance().get("stage"), 2)
        << "a late reply still fills the model, and nothing else";
}

TEST_F(ArenaPeakScreensTest, TheResultShowsTheFightAndReplaysAtMostOnceASecond) {
    std::vector<std::string> replays;
    // Notes the text of each replay and starts no battle. The factory below makes a new entry at
    // each call, so the texts go into the test's vector and not into the entry.
    struct Entry : BattleEntry {
        explicit Entry(std::vector<std::string>& seen) : seen_(seen) {}
        void enterBattle(const std::string& text, const json&) override { seen_.push_back(text); }
        std::vector<std::string>& seen_;
    };
    engine::ClassRegistry::instance().add<BattleEntry>(
        "BattleEntry",
        [&replays](const json&) -> std::shared_ptr<BattleEntry> { return std::make_shared<Entry>(replays); });
    // The left side shows the own zone, 4, and the right side the zone passed to the dialog, 7.
    base().curZoneID = 4;
    // A success of -1 shows LosePanel and a success of 1 shows ToSp. The points get a plus sign
    // even in this lost fight.
    const json lost = {
        {"data",
         {{"battle",
           {{"player", {{{"name", "Admiral"}}, {{"name", "Rival"}}}}, {"finPoint", 15}, {"success", -1}}}}}};
    auto dialog = BaseUi::make<ArenaPeakBattleReslutDialog>(lost, 7, lost.dump());
    dialog->show();
    EXPECT_EQ(text(*dialog, "LZid"), getlocal("loginServer", {4}));
    EXPECT_EQ(text(*dialog, "RZid"), getlocal("loginServer", {7}));
    EXPECT_EQ(text(*dialog, "RName"), "Rival");
    EXPECT_EQ(text(*dialog, "scoreFont"), getlocal("integral") + "+15");
    EXPECT_TRUE(shown(*dialog, "LosePanel"));
    EXPECT_FALSE(shown(*dialog, "ToSp"));

    auto& clock = *testing_support::fakes().clock;
    dialog->lookBattleButtonClick();
    EXPECT_TRUE(replays.empty()) << "not in the second the dialog was built";
    // Building the dialog counts like a replay. The click in that second is refused, one of the
    // two clicks in the next second gets through, and one more a second later, so four clicks give
    // two replays.
    clock.advance(1);
    dialog->lookBattleButtonClick();
    dialog->lookBattleButtonClick();
    ASSERT_EQ(replays.size(), 1u);
    EXPECT_EQ(replays[0], lost.dump());
    clock.advance(1);
    dialog->lookBattleButtonClick();
    EXPECT_EQ(replays.size(), 2u);

    // Neither names nor points are given, and the dialog is never shown: its panels and labels are
    // already filled when it is made, with empty names.
    const json won = {{"data", {{"battle", {{"player", json::array()}, {"success", 1}}}}}};
    auto other = BaseUi::make<ArenaPeakBattleReslutDialog>(won, 1, won.dump());
    EXPECT_FALSE(shown(*other, "LosePanel"));
    EXPECT_TRUE(shown(*other, "ToSp"));
    EXPECT_EQ(text(*other, "LName"), "") << "names missing";
}

}  // namespace
}  // namespace arena_test
