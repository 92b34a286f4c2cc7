// The military rank panel, its promotion notice, the privilege list and tip, and the honour dialog of the
// country battle with its preview.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "app/ui/militaryRank/MilitaryExploitDialog.h"
#include "app/ui/militaryRank/MilitaryExploittemDialog.h"
#include "app/ui/militaryRank/MilitaryRankCellTipDialog.h"
#include "app/ui/militaryRank/MilitaryRankCellUi.h"
#include "app/ui/militaryRank/MilitaryRankListCellUi.h"
#include "app/ui/militaryRank/MilitaryRankListCellUi2.h"
#include "app/ui/militaryRank/MilitaryRankListDialog.h"
#include "app/ui/militaryRank/MilitaryRankUi.h"
#include "app/ui/militaryRank/MilitaryRankUpgradeUi.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Builds the "military" block that the tests put into the model: day level 3, no credit earned
// that day, and no chests or timed credit recorded. Tests change single keys of the result when
// they need another state, so the defaults here must stay neutral.
json military(long long level, double tcredit, int rflag = 0) {
    return {{"level", level},
            {"tcredit", tcredit},
            {"credit", 0},
            {"rflag", rflag},
            {"rinfo", {{"daylevel", 3}, {"daycredit", 0}, {"getrd", json::object()}}},
            {"linfo", json::object()},
            {"info", {{"rds", json::array()}, {"shop", json::object()}}}};
}

class MilitaryRankUiTest : public CampTest {
  protected:
    // The model is filled before the panel is shown, so the first build already sees the given
    // rank. The 0.6 seconds give the panel time to create its rows before a test looks one up.
    std::shared_ptr<MilitaryRankUi> open(const json& rank) {
        fill({{"military", rank}});
        auto panel = show<MilitaryRankUi>();
        runFor(0.6);
        return panel;
    }
    // Looks the row up by rank in the panel's "allCells" map. The map holds weak references, so a
    // rank with no entry, a row that is gone and a cell of another type all give nullptr. The
    // returned pointer does not own the row and is good only while the panel keeps it.
    static MilitaryRankCellUi* row(MilitaryRankUi& panel, int rank) {
        const auto* cells = panel.userFieldAs<FieldPath::Cells>("allCells");
        if (!cells || !cells->count(rank)) return nullptr;
        return dynamic_cast<MilitaryRankCellUi*>(cells->at(rank).lock().get());
    }
    static std::string text(BaseUi& screen, const char* name) {
        return screen.field<engine::Label>(name)->string();
    }
    // Extends the rank table from 10 to 17 rows. Rank 11 gets "m10" and a mark of 29000, rank 17
    // gets "m16" and 35000. Call it before building a screen that should see the longer table.
    static void useSeventeenRanks() {
        for (int rank = 11; rank <= 17; ++rank) {
            // Copying row 10 keeps its other columns filled, so the added ranks differ from it in
            // just the two values set below.
            json row = GameConfigStore::instance().table("militaryRankCfg").get("10");
            row["liberty"] = "m" + std::to_string(rank - 1);
            row["military"] = 18000 + rank * 1000;
            GameConfigStore::instance().set("militaryRankCfg", std::to_string(rank), row);
        }
    }
    // Collects the nodes of type T under root, parents before their children and siblings in child
    // order, so the first hit is the topmost one in the tree. The root itself is not tested. The
    // pointers do not own the nodes.
    template <class T>
    static std::vector<T*> below(engine::Node& root) {
        std::vector<T*> found;
        // A std::function is needed because the lambda calls itself by name; an auto variable
        // could not be used inside its own initialiser.
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            for (const auto& child : node.children()) {
                if (auto* hit = dynamic_cast<T*>(child.get())) found.push_back(hit);
                walk(*child);
            }
        };
        walk(root);
        return found;
    }
};

