// The full-screen store and the older one: the tab it opens on, the gated tabs, the openers by name, the
// frame's counters and close. The goods page and its rows: the goods and their order, the unmet
// requirements, the purchase limits, buying through the count dialog. The purchase dialog's pack rows:
// the bare row, the packs of each list kind, the sale and the requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "ShopFixture.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/ModelCenter.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonBuyTimesDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonNewDialog.h"
#include "app/ui/commonDialog/CommonShopDialog.h"
#include "app/ui/shop/ShopBuildShipUi.h"
#include "app/ui/shop/ShopDialog.h"
#include "app/ui/shop/ShopGetOfficerUi.h"
#include "app/ui/shop/ShopNewCellUi.h"
#include "app/ui/shop/ShopNewUiDialog.h"
#include "app/ui/shop/ShopNewUiDialogCellUi.h"
#include "app/ui/shop/ShopNormalOrVipUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

// Names the missing label in the result, so a failed comparison tells which field was not found.
std::string text(BaseUi& screen, const std::string& label) {
    auto* node = screen.findField(label);
    auto* shown = dynamic_cast<engine::Label*>(node);
    return shown ? shown->string() : "<no label " + label + ">";
}

// Missing nodes count as not shown, so a false result alone does not prove that the field exists.
bool shown(BaseUi& screen, const std::string& name) {
    auto* node = screen.findField(name);
    return node && node->isVisible();
}

// Disabled and missing look the same here: both give false.
bool enabled(BaseUi& screen, const std::string& name) {
    auto* button = dynamic_cast<engine::Widget*>(screen.findField(name));
    return button && button->isEnabled();
}

// Each test builds its models with account(), opens the store, a row or a dialog on its own, and
// plays the server with answer(). Rows are often shown without the store around them, which keeps
// the goods tests free of tabs and lists.
class StoreTest : public shop_test::ShopTest {
  protected:
    void SetUp() override {
        ShopTest::SetUp();
        // The folder holds the layout that StandIn loads, so it has to be added before a store
        // creates one of those pages. The macro must be a string literal, because it is joined
        // with the path at compile time.
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/shop/fixtures");
        // The draw panel and the medal page are other screens' work: stand-ins of their size.
        for (const char* name : {"ShopUi", "ShopMedalUi"})
            engine::ClassRegistry::instance().add<BaseUi>(
                name, [name](const json&) -> std::shared_ptr<BaseUi> { return BaseUi::make<StandIn>(name); });
        // Level 55 passes the gates at 40 and 50 and funOfficer is on, so each tab is open unless
        // a test calls account() with other values.
        account(55, 3, 5000, {{"funOfficer", 1}});
    }

    // Takes the place of two pages by registering under their names. It answers className() with
    // the name it was created for, so page() reports "ShopMedalUi" for the medal tab although the
    // class is another.
    class StandIn : public BaseUi {
      public:
        explicit StandIn(std::string name)
            : BaseUi(uiPath("shop", "StandInShopUi")), name_(std::move(name)) {}
        std::string className() const override { return name_; }

      private:
        std::string name_;
    };

    // Leaving out switches means that the server sent none, which shuts the recruit tab but not
    // the medal tab. Purchases in bought are keyed by "item" plus the id, each with a num.
    static void account(long long level, long long vip, long long gem, const json& switches = json::object(),
                        const json& bought = json::object()) {
        ModelCenter::instance().fill(
            {{"user",
              {{"uid", 7}, {"level", level}, {"vip", vip}, {"gem", gem}, {"gold", 120000}, {"tutorial", 10}}},
             {"switch", switches},
             {"shop", {{"info", bought}}}});
    }

    // Without a tab name the store picks its own first tab, which differs from passing a name it
    // does not know only in the input.
    std::shared_ptr<ShopNewUiDialog> store(std::optional<std::string> tab = std::nullopt) {
        auto dialog = BaseUi::make<ShopNewUiDialog>(std::move(tab));
        dialog->show();
        runFrames(2);
        return dialog;
    }

