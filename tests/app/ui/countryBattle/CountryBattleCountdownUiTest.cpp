// The peak war's countdown panel: its clock text, the inert camp-battle panel, the way from counting to
// waiting for the result to the settlement, a result pending at opening, and when it asks and stops asking.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/models/Misc.h"
#include "app/ui/countryBattle/CountryBattleCountdownUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;
using Panel = CountryBattleCountdownUi;
using State = CountryBattleCountdownUi::State;

// Plays the countdown panel second by second against a peak war whose start time the test chooses.
// The fixture puts the start times into the models, opens the panel and registers a factory that
// counts the settlements opened. secondsPass() then moves time on and answers requests, while the
// tests read the panel's state, its labels and the commands sent. A war lasts 1800 seconds, so a
// start 1795 seconds back leaves five to count.
class CountryBattleCountdownUiTest : public testing_support::WarMapScreenTest {
  protected:
    void SetUp() override {
        WarMapScreenTest::SetUp();
        engine::ClassRegistry::instance().add<BaseUi>("ServerBattleBalanceDialog", [this](const json&) {
            ++settlements;
            return std::static_pointer_cast<BaseUi>(
                BaseUi::make<testing_support::NamedDialog>("ServerBattleBalanceDialog"));
        });
    }
    static void peakStarts(const json& starts) {
        ModelCenter::instance().fill(
            {{"gcountrybattle", {{"activest", starts}, {"myinfo", {{"country", 3}}}}}});
    }
    // The controller's type must be set before the panel is built: the panel settles its variant
    // then, and a later change does not wake an inert one.
    std::shared_ptr<Panel> panel(int type = 2) {
        CountryBattleController::instance().countryType = type;
        auto shown = show<Panel>();
        runFrames(1);
        return shown;
    }
    long long mapAsks() const {
        const auto all = commands();
        return std::count(all.begin(), all.end(), "gcountrybattle.getmapinfo");
    }
    // Seconds pass; each map request is answered as it goes out.
    void secondsPass(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            // The size before the second tells whether that second sent anything; answer() is
            // called only if it did.
            const std::size_t before = sent().size();
            advance(1);
            runFor(1);
            if (sent().size() > before) answer();
        }
    }
    std::string endTime(Panel& ui) { return ui.field<engine::Label>("txtEndTime")->string(); }

    int settlements = 0;
};

// The fraction is dropped, not rounded, so 65.5 gives 01:05. 3700 is 61 * 60 + 40 and stays 61:40,
// and a negative rest is held at 00:00.
TEST_F(CountryBattleCountdownUiTest, WritesWholeMinutesAndSecondsWithoutCarryingIntoHours) {
    struct Case {
        double seconds;
        const char* shown;
    } cases[] = {{1800, "30:00"}, {65.5, "01:05"}, {3700, "61:40"}, {0, "00:00"}, {-4, "00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(Panel::minutesAndSeconds(c.seconds), c.shown) << c.seconds;
}

// Both triggers of a peak panel are present: the war ends within the ten seconds and a result is
// already pending. The inert panel ignores them even after the controller changes to type 2.
TEST_F(CountryBattleCountdownUiTest, BuiltForTheCampBattleItNeverAsksNorOpensTheSettlement) {
    peakStarts({now - 1795});
    Misc::instance().setSwitchPeakWarResult("1");
    auto inert = panel(1);
    CountryBattleController::instance().countryType = 2;
    secondsPass(10);
    EXPECT_EQ(inert->state(), State::Inert);
    EXPECT_EQ(mapAsks(), 0);
    EXPECT_EQ(settlements, 0);
}

TEST_F(CountryBattleCountdownUiTest, CountsDownThenWaitsForTheResultAndOpensTheSettlementOnce) {
    peakStarts({now - 1795});
    auto ui = panel();
    EXPECT_EQ(ui->field<engine::Label>("txtHarvest")->string(), getlocal("loe_harvest_countdown", {5, 2}));
    EXPECT_EQ(ui->field<engine::Label>("txtCampTitle")->string(), getlocal("country_name3"));
    EXPECT_EQ(endTime(*ui), getlocal("loe_to_end_time") + ": 00:05");
    EXPECT_EQ(ui->state(), State::Counting);
    EXPECT_EQ(mapAsks(), 0);

    // Five passes bring the age of the start from 1795 to 1800 seconds, the moment counting turns
    // into waiting.
    secondsPass(5);
    EXPECT_EQ(endTime(*ui), getlocal("loe_to_end_time") + ": 00:00");
    EXPECT_EQ(ui->state(), State::Waiting);
    EXPECT_EQ(ui->pDownIndex(), 1);
    secondsPass(3);
    EXPECT_GE(mapAsks(), 3) << "asks on reaching 0 and then each second";

    Misc::instance().setSwitchPeakWarResult("1");
    runFrames(1);
    EXPECT_EQ(ui->state(), State::Done);
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(Misc::instance().getSwitchPeakWarResult(), "");
    EXPECT_FALSE(ui->isInTick());
    // A second result after Done must change nothing, so the request count is taken first and
    // compared after three more seconds.
    const long long asked = mapAsks();
    Misc::instance().setSwitchPeakWarResult("2");
    secondsPass(3);
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(mapAsks(), asked);
}

// The war still has 1700 of its 1800 seconds left, so a pending result goes before the countdown.
TEST_F(CountryBattleCountdownUiTest, AResultPendingAtOpeningOpensTheSettlementAtOnce) {
    peakStarts({now - 100});
    Misc::instance().setSwitchPeakWarResult("1");
    auto ui = panel();
    EXPECT_EQ(settlements, 1);
    EXPECT_EQ(ui->state(), State::Done);
}

TEST_F(CountryBattleCountdownUiTest, WaitsOnlyAfterAWarEndedAndAsksAtMostSixtyTimes) {
    // The last war ended a day ago, or no start is known: nothing to wait for.
    for (const json& starts : {json::array({now - 86400}), json::array()}) {
        SCOPED_TRACE(starts.dump());
        peakStarts(starts);
        auto idle = panel();
        secondsPass(3);
        EXPECT_EQ(endTime(*idle), getlocal("loe_to_end_time") + ": 00:00");
        EXPECT_EQ(idle->state(), State::Counting);
        EXPECT_EQ(mapAsks(), 0);
        // The idle panel is taken off so that it does not tick beside the next one and add to the
        // shared request count.
        idle->removeFromParent();
    }

    // It ended five minutes ago: the map opened just after it waits from the start.
    peakStarts({now - 1800 - 300});
    auto ui = panel();
    EXPECT_EQ(ui->state(), State::Waiting);
    // Seventy seconds outlast the limit on asking, so the panel's own counter must stand exactly
    // at kMostAsks.
    secondsPass(70);
    EXPECT_EQ(ui->asks(), Panel::kMostAsks);
    const long long asked = mapAsks();
    EXPECT_GT(asked, 50);
    secondsPass(10);
    EXPECT_EQ(mapAsks(), asked) << "no more asking";
    // Reaching the limit ends the requests but not the waiting: a result that arrives by another
    // way still opens the settlement.
    Misc::instance().setSwitchPeakWarResult("1");
    runFrames(1);
    EXPECT_EQ(settlements, 1) << "the map's own poll brings the result";
}

}  // namespace
