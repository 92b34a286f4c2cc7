// The shipyard's frame and tabs, its ship card, and the storage and retirement pages.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/core/ui/lists/UIListView.h"
#include "app/models/Formation.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/camp/CampTankGrowthDialog.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "app/ui/paper/PaperComposeUi.h"
#include "app/ui/paper/PaperDialog.h"
#include "app/ui/paper/PaperFixture.h"
#include "app/ui/paper/PaperIconUi.h"
#include "app/ui/paper/PaperSelectNewUi.h"
#include "app/ui/paper/PaperSkillUi.h"
#include "app/ui/paper/PaperStorageButtonsUi.h"
#include "app/ui/paper/PaperStorageNewCellUi.h"
#include "app/ui/paper/PaperTankRetiredUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"

namespace paper_test {
namespace {

using nlohmann::json;

// Cuts the path at its last dot so that pictures compare equal whatever their extension: "a/b.png"
// becomes "a/b". With no dot, rfind gives npos and substr returns the whole path.
std::string stem(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

// Gives an empty string when the screen has no such label, so a missing label fails a comparison
// with expected text instead of crashing the test.
std::string label(BaseUi& screen, const char* name) {
    auto* node = screen.field<engine::Label>(name);
    return node ? node->string() : "";
}

class PaperDialogTest : public PaperTest {
  protected:
    // Passes nullopt on as "no tab named" and runs two frames after show() before handing the
    // dialog to the test.
    std::shared_ptr<PaperDialog> open(std::optional<std::string> tab) {
        auto dialog = BaseUi::make<PaperDialog>(std::move(tab));
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // Gives null both when the tab has no page and when its page is of another type, so callers
    // check it first. The pointer does not own the page; keep the dialog alive while using it.
    template <class T>
    static T* page(PaperDialog& dialog, const char* tab) {
        return dynamic_cast<T*>(dialog.tabViewComponent()->getTab(tab));
    }
};

TEST_F(PaperDialogTest, OpensOnTheNamedTabElseOnTheFleetDraw) {
    // `logged` says whether a complaint is expected. Both fallbacks end on shipDrawButton, but
    // only an unknown name is logged; giving no name is a normal way to open.
    struct Case {
        std::optional<std::string> tab;
        const char* shown;
        bool logged;
    } cases[] = {{"shipDrawButton", "shipDrawButton", false},
                 {std::nullopt, "shipDrawButton", false},
                 {"noSuchTab", "shipDrawButton", true},
                 {"retiredButton", "retiredButton", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tab.value_or("none"));
        // The cases share one log. Without this, the line from the noSuchTab case would still be
        // there for the retiredButton case, which expects none.
        logged.clear();
        auto dialog = open(c.tab);
        EXPECT_EQ(dialog->tabViewComponent()->getCurrentTabName(), std::optional<std::string>(c.shown));
        // The button of the open tab is disabled and another one must stay enabled. The probe is
        // retiredButton when shipDrawButton is open, otherwise shipDrawButton itself.
        EXPECT_FALSE(dialog->field<engine::Button>(c.shown)->isEnabled());
        EXPECT_TRUE(dialog
                        ->field<engine::Button>(c.shown == std::string("shipDrawButton") ? "retiredButton"
                                                                                         : "shipDrawButton")
                        ->isEnabled());
        EXPECT_EQ(loggedLineWith("PaperDialog: no tab noSuchTab"), c.logged);
        EXPECT_NE(dialog->tabViewComponent()->getTab(c.shown), nullptr);
        // 60 is `up1` in fleet(); `up2` is 80 there, so reading the wrong count would show.
        EXPECT_EQ(label(*dialog, "paperNumLabel"), "60") << "the low-grade universal blueprints held";
        dialog->close();
        // The next case opens another dialog, so the closing one gets 20 frames first.
        runFrames(20);
    }
}

TEST_F(PaperDialogTest, TheFrameClosesTheShipyardAndTheStorageTabCarriesTheComposeBadge) {
    auto dialog = open(std::nullopt);
    auto* badge = dialog->findField("REDPOINT_PAPER_COMPOSE");
    ASSERT_NE(badge, nullptr);
    // The badge hangs on the storage tab's button, not on the frame, so it is tied to that tab
    // wherever the button sits.
    EXPECT_EQ(badge->parent(), dialog->findField("shipStorageButton"));
    EXPECT_FALSE(badge->isVisible());
    // Only the pieces are filled, and the badge follows on the next frame. The two fills sit on
    // either side of the threshold: 30 pieces of "13" show the badge, 29 hide it again.
    fill({{"paperpieces", {{"info", {{"13", 30}}}}}});
    runFrames(1);
    EXPECT_TRUE(badge->isVisible());
    fill({{"paperpieces", {{"info", {{"13", 29}}}}}});
    runFrames(1);
    EXPECT_FALSE(badge->isVisible());

    EXPECT_TRUE(tap(*dialog, "CommonNewUi.closeButton"));
    runFrames(30);
    EXPECT_TRUE(dialogs().empty());
}

TEST_F(PaperDialogTest, TheExchangeOpenersAndTheRetireLinkShowTheExchangeList) {
    auto dialog = open("composeButton");
    ASSERT_NE(dialog->composePage(), nullptr);
    // Naming composeButton when opening must land on the exchange list. The Compose list is then
    // chosen by hand so that the last check cannot pass on this leftover state.
    EXPECT_EQ(dialog->composePage()->shownList(), PaperComposeUi::List::Exchange);
    dialog->composePage()->showList(PaperComposeUi::List::Compose);

    EXPECT_TRUE(tap(*dialog, "retiredButton"));
    auto* retired = page<PaperTankRetiredUi>(*dialog, "retiredButton");
    ASSERT_NE(retired, nullptr);
    // The link lives on the retirement page but switches the tab of the dialog around it, and it
    // also resets the list that the compose page was left on.
    EXPECT_TRUE(tap(*retired, "exchangeButton"));
    EXPECT_EQ(dialog->tabViewComponent()->getCurrentTabName(), std::optional<std::string>("composeButton"));
    EXPECT_EQ(dialog->composePage()->shownList(), PaperComposeUi::List::Exchange);
}

TEST_F(PaperDialogTest, TheShipCardShowsABlueprintClassOrAnOwnedShip) {
    auto blueprint = show<PaperIconUi>();
    blueprint->setIconType(PaperIconUi::kShipLook);
    // The id names a blueprint, not a ship: "1" leads to ship type 10100, whose quality 5 gives
    // the background colour and whose picture is compared below without its extension.
    blueprint->setPaperId("1");
    runFrames(1);
    EXPECT_EQ(blueprint->field("qualityBgSprite")->displayedColor(), getQualityBgColor(5));
    EXPECT_EQ(stem(blueprint->field<engine::Sprite>("tankSprite")->pictureName()),
              stem(Tank::getTankMImage("10100")));
    // These marks belong to an owned ship or to the blueprint look, so none may show for a
    // blueprint class in the ship look.
    for (const char* mark : {"tankDrawingImage", "tankLineupImage", "paintIconSprite", "jiaBiaoNode"})
        EXPECT_FALSE(shown(*blueprint, mark)) << mark;
    // Changing the look after the id takes effect at once; no frame is run before the check.
    blueprint->setIconType(PaperIconUi::kBlueprintLook);
    EXPECT_TRUE(shown(*blueprint, "tankDrawingImage"));

    json data = fleet();
    // Type 10100 has quality 5, but a ship with `change` 6 must be coloured as quality 6. This
    // tells the ship's own state apart from its type's.
    data["tank"]["info"]["101"]["change"] = 6;
    fill({{"tank", data["tank"]}});
    auto owned = show<PaperIconUi>();
    owned->setTankInstanceId("101");
    runFrames(1);
    EXPECT_EQ(owned->field("qualityBgSprite")->displayedColor(), getQualityBgColor(6));
    EXPECT_EQ(label(*owned, "lbLevel"), "Lv10");
    EXPECT_TRUE(shown(*owned, "tankLineupImage"));
    EXPECT_NE(
        owned->field<engine::ImageView>("tankLineupImage")->pictureName().find("common_img_yishangzhen"),
        std::string::npos);
    EXPECT_TRUE(shown(*owned, "paintIconSprite")) << "10100 takes paint schemes";
    // Ship 101 has {0} as its painting in fleet(), so the card falls back to the icon for no
    // scheme while still showing that schemes are possible.
    EXPECT_EQ(stem(owned->field<engine::Sprite>("paintIconSprite")->pictureName()),
              stem(PaperIconUi::kNoPaintingIcon));
    EXPECT_FALSE(shown(*owned, "tankDrawingImage"));

    // The same card is reused on purpose: the lineup and paint marks that 101 switched on must go
    // away when 103 replaces it.
    owned->setTankInstanceId("103");
    runFrames(1);
    EXPECT_FALSE(shown(*owned, "tankLineupImage"));
    EXPECT_FALSE(shown(*owned, "paintIconSprite")) << "12400 takes none";
}

class PaperStorageTest : public PaperTest {
  protected:
    // Shows the page by itself, without the shipyard dialog, and runs 20 frames so that the rows
    // can be read afterwards.
    std::shared_ptr<PaperSkillUi> storage() {
        auto page = show<PaperSkillUi>();
        runFrames(20);
        return page;
    }
    // An index past the end throws from at(); a cell of another kind gives null. The pointer does
    // not own the row, which lasts only as long as the list keeps its cell.
    static PaperStorageNewCellUi* row(PaperSkillUi& page, std::size_t index) {
        auto holder = std::dynamic_pointer_cast<ListViewCell>(page.list()->cells().at(index));
        return holder ? dynamic_cast<PaperStorageNewCellUi*>(holder->ui()) : nullptr;
    }
};

TEST_F(PaperStorageTest, ListsTheLineupFromPositionEightThenTheOthersWithTheirNames) {
    json data = fleet();
    // The two values cover both ways of showing the refit: 3 is written after the name as "+3",
    // while 6 leaves the name plain and goes to the quality labels.
    data["tank"]["info"]["105"]["change"] = 3;
    data["tank"]["info"]["106"]["change"] = 6;
    fill({{"tank", data["tank"]}});
    auto page = storage();
    const auto& order = page->shownOrder();
    ASSERT_EQ(order.size(), 6u);
    // 102 stands at position 8 and 101 at position 1, so the lineup is listed from the back. The
    // order of the other four is not pinned here.
    EXPECT_EQ(order[0], "102");
    EXPECT_EQ(order[1], "101");
    // Rows are matched to ships through shownOrder(), so these checks hold wherever 105 and 106
    // are listed.
    for (std::size_t i = 0; i < order.size(); ++i) {
        auto* cell = row(*page, i);
        ASSERT_NE(cell, nullptr) << i;
        if (order[i] == "105") {
            EXPECT_EQ(label(*cell, "tankNameLabel"), getlocal("tank20100") + "+3");
        }
        if (order[i] == "106") {
            EXPECT_EQ(label(*cell, "tankNameLabel"), getlocal("tank10200"));
            EXPECT_EQ(label(*cell, "qualityTitleLabel"), "6");
            EXPECT_EQ(label(*cell, "colourLabel"), "(" + getlocal("quality_6") + ")");
        }
        EXPECT_EQ(shown(*cell, "uplineSprite"), order[i] == "101" || order[i] == "102") << order[i];
    }
}

TEST_F(PaperStorageTest, MarksShowForLineupShipsOnlyAndOneRowOpensAtATime) {
    auto page = storage();
    // Both ships get the prompt, so the difference between the rows can only come from being on
    // the lineup. Row 0 is 102, row 1 is 101 and row 5 is 103.
    Formation::instance().setCultureTankTrainPrompt("101", true);
    Formation::instance().setCultureTankTrainPrompt("103", true);
    runFrames(1);
    EXPECT_TRUE(shown(*row(*page, 1), "viewButtonRedSprite")) << "101, on the lineup";
    EXPECT_FALSE(shown(*row(*page, 5), "viewButtonRedSprite")) << "103, off the lineup";

    auto* first = row(*page, 1);
    auto* second = row(*page, 2);
    ASSERT_TRUE(tap(*first, "viewButton"));
    EXPECT_TRUE(first->isOpen());
    // The list cell must grow with the row inside it; otherwise the opened bar would lie over the
    // next row.
    EXPECT_DOUBLE_EQ(page->list()->cells().at(1)->contentSize().height, PaperStorageNewCellUi::kOpenHeight);
    runFrames(1);
    EXPECT_TRUE(shown(*first->bar(), "trainRedSprite")) << "101 is on the lineup";
    // Opening the second row closes the first without a tap on it. Tapping the open row's own
    // button further down closes it and gives the cell its old height back.
    ASSERT_TRUE(tap(*second, "viewButton"));
    EXPECT_FALSE(first->isOpen());
    EXPECT_TRUE(second->isOpen());
    EXPECT_FALSE(shown(*second->bar(), "trainRedSprite")) << "106 is off the lineup";
    ASSERT_TRUE(tap(*second, "viewButton"));
    EXPECT_FALSE(second->isOpen());
    EXPECT_DOUBLE_EQ(page->list()->cells().at(2)->contentSize().height, PaperStorageNewCellUi::kHeight);
}

TEST_F(PaperStorageTest, TheGrowthButtonsOpenTheFleetDialogsOverTheStorageList) {
    std::vector<std::string> opened;
    CampTankDetailDialog::GrowthCallback step;
    // Registers factories under the three dialogs' class names, so the test sees which arguments
    // the buttons pass. `name` is captured by value because the loop variable is gone when a
    // factory runs; `opened` and `step` are captured by reference and must outlive the taps.
    for (const char* name : {"CampTankTrainDialog", "CampTankChangeDialog", "CampTankUpgradeDialog"})
        engine::ClassRegistry::instance()
            .addWith<BaseUi, std::string, bool, CampTankDetailDialog::GrowthCallback>(
                name,
                [&, name](std::string ship, bool isLineup, CampTankDetailDialog::GrowthCallback callback) {
                    opened.push_back(std::string(name) + " " + ship + (isLineup ? " lineup" : " storage"));
                    // Each opening replaces the callback of the one before, so after the three
                    // taps `step` holds the one given to CampTankUpgradeDialog.
                    step = std::move(callback);
                    return BaseUi::make<BaseDialog>(BaseUi::uiPath("paper", "PaperGetShipDialog"));
                });
    auto page = storage();
    auto* cell = row(*page, 1);
    ASSERT_TRUE(tap(*cell, "viewButton"));
    for (const char* button : {"trainButton", "changeButton", "upLevelButton"}) {
        EXPECT_TRUE(tap(*cell->bar(), button));
        // Closes the opened dialog and lets 30 frames pass, so that it does not cover the bar when
        // the next button is tapped.
        BaseDialog::closeAllDialog();
        runFrames(30);
    }
    // 101 is on the lineup, yet the flag must be false: it tells which list the dialog was opened
    // from, not where the ship serves.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"CampTankTrainDialog 101 storage", "CampTankChangeDialog 101 storage",
                                        "CampTankUpgradeDialog 101 storage"}));
    // Off the lineup's order the dialogs page through the storage's own list, last to first.
    std::vector<std::string> paged;
    std::string at = page->shownOrder().back();
    // Each id goes in at the front before stepping back, so six steps rebuild the list in its
    // shown order. The sixth call steps back from the first ship and must return the last one.
    for (std::size_t i = 0; i < page->shownOrder().size(); ++i) {
        paged.insert(paged.begin(), at);
        at = CampTankGrowthDialog::nextTankId(at, false, -1);
    }
    EXPECT_EQ(paged, page->shownOrder());
    EXPECT_EQ(at, page->shownOrder().back()) << "wrapping at the first";