    // The marker keeps a store without a current tab apart from any real tab name.
    static std::string current(ShopNewUiDialog& dialog) {
        return dialog.tabViewComponent()->getCurrentTabName().value_or("<none>");
    }
    // Gives the class name of the tab's page, or a marker when the tab has no page or holds
    // something that is not a BaseUi.
    static std::string page(ShopNewUiDialog& dialog, const std::string& tab) {
        auto* view = dynamic_cast<BaseUi*>(dialog.tabViewComponent()->getTab(tab));
        return view ? view->className() : "<no page>";
    }
};

// --- The store -------------------------------------------------------------------------------------

TEST_F(StoreTest, OpensOnTheNamedTabElseOnTheShipDraw) {
    struct Case {
        std::optional<std::string> tab;
        const char* current;
        const char* page;
    };
    // Covers no name, two valid names and an unknown one; the unknown one must fall back to the
    // ship draw and not leave the store empty.
    for (const Case& c : {Case{std::nullopt, "lotteryButton", "ShopBuildShipUi"},
                          Case{"shopButton", "shopButton", "ShopNormalOrVipUi"},
                          Case{"recruitButton", "recruitButton", "ShopGetOfficerUi"},
                          Case{"noSuchButton", "lotteryButton", "ShopBuildShipUi"}}) {
        SCOPED_TRACE(c.tab.value_or("no tab"));
        auto dialog = store(c.tab);
        EXPECT_EQ(current(*dialog), c.current);
        EXPECT_EQ(page(*dialog, c.current), c.page);
        EXPECT_FALSE(enabled(*dialog, c.current)) << "the current tab is shown disabled";
        for (const char* other : {"lotteryButton", "shopButton", "medalButton", "recruitButton"})
            if (std::string(other) != c.current) {
                EXPECT_TRUE(enabled(*dialog, other)) << other;
            }
        // Closed before the next case, so that only one store is open at a time.
        dialog->close();
        runFrames(1);
    }
}

TEST_F(StoreTest, TheFirstGuideFindsTheDrawPanelThroughTheStoresFields) {
    auto dialog = store();
    // The path goes by field names and an index, so renaming a field on the way or changing how
    // allCells counts breaks the guide without a compile error.
    auto* button = FieldPath::find(*dialog, "ShopBuildShipUi.allCells.1.shopleadButton").node;
    ASSERT_NE(button, nullptr);
    EXPECT_NE(FieldPath::find(*dialog, "CommonShopDialog.closeButton").node, nullptr);
}

