// The inventory: the frame's counters and close, the tabs and their groups, the rows' contents and
// buttons, the lists following the store, and the storage badge cleared by opening it.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "StorageFixture.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/itemCfg.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/redpoint/RedPointCenter.h"
#include "app/models/Notification.h"
#include "app/models/Storage.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonShopDialog.h"
#include "app/ui/commonDialog/CommonSuperTankPackageDialog.h"
#include "app/ui/storage/StorageBoxTenContentUi.h"
#include "app/ui/storage/StorageCellUi.h"
#include "app/ui/storage/StorageContentUi.h"
#include "app/ui/storage/StorageDialog.h"

namespace storage_test {
namespace {

using nlohmann::json;
using Ids = std::vector<std::string>;

class StorageDialogTest : public StorageTest {
  protected:
    StorageContentUi* page(StorageDialog& dialog, const char* tab) {
        // The cast gives null when the tab holds no page of this class, so a test that has not
        // checked the result must be sure the page is built.
        return dynamic_cast<StorageContentUi*>(dialog.tabViewComponent()->getTab(tab));
    }
    // The built row of a page's list, from 1.
    static StorageCellUi* row(StorageContentUi& page, std::size_t place) {
        const auto& cells = page.listView()->cells();
        // A place outside the list and a holder that has no row inside it both give null, so
        // callers can assert on the result instead of reading past the end.
        if (place < 1 || place > cells.size() || cells[place - 1]->children().empty()) return nullptr;
        return dynamic_cast<StorageCellUi*>(cells[place - 1]->children().front().get());
    }
};

TEST_F(StorageDialogTest, OpensOnAllWithTheCountersAndClosesThroughTheFrame) {
    hold({{"1101", 2}});
    auto dialog = open<StorageDialog>();
    EXPECT_EQ(dialog->tabViewComponent()->getCurrentTabName(), std::optional<std::string>("tabAllButton"));
    EXPECT_EQ(title(*dialog, "tabAllButton"), "All");
    EXPECT_EQ(title(*dialog, "tabBoxButton"), "Props");
    EXPECT_EQ(title(*dialog, "tabMaterialButton"), "Materials");
    EXPECT_EQ(text(*dialog->frame(), "moneyLable"), "1200");
    EXPECT_EQ(text(*dialog->frame(), "diamondLable"), "500");
    // Only the model changes here and the dialog is not called, so one frame has to be enough for
    // the frame's counter to move from 500 to 480.
    fill({{"user", {{"gem", 480}}}});
    runFrames(1);
    EXPECT_EQ(text(*dialog->frame(), "diamondLable"), "480") << "the counters follow every frame";

    // The close button belongs to the surrounding frame, so it is reached through the frame's
    // field and not as a field of the dialog.
    ASSERT_TRUE(tap(*dialog, "commonShopDialog.closeButton"));
    runFor(0.5);
    EXPECT_FALSE(dialog->isRunning());
}

TEST_F(StorageDialogTest, EachTabListsItsGroupInTheInventoryOrder) {
    // 1101 box, 1018 key (type 2), 1076 type 4, 1241 type 5, 1005 and 1009 materials, 9999 without a row.
    hold({{"1005", 1}, {"1009", 4}, {"1018", 2}, {"1076", 3}, {"1101", 12}, {"1241", 1}, {"9999", 5}});
    auto dialog = open<StorageDialog>();
    struct Case {
        const char* tab;
        Ids ids;
    };
    // The expected order is not the order of the stored data: a JSON object keeps its keys sorted,
    // which would put 1005 before 1009. The all tab is the four props followed by the two
    // materials, and 9999 appears in no tab.
    const Case cases[] = {
        {"tabAllButton", {"1101", "1018", "1076", "1241", "1009", "1005"}},
        {"tabBoxButton", {"1101", "1018", "1076", "1241"}},
        {"tabMaterialButton", {"1009", "1005"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(tap(*dialog, c.tab));
        runFrames(2);
        StorageContentUi* shown = page(*dialog, c.tab);
        ASSERT_NE(shown, nullptr);
        // The ids and the cells are checked separately, since a right list of ids could still be
        // drawn with too many or too few rows.
        EXPECT_EQ(shown->listedIds(), c.ids);
        EXPECT_EQ(shown->listView()->cells().size(), c.ids.size());
        ASSERT_NE(row(*shown, 1), nullptr);
        EXPECT_EQ(row(*shown, 1)->itemId(), c.ids.front());
    }
    // A held item without a configuration row is left out and leaves a log line, so data newer
    // than the tables does not stop the list.
    EXPECT_TRUE(loggedLineWith("no itemCfg row for the held item 9999"));
}

TEST_F(StorageDialogTest, AnItemUsedUpLeavesEveryTabAndAnEmptyGroupListsNothing) {
    hold({{"1101", 1}, {"1018", 2}});
    auto dialog = open<StorageDialog>();
    // Visiting the tabs in this order builds the three pages and ends on the all tab, which leaves
    // the other two hidden when the store changes below.
    for (const char* tab : {"tabMaterialButton", "tabBoxButton", "tabAllButton"}) {
        ASSERT_TRUE(tap(*dialog, tab));
        runFrames(2);
    }
    // Neither 1101 nor 1018 belongs to the materials, so this page exists but has no ids and no
    // cells.
    EXPECT_TRUE(page(*dialog, "tabMaterialButton")->listedIds().empty());
    EXPECT_TRUE(page(*dialog, "tabMaterialButton")->listView()->cells().empty());

    // The info block replaces the held items as a whole: 1101 is gone because it is absent here,
    // and 1018 falls from 2 to 1.
    hold({{"1018", 1}});
    runFrames(2);
    EXPECT_EQ(page(*dialog, "tabAllButton")->listedIds(), Ids{"1018"});
    EXPECT_EQ(text(*row(*page(*dialog, "tabAllButton"), 1), "lbCount"), "num: 1") << "the count redraws";
    // The all tab was in view and followed the store by itself; the props page was hidden, so it
    // is read only after it has been shown again.
    ASSERT_TRUE(tap(*dialog, "tabBoxButton"));
    runFrames(2);
    EXPECT_EQ(page(*dialog, "tabBoxButton")->listedIds(), Ids{"1018"})
        << "a hidden page lists again when shown";
}

TEST_F(StorageDialogTest, RowsShowTheItemAndTheButtonsOfItsKind) {
    hold({{"1101", 12}, {"1018", 3}, {"1005", 7}, {"1254", 1}});
    // The configuration row is copied, given a corner mark and stored again before the dialog
    // opens, so that the row for 1018 is built from the changed data.
    json marked = itemCfg::get("1018");
    marked["superscript"] = "Vip";
    GameConfigStore::instance().set("itemCfg", "1018", marked);
    auto dialog = open<StorageDialog>();
    StorageContentUi& all = *page(*dialog, "tabAllButton");
    runFrames(2);
    struct Case {
        std::size_t place;
        std::string id;
        bool use, useTen, mark;
    };
    // Places are rows of the all tab, counted from 1. The four kinds differ in their buttons: a
    // box offers both uses, the package and the key offer the single use, and the material offers
    // none.
    const Case cases[] = {
        {1, "1101", true, true, false},    // a box
        {2, "1254", true, false, false},   // a choose-one package
        {3, "1018", true, false, true},    // a key, with a corner mark
        {4, "1005", false, false, false},  // a material
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        StorageCellUi* cell = row(all, c.place);
        ASSERT_NE(cell, nullptr);
        // The id is asserted before the rest, because the checks below would say little if another
        // item stood in this place.
        ASSERT_EQ(cell->itemId(), c.id);
        EXPECT_EQ(text(*cell, "itemNameLabel"), getlocal("item_" + c.id));
        EXPECT_EQ(text(*cell, "lbDesc"), Storage::getItemDesc(c.id));
        EXPECT_EQ(shown(*cell, "selectButton"), c.use);
        EXPECT_EQ(shown(*cell, "selectButton10"), c.useTen);
        // Titles are compared only where the button is expected to show, since a hidden button's
        // text does not matter.
        if (c.use) {
            EXPECT_EQ(title(*cell, "selectButton"), getlocal("use"));
        }
        if (c.useTen) {
            EXPECT_EQ(title(*cell, "selectButton10"), getlocal("storage_useten"));
        }
        EXPECT_EQ(shown(*cell, "ndJiaoB"), c.mark);
        if (c.mark) {
            EXPECT_EQ(text(*cell, "lbJiaoB"), "Vip");
        }
    }
    StorageCellUi& box = *row(all, 1);
    EXPECT_EQ(text(box, "lbCount"), "num: 12");
    // 5 is the quality of the box 1101 in the first row; as in the detail panel, the label's
    // colour adds an alpha of 255.
    const engine::Color3B five = getQualityColor(5);
    EXPECT_EQ(box.field<engine::Label>("itemNameLabel")->textColor(),
              (engine::Color4B{five.r, five.g, five.b, 255}));

    ASSERT_TRUE(tap(box, "tankIconButton"));
    runFor(0.5);
    auto detail = top<CommonMsgBoxDialog>();
    ASSERT_NE(detail, nullptr) << "the icon opens the item's detail box";
    // The detail box is closed and given time to go before the next tap, which must land on the
    // inventory beneath it.
    detail->close();
    runFor(0.5);
    // Row 2 is the choose-one package 1254. Its use button opens a choice first, so together with
    // the icon tap above it leaves the list of sent commands empty.
    ASSERT_TRUE(tap(*row(all, 2), "selectButton"));
    runFor(0.5);
    EXPECT_NE(top<CommonSuperTankPackageDialog>(), nullptr) << "a package opens its choice";
    EXPECT_TRUE(commands().empty());
}

TEST_F(StorageDialogTest, OpeningTheInventoryTurnsTheBadgeOffUntilTheNextNotice) {
    // The notice names 1101 as a new item, and that alone switches the badge on before any dialog
    // is opened.
    fill({{"notification", {{"redPoint", {{"red_storage", {{"1101", 1}}}}}}}});
    ASSERT_TRUE(RedPointCenter::instance().get("REDPOINT_STORATE"));
    auto dialog = open<StorageDialog>();
    // Opening is enough to clear both the badge and the list of new items; no tab or row has to be
    // tapped.
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_STORATE"));
    EXPECT_TRUE(Notification::instance().getNewItems().empty());
    dialog->close();
    runFor(0.5);
    EXPECT_FALSE(RedPointCenter::instance().get("REDPOINT_STORATE")) << "closing turns nothing on";
    // A later notice for another item lights the badge again, so opening the inventory cleared the
    // old notice and did not silence the badge for good.
    fill({{"notification", {{"redPoint", {{"red_storage", {{"1018", 1}}}}}}}});
    EXPECT_TRUE(RedPointCenter::instance().get("REDPOINT_STORATE"));
}

}  // namespace
}  // namespace storage_test
