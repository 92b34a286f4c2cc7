// The activity hub's window, tab and page layouts as their classes build them: the fields each class
// reaches, the canvas, list and row sizes, the fields that two nodes share, the window's framing and
// page area, the tab strip, the festival row's halves, the level row's tutorial target and the treasure
// page's buttons kept out of reach.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/FieldPath.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/exchanges/OpenboxCellUi.h"
#include "app/ui/active/exchanges/TreasureCellUi.h"
#include "app/ui/active/hub/ActiveBottonUi.h"
#include "app/ui/active/hub/ActiveDialog.h"
#include "app/ui/active/milestones/GrowthPlanCellUi.h"
#include "app/ui/active/milestones/HappySevenDayCellUi.h"
#include "app/ui/active/milestones/LevelUpgradeCellUi.h"
#include "app/ui/active/milestones/ThirtyDaysCellUi.h"
#include "app/ui/active/thresholds/AccchargeCellUi.h"
#include "app/ui/active/thresholds/AccspendCellUi.h"
#include "app/ui/active/thresholds/EverychargeCellUi.h"
#include "engine/scene/Director.h"

namespace active_test {
namespace {

using Make = std::function<std::shared_ptr<BaseUi>()>;

// Counts from 1 up to and including `last`, so numbered("plus", 4) gives "plus1" to "plus4". A
// `last` below 1 gives an empty list.
std::vector<std::string> numbered(const std::string& prefix, int last) {
    std::vector<std::string> names;
    for (int n = 1; n <= last; ++n)
        names.push_back(prefix + std::to_string(n));
    return names;
}

// Flattens the lists in the order given and keeps duplicates. A table row can thus put a page's
// own names first and append the shared or numbered ones after them.
std::vector<std::string> joined(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// These names are common to the pages that describe an activity's time and text, so their table
// rows append this list instead of repeating it. A name added here is at once demanded of each of
// those layouts.
const std::vector<std::string> kInfoLabels = {"active_timeTitle",  "active_time",       "active_content",
                                              "activityDescLabel", "alltimeLableTitle", "alltimeLable"};

// The table below fills this struct by position, so the order of the members matters. `filePath`
// stands last with a default so that windows and pages can leave it out.
struct Module {
    std::string className;
    Make make;
    // Names that must be found in the layout. The list need not be complete: a node that is not
    // named here is not reported.
    std::vector<std::string> fields;
    // The expected size of `rootPanel`, and for a module with a `filePath` the expected static
    // size too.
    engine::Size canvas;
    // A list or content panel of the layout and its size.
    std::string panel;
    // Compared exactly with the content size of the node named by `panel`.
    engine::Size panelSize;
    // A row's static size, read before any row exists (empty for windows and pages).
    std::string filePath{};
};

// The arguments are copied into the closure, so it can run long after the table was built, and
// each call constructs a new object from the same values.
template <class T, class... Args>
Make maker(Args... args) {
    return [=] { return BaseUi::make<T>(args...); };
}
// Builds the object through the class registry instead of its C++ type, so such a table row also
// depends on the class being registered under exactly this name. No constructor arguments are
// passed.
Make byName(const std::string& className) {
    return [=] { return engine::ClassRegistry::instance().create<BaseUi>(className); };
}

// A function-local static is built once, on the first call, and that call comes from a running
// test. The path lookups in the table therefore run at that moment and not during static
// initialisation.
const std::vector<Module>& modules() {
    // Two rows look odd but are meant literally. The tab's `selectButton` is 165 wide on a canvas
    // of 157, so it is wider than its own tab. GrowthPlanCellUi names `rootPanel` as its panel, so
    // 490 by 120 is checked both as canvas and as panel.
    static const std::vector<Module> table = {
        {"ActiveDialog",
         maker<ActiveDialog>(),
         {"commonShopDialog", "bottonPanel", "contentPanel", "rootPanel", "dialogPanel", "closeButton"},
         {640, 960},
         "bottonPanel",
         {580, 135}},
        {"ActiveBottonUi",
         maker<ActiveBottonUi>(1, std::string("level")),
         {"selectButton", "activeSprite", "frameImage", "timeLabel", "active1Label", "redpointSprite"},
         {157, 120},
         "selectButton",
         {165, 120},
         BaseUi::uiPath("active", "ActiveBottonUi")},
        {"AccchargeUi",
         byName("AccchargeUi"),
         joined({{"Sprite2", "Listview", "chargeButton", "chargenumtitle", "chargenum"}, kInfoLabels}),
         {640, 960},
         "Listview",
         {640, 409}},
        {"AccspendUi",
         byName("AccspendUi"),
         joined({{"sprite2", "Listview", "spendnumtitle", "spendnum"}, kInfoLabels}),
         {640, 960},
         "Listview",
         {640, 394}},
        {"EverychargeUi",
         byName("EverychargeUi"),
         joined({{"Sprite1", "Listview", "chargeButton", "chargenumtitle", "chargenum", "timelimitLable"},
                 kInfoLabels}),
         {640, 960},
         "Listview",
         {640, 425}},
        {"FirstRechargeUi",
         byName("FirstRechargeUi"),
         {"rewardPanel", "Image", "GoToChargeButton"},
         {640, 960},
         "rewardPanel",
         {550, 150}},
        {"WeChatUi",
         byName("WeChatUi"),
         {"Panel", "bgImage", "sprite", "rechargeButton", "labelPanel", "titleSprite", "labelbgImage",
          "activityDescLabel", "activetitleLabel", "girlSprite", "listViewPanel", "listViewBgImage",
          "listViewCell", "Image"},
         {640, 960},
         "Panel",
         {640, 765}},
        {"GrowthPlanUi",
         byName("GrowthPlanUi"),
         {"ListView", "Sprite3", "Label1", "Label2", "Label3", "Label4", "havebuylabel", "labelButton",
          "diamondSprite", "numLabel", "Sprite5", "GoToChargeButton", "BuyButton"},
         {640, 960},
         "ListView",
         {490, 359}},
        {"HappySevenDayUi",
         byName("HappySevenDayUi"),
         joined(
             {{"contentPanel", "mainPanel", "TitleLable", "active_vipTitle", "active_vipNum", "chargeButton"},
              kInfoLabels}),
         {640, 960},
         "contentPanel",
         {640, 408}},
        {"LevelUpgradeUi",
         byName("LevelUpgradeUi"),
         {"ListView", "Sprite5", "Sprite6"},
         {640, 960},
         "ListView",
         {640, 484}},
        {"OpenboxUi",
         byName("OpenboxUi"),
         joined({{"labelSprite", "rankTitle", "ranknumLable", "GoToShopButton", "infoPanel"}, kInfoLabels}),
         {640, 960},
         "infoPanel",
         {640, 408}},
        {"ThirtyDaysUi",
         byName("ThirtyDaysUi"),
         {"rewardPanel", "Sprite2", "Sprite3", "Sprite5"},
         {640, 960},
         "rewardPanel",
         {640, 460}},
        {"TreasureUi",
         byName("TreasureUi"),
         joined({{"treasure", "titleSprite", "chargeButton", "infoButton", "Listview"},
                 kInfoLabels,
                 numbered("spritequality", 5),
                 numbered("spriteicon", 5),
                 numbered("itemnum", 5)}),
         {640, 960},
         "Listview",
         {640, 408}},
        {"AccchargeCellUi",
         maker<AccchargeCellUi>(std::string("1")),
         {"getButton", "rewardListView", "acctitle1", "acctitle2", "acctitle3"},
         {640, 189},
         "rewardListView",
         {443, 135},
         AccchargeCellUi::filePath()},
        {"AccspendCellUi",
         maker<AccspendCellUi>(std::string("1")),
         {"getButton", "rewardListView", "acctitle1", "acctitle2", "acctitle3"},
         {640, 200},
         "rewardListView",
         {440, 140},
         AccspendCellUi::filePath()},
        {"EverychargeCellUi",
         maker<EverychargeCellUi>(std::string("1")),
         {"getButton", "rewardListView", "acctitle1", "acctitle2", "acctitle3"},
         {640, 200},
         "rewardListView",
         {440, 140},
         EverychargeCellUi::filePath()},
        {"GrowthPlanCellUi",
         maker<GrowthPlanCellUi>(1),
         {"levelLable", "TitleLabel", "GetButton"},
         {490, 120},
         "rootPanel",
         {490, 120},
         GrowthPlanCellUi::filePath()},
        {"HappySevenDayCellUi",
         maker<HappySevenDayCellUi>(1),
         {"leftLabel", "rightLabel", "leftButton", "rightButton", "leftItemPanel", "rightItemPanel"},
         {640, 189},
         "leftItemPanel",
         {150, 130},
         HappySevenDayCellUi::filePath()},
        {"LevelUpgradeCellUi",
         maker<LevelUpgradeCellUi>(std::string("10")),
         {"TitleLabel", "rewardPanel", "GetButton"},
         {640, 200},
         "rewardPanel",
         {410, 130},
         LevelUpgradeCellUi::filePath()},
        {"OpenboxCellUi",
         maker<OpenboxCellUi>(std::string("1")),
         {"getbutton", "rewardPanel", "itemprice", "itemname"},
         {640, 157},
         "rewardPanel",
         {100, 100},
         OpenboxCellUi::filePath()},
        {"ThirtyDaysCellUi",
         maker<ThirtyDaysCellUi>(1),
         {"TitleLabel", "rewardPanel", "GetButton"},
         {640, 200},
         "rewardPanel",
         {400, 130},
         ThirtyDaysCellUi::filePath()},
        {"TreasureCellUi",
         maker<TreasureCellUi>(std::string("1")),
         joined({{"getButton", "acctitle1", "rewardListView", "needBgImage"},
                 numbered("spritequality", 5),
                 numbered("spriteIcon", 5),
                 numbered("itemNum", 5),
                 numbered("plus", 4)}),
         {640, 187},
         "rewardListView",
         {100, 150},
         TreasureCellUi::filePath()},
    };
    return table;
}

class ActivityLayoutsTest : public ActiveTest {
  protected:
    // Thirty frames pass between show() and the return because the window opens with a slide
    // action and the callers go on to measure world positions. The caller owns the returned
    // pointer and closes the window itself where a test opens several.
    std::shared_ptr<ActiveDialog> hub(const std::string& key) {
        auto dialog = BaseUi::make<ActiveDialog>(key, false);
        dialog->show();
        runFrames(30);
        return dialog;
    }
    // The hub puts the current page into `contentPanel` under a fixed tag. The result is null when
    // no child carries the tag or the child is not a BaseUi, so callers assert on it before use.
    // The pointer does not keep the page alive.
    static BaseUi* pageOf(ActiveDialog& dialog) {
        return dynamic_cast<BaseUi*>(dialog.field("contentPanel")->getChildByTag(ActiveDialog::kPageTag));
    }
    // Converts two opposite corners to world space and orders them, so a mirrored node still gives
    // a positive size. Corners at (100, 50) and (40, 90) give origin (40, 50) and size 60 by 40.
    // Two corners are enough only while the node is not rotated.
    static engine::Rect boxOnScene(const engine::Node& node) {
        const engine::Size size = node.contentSize();
        const engine::Vec2 a = node.convertToWorldSpace({0, 0});
        const engine::Vec2 b = node.convertToWorldSpace({size.width, size.height});
        return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
    }
};

TEST_F(ActivityLayoutsTest, EveryModuleGivesItsClassTheFieldsAndSizesItReaches) {
    for (const auto& module : modules()) {
        SCOPED_TRACE(module.className);
        auto ui = module.make();
        // The lines below dereference `ui`, so a null one ends the test here and the modules after
        // it are not checked.
        ASSERT_TRUE(ui);
        EXPECT_EQ(ui->className(), module.className);
        // Missing names are expectations and not assertions, so one run lists them all for a
        // module.
        for (const auto& name : module.fields)
            EXPECT_NE(ui->findField(name), nullptr) << name;
        EXPECT_EQ(ui->field("rootPanel")->contentSize(), module.canvas);
        EXPECT_EQ(ui->field(module.panel)->contentSize(), module.panelSize) << module.panel;
        // The instance's `rootPanel` and the size read from the layout file are held to the same
        // number, such as 640 by 189 for AccchargeCellUi. If they differed, one of the two would
        // not match the table.
        if (!module.filePath.empty()) {
            EXPECT_EQ(BaseUi::getStaticSize(module.className, module.filePath), module.canvas);
        }
    }
}

TEST_F(ActivityLayoutsTest, SharedAndCaseSplitNamesReachTheNodesTheirClassesUse) {
    // The field name and the node's own name differ here: asking for "Panel" must lead to the node
    // called "TXN_Panel". The check reads name() because a mere null check would pass for either
    // node.
    auto spend = engine::ClassRegistry::instance().create<BaseUi>("AccspendUi");
    EXPECT_EQ(spend->field("Panel")->name(), "TXN_Panel") << "the inner page area, drawn later";
    // The size tells which of the two nodes that answer to "Image1" was reached.
    auto every = engine::ClassRegistry::instance().create<BaseUi>("EverychargeUi");
    EXPECT_EQ(every->field("Image1")->contentSize(), (engine::Size{46, 38})) << "the gem icon, not the block";

    auto page = engine::ClassRegistry::instance().create<BaseUi>("TreasureUi");
    auto row = BaseUi::make<TreasureCellUi>(std::string("1"));
    // The page spells its slots `spriteicon` and the row `spriteIcon`, and the lookup respects
    // case. Asking one class for the other's spelling must give null, so a change of case in
    // either layout breaks the class that reads it.
    for (int n = 1; n <= 5; ++n) {
        const std::string slot = std::to_string(n);
        EXPECT_NE(page->findField("spriteicon" + slot), page->findField("spritequality" + slot));
        EXPECT_NE(row->findField("spriteIcon" + slot), row->findField("spritequality" + slot));
        EXPECT_NE(row->findField("itemNum" + slot), nullptr);
        EXPECT_EQ(page->findField("spriteIcon" + slot), nullptr);
        EXPECT_EQ(row->findField("spriteicon" + slot), nullptr);
        EXPECT_EQ(row->findField("itemnum" + slot), nullptr);
    }
    // These are the states of a row just built for key "1", before a frame has run.
    EXPECT_FALSE(row->field("needBgImage")->isVisible());
    EXPECT_TRUE(row->field("signLabel")->isVisible());

    // This row spells its button in lower case, while the treasure and threshold rows use
    // `getButton` and the level rows use `GetButton`. Code that handles several row classes cannot
    // share one name.
    auto box = BaseUi::make<OpenboxCellUi>(std::string("1"));
    EXPECT_NE(box->findField("getbutton"), nullptr);
    EXPECT_EQ(box->findField("getButton"), nullptr);
}

TEST_F(ActivityLayoutsTest, TheWindowIsAFullScreenDialogWhosePageAreaEachPageFills) {
    auto dialog = hub("acccharge");
    EXPECT_EQ(dialog->actionType(), BaseDialog::kSlideAction);
    EXPECT_EQ(dialog->currentDim(), 0) << "no dim behind";
    // The tap lands on the window's own root, and one frame runs so that a close it might have
    // caused would show up as a lost parent.
    touch.tap(dialog->field("rootPanel"));
    runFrames(1);
    EXPECT_NE(dialog->parent(), nullptr) << "a tap on the window does not close it";

    // Measured once on the first window and used as the reference for the other hubs, which share
    // the same window layout.
    const engine::Rect area = boxOnScene(*dialog->field("contentPanel"));
    // Pairs an activity's key with the name of the node that is its page area. That name differs
    // between the layouts, so it has to be listed and cannot be derived from the key.
    const std::vector<std::pair<std::string, std::string>> pages = {
        {"acccharge", "Panel"},      {"accspend", "Panel"}, {"everycharge", "Panel"},
        {"firstcharge", "oldPanel"}, {"grow", "Panel1"},    {"festival", "mainPanel"},
        {"level", "interPanel"},     {"openbox", "Panel"},  {"openservice", "oldPanel"}};
    for (const auto& [key, pageArea] : pages) {
        SCOPED_TRACE(key);
        auto shown = hub(key);
        BaseUi* page = pageOf(*shown);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(boxOnScene(*page->field(pageArea)), area);
        // Closing here keeps the windows of earlier rounds from piling up under the next one.
        shown->closeNoLead();
    }
}

TEST_F(ActivityLayoutsTest, TheStripShowsThreeTabsAndPartOfAFourth) {
    // Four activities are the least that can fill three whole tabs and begin a fourth.
    activity({{"level", {{"seq", 1}}},
              {"firstcharge", {{"seq", 2}}},
              {"openservice", {{"seq", 3}}},
              {"grow", {{"seq", 4}}}});
    auto dialog = hub("level");
    // cells()[3] is read below, so fewer than four tabs must stop the test first.
    ASSERT_GE(dialog->cells().size(), 4u);
    const engine::Rect strip = boxOnScene(*dialog->field("bottonPanel"));
    const engine::Rect fourth = boxOnScene(*dialog->cells()[3]->field("rootPanel"));
    // The strip is 580 wide and a tab 157. Three tabs take 471, which leaves 580 - 471 = 109 for
    // the fourth. A change to either width, or a gap between the tabs, moves this number.
    EXPECT_NEAR(strip.maxX() - fourth.minX(), 109, 0.01);
    // With 109 of its 157 units inside, the fourth tab runs on past the strip's right edge.
    EXPECT_LT(strip.maxX(), fourth.maxX());
}

TEST_F(ActivityLayoutsTest, TheFestivalHalvesMeetAtTheCentreWithTheSameInnerLayout) {
    // The row has no parent here, so world positions equal positions within its own canvas of 640,
    // whose centre is 320.
    auto row = BaseUi::make<HappySevenDayCellUi>(1);
    EXPECT_EQ(boxOnScene(*row->field("leftPanel")).maxX(), 320);
    EXPECT_EQ(boxOnScene(*row->field("rightPanel")).minX(), 320);
    // The left and right names are built from one suffix, for example `leftItemPanel` and
    // `rightItemPanel`. position() is relative to the parent, so equal values mean the same place
    // inside each half, not the same place on the row.
    for (const char* part : {"Label", "ItemPanel", "Button"}) {
        SCOPED_TRACE(part);
        engine::Node* left = row->field(std::string("left") + part);
        engine::Node* right = row->field(std::string("right") + part);
        EXPECT_EQ(left->position(), right->position());
        // The labels' sizes follow the texts the row sets (a date, a VIP level).
        if (std::string(part) != "Label") {
            EXPECT_EQ(left->contentSize(), right->contentSize());
        }
        EXPECT_EQ(left->anchorPoint(), right->anchorPoint());
    }
}

TEST_F(ActivityLayoutsTest, TheTutorialFindsTheLevelRowsClaimButtonByItsName) {
    auto row = BaseUi::make<LevelUpgradeCellUi>(std::string("10"));
    // The search returns the node along with an error text. Comparing with field() shows that both
    // lookups end at the same button, and the error text is printed if they do not.
    const FieldPath::Found found = FieldPath::find(*row, "GetButton");
    EXPECT_EQ(found.node, row->field("GetButton")) << found.error;
}

TEST_F(ActivityLayoutsTest, NoPointOfTheTreasurePageReachesItsOffPageButtons) {
    // A wider display could bring into view what lies beside a 640-wide page, so the check is made
    // at 640 and again at 720.
    for (const engine::Size display : {engine::Size{640, 960}, engine::Size{720, 960}}) {
        SCOPED_TRACE(display.width);
        // The size is set before the window is made, so that the hub is built and laid out for
        // this display.
        engine::Director::instance().setWinSize(display);
        auto dialog = hub("treasure");
        BaseUi* page = pageOf(*dialog);
        ASSERT_NE(page, nullptr);
        for (const char* name : {"chargeButton", "infoButton"})
            EXPECT_LT(boxOnScene(*page->field(name)).maxX(), 0) << name << " lies left of the display";
        // The window is closed so that the next round builds a new one for the other width.
        dialog->closeNoLead();
    }
}

}  // namespace
}  // namespace active_test