    // Without training items the rules give no training hint.
    Formation::instance().setCultureTankTrainPrompt("101", true);
    // Calling an empty callback would throw, so the test stops here if no button handed one over.
    ASSERT_TRUE(step);
    step("101");
    EXPECT_FALSE(Formation::instance().getCultureTankTrainPrompt("101")) << "the step reran the hints";
}

class PaperRetireTest : public PaperTest {
  protected:
    // Shows the retirement page alone and runs 20 frames before the test reads its list.
    std::shared_ptr<PaperTankRetiredUi> retire() {
        auto page = show<PaperTankRetiredUi>();
        runFrames(20);
        return page;
    }
    // The confirmation that the page opened for `button`, with the selection of `ship` alone.
    std::string confirm(PaperTankRetiredUi& page, const std::string& ship, const char* button) {
        // toggle() would deselect a ship that is already selected, hence the check. The ship stays
        // selected afterwards, and the caller has to toggle it off.
        if (!page.isSelected(ship)) page.toggle(ship);
        EXPECT_TRUE(tap(page, button));
        auto box = top<CommonGetRewardDialog>();
        // "none" keeps a confirmation that never opened apart from one that opened with an empty
        // reward text.
        if (!box) return "none";
        std::string rewards = box->rewards();
        box->close();
        runFrames(30);
        return rewards;
    }
};

TEST_F(PaperRetireTest, ListsTheShipsOffTheLineupAndSelectsByQualityBox) {
    auto page = retire();
    // 101 and 102 are on the lineup and left out. The rest run from the highest quality down: 5,
    // 4, 2, 1.
    EXPECT_EQ(page->listed(), (std::vector<std::string>{"106", "105", "104", "103"}));
    // Qualities 5 and 6 have no box to tick, so such ships can only be selected one by one on
    // their rows, as 106 is below.
    EXPECT_TRUE(PaperSelectNewUi::boxName(5).empty());
    EXPECT_TRUE(PaperSelectNewUi::boxName(6).empty());
    // Picks add up, and the selection comes out in the list's order, not in the order of picking.
    // Unticking quality 4 takes out 105 alone.
    page->selectQuality(4, true);
    page->selectQuality(1, true);
    EXPECT_EQ(page->selection(), (std::vector<std::string>{"105", "103"}));
    page->selectQuality(4, false);
    EXPECT_EQ(page->selection(), (std::vector<std::string>{"103"}));
    auto holder = std::dynamic_pointer_cast<ListViewCell>(page->list()->cells().at(0));
    ASSERT_TRUE(holder && holder->ui());
    ASSERT_TRUE(tap(*dynamic_cast<BaseUi*>(holder->ui()), "mainButton"));
    // 106 was selected last but stands first, again following the list.
    EXPECT_EQ(page->selection(), (std::vector<std::string>{"106", "103"}));
    runFrames(1);
    EXPECT_TRUE(dynamic_cast<BaseUi*>(holder->ui())->field<engine::CheckBox>("selectCheckBox")->isSelected());
    // Two ships are selected, so the labels read 240 and 100: 120 gems a ship for the reduction
    // and 50 for the high button.
    EXPECT_EQ(label(*page, "reductionLabel"), std::to_string(120 * page->selection().size()));
    EXPECT_EQ(label(*page, "highTitleLabel"), std::to_string(50 * page->selection().size()));

    json data = fleet();
    // Emptying position 1 takes 101 off the lineup, so it joins the list.
    data["lineup"]["info"][0] = json::object();
    fill({{"lineup", data["lineup"]}});
    runFrames(1);
    EXPECT_EQ(page->listed(), (std::vector<std::string>{"101", "106", "105", "104", "103"}));
    EXPECT_TRUE(page->selection().empty()) << "a new fill empties the selection";
}

TEST_F(PaperRetireTest, TheConfirmationShowsWhatTheSelectionGivesBack) {
    json data = fleet();
    auto& ships = data["tank"]["info"];
    ships["103"]["use"] = {1001, 1, 0, 0};
    // Copying 103 brings its level and other values along, so 102 differs only by the type and
    // `use` set next. 104 is built from 106 in the same way.
    ships["102"] = ships["103"];
    ships["102"]["tanktype"] = "11300";
    ships["102"]["use"] = {0, 1, 0, 0};
    ships["106"]["use"] = {0, 3, 0, 0};
    ships["104"] = ships["106"];
    ships["104"]["tanktype"] = "10100";
    ships["104"]["change"] = 6;
    ships["104"]["use"] = {0, 1, 0, 0};
    // Index 7 is position 8. Without emptying it, 102 would stay on the lineup and could not be
    // selected.
    data["lineup"]["info"][7] = json::object();
    // The reduction costs 120 gems for one ship, more than the 100 in fleet(), and its
    // confirmation would not open.
    data["user"]["gem"] = 1000;
    fill(data);
    auto page = retire();
    // The low button gives four fifths of what the high one gives: 60 becomes 48, 120 becomes 96,
    // 5 becomes 4, and 1001 gives 800.8, shown as 801. The reduction instead returns the full 1001
    // for 103, and for 106 three of type 10200, matching the 3 in its `use`.
    struct Case {
        const char* ship;
        const char* button;
        std::vector<std::string> parts;
    } cases[] = {
        {"103", "lowButton", {"13_1", "3_801"}}, {"103", "highButton", {"13_1", "3_1001"}},
        {"103", "reductionButton", {"3_1001"}},  {"102", "lowButton", {"13_4"}},
        {"102", "highButton", {"13_5"}},         {"106", "lowButton", {"14_48"}},
        {"106", "highButton", {"14_60"}},        {"106", "reductionButton", {"26_3_10200"}},
        {"104", "lowButton", {"14_96"}},         {"104", "highButton", {"14_120"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ship) + " " + c.button);
        const std::string rewards = confirm(*page, c.ship, c.button);
        // Bars on both sides make the search match whole parts only; a bare "13_1" would also be
        // found inside "13_10".
        for (const std::string& part : c.parts)
            EXPECT_NE(("|" + rewards + "|").find("|" + part + "|"), std::string::npos) << rewards;
        if (std::string(c.button) == "reductionButton") {
            EXPECT_EQ(rewards.find("13_"), std::string::npos);
        }
        // Clears the selection for the next case. This relies on the page keeping the selection
        // when the confirmation is closed without an answer.
        page->toggle(c.ship);
    }
}

TEST_F(PaperRetireTest, ChecksTheSelectionAndTheGemsThenSendsTheConfirmedAction) {
    auto page = retire();
    EXPECT_TRUE(tap(*page, "lowButton"));
    EXPECT_EQ(toasts(), (std::vector<std::string>{getlocal("paper_select_none")}));
    // Qualities 1 and 2 select 103 and 104.
    page->selectQuality(1, true);
    page->selectQuality(2, true);
    EXPECT_TRUE(tap(*page, "reductionButton"));
    EXPECT_EQ(toasts().back(), getlocal("error_gemNotEnough")) << "240 gems for two, 100 held";
    EXPECT_TRUE(testing_support::sentRequests().empty());

    // The high button costs 50 for each of the two ships, exactly the 100 gems held, so an equal
    // amount must be enough.
    EXPECT_TRUE(tap(*page, "highButton"));
    auto box = top<CommonGetRewardDialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->type(), 10);
    runFrames(30);
    EXPECT_TRUE(tap(*box, "rightButton"));
    ASSERT_EQ(sent().size(), 1u);
    // The ids go out in the list's order, 104 before 103. `isFree` is 0 for the paid high button;
    // the low button at the end sends 1.
    EXPECT_EQ(sent()[0],
              json({{"cmd", "tank.allretire"}, {"params", {{"tankIds", {"104", "103"}}, {"isFree", 0}}}}));
    json data = fleet();
    data["tank"]["info"].erase("103");
    data["tank"]["info"].erase("104");
    // The reply's fleet no longer has the two ships, and the page must take both its list and its
    // empty selection from it.
    answer({{"tank", data["tank"]}});
    runFrames(1);
    EXPECT_EQ(page->listed(), (std::vector<std::string>{"106", "105"}));
    EXPECT_TRUE(page->selection().empty());
    EXPECT_NE(
        std::find_if(audio->calls.begin(), audio->calls.end(),
                     [](const std::string& call) { return call.find("tankBreakup") != std::string::npos; }),
        audio->calls.end())
        << testing::PrintToString(audio->calls);

    page->toggle("105");
    EXPECT_TRUE(tap(*page, "lowButton"));
    runFrames(30);
    ASSERT_TRUE(tap(*top<CommonGetRewardDialog>(), "rightButton"));
    // back() is needed because the first retirement is still in the log of sent requests.
    EXPECT_EQ(sent().back()["params"], json({{"tankIds", {"105"}}, {"isFree", 1}}));
}

}  // namespace
}  // namespace paper_test
