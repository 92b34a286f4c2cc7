// The city-attack and boss-challenge pages: the thresholds in number order, the first city threshold
// counted by `jnum`, the capped boss count and its chests, the preview below a threshold, the claim that
// calls back at once, the list built again on a new claim, the countdown that stays red once in the last
// day, and the city page's way to the country battle behind its gate.

#include <gtest/gtest.h>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/SwitchRecord.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/milestones/ChallengeBossCellUi.h"
#include "app/ui/active/milestones/ChallengeBossUi.h"
#include "app/ui/active/milestones/MilestoneCellUi.h"
#include "app/ui/active/milestones/MilestonePageUi.h"
#include "app/ui/active/rankings/ActiveAllianceBossCellUi.h"
#include "app/ui/active/rankings/ActiveAllianceBossInfoCellUi.h"
#include "app/ui/active/rankings/ActiveAllianceBossUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/countryBattle/CountryBattleDialog.h"
#include "app/ui/militaryRank/MilitaryExploittemDialog.h"
#include "engine/scene/Director.h"
#include "engine/ui/Label.h"

namespace active_test {
namespace {

using nlohmann::json;

class BossAndCityPagesTest : public ActiveTest {
  protected:
    // Looks only at the direct children of the running scene, so a dialog nested deeper is not
    // found. The cast also accepts classes derived from T.
    template <class T>
    static bool shown() {
        for (const auto& child : engine::Director::instance().runningScene()->children())
            if (std::dynamic_pointer_cast<T>(child)) return true;
        return false;
    }
};

TEST_F(BossAndCityPagesTest, CityThresholdsCountTheFirstByJnumAndListInNumberOrder) {
    // A json object keeps its keys in string order, which would give "1", "10", "2". The expected
    // order 1, 2, 10 therefore proves that the page sorts by number.
    configs({{"attackcity",
              {{"rewards",
                {{"1", {{"num", 3}, {"r", "3_100"}}},
                 {"2", {{"num", 3}, {"r", "4_10"}}},
                 {"10", {{"num", 10}, {"r", "3_900"}}}}}}}});
    activity(
        {{"attackcity",
          {{"st", kNow}, {"et", kNow + 86401}, {"hadcity", 0}, {"jnum", 3}, {"hadget", json::object()}}}});
    // The new variable is also called `page` and hides the fixture's method within its own
    // initialiser, so the call needs `this->`.
    auto page = std::dynamic_pointer_cast<AttackcityUi>(this->page("AttackcityUi"));
    EXPECT_EQ(page->keys(), (std::vector<std::string>{"1", "2", "10"}));
    // The page's total shows `hadcity`, which is 0 here, and not the `jnum` of 3 that decides the
    // first threshold.
    EXPECT_EQ(text(*page, "chargenum"), "0");
    std::vector<std::string> called;
    // The row keeps a callback that writes to `called` by reference, so the vector is declared
    // before the row and outlives the tap below.
    auto first = show<AttackcityCellUi>("1", [&called](const std::string& key) { called.push_back(key); });
    EXPECT_TRUE(enabled(*first, "getButton")) << "3 of 3 by jnum, whatever hadcity says";
    EXPECT_EQ(text(*first, "acctitle1"), getlocal("attackcitycelldes2", {3, 3}));
    // The two counts now disagree on purpose. Threshold 2 needs 3: by `jnum` 5 it would be
    // reached, by `hadcity` 2 it is not, so the button's state shows which count was used.
    activity(
        {{"attackcity",
          {{"st", kNow}, {"et", kNow + 86401}, {"hadcity", 2}, {"jnum", 5}, {"hadget", json::object()}}}});
    auto second = show<AttackcityCellUi>("2");
    runFrames(1);
    EXPECT_FALSE(enabled(*second, "getButton")) << "threshold 2 counts cities: 2 of 3";
    // The claim calls back before any reply.
    tap(*first, "getButton");
    // No answer is given in this test, so the recorded key can only come from the tap itself. The
    // request names its threshold by the string key "1".
    ASSERT_EQ(sent("limactive.getattackcityrewards").size(), 1u);
    EXPECT_EQ(sent("limactive.getattackcityrewards")[0]["params"]["mark"], "1");
    EXPECT_EQ(called, std::vector<std::string>{"1"});
}

TEST_F(BossAndCityPagesTest, BossChestsCapTheCountPreviewBelowAndClaimWhenReached) {
    configs({{"challengeboss",
              {{"1", {{"num", 5}, {"rPreview", "3_100"}}},
               {"2", {{"num", 20}, {"rPreview", "4_50"}}},
               {"10", {{"num", 30}, {"rPreview", "4_90"}}}}}});
    // A count of 9 lies between the thresholds 5 and 20, so one state gives both a reached and an
    // unreached chest.
    activity(
        {{"challengeboss", {{"st", kNow}, {"et", kNow + 9000}, {"num", 9}, {"hadget", json::object()}}}});
    auto page = std::dynamic_pointer_cast<ChallengeBossUi>(this->page("ChallengeBossUi"));
    EXPECT_EQ(page->keys(), (std::vector<std::string>{"1", "2", "10"}));
    auto reached = show<ChallengeBossCellUi>("1");
    // The count of 9 is cut to the threshold, so the title reads 5 of 5 and not 9 of 5.
    EXPECT_EQ(text(*reached, "acctitle1"), getlocal("challengeboss_title", {5, 5, 5}));
    EXPECT_EQ(reached->chest(), ChallengeBossCellUi::kOpen);
    auto below = show<ChallengeBossCellUi>("2");
    EXPECT_EQ(below->chest(), ChallengeBossCellUi::kClosed);
    const auto before = requests().size();
    // The same click handler serves both cases: on a closed chest it opens the preview dialog, on
    // an open one it sends the claim. The number of requests before and after tells them apart.
    below->getButtonClick();
    runFrames(1);
    EXPECT_EQ(requests().size(), before) << "a preview sends nothing";
    EXPECT_TRUE(shown<MilitaryExploittemDialog>());
    reached->getButtonClick();
    ASSERT_EQ(sent("limactive.getchallengebossrewards").size(), 1u);
    answer({{"rewards", "3_100"}});
    runFrames(2);
    EXPECT_EQ(newestToast(), getlocal("GetSuccess"));
    // The claimed key arrives in `hadget` with a later state, and the row built earlier picks it
    // up within a frame without being made again.
    activity({{"challengeboss", {{"st", kNow}, {"et", kNow + 9000}, {"num", 9}, {"hadget", {{"1", 1}}}}}});
    runFrames(1);
    EXPECT_EQ(reached->chest(), ChallengeBossCellUi::kEmptied);
}

TEST_F(BossAndCityPagesTest, AllianceRowsTakeTheirBandsFirstPlaceAndAnEleventhShowsItsPosition) {
    // Ten bands whose `rankUp` is twice their number, so 2, 4, 6 up to 20. A band's number and its
    // place never coincide, which keeps the checks below from passing by accident.
    json bands = json::object();
    for (int n = 1; n <= 10; ++n)
        bands[std::to_string(n)] = {{"rankUp", n == 10 ? 20 : n * 2}, {"gift", "4_10|3_100"}};
    configs({{"allianceboss", {{"rankRewards", bands}}}});
    auto page = std::dynamic_pointer_cast<ActiveAllianceBossUi>(this->page("ActiveAllianceBossUi"));
    ASSERT_EQ(sent("limactive.getalliancebossrank").size(), 1u);
    // The reply carries error code 4 in place of a ranking.
    answer({}, 4);
    runFrames(1);
    EXPECT_TRUE(page->field("nillab")->isVisible()) << "a refusal keeps the empty-list line";
    // Eleven entries, one more than there are bands, so the last one has no band to take a place
    // from.
    json rank = json::array();
    for (int n = 1; n <= 11; ++n)
        rank.push_back(
            {{"dps", 1000 - n},
             {"allienceinfo", {{"name", "A" + std::to_string(n)}, {"level", 3}, {"mn", 20}, {"pic", 1}}}});
    // The ranking is handed to the page directly, because its one request was already used up by
    // the refusal.
    page->showRanking({{"rank", rank}});
    EXPECT_FALSE(page->field("nillab")->isVisible());
    EXPECT_EQ(page->listView()->cells().size(), 11u);
    // Row 4 reads entry "A4", so rows count from 1 while the array counts from 0. Its place comes
    // from band 4, whose `rankUp` is 8.
    auto fourth = show<ActiveAllianceBossCellUi>(4, rank);
    EXPECT_EQ(text(*fourth, "rankingLable"), getlocal("limtankrankingnum", {8}));
    EXPECT_EQ(text(*fourth, "namelab"), "A4");
    EXPECT_EQ(text(*fourth, "numlab"), getlocal("alliance_member_count") + ": 20");
    EXPECT_FALSE(fourth->field("rankSprite")->isVisible());
    // There is no band 11, so the text falls back to the position itself.
    EXPECT_EQ(ActiveAllianceBossCellUi::placeText(11), getlocal("limtankrankingnum", {11}));
    // The info row for band 10 uses the other text, with that band's `rankUp` of 20.
    auto last = show<ActiveAllianceBossInfoCellUi>(10);
    EXPECT_EQ(text(*last, "rankingLable"), getlocal("rankEndFont", {20}));
    EXPECT_EQ(show<ActiveAllianceBossInfoCellUi>(2)->caption(), "");
}

TEST_F(BossAndCityPagesTest, TheCountdownTurnsRedWithinTheLastDayAndStaysRedWhenTheEndMovesLater) {
    const std::pair<const char*, const char*> pages[] = {{"attackcity", "AttackcityUi"},
                                                         {"challengeboss", "ChallengeBossUi"},
                                                         {"allianceboss", "ActiveAllianceBossUi"}};
    for (const auto& [key, className] : pages) {
        SCOPED_TRACE(className);
        // Replaces the activity's state with one that ends `secondsLeft` after the fixed time,
        // then runs a frame so that the page's countdown reads it.
        const auto window = [this, key](long long secondsLeft) {
            activity({{key, {{"st", kNow - 3600}, {"et", kNow + secondsLeft}, {"hadget", json::object()}}}});
            runFrames(1);
        };
        // One second more than a day is the last value that must not be red, and 86400 the first
        // that must be, so the limit is inclusive.
        window(86401);
        auto ui = page(className);
        auto* countdown = ui->field<engine::Label>("alltimeLable");
        ASSERT_NE(countdown, nullptr);
        EXPECT_NE(countdown->textColor().r, 255) << "86401 s left";
        window(86400);
        EXPECT_EQ(countdown->textColor(), (engine::Color4B{255, 50, 50, 255})) << "86400 s left";
        // The colour does not go back, but the text below still follows the new end. Colour and
        // text are therefore checked separately.
        window(5 * 86400);
        EXPECT_EQ(countdown->textColor(), (engine::Color4B{255, 50, 50, 255}))
            << "the end moved four days on";
        EXPECT_EQ(text(*ui, "alltimeLable"), activityTime(5 * 86400));
        ui->removeFromParent();
    }
}

TEST_F(BossAndCityPagesTest, TheCountryBattleButtonRefusesOrOpensTheNoticeOrTheInServerMap) {
    int notices = 0;
    // A counting factory stands in for the notice dialog. It returns null, so no notice is built
    // and only the attempts to open one are counted.
    engine::ClassRegistry::instance().add<BaseUi>("CountryBattleNotOpenDialog", [&notices](const json&) {
        ++notices;
        return std::shared_ptr<BaseUi>();
    });
    configs({{"attackcity", {{"rewards", {{"1", {{"num", 3}, {"r", "3_100"}}}}}}}});
    activity(
        {{"attackcity", {{"st", kNow}, {"et", kNow + 9000}, {"hadcity", 0}, {"hadget", json::object()}}}});
    auto ui = page("AttackcityUi");
    struct Case {
        const char* name;
        json switches;
        int needLevel;
        int level;
        bool refused;
        int notices;
        bool map;
    } cases[] = {
        {"no level opens it", {{"funCountry", 1}}, 0, 60, true, 0, false},
        {"switch off", {{"funCountry", 0}}, 21, 21, true, 0, false},
        {"no switch, level 20", json::object(), 21, 20, false, 1, false},
        {"switch on, level 21", {{"funCountry", 1}}, 21, 21, false, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        notices = 0;
        // Old toasts and an open map are cleared away first, since a leftover from the case before
        // would satisfy the checks below.
        CommonDialogTool::removeAllTips();
        if (auto map = BaseDialog::getDialogForName("CountryBattleDialog")) map->close();
        runFrames(1);
        GameConfigStore::instance().set("bigSwitchCfg", "countryBattleNeedLevel", c.needLevel);
        // The third case brings an empty switch object, which names no `funCountry`. Without
        // clear() the 0 of the second case could remain and turn the result into a refusal.
        SwitchRecord::instance().clear();
        SwitchRecord::instance().update(c.switches);
        fill({{"user", {{"level", c.level}}}});
        ASSERT_TRUE(tap(*ui, "chargeButton"));
        // Compares two booleans, so this also fails when the toast appears in a case that should
        // not refuse.
        EXPECT_EQ(newestToast() == getlocal("unopened"), c.refused);
        EXPECT_EQ(notices, c.notices);
        auto map = std::dynamic_pointer_cast<CountryBattleDialog>(
            BaseDialog::getDialogForName("CountryBattleDialog"));
        EXPECT_EQ(map != nullptr, c.map);
        if (map) {
            // The dialog can show more than one kind of map, so its presence alone is not enough.
            EXPECT_EQ(map->countryType(), activityPage::kOwnServerMap);
        }
    }
}

}  // namespace
}  // namespace active_test
