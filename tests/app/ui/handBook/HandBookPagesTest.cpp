// The medal and officer pages: which entries they list and how, the two looks of their cells, the bonus
// texts, the taps that open the detail dialogs, and the officer biography's two layouts.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/ui/handBook/HandBookFixture.h"
#include "app/ui/handBook/HandBookMedalCellUi.h"
#include "app/ui/handBook/HandBookMedalUi.h"
#include "app/ui/handBook/HandBookOfficerCellUi.h"
#include "app/ui/handBook/HandBookOfficerInfoDialog.h"
#include "app/ui/handBook/HandBookOfficerUi.h"
#include "app/ui/medal/MedalBigIconUi.h"
#include "app/ui/medal/MedalDetailDialog.h"
#include "app/ui/officer/OfficerDetailedDialog.h"
#include "engine/ui/ScrollView.h"

namespace handbook_test {
namespace {

using nlohmann::json;

// Checks the medal and officer entries from the single cell up to the page and the biography
// dialog. Cells are made directly with an id and a collected flag, which decides their look, while
// the lists are built from the collection that a test has put into the models. Taps on a cell open
// a detail dialog, found again by its class name. Collections must be filled in before a page is
// made, because the medal page reads them only once.
class HandBookPagesTest : public HandBookTest {
  protected:
    static bool listed(const std::vector<std::string>& ids, const std::string& id) {
        return std::find(ids.begin(), ids.end(), id) != ids.end();
    }
};

TEST_F(HandBookPagesTest, NothingCollectedIsGreyAndStillOpensTheDetail) {
    auto medal = show<HandBookMedalCellUi>("50101", false);
    auto* icon = dynamic_cast<MedalBigIconUi*>(medal->findField("MedalBigIconUi"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->medalType(), "50101");
    EXPECT_NEAR(icon->scaleX(), 0.65, 1e-9);
    EXPECT_TRUE(icon->findField("medalIconSprite")->isGrey());
    EXPECT_TRUE(icon->findField("medalBGSprite")->isGrey());
    EXPECT_EQ(medal->field<engine::Label>("medalNameLabel")->textColor(), colour("colorGray"));
    ASSERT_TRUE(tap(*medal, "medalButton"));
    auto detail = dialogOf<MedalDetailDialog>("MedalDetailDialog");
    ASSERT_NE(detail, nullptr);
    EXPECT_FALSE(detail->isWornThere());
    // Closes the medal detail before the officer half starts, so the two detail dialogs never
    // overlap.
    detail->close();
    runFrames(2);

    int called = 0;
    // The callback itself checks the order: when it runs, the detail dialog must already be open.
    // The counter then proves that one tap calls it exactly once.
    auto officer = show<HandBookOfficerCellUi>("5001", false, [&called] {
        EXPECT_NE(BaseDialog::getDialogForName("OfficerDetailedDialog"), nullptr) << "the detail opens first";
        ++called;
    });
    for (const char* sprite : {"spriteBg", "spriteIcon", "earofriceSprite", "officerBorder"})
        EXPECT_TRUE(officer->field(sprite)->isGrey()) << sprite;
    EXPECT_EQ(officer->field<engine::Label>("labelName")->textColor(), colour("colorGray"));
    ASSERT_TRUE(tap(*officer, "uiButton"));
    auto officerDetail = dialogOf<OfficerDetailedDialog>("OfficerDetailedDialog");
    ASSERT_NE(officerDetail, nullptr);
    EXPECT_EQ(officerDetail->officerId(), "5001");
    EXPECT_EQ(officerDetail->mode(), 1);
    EXPECT_EQ(called, 1);

    // The same officer as collected, to show that the grey look comes from the flag and not from
    // the officer.
    auto collected = show<HandBookOfficerCellUi>("5001", true);
    EXPECT_FALSE(collected->field("spriteIcon")->isGrey());
    EXPECT_EQ(collected->field<engine::Label>("labelAttr")->textColor(), colour("colorWhite"));
}

TEST_F(HandBookPagesTest, Officer5027IsListedOnceItsPiecesOrItsCollectionSaySo) {
    // Pieces may arrive as text or as a number. "2" and 1 count as owned, while "0" and the
    // unreadable "two" count as none. Being collected is enough without any pieces.
    const struct {
        json pieces;
        std::vector<std::string> collected;
        bool listed;
    } cases[] = {
        {json::object(), {}, false}, {{{"5027", "0"}}, {}, false}, {{{"5027", "two"}}, {}, false},
        {{{"5027", "2"}}, {}, true}, {{{"5027", 1}}, {}, true},    {json::object(), {"5027"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pieces.dump());
        collectOfficers(c.collected, c.pieces);
        const auto entries = HandBookOfficerUi::officerEntries();
        std::vector<std::string> ids;
        for (const auto& entry : entries)
            ids.push_back(entry.id);
        EXPECT_EQ(listed(ids, "5027"), c.listed);
        // The other 94 officers are listed in every case, so 5027 alone makes the difference
        // between 94 and 95.
        EXPECT_EQ(ids.size(), c.listed ? 95u : 94u);
        EXPECT_EQ(ids.front(), "5001");
        EXPECT_EQ(ids.back(), "1009");
        if (c.listed) {
            auto at = std::find(ids.begin(), ids.end(), "5027");
            // 5027 takes its place between 5006 and 5007, so the order does not simply follow the
            // id.
            EXPECT_EQ(*(at - 1), "5006");
            EXPECT_EQ(*(at + 1), "5007");
        }
    }
}

TEST_F(HandBookPagesTest, CellsWriteTheirBonusByTheAttributesFactor) {
    // The labels are already filled by make(), so the cells need not be shown. Type 10 is written
    // as a percentage, while types 24 and 1 are plain amounts. Unlike the bonus panel, a cell puts
    // no space after the plus sign.
    EXPECT_EQ(labelText(*BaseUi::make<HandBookOfficerCellUi>("5001", true), "labelAttr"),
              getlocal("tank_add_type_10") + "+1%");
    EXPECT_EQ(labelText(*BaseUi::make<HandBookOfficerCellUi>("5007", true), "labelAttr"),
              getlocal("tank_add_type_24") + "+1");
    EXPECT_EQ(labelText(*BaseUi::make<HandBookMedalCellUi>("50101", true), "medalAttLabel"),
              getlocal("tank_add_type_1") + "+25");
}

TEST_F(HandBookPagesTest, TheMedalPageListsByQualityAndReadsItsCollectionOnce) {
    collectMedals({"50101"});
    auto page = show<HandBookMedalUi>();
    runFor(0.5);
    ASSERT_EQ(page->grid().listed().size(), 31u);
    // The list runs from the highest quality down, from a quality 5 medal to a quality 2 one.
    EXPECT_EQ(page->grid().listed().front(), "50101");
    EXPECT_EQ(page->grid().listed().back(), "20401");
    EXPECT_TRUE(page->grid().entries().front().collected);
    // A quality without medals gives an empty list but is still stored as the page's filter.
    page->changeListView(6);
    EXPECT_TRUE(page->grid().listed().empty());
    EXPECT_EQ(page->selectType(), 6);
    page->changeListView(std::nullopt);
    EXPECT_EQ(page->selectType(), 6) << "no filter changes nothing";
    page->changeListView(2);
    // In the medal ids used here the first digit is the quality, as in 20101 for quality 2.
    for (const auto& id : page->grid().listed())
        EXPECT_EQ(id.front(), '2');
    // Empties the collection in the models and lists everything again. 50101 stays collected,
    // because changing the filter does not read the models a second time.
    collectMedals({});
    page->changeListView(-1);
    EXPECT_TRUE(page->grid().entries().front().collected) << "read when the page was made";
}

TEST_F(HandBookPagesTest, ALongBiographyScrollsAndAShortOneSitsAtTheTop) {
    // 5001 goes first, while the shipped texts are still in place; the pass for 5006 sets its own
    // text table.
    for (const char* officer : {"5001", "5006"}) {
        SCOPED_TRACE(officer);
        // The shipped biographies all run longer than the page: the short one is a table of its own.
        if (officer == std::string("5006"))
            wzCfg().set(getPlatLanguage(), {{"officer_5006", "Anya Petrova"},
                                            {"officer_Birth", "Born: "},
                                            {"officer_Birth_5006", "1890"},
                                            {"officer_desc_5006", "A carrier admiral."}});
        auto dialog = BaseUi::make<HandBookOfficerInfoDialog>(officer);
        dialog->show();
        runFor(0.5);
        auto* panel = dialog->field("infoPanel");
        auto* scroll = dialog->scrollView();
        ASSERT_NE(scroll, nullptr);
        const double panelHeight = panel->contentSize().height;
        // The full text height is heading, gap and body together; it alone decides whether the
        // page scrolls.
        const double content = dialog->body()->contentSize().height +
                               dialog->heading()->contentSize().height + HandBookOfficerInfoDialog::kGap;
        const bool tall = content > panelHeight;
        EXPECT_EQ(tall, officer == std::string("5001"));
        EXPECT_EQ(scroll->isBounceEnabled(), tall);
        // The visible window keeps the panel's size in both layouts; only the inner container
        // grows.
        EXPECT_EQ(scroll->contentSize(), panel->contentSize());
        // The container is never lower than the panel. As y grows upwards, a short text must start
        // at the panel's full height or it would sink to the bottom. With a panel of 500 and a
        // heading of 30, the heading stands at 500 and the body at 500 - 30 - 10 = 460.
        const double top = tall ? content : panelHeight;
        EXPECT_NEAR(scroll->innerContainerSize().height, top, 1e-9);
        EXPECT_NEAR(dialog->heading()->position().y, top, 1e-9);
        EXPECT_NEAR(dialog->body()->position().y, top - dialog->heading()->contentSize().height - 10, 1e-9);
        EXPECT_EQ(dialog->heading()->string(), getlocal(std::string("officer_") + officer));
        EXPECT_EQ(dialog->body()->string(), getlocal("officer_Birth") +
                                                getlocal(std::string("officer_Birth_") + officer) + "\n\n" +
                                                getlocal(std::string("officer_desc_") + officer));
        dialog->close();
        runFrames(2);
    }
}

}  // namespace
}  // namespace handbook_test