TEST_F(MilitaryRankUiTest, RowsMarkReachedRanksAndOfferOnlyTheNextOne) {
    auto panel = open(military(3, 1500));
    EXPECT_EQ(text(*panel, "RankLabel"), getlocal("militaryRank_Name3"));
    EXPECT_EQ(text(*panel, "honorNum"), "1500");
    for (int rank = 1; rank <= 10; ++rank) {
        SCOPED_TRACE(rank);
        MilitaryRankCellUi* cell = row(*panel, rank);
        ASSERT_NE(cell, nullptr);
        // At level 3, rows 1 to 3 carry the mark and row 4 alone has a button. Row 5 and above
        // show neither, so ranks cannot be skipped.
        EXPECT_EQ(cell->field("selectImage")->isVisible(), rank <= 3);
        EXPECT_EQ(cell->field("uiButton")->isVisible(), rank == 4);
    }
    EXPECT_TRUE(row(*panel, 4)->field<engine::Button>("uiButton")->isEnabled()) << "honour equal to the mark";
    // The panel stays open here: new model data alone has to redraw the row. 1499 is one below the
    // 1500 that enabled the button above, which pins the comparison as "at least".
    fill({{"military", military(3, 1499)}});
    runFor(0.1);
    EXPECT_FALSE(row(*panel, 4)->field<engine::Button>("uiButton")->isEnabled());
}

// The honour of 1e9 is far above the marks in the table, so a hidden button can only come from
// being at the top, not from missing honour.
TEST_F(MilitaryRankUiTest, TheTopRankOffersNoPromotion) {
    for (const bool longTable : {false, true}) {
        SCOPED_TRACE(longTable);
        // The short table has to be tried first, because the added rows go into the shared
        // configuration store. Trying both lengths shows that the top is taken from the table and
        // is not fixed at 10.
        if (longTable) useSeventeenRanks();
        const int top = longTable ? 17 : 10;
        auto panel = open(military(top, 1e9));
        for (int rank = 1; rank <= top; ++rank)
            EXPECT_FALSE(row(*panel, rank)->field("uiButton")->isVisible()) << rank;
        panel->removeFromParent();
    }
}

TEST_F(MilitaryRankUiTest, TheClaimNeedsGemsAndAnOpenDay) {
    struct Case {
        long long level;
        int rflag;
        bool enabled;
    };
    // Level 1 has no gems to give, level 3 with rflag 1 has already collected them, and level 3
    // with rflag 0 can collect 10. In both disabled cases the label has to read "0".
    for (const Case c : {Case{1, 0, false}, Case{3, 1, false}, Case{3, 0, true}}) {
        // Packs both inputs into one number for the failure message: level 3 with rflag 1 is
        // traced as 31.
        SCOPED_TRACE(c.level * 10 + c.rflag);
        auto panel = open(military(c.level, 0, c.rflag));
        EXPECT_EQ(panel->field<engine::Button>("captureButton")->isEnabled(), c.enabled);
        EXPECT_EQ(text(*panel, "todayInfoLabelValue"), c.enabled ? "10" : "0");
        panel->removeFromParent();
    }
    auto panel = open(military(3, 0));
    tap(*panel, "captureButton");
    EXPECT_EQ(lastRequest(), json({{"cmd", "military.geteveryreward"}}));
    // The reply carries rflag 1, and that value, not the tap, is what has to disable the button.
    answer({{"military", military(3, 0, 1)}});
    runFor(0.1);
    EXPECT_EQ(toasts().back(), getlocal("militaryRank_getSuccess"));
    EXPECT_FALSE(panel->field<engine::Button>("captureButton")->isEnabled());
}