TEST_F(StoreTest, TheMedalAndRecruitTabsAreGatedAsTheMainBarGatesThem) {
    struct Case {
        const char* name;
        long long level;
        json switches;
        std::optional<std::string> openWith;
        const char* tap;  // nullptr: nothing tapped
        std::vector<std::string> toasts;
        const char* current;
        bool recruitShown;
    };
    // Built with the same text keys as the toasts, so a change of wording does not break the test,
    // while a wrong level does.
    const std::string medalLevel = getlocal("buildingOpenlevelUnlock", {"40"});
    const std::string officerLevel = getlocal("buildingOpenlevelUnlock", {"50"});
    // The two gates treat a missing switch differently: medals stay open without funMedal and shut
    // only at 0, while recruiting needs funOfficer at 1. A value of -1 also removes the recruit
    // button. Levels 39 and 40, and 49 and 50, lie on either side of the two limits.
    const std::vector<Case> cases = {
        {"medal below its level",
         39,
         json::object(),
         std::nullopt,
         "medalButton",
         {medalLevel},
         "lotteryButton",
         true},
        {"medal switch 0",
         55,
         {{"funMedal", 0}},
         std::nullopt,
         "medalButton",
         {getlocal("unopened")},
         "lotteryButton",
         true},
        {"medal open without a switch",
         40,
         {{"funOfficer", 1}},
         std::nullopt,
         "medalButton",
         {},
         "medalButton",
         true},
        {"recruit below its level",
         49,
         {{"funOfficer", 1}},
         std::nullopt,
         "recruitButton",
         {officerLevel},
         "lotteryButton",
         true},
        {"recruit without a switch",
         55,
         json::object(),
         std::nullopt,
         "recruitButton",
         {getlocal("unopened2")},
         "lotteryButton",
         true},
        {"recruit switch 0",
         55,
         {{"funOfficer", 0}},
         std::nullopt,
         "recruitButton",
         {getlocal("unopened2")},
         "lotteryButton",
         true},
        {"recruit hidden at -1", 55, {{"funOfficer", -1}}, std::nullopt, nullptr, {}, "lotteryButton", false},
        {"recruit open", 50, {{"funOfficer", 1}}, std::nullopt, "recruitButton", {}, "recruitButton", true},
        {"a shut tab named",
         39,
         {{"funOfficer", 1}},
         "medalButton",
         nullptr,
         {medalLevel},
         "lotteryButton",
         true},
        {"a hidden tab named",
         55,
         {{"funOfficer", -1}},
         "recruitButton",
         nullptr,
         {getlocal("unopened2")},
         "lotteryButton",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        account(c.level, 3, 5000, c.switches);
        // toasts() is compared as a whole list, so one left from the case before would fail this
        // one. It is cleared before the store opens because a shut tab named at opening already
        // toasts there.
        CommonDialogTool::removeAllTips();
        auto dialog = store(c.openWith);
        // Rows without a tap expect their toast from the opening itself.
        if (c.tap) {
            ASSERT_TRUE(tap(*dialog, c.tap));
        }
        runFrames(1);
        EXPECT_EQ(toasts(), c.toasts);
        EXPECT_EQ(current(*dialog), c.current);
        EXPECT_EQ(shown(*dialog, "recruitButton"), c.recruitShown);
        dialog->close();
        runFrames(1);
    }
}

TEST_F(StoreTest, OpenersByNameOpenTheStoreAsTheDirectCallsDo) {
    struct Case {
        json args;
        const char* current;
    };
    // The arguments travel as a JSON array whose first element is the tab name; an empty array is
    // the same as naming none.
    for (const Case& c :
         {Case{json::array(), "lotteryButton"}, Case{json::array({"shopButton"}), "shopButton"}}) {
        SCOPED_TRACE(c.args.dump());
        BaseDialog::openDialogUi("ShopNewUiDialog", c.args);
        runFrames(2);
        // The dialog is fetched by its name, which returns a general dialog, so the cast also
        // proves that the right class was created.
        auto dialog =
            std::dynamic_pointer_cast<ShopNewUiDialog>(BaseDialog::getDialogForName("ShopNewUiDialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(current(*dialog), c.current);
        dialog->close();
        runFrames(1);
    }
}

TEST_F(StoreTest, TheFrameFollowsTheGoldAndGemsAndItsCloseClearsToastsAndClosesTheStore) {
    auto dialog = store();
    auto* frame = dialog->frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(dialog->actionType(), BaseDialog::kSlideAction) << "the framed store slides in";
    EXPECT_EQ(text(*frame, "diamondLable"), "5000");
    EXPECT_EQ(text(*frame, "moneyLable"), "120000");
    EXPECT_FALSE(shown(*frame, "bgImage")) << "the sky shows through the frame";
    // Only new player data is sent; the open frame has to pick up the change from 5000 to 4930
    // without being opened again.
    ModelCenter::instance().fill({{"user", {{"uid", 7}, {"level", 55}, {"gem", 4930}, {"gold", 120000}}}});
    runFrames(1);
    EXPECT_EQ(text(*frame, "diamondLable"), "4930");

    // Puts up a toast first, so that the empty list below shows that closing the store removed it.
    CommonDialogTool::tips("a toast");
    ASSERT_TRUE(tap(*dialog, "CommonShopDialog.closeButton"));
    // The store slides out, so it is given 30 frames before it is looked up by name.
    runFrames(30);
    EXPECT_TRUE(toasts().empty());
    EXPECT_EQ(BaseDialog::getDialogForName("ShopNewUiDialog"), nullptr);
}

TEST_F(StoreTest, TheOlderStoreSwitchesToItsMedalTabAndTakesNoCrewTab) {
    // The older store is given a number where a tab name belongs. It logs that it has no page for
    // it and opens on the ship draw.
    auto dialog = BaseUi::make<ShopDialog>(json(3));
    dialog->show();
    runFrames(2);
    EXPECT_EQ(dialog->className(), "ShopDialog");
    EXPECT_EQ(current(*dialog), "lotteryButton");
    EXPECT_TRUE(loggedLineWith("ShopDialog: no page for the tab 3"));
    // Reaches the tab component through the dialog's name and a field name instead of a typed
    // accessor, so both names are tested as well.
    auto* tabs =
        *BaseDialog::getDialogForName("ShopDialog")->userFieldAs<TabViewComponent*>("tabViewComponent");
    tabs->switchTab(ShopDialog::kMedalTab);
    runFrames(1);
    // The name comes from StandIn, which was registered as ShopMedalUi in SetUp.
    EXPECT_EQ(page(*dialog, ShopDialog::kMedalTab), "ShopMedalUi");
    EXPECT_TRUE(tabs->getTab(ShopDialog::kMedalTab)->isVisible());
}

// --- The goods page --------------------------------------------------------------------------------

TEST_F(StoreTest, TheGoodsPageListsTheOrdinaryGoodsInOrder) {
    // The order is not that of the ids: 1018 stands between 1101 and 1102. goods() is static, so
    // the list can be checked without opening a page.
    const std::vector<std::string> order = {"1101", "1018", "1102", "1019", "1020", "1021", "1261",
                                            "1012", "1131", "1121", "1231", "1145", "1246"};
    EXPECT_EQ(ShopNormalOrVipUi::goods(), order);
    auto dialog = store("shopButton");
    // The list gets half a second to fill before its rows are counted.
    runFor(0.5);
    auto* goodsPage = dynamic_cast<ShopNormalOrVipUi*>(dialog->tabViewComponent()->getTab("shopButton"));
    ASSERT_NE(goodsPage, nullptr);
    ASSERT_NE(goodsPage->list(), nullptr);
    EXPECT_EQ(goodsPage->list()->cells().size(), order.size());
    // A row is found by its node name, "goods" plus the id, wherever it sits below the page.
    auto* first = dynamic_cast<ShopNewUiDialogCellUi*>(FieldPath::namedDescendant(*goodsPage, "goods 1101"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(text(*first, "nameLable"), getlocal("item_1101"));
    EXPECT_EQ(text(*first, "dioNumLable"), "50");
}

TEST_F(StoreTest, AGoodWithoutAnItemIsLeftOff) {
    // The entry has a type, an order and a price but no item, and that alone must keep it off the
    // page and leave a log line.
    GameConfigStore::instance().set("shopCfg", "9001", {{"type", 1}, {"order", 0}, {"saleValue", 1}});
    const auto goods = ShopNormalOrVipUi::goods();
    EXPECT_EQ(std::count(goods.begin(), goods.end(), "9001"), 0);
    // The 13 goods of the ordinary list are still there: one bad entry must not cost the others
    // their place.
    EXPECT_EQ(goods.size(), 13u);
    EXPECT_TRUE(loggedLineWith("the good 9001 has no item"));
}

TEST_F(StoreTest, AnUnmetRequirementTakesThePricesPlaceAndShutsTheButton) {
    // Gives 1145 a VIP requirement of 5 against the account's VIP 3. The -1 for reqLevel stands
    // for no level requirement, so only the VIP text can appear.
    GameConfigStore::instance().set("shopCfg", "1145",
                                    {{"type", 1},
                                     {"saleValue", 100},
                                     {"order", 28},
                                     {"reqLevel", -1},
                                     {"reqVIPLevel", 5},
                                     {"countLimit", -1}});
    struct Case {
        long long level;
        const char* goods;
        std::string requirement;  // empty: priced
    };
    // 1231 opens at level 21, 1261 at 30 and 1246 at 40. Level 29 is one short for 1261 but enough
    // for 1231, and level 20 is one short for 1231 as well.
    const std::vector<Case> cases = {
        {29, "1261", getlocal("shop_reqLevel", {"30"})},
        {29, "1246", getlocal("shop_reqLevel", {"40"})},
        {29, "1231", ""},
        {20, "1231", getlocal("shop_reqLevel", {"21"})},
        {20, "1261", getlocal("shop_reqLevel", {"30"})},
        {20, "1246", getlocal("shop_reqLevel", {"40"})},
        {55, "1145", getlocal("shop_reqVip", {"5"})},
        {55, "1101", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + " " + c.goods);
        // The row is created anew after each change of account, so it is its first drawing that is
        // tested and not a refresh.
        account(c.level, 3, 5000);
        auto row = show<ShopNewUiDialogCellUi>(c.goods);
        runFrames(1);
        // An empty requirement is the mark for a good that can be bought: price and gem picture
        // show and the button works. Otherwise the requirement text stands alone.
        const bool priced = c.requirement.empty();
        EXPECT_EQ(shown(*row, "reqlevLabel"), !priced);
        EXPECT_EQ(shown(*row, "dioNumLable"), priced);
        EXPECT_EQ(shown(*row, "dioSprite"), priced);
        if (!priced) {
            EXPECT_EQ(text(*row, "reqlevLabel"), c.requirement);
        }
        EXPECT_EQ(enabled(*row, "buyButton"), priced);
        row->removeFromParent();
    }
}

TEST_F(StoreTest, APurchaseLimitShutsTheGoodOnceReached) {
    struct Case {
        const char* goods;
        long long bought;
        long long left;
        bool reached;
    };
    // 1121 may be bought 5 times, so 4 purchases leave 1 and 5 leave 0; 1022 may be bought once.
    // 1101 has no limit, shown by -1, and stays open even after 100 purchases, so -1 must not be
    // taken for nothing left.
    for (const Case& c : {Case{"1121", 5, 0, true}, Case{"1121", 4, 1, false}, Case{"1022", 1, 0, true},
                          Case{"1022", 0, 1, false}, Case{"1101", 100, -1, false}}) {
        SCOPED_TRACE(std::string(c.goods) + " bought " + std::to_string(c.bought));
        account(55, 3, 5000, json::object(), {{std::string("item") + c.goods, {{"num", c.bought}}}});
        auto row = show<ShopNewUiDialogCellUi>(c.goods);
        runFrames(1);
        EXPECT_EQ(row->limitLeft(), c.left);
        EXPECT_EQ(enabled(*row, "buyButton"), !c.reached);
        row->removeFromParent();
    }
}

TEST_F(StoreTest, BuyingGoesThroughTheCountDialogAndRedrawsTheRowFromTheReply) {
    // Three of the five allowed purchases are used up, so the count dialog below must stop at 2.
    account(55, 3, 5000, json::object(), {{"item1121", {{"num", 3}}}});
    auto row = show<ShopNewUiDialogCellUi>("1121");
    runFrames(1);
    ASSERT_TRUE(tap(*row, "buyButton"));
    runFrames(30);
    auto counter = top<CommonBuyTimesDialog>();
    ASSERT_NE(counter, nullptr);
    EXPECT_EQ(counter->stepper().params().limit, 2);
    EXPECT_EQ(counter->stepper().params().price, 30);
    EXPECT_EQ(counter->stepper().params().desc, getlocal("buyItem_desc", {getlocal("item_1121")}));
    counter->stepper().buyShowNum(2, 5);
    EXPECT_EQ(counter->stepper().buyNum(), 2) << "no more than the purchases left";
    ASSERT_TRUE(tap(*counter, "okButton"));
    // The request names the good by its id as a string and sends the count as a number; a change
    // of either type would fail here.
    EXPECT_EQ(sent().back(), (json{{"cmd", "shop.buyitem"}, {"params", {{"itemId", "1121"}, {"num", 2}}}}));
    runFrames(1);
    EXPECT_FALSE(enabled(*row, "buyButton")) << "a second purchase would be dropped while this one is out";

    // The numbers follow from the purchase: 5000 - 2 x 30 = 4940 gems, and 3 + 2 = 5 purchases.
    // The row is not touched by the test, so its new texts can only come from these models.
    answer({{"storage", {{"info", {{"1121", 11}}}}},
            {"user", {{"uid", 7}, {"level", 55}, {"vip", 3}, {"gem", 4940}}},
            {"shop", {{"info", {{"item1121", {{"num", 5}}}}}}}});
    runFrames(30);
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("shop_buySuccess")});
    EXPECT_EQ(BaseDialog::getDialogForName("CommonBuyTimesDialog"), nullptr);
    EXPECT_EQ(text(*row, "numLable"), getlocal("own") + " 11");
    // The button was already off while the request was out; now that the reply is in, it is the
    // limit that keeps it off.
    EXPECT_FALSE(enabled(*row, "buyButton")) << "the limit of 5 is reached";
}

TEST_F(StoreTest, ARefusedPurchaseShowsTheServersTextOnlyAndChangesNothing) {
    auto row = show<ShopNewUiDialogCellUi>("1101");
    runFrames(1);
    ASSERT_TRUE(tap(*row, "buyButton"));
    runFrames(30);
    auto counter = top<CommonBuyTimesDialog>();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(tap(*counter, "okButton"));
    // The second argument is the refusal code, which picks the toast text below.
    answer({}, 7);
    runFrames(1);
    // Comparing the whole list also proves that no success toast was added.
    EXPECT_EQ(toasts(), std::vector<std::string>{Base::refusalText("7")});
    EXPECT_EQ(top<CommonBuyTimesDialog>(), counter) << "the count dialog stays for another try";
    EXPECT_TRUE(enabled(*row, "buyButton"));
    // The gems are still those from SetUp: the price is not taken off before the server agrees.
    EXPECT_EQ(engine::numberOr(Player::instance().get("gem"), 0), 5000);
}

TEST_F(StoreTest, TooFewGemsToastsAndTheItemOpensItsDetails) {
    // 20 gems do not cover one piece, so the row refuses by itself, before the count dialog opens
    // and before anything is sent.
    account(55, 3, 20);
    auto row = show<ShopNewUiDialogCellUi>("1246");
    runFrames(1);
    ASSERT_TRUE(tap(*row, "buyButton"));
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("error_gemNotEnough")});
    EXPECT_EQ(top<CommonBuyTimesDialog>(), nullptr);
    EXPECT_TRUE(socket->requests().empty());

    // The item's details do not depend on gems and must open even when buying is refused.
    ASSERT_TRUE(tap(*row, "itemButton"));
    auto box = top<CommonMsgBoxDialog>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(text(*box, "dialogTitleLabel"), getlocal("storage_prop_information"));
}

TEST_F(StoreTest, AReplyAfterTheStoreClosedDoesNothing) {
    auto dialog = store("shopButton");
    runFor(0.5);
    auto* goodsPage = dialog->tabViewComponent()->getTab("shopButton");
    // A plain pointer into the page, which owns the row. It is used only up to the purchase,
    // because closing the store below may destroy it.
    auto* row = dynamic_cast<ShopNewUiDialogCellUi*>(FieldPath::namedDescendant(*goodsPage, "goods 1101"));
    ASSERT_NE(row, nullptr);
    ASSERT_TRUE(tap(*row, "buyButton"));
    runFrames(30);
    auto counter = top<CommonBuyTimesDialog>();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(tap(*counter, "okButton"));
    counter->close();
    dialog->close();
    // Both references are dropped, so the test itself keeps neither dialog alive when the reply
    // arrives.
    counter.reset();
    dialog.reset();
    runFrames(30);
    // Clears toasts from before the reply, so that the check below sees only what the reply
    // causes.
    CommonDialogTool::removeAllTips();
    answer({{"user", {{"uid", 7}, {"gem", 4950}}}});
    runFrames(1);
    EXPECT_TRUE(toasts().empty());
}

// --- The purchase dialog's pack rows ---------------------------------------------------------------

TEST_F(StoreTest, TheBareRowHasTheRowsSizeAndReadsNoTable) {
    // With the tables reset, reading one would leave a log line, and the log is emptied so that an
    // older line is not mistaken for it. Both must happen before the row is created.
    GameConfigStore::instance().reset();
    logged.clear();
    // Created by name with no arguments, as something that knows only the class name would do.
    // Such a row must already have its size.
    auto bare = engine::ClassRegistry::instance().create<BaseUi>("ShopNewCellUi", json::array());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->contentSize().width, 470);
    EXPECT_EQ(bare->contentSize().height, 134);
    EXPECT_FALSE(loggedLineWith("before it is bound")) << "a bare row reads no table";
}

