// The catalogue dialog: the officer tab's gate, the bottom bar and info texts of each tab, the filter kept
// per tab, taps before the deferred ship page, and the release of the card pictures.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/resCfg.h"
#include "app/models/Tank.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/handBook/HandBookDialog.h"
#include "app/ui/handBook/HandBookFixture.h"
#include "app/ui/handBook/HandBookPage.h"
#include "app/ui/handBook/HandBookTankPropertyUi.h"
#include "app/ui/handBook/HandBookTankSelectUi.h"

namespace handbook_test {
namespace {

using nlohmann::json;
using OfficerTab = HandBookDialog::OfficerTab;

// Drives the whole catalogue dialog, from the player's data down to the panels it opens. player()
// loads a level and an officer switch into the models, open() shows a dialog and waits until its
// first page exists, and the tests then tap named fields and read back the current tab, the toasts
// or a dialog found by its class name. The officer tab's state is fixed when the dialog is built,
// so player() has to run before open(). Filters belong to the pages: they survive a change of tab
// but end with the dialog.
class HandBookDialogTest : public HandBookTest {
  protected:
    // The player at `level` with the officer switch (none: no switch at all).
    static void player(int level, std::optional<json> officerSwitch) {
        json data = camp_test::fleet();
        data["user"]["level"] = level;
        // Starts from an empty switch table, so that without a value the funOfficer key is truly
        // absent and not left over from the fleet data.
        data["switch"] = json::object();
        if (officerSwitch) data["switch"]["funOfficer"] = *officerSwitch;
        fill(data);
    }
    std::shared_ptr<HandBookDialog> open() {
        auto dialog = BaseUi::make<HandBookDialog>();
        dialog->show();
        // The ship page is made a frame after show(), so tests that need a page must let time run
        // first.
        runFor(0.5);
        return dialog;
    }
    static std::string current(const HandBookDialog& dialog) {
        return dialog.tabViewComponent()->getCurrentTabName().value_or("");
    }
    // The title of the message box on top (the description box), or "".
    static std::string boxTitle() {
        // A missing box or title gives "", which fails a comparison with a real title instead of
        // crashing the test.
        auto box = dialogOf<CommonMsgBoxDialog>("CommonMsgBoxDialog");
        if (!box) return "";
        auto* title = box->findField("dialogTitleLabel");
        auto* label = dynamic_cast<engine::Label*>(title);
        return label ? label->string() : "";
    }
};

TEST_F(HandBookDialogTest, TheOfficerTabFollowsTheSwitchAndTheLevelAtBuildTime) {
    // The level counts only while the switch is 1: 49 is locked and 50 opens. With switch 0 even
    // level 60 gets the "unopened" toast, and with -1 or no switch the tab is hidden.
    const struct {
        int level;
        std::optional<json> officerSwitch;
        OfficerTab tab;
        std::string toast;  // what a tap on the tab shows; "" when it opens
    } cases[] = {
        {49, json(1), OfficerTab::LevelLocked, getlocal("buildingOpenlevelUnlock", {50})},
        {50, json(1), OfficerTab::Open, ""},
        {60, json(0), OfficerTab::Unopened, getlocal("unopened2")},
        {60, json(-1), OfficerTab::Hidden, ""},
        {60, std::nullopt, OfficerTab::Hidden, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " switch "
                                        << (c.officerSwitch ? c.officerSwitch->dump() : "none"));
        player(c.level, c.officerSwitch);
        auto dialog = open();
        EXPECT_EQ(dialog->officerTab(), c.tab);
        auto* officer = dialog->field(HandBookDialog::kOfficerTab);
        ASSERT_NE(officer, nullptr);
        EXPECT_EQ(officer->isVisible(), c.tab != OfficerTab::Hidden);
        // A hidden tab must also have no rule in the tab view; making the button invisible is not
        // enough.
        EXPECT_EQ(dialog->tabViewComponent()->rule(HandBookDialog::kOfficerTab) != nullptr,
                  c.tab != OfficerTab::Hidden);
        // The visible tabs stand from the left in bind order, one after the other.
        const double tank = dialog->field(HandBookDialog::kTankTab)->position().x;
        const double superTank = dialog->field(HandBookDialog::kSuperTankTab)->position().x;
        const double medal = dialog->field(HandBookDialog::kMedalTab)->position().x;
        EXPECT_LT(tank, superTank);
        // Compares the gaps between neighbouring tabs, so the check holds whatever the tab width
        // is.
        EXPECT_NEAR(medal - superTank, superTank - tank, 1e-9);
        // A hidden officer tab has no place in the row and nothing to tap, so this case ends here,
        // closing its dialog before the next one is built.
        if (c.tab == OfficerTab::Hidden) {
            dialog->close();
            runFrames(2);
            continue;
        }
        EXPECT_NEAR(officer->position().x - medal, medal - superTank, 1e-9);
        // Toasts pile up over the cases, so the count before the tap proves that this tap added
        // exactly one.
        const std::size_t before = toasts().size();
        ASSERT_TRUE(tap(*dialog, HandBookDialog::kOfficerTab));
        runFrames(2);
        if (c.toast.empty()) {
            EXPECT_EQ(current(*dialog), HandBookDialog::kOfficerTab);
            EXPECT_NE(dialog->currentPage(), nullptr);
        } else {
            ASSERT_EQ(toasts().size(), before + 1);
            EXPECT_EQ(toasts().back(), c.toast);
            EXPECT_EQ(current(*dialog), HandBookDialog::kTankTab) << "the current tab stays";
            EXPECT_TRUE(dialog->tabViewComponent()->getTab(HandBookDialog::kTankTab)->isVisible());
        }
        dialog->close();
        runFrames(2);
    }
}

TEST_F(HandBookDialogTest, ALevelReachedWhileOpenLeavesTheOfficerTabLocked) {
    player(49, json(1));
    auto dialog = open();
    // Raises the level under the open dialog. The tap is still refused with the level 50 toast,
    // because the lock was decided when the dialog was built.
    player(50, json(1));
    ASSERT_TRUE(tap(*dialog, HandBookDialog::kOfficerTab));
    EXPECT_EQ(current(*dialog), HandBookDialog::kTankTab);
    EXPECT_EQ(toasts().back(), getlocal("buildingOpenlevelUnlock", {50}));
}

TEST_F(HandBookDialogTest, EachTabLaysOutTheBottomBarAndExplainsItself) {
    player(60, json(1));
    auto dialog = open();
    const double width = dialog->field("buttonPanel")->contentSize().width;
    // The bonus value is the button's x as a share of the bar's width. It stands in the middle at
    // 0.5 on both ship tabs and moves to 0.2, the place of the bonds button, on the medal and
    // officer tabs.
    const struct {
        const char* tab;
        bool bonds;
        double bonus;
        bool filter;
        std::string title;
        std::string text;
    } cases[] = {
        {HandBookDialog::kTankTab, true, 0.5, true,
         getlocal("handbook_Tank") + getlocal("explainTitle_Atlas"), getlocal("explainDesc_Atlas")},
        {HandBookDialog::kSuperTankTab, false, 0.5, false,
         getlocal("handbook_Tank") + getlocal("explainTitle_Atlas"), getlocal("explainDesc_Atlas")},
        {HandBookDialog::kMedalTab, false, 0.2, true,
         getlocal("handbook_Medal") + getlocal("explainTitle_Atlas"), getlocal("explainDesc_Medal")},
        {HandBookDialog::kOfficerTab, false, 0.2, true,
         getlocal("handbook_Officer") + getlocal("explainTitle_Atlas"), getlocal("explainDesc_Officer")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab);
        ASSERT_TRUE(tap(*dialog, c.tab));
        runFrames(2);
        EXPECT_EQ(dialog->field("fettersButton")->isVisible(), c.bonds);
        EXPECT_EQ(dialog->field("selectButton")->isVisible(), c.filter);
        EXPECT_NEAR(dialog->field("propertyButton")->position().x, width * c.bonus, 1e-9);
        if (c.bonds) {
            EXPECT_NEAR(dialog->field("fettersButton")->position().x, width * 0.2, 1e-9);
        }
        if (c.filter) {
            EXPECT_NEAR(dialog->field("selectButton")->position().x, width * 0.8, 1e-9);
        }
        ASSERT_TRUE(tap(*dialog, "infoButton"));
        EXPECT_EQ(boxTitle(), c.title);
        auto box = dialogOf<CommonMsgBoxDialog>("CommonMsgBoxDialog");
        ASSERT_NE(box, nullptr);
        bool hasText = false;
        // The explanation is looked for by its text among the direct children of the box's panel.
        for (const auto& child : box->field("dialogPanel")->children())
            if (auto* label = dynamic_cast<engine::Label*>(child.get()); label && label->string() == c.text)
                hasText = true;
        EXPECT_TRUE(hasText);
        // Closes the box so that the next tab's title is read from a new box and not from this
        // one.
        box->close();
        runFrames(2);
    }
}

TEST_F(HandBookDialogTest, EachPageKeepsItsOwnFilterAndANewCatalogueStartsOnAllShips) {
    player(60, json(1));
    auto dialog = open();
    ASSERT_NE(dialog->currentPage(), nullptr);
    EXPECT_EQ(dialog->currentPage()->selectType(), HandBookPage::kAll);
    ASSERT_TRUE(tap(*dialog, "selectButton"));
    runFor(0.5);
    auto filter = dialogOf<HandBookTankSelectUi>("HandBookTankSelectUi");
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(tap(*filter, "fourStarTankBox"));
    // The star box only picks the quality; the red button confirms it and passes 4 on to the ship
    // page.
    ASSERT_TRUE(tap(*filter, "redButton"));
    EXPECT_EQ(dialog->page(HandBookDialog::kTankTab)->selectType(), 4);

    ASSERT_TRUE(tap(*dialog, HandBookDialog::kMedalTab));
    // The medal page starts on all entries, although the ship page is already filtered to 4.
    EXPECT_EQ(dialog->currentPage()->selectType(), HandBookPage::kAll);
    // The panel opened on the medal tab lists the medal page, even if the tab changes before it is confirmed.
    ASSERT_TRUE(tap(*dialog, "selectButton"));
    runFor(0.5);
    filter = dialogOf<HandBookTankSelectUi>("HandBookTankSelectUi");
    ASSERT_NE(filter, nullptr);
    ASSERT_TRUE(tap(*filter, "twoStarTankBox"));
    filter->redButtonClick();
    EXPECT_EQ(dialog->page(HandBookDialog::kMedalTab)->selectType(), 2);
    ASSERT_TRUE(tap(*dialog, HandBookDialog::kTankTab));
    // Confirming 2 for the medals has left the ship page's 4 untouched.
    EXPECT_EQ(dialog->currentPage()->selectType(), 4);

    // The bonus panel reads the current page's filter.
    ASSERT_TRUE(tap(*dialog, "propertyButton"));
    auto bonus = dialogOf<HandBookTankPropertyUi>("HandBookTankPropertyUi");
    ASSERT_NE(bonus, nullptr);
    // The per cent sign shows that the ship attributes are listed: on the medal tab the first row
    // would read "+ 0".
    EXPECT_EQ(bonus->rows()[0].value, "+ 0%");
    bonus->close();

    dialog->close();
    runFrames(2);
    auto again = open();
    EXPECT_EQ(current(*again), HandBookDialog::kTankTab);
    EXPECT_EQ(again->currentPage()->selectType(), HandBookPage::kAll);
}

TEST_F(HandBookDialogTest, TapsBeforeTheDeferredShipPageExistsOpenNothing) {
    player(60, json(1));
    auto dialog = BaseUi::make<HandBookDialog>();
    dialog->show();
    // No frame has run since show(), so there is no page yet. The handlers are called directly and
    // must return without opening a panel, as both would need a page to read or to filter.
    EXPECT_EQ(dialog->currentPage(), nullptr);
    dialog->propertyButtonClick();
    dialog->selectButtonClick();
    EXPECT_EQ(dialogOf<BaseDialog>("HandBookTankPropertyUi"), nullptr);
    EXPECT_EQ(dialogOf<BaseDialog>("HandBookTankSelectUi"), nullptr);
    runFrames(2);
    EXPECT_NE(dialog->currentPage(), nullptr) << "the ship page follows a frame later";
}

TEST_F(HandBookDialogTest, TheCardPicturesGoOnceWhetherItClosesOrAllDialogsAreClosed) {
    const std::string card = resCfg::pngOrJpg2Webp(Tank::getTankMImage("10100"));
    // Counts how often this one card's texture was released, so a second release fails the test as
    // surely as a missing one.
    auto releases = [&] {
        const auto released = cache->callsOf("texture- ");
        return std::count(released.begin(), released.end(), card);
    };
    resCfg::GameQueries queries;
    // Makes 10100 the only ship the resource lookup knows, so its card is sure to be among the
    // pictures handled.
    queries.tankCfgIds = [] { return std::vector<std::string>{"10100"}; };
    queries.getTankMImage = &Tank::getTankMImage;
    resCfg::instance().setGameQueries(queries);
    player(60, json(1));
    auto dialog = open();
    // Drops the calls logged while opening, so that only releases caused by closing are counted.
    cache->calls.clear();
    ASSERT_TRUE(tap(*dialog, "commonDialogFrame1CloseUi.closeButton"));
    runFrames(2);
    EXPECT_EQ(releases(), 1);

    open();
    cache->calls.clear();
    // This path does not go through close(), so a release that hung on close() alone would be
    // missed here.
    BaseDialog::closeAllDialog();
    runFrames(2);
    EXPECT_EQ(releases(), 1) << "closing every dialog skips close";
}

}  // namespace
}  // namespace handbook_test
