// The compose page: the order of its rows, the compose and build flows, the break-up, and the exchange
// rows' right-hand spot.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/models/TankPaper.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/paper/PaperComposeCellUi.h"
#include "app/ui/paper/PaperComposeUi.h"
#include "app/ui/paper/PaperExchangeCellUi.h"
#include "app/ui/paper/PaperFixture.h"
#include "app/ui/paper/PaperGetShipDialog.h"
#include "app/ui/paper/PaperRewardUi.h"
#include "engine/scene/Sprite.h"

namespace paper_test {
namespace {

using nlohmann::json;

// Feeds piece and blueprint counts to the models and checks the compose page, the blueprint window
// and the exchange rows against them. The pieces are set by each test, while blueprint 1 is
// already held from the start. A compose or build runs as tap, request, answer and some frames,
// after which the test reads which dialogs are open. Replies carry the new counts themselves, so
// the screens must follow the models rather than do their own sums.
class PaperComposeTest : public PaperTest {
  protected:
    // The pieces are set before the page is built, and 20 frames give its list time to build the
    // cells that tests tap.
    std::shared_ptr<PaperComposeUi> compose(const json& pieces) {
        fill({{"paperpieces", {{"info", pieces}}}});
        auto page = show<PaperComposeUi>();
        runFrames(20);
        return page;
    }
    // An index past the end throws and fails the test; null means that the entry is no list cell
    // or holds no screen.
    static BaseUi* cell(ListView& list, std::size_t index) {
        auto holder = std::dynamic_pointer_cast<ListViewCell>(list.cells().at(index));
        return holder ? dynamic_cast<BaseUi*>(holder->ui()) : nullptr;
    }
};

TEST_F(PaperComposeTest, HeldBlueprintsComeFirstThenReadyPiecesThenTheOthersBySortId) {
    // Blueprints 1 to 3 are quality 5 (sortId 11 to 13), 13 and 14 quality 4, 33 and 40 quality 3.
    auto page = compose({{"1", 31}, {"2", 30}, {"3", 31}, {"13", 30}, {"14", 29}, {"33", 29}, {"40", 10}});
    // Pieces of 3 stand ahead of those of 2, with 31 against 30, although the sortId of 3 is the
    // higher one. The row of the held blueprint comes before all rows of pieces.
    EXPECT_EQ(page->composeRows(),
              (std::vector<std::string>{"build 1", "pieces 1", "pieces 3", "pieces 2", "pieces 13",
                                        "pieces 14", "pieces 33", "pieces 40"}));
    EXPECT_TRUE(shown(*page, "blueButton")) << "compose-all while a blueprint is ready";
    EXPECT_FALSE(shown(*page, "desLabel"));

    // Exactly the pieces a blueprint takes, and one fewer.
    fill({{"paperpieces", {{"info", {{"2", 30}, {"14", 29}}}}}});
    runFrames(20);
    // Row 0 is the held blueprint 1, so the pieces begin at row 1. Blueprint 2 with 30 pieces can
    // be composed, and 14 with 29 shows its progress instead.
    auto* exact = cell(*page->composeList(), 1);
    auto* short_ = cell(*page->composeList(), 2);
    ASSERT_TRUE(exact && short_);
    EXPECT_EQ(dynamic_cast<PaperComposeCellUi&>(*exact).paperId(), "2");
    EXPECT_TRUE(shown(*exact, "composeButton"));
    EXPECT_FALSE(shown(*exact, "proLabel"));
    EXPECT_FALSE(shown(*short_, "composeButton"));
    EXPECT_TRUE(shown(*short_, "proLabel"));

    // With only 29 pieces of 14 left nothing can be composed, so the compose-all button gives way
    // to the description.
    fill({{"paperpieces", {{"info", {{"14", 29}}}}}});
    runFrames(2);
    EXPECT_EQ(page->composeRows(), (std::vector<std::string>{"build 1", "pieces 14"}));
    EXPECT_FALSE(shown(*page, "blueButton"));
    EXPECT_TRUE(shown(*page, "desLabel"));
}

TEST_F(PaperComposeTest, AComposeOpensTheNewBlueprintsWindowWhereItsShipIsBuilt) {
    auto page = compose({{"13", 30}});
    // Row 0 belongs to the held blueprint 1; the pieces of 13 are in row 1.
    ASSERT_TRUE(tap(*cell(*page->composeList(), 1), "composeButton"));
    ASSERT_EQ(sent().size(), 1u);
    EXPECT_EQ(sent()[0], json({{"cmd", "paper.compose"}, {"params", {{"paperId", "13"}}}}));
    // The pieces are used up and blueprint 13 appears beside the two of 1. The window that opens
    // must be for the new one.
    answer({{"paperpieces", {{"info", json::object()}}}, {"paper", {{"info", {{"1", 2}, {"13", 1}}}}}});
    auto window = top<PaperRewardUi>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->paperId(), "13");
    window->close();
    runFrames(30);

    // A held blueprint's row has the same button, but here it opens the window at once, without a
    // request.
    ASSERT_TRUE(tap(*cell(*page->composeList(), 0), "composeButton")) << "the held blueprint 1";
    window = top<PaperRewardUi>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->paperId(), "1");
    ASSERT_TRUE(tap(*window, "blueButton"));
    EXPECT_EQ(sent().back(), json({{"cmd", "tank.produce"}, {"params", {{"paperId", "1"}}}}));
    // The build used one of the two blueprints 1. The success must replace the window with the
    // reveal of ship 10100, as the list of open dialogs shows.
    answer({{"paper", {{"info", {{"1", 1}, {"13", 1}}}}}});
    runFrames(30);
    auto reveal = top<PaperGetShipDialog>();
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(reveal->tankId(), "10100");
    EXPECT_EQ(dialogs(), (std::vector<std::string>{"PaperGetShipDialog"}));
}