TEST_F(StoreTest, ThePurchaseDialogListsThreePackRowsOrTwoDrawRows) {
    struct Case {
        int showType;
        json params;
        std::size_t rows;
    };
    // params is a table name for showType 3 and a draw kind, as a number, for showType 4. A table
    // gives three rows, a draw kind two.
    for (const Case& c : {Case{3, "spyItemCfg", 3}, Case{3, "officerItemCfg", 3}, Case{4, 3, 2}}) {
        SCOPED_TRACE(c.params.dump());
        auto dialog = BaseUi::make<CommonNewDialog>(c.showType, c.params);
        dialog->show();
        runFor(0.5);
        ASSERT_NE(dialog->listView(), nullptr);
        EXPECT_EQ(dialog->listView()->cells().size(), c.rows);
        // For draw kind 3 the first row offers pack 2, so it is named "spyItemCfg 2" and not 1;
        // the test of the draw rows below holds the same mapping.
        auto* first = dynamic_cast<ShopNewCellUi*>(FieldPath::namedDescendant(
            *dialog->listView(), c.showType == 4 ? "spyItemCfg 2" : c.params.get<std::string>() + " 1"));
        EXPECT_NE(first, nullptr);
        dialog->close();
        runFrames(1);
    }
}

TEST_F(StoreTest, ADrawRowOffersThePacksOfItsKindsToken) {
    struct Case {
        int drawKind;
        int first;  // 0: no offer
        int second;
    };
    // Kinds 2 and 7 offer pack 1 alone, kinds 3 and 5 offer packs 2 and 3, and kinds 1, 4 and 6
    // offer none. A place without an offer gives row() 0 and hides its panel, as the second row of
    // kind 2 does.
    for (const Case& c : {Case{2, 1, 0}, Case{7, 1, 0}, Case{3, 2, 3}, Case{5, 2, 3}, Case{1, 0, 0},
                          Case{4, 0, 0}, Case{6, 0, 0}}) {
        SCOPED_TRACE("draw kind " + std::to_string(c.drawKind));
        for (int index : {1, 2}) {
            // With 2 as its first argument the row takes the third as a draw kind; with 1, as in
            // the price test below, it takes a table name.
            auto row = show<ShopNewCellUi>(2, index, json(c.drawKind));
            const int pack = index == 1 ? c.first : c.second;
            EXPECT_EQ(row->row(), pack);
            EXPECT_EQ(shown(*row, "buyPanel"), pack != 0);
            row->removeFromParent();
        }
    }
}