// Walks one promotion from rank 3 to 4 around its price of 30000 gold: 29999 is refused on the
// client without a request, while exactly 30000 sends the command.
TEST_F(MilitaryRankUiTest, PromotionChecksGoldAndShowsTheNotice) {
    auto panel = open(military(3, 1500));
    fill({{"user", {{"uid", 7}, {"level", 30}, {"gold", 29999}}}});
    tap(*row(*panel, 4), "uiButton");
    EXPECT_EQ(toasts().back(), getlocal("error_goldNotEnough"));
    EXPECT_TRUE(socket->requests().empty());

    // The panel is not reopened between the two taps, so the gold has to be read at the moment of
    // the tap and not when the row was built.
    fill({{"user", {{"uid", 7}, {"level", 30}, {"gold", 30000}}}});
    tap(*row(*panel, 4), "uiButton");
    EXPECT_EQ(lastRequest(), json({{"cmd", "military.updatemillevel"}}));
    answer({{"military", military(4, 1500)}});
    runFor(0.1);
    // Searching from the running scene finds the notice whichever layer holds it, and the count of
    // one catches a notice that is shown twice.
    auto notices = below<MilitaryRankUpgradeUi>(*engine::Director::instance().runningScene());
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(text(*notices[0], "Text_1"), getlocal("militaryRank_Name3"));
    EXPECT_EQ(text(*notices[0], "Text_1_Copy"), getlocal("militaryRank_Name4"));
    EXPECT_EQ(text(*notices[0], "Text_3_Copy"), getlocal("militaryRank_Name4"));
    // The same reply also has to refresh the panel behind the notice: the mark moves up to row 4
    // and the offer to row 5.
    EXPECT_TRUE(row(*panel, 4)->field("selectImage")->isVisible());
    EXPECT_TRUE(row(*panel, 5)->field("uiButton")->isVisible());
}

// Rank 1 unlocks nothing, so the list starts at rank 2 and has one line fewer than the table has
// ranks: 9 for 10 ranks and 16 for 17.
TEST_F(MilitaryRankUiTest, ThePrivilegeListHoldsOneLinePerUnlockingRank) {
    for (const bool longTable : {false, true}) {
        SCOPED_TRACE(longTable);
        if (longTable) useSeventeenRanks();
        fill({{"military", military(3, 0)}});
        auto list = BaseUi::make<MilitaryRankListDialog>();
        auto rows = below<MilitaryRankListCellUi>(*list);
        EXPECT_EQ(rows.size(), longTable ? 16u : 9u);
        EXPECT_EQ(rows.front()->rank(), 2);
        EXPECT_EQ(below<MilitaryRankListCellUi2>(*list).size(), 1u);
        // Index plus 2 gives the rank: rows[2] is rank 4, above the held level 3, while rows[0] is
        // rank 2 and keeps full opacity.
        EXPECT_EQ(rows[2]->opacity(), MilitaryRankListDialog::kDimmed) << "rank 4 is not reached";
        EXPECT_EQ(rows[0]->opacity(), 255u);
        EXPECT_EQ(text(*rows.front(), "rankBonusNum"), "+5%");
        if (longTable) {
            // Index 13 is rank 15, which useSeventeenRanks gave "m14".
            EXPECT_EQ(text(*rows[13], "rankBonusNum"), "-1") << "privilege 14";
        }
    }
}

// Privilege 1 is unlocked by rank 2 and so is held at level 3, where the tip shows its bonus.
// Privilege 5 is not held yet, and "--" stands in place of a figure.
TEST_F(MilitaryRankUiTest, TheTipShowsUnlockingRankAndHeldBonus) {
    fill({{"military", military(3, 0)}});
    auto held = BaseUi::make<MilitaryRankCellTipDialog>(1);
    EXPECT_EQ(text(*held, "itemTitleLvLabel"), getlocal("militaryRank_PrivilegeLV") + "1")
        << "absent from linfo";
    EXPECT_EQ(text(*held, "itemValue1Label"), getlocal("militaryRank_Name2"));
    EXPECT_EQ(text(*held, "itemValue2Label"), "+5%");
    auto later = BaseUi::make<MilitaryRankCellTipDialog>(5);
    EXPECT_EQ(text(*later, "itemValue2Label"), "--");
}