// The test's own pointer keeps the window object alive after close(), so the late reply meets a
// closed window, not a destroyed one.
TEST_F(PaperComposeTest, ABuildAnsweredAfterTheWindowClosedShowsNothingButTheModelsTakeIt) {
    auto window = BaseUi::make<PaperRewardUi>("1");
    window->show();
    runFrames(30);
    ASSERT_TRUE(tap(*window, "blueButton"));
    window->close();
    runFrames(30);
    // Blueprint 1 is absent from the reply's list, and its count must fall to 0: the list replaces
    // the old one and is not merged into it.
    answer({{"paper", {{"info", {{"13", 2}}}}}});
    runFrames(30);
    EXPECT_TRUE(dialogs().empty());
    EXPECT_EQ(TankPaper::instance().getCountByPaperId("1"), 0);
}

TEST_F(PaperComposeTest, TheBreakUpSendsOneBlueprintAndClosesTheWindowOnSuccess) {
    // The reward depends on the blueprint: 1, of quality 5, gives another one than 33, of quality
    // 3. The confirm dialog below must show the same string.
    EXPECT_EQ(PaperRewardUi::breakUpRewards("1"), "14_20");
    EXPECT_EQ(PaperRewardUi::breakUpRewards("33"), "13_5");
    auto window = BaseUi::make<PaperRewardUi>("1");
    window->show();
    runFrames(30);
    ASSERT_TRUE(tap(*window, "redButton"));
    auto confirm = top<CommonGetRewardDialog>();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->type(), 6);
    EXPECT_EQ(confirm->rewards(), "14_20");
    runFrames(30);
    ASSERT_TRUE(tap(*confirm, "rightButton"));
    // The request maps each blueprint to a number, here one of blueprint 1. The reply leaves one
    // held, so the window closes because of the success and not because none are left.
    EXPECT_EQ(sent().back(), json({{"cmd", "paper.breakuppaper"}, {"params", {{"paperIds", {{"1", 1}}}}}}));
    answer({{"paper", {{"info", {{"1", 1}}}, {"up2", 100}}}});
    runFrames(30);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(PaperComposeTest, TheExchangeRowShowsTheVipLevelNeededElseTheShortfallElseItsButton) {
    // Exactly one of three nodes is shown in the `spot`. A VIP level too low wins over everything:
    // 10100 at VIP 10 shows 11, and only at 11 does its shortfall appear. For 30400 an up2 of 80
    // is just enough, and 79 is one short.
    struct Case {
        const char* ship;
        long long vip;
        double up2;
        const char* spot;
        std::vector<std::string> digits;
    } cases[] = {
        {"20500", 0, 80, "exchangeButton", {}},    {"30400", 0, 80, "exchangeButton", {}},
        {"10100", 10, 80, "vipPanel", {"1", "1"}}, {"30200", 3, 80, "vipPanel", {"4"}},
        {"30400", 0, 79, "desLabel", {}},          {"10100", 11, 79, "desLabel", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ship) + " at VIP " + std::to_string(c.vip));
        fill({{"user", {{"vip", c.vip}}}, {"paper", {{"info", {{"1", 2}}}, {"up1", 60}, {"up2", c.up2}}}});
        auto row = show<PaperExchangeCellUi>(c.ship);
        runFrames(1);
        // Looks at all three nodes, so a second one left visible fails the case too.
        for (const char* spot : {"exchangeButton", "desLabel", "vipPanel"})
            EXPECT_EQ(shown(*row, spot), std::string(spot) == c.spot) << spot;
        if (!c.digits.empty()) {
            // The first digit's sprite is used only for levels of two digits: shown for 11, hidden
            // for 4. The last digit is in numsprite3 either way.
            EXPECT_EQ(shown(*row, "numsprite1"), c.digits.size() == 2);
            const std::string units = row->field<engine::Sprite>("numsprite3")->pictureName();
            EXPECT_NE(units.find("vipnumber_txt_" + c.digits.back()), std::string::npos) << units;
        }
        // Takes the row out of the scene before the next case adds its own.
        row->removeFromParent();
    }
    // The models still hold the last case's values, VIP 11 and an up2 of 79, and this ship can be
    // exchanged with them.
    auto row = show<PaperExchangeCellUi>("20500");
    runFrames(1);
    ASSERT_TRUE(tap(*row, "exchangeButton"));
    // The row is made for ship 20500, but the request names its blueprint, 33.
    EXPECT_EQ(sent().back(), json({{"cmd", "paper.exchangepaper"}, {"params", {{"paperId", "33"}}}}));
}

TEST_F(PaperComposeTest, TheExchangeListRunsByGradeVipLevelAndSortId) {
    const auto order = PaperComposeUi::exchangeOrder();
    // Stops on a wrong length, as the checks below index up to 57.
    ASSERT_EQ(order.size(), 59u);
    EXPECT_EQ(order.front(), "20500") << "grade 1, sortId 43";
    EXPECT_EQ(order[27], "30400") << "grade 2 without a VIP level, sortId 19";
    // The last two ships both need VIP 11, so the sortId decides between them: 11 comes before 13.
    EXPECT_EQ(order[57], "10100") << "VIP 11, sortId 11";
    EXPECT_EQ(order.back(), "30100") << "VIP 11, sortId 13";
}

}  // namespace
}  // namespace paper_test