TEST_F(StoreTest, PackRowsChargeTheSalePriceWithItsMarksWhileTheDiscountRuns) {
    struct Case {
        const char* table;
        int row;
        bool sale;
        const char* price;
    };
    // The sale price is not the full price times the rate: 2520 x 0.8 would be 2016, but 2268 is
    // expected. The officer pack keeps 2520 during the sale and still shows the marks.
    const std::vector<Case> cases = {
        {"spyItemCfg", 3, false, "2520"},     {"spyItemCfg", 3, true, "2268"},
        {"officerItemCfg", 3, false, "2520"}, {"officerItemCfg", 3, true, "2520"},
        {"spyItemCfg", 1, true, "72"},        {"officerItemCfg", 2, false, "280"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " " + std::to_string(c.row) + (c.sale ? " on sale" : ""));
        // Without a sale, a window that ended a minute ago is sent instead of nothing, so it
        // replaces the running one of the case before and also tests that the end time is
        // respected.
        const json state =
            c.sale ? json{{"discount", {{"st", shop_test::kNow - 60}, {"et", shop_test::kNow + 60}}}}
                   : json{{"discount", {{"st", shop_test::kNow - 120}, {"et", shop_test::kNow - 60}}}};
        ModelCenter::instance().fill({{"activity", state}, {"activitycfg", {{"discount", {{"rate", 0.8}}}}}});
        auto row = show<ShopNewCellUi>(1, c.row, json(c.table));
        runFrames(1);
        EXPECT_EQ(text(*row, "costLabel"), c.price);
        EXPECT_EQ(shown(*row, "discountsprite"), c.sale);
        EXPECT_EQ(shown(*row, "countSprite"), c.sale);
        if (c.sale) {
            // The mark shows the rate in tenths, so 0.8 reads as 8.
            EXPECT_EQ(text(*row, "countLabel"), "8");
        }
        row->removeFromParent();
    }
    // Name and picture depend on the row and not on the sale: the third pack holds ten pieces and
    // takes the third background.
    auto row = show<ShopNewCellUi>(1, 3, json("spyItemCfg"));
    EXPECT_EQ(text(*row, "nameLable"), getlocal("item_1008") + "×10");
    EXPECT_EQ(row->field<engine::Sprite>("itemSp")->pictureName(), "ccs/UiImages/mall/mall_img_itembg3.webp");
}

