/*
 * Checks the blueprint model: counts and draw times taken from partial replies, the free draw
 * badges, the exchange badges and the list of collected ships. A reply is merged in part, so a
 * draw time it does not mention survives, while clear resets it to 0. The badges are settled at
 * the update, and a free draw that is still cooling down gets its badge later through the
 * scheduler, which the tests move by hand.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/models/TankPaper.h"
#include "engine/scene/Director.h"
#include "support/ModelsFixture.h"

using nlohmann::json;

namespace {
bool badge(const char* key) {
    return RedPointCenter::instance().get(key);
}

// Moves only the scheduler, so delayed calls come due without real waiting. The now of the test is
// not touched here.
void runFor(double seconds) {
    engine::Director::instance().scheduler().update(seconds);
}
}  // namespace

TEST_F(ModelsTest, BlueprintsTakeTheirPartInOrderAndKeepDrawTimesARepliesLacks) {
    auto& paper = TankPaper::instance();
    paper.update(json::parse(R"({"info": {"4": 2, "1": 1, "3": 5}, "handbook": {"4": 1, "2": 1},
                                 "sinfo": {"pt2": 5000, "pt3": 7000}, "up1": 3, "up2": 9,
                                 "uinfo": {"1": 2}, "friendship": {"7": 1}})"));
    EXPECT_EQ(paper.getAllPaperIdsForTankSortId(), (std::vector<std::string>{"1", "3", "4"}));
    EXPECT_EQ(paper.getCountByPaperId("3"), 5);
    EXPECT_EQ(paper.getPaperCountByPaperId("9"), 0);
    EXPECT_EQ(paper.getAlreadyExchangedByPaperType("1"), 2);
    EXPECT_EQ(paper.getLastSpyTime(2), 5000);
    EXPECT_EQ(paper.getLastSpyTime(4), std::nullopt);
    // The dialog data is counted from 0, so index 1 is draw mode 2 and its pt is the pt2 of the
    // reply. Modes without a draw time, such as index 4, carry -1.
    EXPECT_EQ(paper.getSpyDialogData()[1],
              json({{"own", 0}, {"pt", 5000}, {"gem", -1}, {"cd", 86400}, {"itemId", "1007"}}));
    EXPECT_EQ(paper.getSpyDialogData()[4].value("pt", 0), -1);
    EXPECT_EQ(paper.getSpyDialogData()[4].value("itemId", ""), "1008") << "mode 5 spends the advanced token";
    for (int kind : {1, 2})
        EXPECT_EQ(paper.getUniversalPaperCountByPaperType(kind), 9);
    EXPECT_EQ(paper.getUniversalPaperCountByPaperType(0), 3);

    paper.update(json::parse(R"({"info": {}, "sinfo": {"pt3": 8000}})"));
    EXPECT_EQ(paper.getLastSpy2Time(), 5000) << "no pt2: the last draw time stays";
    EXPECT_EQ(paper.getLastSpy3Time(), 8000);
    paper.update(json::parse(R"({"info": {}})"));
    EXPECT_EQ(paper.getLastSpy3Time(), 8000) << "no sinfo: both stay";

    // Gives both maps an entry right before clear, so that the empty handbook and the kept
    // friendship below are the work of clear.
    paper.update(json::parse(R"({"handbook": {"4": 1}, "friendship": {"7": 1}})"));
    paper.clear();
    EXPECT_EQ(paper.getLastSpy2Time(), 0);
    EXPECT_TRUE(paper.getHandBook().empty());
    EXPECT_TRUE(paper.getSpyDialogData()[1].empty());
    EXPECT_EQ(paper.getFriendship(), json({{"7", 1}})) << "the bonds stay";
    paper.update(json::parse(R"({"sinfo": {"pt3": 1}})"));
    EXPECT_EQ(paper.getLastSpy2Time(), 0) << "no pt2 after clear: 0";
}

TEST_F(ModelsTest, FreeDrawBadgesComeOnWhenTheCoolDownEnds) {
    struct Case {
        long long ago;
        bool onAtOnce;
    } cases[] = {{86400, true}, {90000, true}, {86399, false}, {100, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ago);
        // The third case comes after two that lit the badge, so it also shows that an update puts
        // the badge out again. A draw exactly 86400 s ago is already free, one 86399 s ago is not.
        TankPaper::instance().update({{"sinfo", {{"pt2", now - c.ago}, {"pt3", now}}}});
        EXPECT_EQ(badge("REDPOINT_COST2PANEL"), c.onAtOnce);
        EXPECT_FALSE(badge("REDPOINT_COST3PANEL"));
    }
    // Drawn 100 s ago: on once the remaining 86300 s have passed.
    runFor(86299);
    // The case with 86399 s left a wait of 1 s, yet the badge is still dark after 86299 s: the
    // last update has replaced the earlier wait.
    EXPECT_FALSE(badge("REDPOINT_COST2PANEL"));
    runFor(2);
    EXPECT_TRUE(badge("REDPOINT_COST2PANEL"));
    EXPECT_FALSE(badge("REDPOINT_COST3PANEL"));
    // The second badge was still dark after 86301 s, so its wait is longer than one day. Another
    // 259200 s, three days, carry the clock well past it.
    runFor(259200);
    EXPECT_TRUE(badge("REDPOINT_COST3PANEL"));
}

TEST_F(ModelsTest, EachExchangeBadgeFollowsItsOwnKind) {
    struct Case {
        int vip;
        double up1, up2;
        bool advance, general;
    } cases[] = {
        {0, 60, 79, true, false},  // kind 1 asks 60 at VIP 0
        {0, 59, 80, false, true},  // the VIP-0 rows of kind 2
        {0, 60, 80, true, true},   {0, 59, 79, false, false},
        {0, 0, 1000, false, true}, {11, 0, 80, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.vip) + " " + std::to_string(c.up1) + " " + std::to_string(c.up2));
        // Start both badges from the opposite value, so that a badge the update fails to write
        // shows up as an error.
        RedPointCenter::instance().set("REDPOINT_ADVANCE_EXCHANGE", !c.advance);
        RedPointCenter::instance().set("REDPOINT_GENERAL_EXCHANGE", !c.general);
        // The VIP level must be in place before the blueprint update, because that update settles
        // the badges and the amounts asked depend on the VIP level.
        Player::instance().update({{"vip", c.vip}});
        TankPaper::instance().update({{"up1", c.up1}, {"up2", c.up2}});
        EXPECT_EQ(badge("REDPOINT_ADVANCE_EXCHANGE"), c.advance);
        EXPECT_EQ(badge("REDPOINT_GENERAL_EXCHANGE"), c.general);
    }
}

TEST_F(ModelsTest, TheCollectedShipsLeaveOutQualitiesBelow4) {
    json handbook;
    for (const auto& [id, row] : GameConfigStore::instance().table("paperCfg").data().items())
        if (row.value("quality", 0) == 3 && !handbook.contains(id)) handbook[id] = 1;
    // Without a quality-3 row there would be nothing to leave out, and the final check would pass
    // without testing the filter.
    ASSERT_FALSE(handbook.empty()) << "the table has quality-3 blueprints";
    handbook["2"] = 1;
    handbook["1"] = 1;
    TankPaper::instance().update({{"handbook", handbook}});
    EXPECT_EQ(TankPaper::instance().getMainChangeShowHandBook(), (std::vector<std::string>{"1", "2"}));
}