TEST_F(MilitaryRankUiTest, TheHonourBadgeRule) {
    struct Case {
        const char* name;
        json rds;
        double daycredit;
        json getrd;
        bool badge;
    };
    // The first tier is reached at 1000, so 999 shows no badge. A waiting entry in rds is enough
    // without any credit. A getrd of 3 empties a tier, while 2 still leaves something to take, so
    // at 2500 the second tier brings the badge back.
    const Case cases[] = {{"nothing reached", json::array(), 999, json::object(), false},
                          {"timed credit waits", json::array({1}), 0, json::object(), true},
                          {"a reached tier with chests", json::array(), 1000, json::object(), true},
                          {"all taken", json::array(), 1000, {{"1", 3}}, false},
                          {"a second tier left", json::array(), 2500, {{"1", 3}, {"2", 2}}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json rank = military(3, 0);
        rank["info"]["rds"] = c.rds;
        // The credit goes in as decimal text here and as a number in the dialog test below, so
        // both forms have to be readable.
        rank["rinfo"]["daycredit"] = std::to_string(static_cast<long long>(c.daycredit));
        rank["rinfo"]["getrd"] = c.getrd;
        fill({{"military", rank}});
        EXPECT_EQ(MilitaryExploitDialog::hasReward(), c.badge);
    }
}

TEST_F(MilitaryRankUiTest, TheHonourDialogClaimsAReachedTierByItsKey) {
    json rank = military(3, 0);
    // 2600 reaches tiers 1 and 2 but not 3. Together with the emptied tier 1 this gives one tier
    // in each state: taken, claimable and out of reach.
    rank["rinfo"]["daycredit"] = 2600;
    rank["rinfo"]["getrd"] = {{"1", 3}};
    fill({{"military", rank}});
    auto dialog = BaseUi::make<MilitaryExploitDialog>();
    dialog->show();
    runFor(0.6);
    const auto* cells = dialog->userFieldAs<FieldPath::Cells>("allCells");
    ASSERT_NE(cells, nullptr);
    ASSERT_EQ(cells->size(), 5u);
    // Tiers are looked up by their key, counted from 1, and not by position in the list.
    auto tier = [&](int n) { return dynamic_cast<BaseUi*>(cells->at(n).lock().get()); };
    EXPECT_FALSE(tier(1)->field<engine::Button>("claimButton")->isEnabled()) << "all taken";
    EXPECT_TRUE(tier(2)->field<engine::Button>("claimButton")->isEnabled());
    EXPECT_FALSE(tier(3)->field<engine::Button>("claimButton")->isEnabled()) << "not reached";
    EXPECT_FALSE(dialog->field("hourCreditButton")->isVisible());
    tap(*tier(2), "claimButton");
    EXPECT_EQ(lastRequest(), json({{"cmd", "countrybattle.getcreditactive"}, {"params", {{"boxkey", "2"}}}}));
    // Two rewards joined by "|" must become two cells in the preview, which opens by itself once
    // the reply is in.
    answer({{"rewards", "1_1_1016|3_500"}});
    runFor(0.6);
    auto preview = std::dynamic_pointer_cast<MilitaryExploittemDialog>(
        BaseDialog::getDialogForName("MilitaryExploittemDialog"));
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->mode(), 1);
    EXPECT_EQ(below<CommonItemCellUi>(*preview->field("rewardPanel")).size(), 2u);
}

TEST_F(MilitaryRankUiTest, ACollectedPreviewIsGreyedUnderItsLine) {
    // Mode 2 is the collected state. The reward text is separated by a comma here and by "|" in
    // the reply above; both have to split into two cells.
    auto preview = BaseUi::make<MilitaryExploittemDialog>("1_1_1016,3_500", 2);
    EXPECT_TRUE(preview->field("collectedLabel")->isVisible());
    auto cells = below<CommonItemCellUi>(*preview->field("rewardPanel"));
    ASSERT_EQ(cells.size(), 2u);
    EXPECT_EQ(cells[0]->opacity(), MilitaryExploittemDialog::kGreyed);
}

}  // namespace
}  // namespace camp_test