TEST_F(StoreTest, EachPackRowSendsItsTablesPurchaseAndStaysOpen) {
    struct Case {
        const char* table;
        int row;
        json request;
    };
    // The two tables send different commands, and only the officer one adds a num. Both name the
    // pack by its row number under spyItemId.
    const std::vector<Case> cases = {
        // The third row lies below the list's fold: the first two are tapped.
        {"spyItemCfg", 2, {{"cmd", "paper.buypaperitem"}, {"params", {{"spyItemId", 2}}}}},
        {"officerItemCfg",
         1,
         {{"cmd", "officer.buyofficeritem"}, {"params", {{"spyItemId", 1}, {"num", 1}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        // The toasts are compared as a whole list, so the success text of the first case must not
        // be left for the second.
        CommonDialogTool::removeAllTips();
        auto dialog = BaseUi::make<CommonNewDialog>(3, json(c.table));
        dialog->show();
        runFor(0.5);
        // Rows are named by table and row number, which finds the same row whatever its place in
        // the list.
        auto* row = dynamic_cast<ShopNewCellUi*>(FieldPath::namedDescendant(
            *dialog->listView(), c.table + std::string(" ") + std::to_string(c.row)));
        ASSERT_NE(row, nullptr);
        ASSERT_TRUE(tap(*row, "buyButton"));
        EXPECT_EQ(sent().back(), c.request);
        runFrames(1);
        EXPECT_FALSE(enabled(*row, "buyButton"));
        // One reply serves both tables, as it carries the stock of an item for each.
        answer({{"storage", {{"info", {{"1008", 13}, {"1271", 20}}}}}});
        runFrames(1);
        EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("shop_buySuccess")});
        // Packs can be bought again and again, so the button comes back with the reply, unlike a
        // good that has reached its limit.
        EXPECT_TRUE(enabled(*row, "buyButton"));
        EXPECT_EQ(BaseDialog::getDialogForName("CommonNewDialog"), dialog) << "the purchase dialog stays";
        dialog->close();
        runFrames(1);
    }
}

}  // namespace
