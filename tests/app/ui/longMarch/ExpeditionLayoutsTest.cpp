// The layouts of the expedition hub, the oil-field defence and the piece raid, built into fresh screens:
// their fields (placement codes dropped, the later of two names kept), the capitalised close bars that the
// dialog base leaves alone, the row sizes, every tap binding reaching a recording owner (through the
// pictures drawn over the transparent buttons), the ticked boxes of the kind strip, and the three dialogs
// that no screen opens, which close by their home and close buttons.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/config/PictureSizeTable.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/ui/defenseOil/DefenseOilRank.h"
#include "app/ui/longMarch/RaidersOfArkSearch.h"
#include "app/ui/longMarch/RaidersOfArkWar.h"
#include "engine/ui/CheckBox.h"
#include "support/ScreenTest.h"

namespace expedition_test {
namespace {

// One expected layout: the folder and name that `uiPath` turns into a path, the size, and the
// names that must resolve once it is built. The list may be partial, because a missing name fails
// while an extra node goes unnoticed; the check box strip, for one, lists only its first and last
// boxes.
struct Layout {
    const char* folder;
    const char* name;
    double width, height;
    std::vector<const char*> fields;
};

// A screen of any layout whose handlers record the names they were called by.
class RecordingOwner : public BaseDialog {
  public:
    // Handlers are registered by the name that a layout binds. The lambda copies `handler`, since
    // the loop variable is a reference into the caller's vector, which may be gone by the time a
    // tap arrives.
    RecordingOwner(const std::string& path, const std::vector<std::string>& handlers) : BaseDialog(path) {
        for (const std::string& handler : handlers)
            setHandler(handler, [this, handler] { called.push_back(handler); });
    }
    // Names are kept in call order with repeats, so comparing the whole vector also catches a
    // handler that fires twice.
    std::vector<std::string> called;
};

// Shared ground for the layout tests, which build screens straight from layout paths, mostly
// without their real classes. One group checks structure: sizes, names, parents and child order.
// Another sends touches through the built tree and checks which handler name comes out. The last
// test builds real dialog classes and closes them.
class ExpeditionLayoutsTest : public testing_support::ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // The picture sizes are loaded after the base fixture is up and before a test builds its
        // first layout.
        loadPictureSizeTable();
    }
};

// For each entry the size is read through `getStaticSize`, then the layout is built as a plain
// screen and every listed name is looked up. The expectations do not stop the loop, so one run
// reports all missing names, each under its layout's trace.
TEST_F(ExpeditionLayoutsTest, EachLayoutBuildsItsFieldsAtItsSize) {
    // Names must match the layouts letter for letter, odd spellings and capitals included:
    // `rewaedTetleBg` and `ContentLIstItemBg` are the names the nodes carry. Tidying one here
    // makes its lookup return null. The entries that are not 640 by 960 are pieces placed inside a
    // screen, such as the 465 by 200 reward row.
    const Layout layouts[] = {
        {"defenseOil",
         "DefenseOilDialog",
         640,
         960,
         {"commonDialogFrame1Ui",
          "dialogPanel",
          "topPanel",
          "topPanelBg",
          "curBattleNum",
          "curRoundLabel",
          "infoButton",
          "campTankBigUi",
          "rightPanel",
          "conditionTitleLabel",
          "conditionDescLabel",
          "rankButton",
          "rewardPanel",
          "rewardPanelBg",
          "rewardIcon",
          "goldLabel",
          "lineImage",
          "rewaedTetleBg",
          "rewardTitleLabel",
          "rewardButton",
          "rewardDescLabel",
          "rewardListViewPanel",
          "middlePanel",
          "actionButton",
          "leftTimesLabel",
          "leftTimeLabel",
          "actionlistPanel",
          "endButton",
          "IconDiamond",
          "diamondNumLabel",
          "cancelButton",
          "resetButton",
          "leftResetTimesLabel",
          "campButton",
          "CommonDialogFrame1CloseUi"}},
        {"defenseOil",
         "DefenseOilRewardDialog",
         640,
         960,
         {"dialogPanel", "imageBg", "bgPanel", "Image_111", "imageTitleBg", "titleLabel", "listViewPanel",
          "imageBtnBg", "closeButton", "closeBtn2"}},
        {"defenseOil", "DefenseOilRewardUi", 465, 200, {"titleLabel", "imageBg", "listViewPanel"}},
        {"defenseOil",
         "DefenseOilSelectWaveDialog",
         640,
         960,
         {"dialogPanel", "bgImage", "inputPanel", "sweepDescLabel", "stopDescLabel", "cancelButton",
          "okButton", "imageTitleBg", "titleLabel"}},
        {"defenseOil",
         "DefenseOilRank",
         640,
         960,
         {"commonDialogFrame1Ui", "TitlePanel", "homeButton", "closeButton", "ContentPanel", "RankListPanel",
          "ButtomPanel", "buttomBg", "buttomTitlePanel", "buttomTitleImg", "buttomTitleLabel",
          "CurrentRankLabel", "CurrentRankNum", "MostCaptureLabel", "MostCaptureTimes"}},
        {"longMarch",
         "LongMarchCellUi",
         640,
         250,
         {"Node_1", "bigPanel", "btnCell", "imageTitle", "Image_11_Copy", "imgTitleBg", "lbTitle", "lbCost",
          "oilIcon", "lbCount", "lbDesc", "flagSprite", "ndNotOpen"}},
        {"longMarch",
         "LongMarchDialog",
         640,
         960,
         {"commonDialogFrame1Ui", "dialogPanel", "panelScrollview", "ImageLine", "ImageLine2", "Sprite_1",
          "lbOil", "commonDialogFrame1CloseUi"}},
        {"longMarch",
         "LongMarchEnterDialog",
         640,
         960,
         {"commonDialogFrame1Ui", "dialogPanel", "buttonPanelPVP", "btnPvp", "pvpIcon", "imagelineBot",
          "lbDescText", "buttonPanelPVE", "btnPve", "pvpIcon_Copy", "imagelineMid_Copy", "lbTitleTextZB",
          "commonDialogFrame1CloseUi"}},
        {"longMarch",
         "RaidersOfArkCheckBox",
         640,
         960,
         {"checkBoxPanel", "checkBoxCom1", "checkBoxCom5", "checkBoxLabel1", "checkBoxLabel5", "CheckBox1",
          "CheckBox5"}},
        {"longMarch",
         "RaidersOfArkDialog",
         640,
         960,
         {"Node_0",
          "commonDialogFrame1Ui",
          "dialogPanel",
          "topPanel",
          "ImageIcon",
          "ItemLabel",
          "illustrationButton",
          "imageLine_Copy",
          "RaidersOfArkCheckBox",
          "ContentPanel",
          "imageContentBg",
          "RobNoPieceUi",
          "CenterPanel",
          "pieceListViewPanel",
          "ComposeButton",
          "ComposeAllButton",
          "ButtomPanel",
          "noHaveParts",
          "ItemList",
          "LeftButton",
          "RightButton",
          "buttomslice",
          "imageLine",
          "CommonDialogFrame1CloseUi"}},
        {"longMarch",
         "RaidersOfArkSearch",
         640,
         960,
         {"commonDialogFrame1Ui", "ButtomPanel", "buttomslice", "buttomLabel", "ChangeButton", "ContentPanel",
          "homeButton", "closeButton", "TitleLabel", "ContentListPanel"}},
        {"longMarch",
         "RaidersOfArkWar",
         640,
         960,
         {"commonDialogFrame1Ui", "Panel_31", "RaidersOfArkCheckBox", "ContentPanel", "homeButton",
          "closeButton", "ItemNumCom", "ImageIcon", "itemLabel", "illustrationButton", "contentPanel",
          "contentBg", "ContentTitle", "ContentListPanel", "ContentListItemPanel1", "ContentListItemPanel2",
          "ContentLIstItemBg", "ContentListItemTitle", "ContentListItemButton"}},
        {"robPiece",
         "RobNoPieceUi",
         609,
         455,
         {"DekaronBOSS", "battleTitleBg", "battleLabel", "jump1Button", "jump3Button", "BuyChest",
          "byTitleBg", "buyLabel", "jump2Button", "jump4Button"}},
    };
    for (const Layout& layout : layouts) {
        SCOPED_TRACE(layout.name);
        const std::string path = BaseUi::uiPath(layout.folder, layout.name);
        const engine::Size size = BaseUi::getStaticSize(layout.name, path);
        EXPECT_EQ(size.width, layout.width);
        EXPECT_EQ(size.height, layout.height);
        auto screen = BaseUi::make<BaseUi>(path);
        for (const char* field : layout.fields)
            EXPECT_NE(screen->findField(field), nullptr) << field;
    }
    // Checked once after the loop, so a complaint logged by any of the layouts fails it.
    EXPECT_FALSE(loggedLineWith("layout")) << "every layout reads without a complaint";
}

// Names and positions that are easy to mix up are pinned here, because owners reach nodes by name
// and taps go by position. A reordered or renamed node could still pass the plain name check
// above.
TEST_F(ExpeditionLayoutsTest, TheNodesThatShareANameOrAPlaceAreTheOnesTheOwnersExpect) {
    auto search = showLayout("longMarch", "RaidersOfArkSearch");
    // Two nodes carry this name and a lookup can return only one. The size tells them apart, and
    // the title's parent confirms that the same inner panel was found.
    EXPECT_EQ(search->findField("ContentPanel")->contentSize(), (engine::Size{640, 750}))
        << "the inner panel";
    EXPECT_EQ(search->findField("TitleLabel")->parent(), search->findField("ContentPanel"));

    auto war = showLayout("longMarch", "RaidersOfArkWar");
    // These two names differ only in the first letter and belong to two different nodes, so
    // lookups are case-sensitive.
    EXPECT_NE(war->findField("contentPanel"), war->findField("ContentPanel"));
    // The item's background, title and button all hang under the second item panel; none of them
    // belongs to the first.
    for (const char* node : {"ContentLIstItemBg", "ContentListItemTitle", "ContentListItemButton"})
        EXPECT_EQ(war->findField(node)->parent(), war->findField("ContentListItemPanel2")) << node;

    auto defence = showLayout("defenseOil", "DefenseOilDialog");
    auto* end = defence->findField("endButton");
    auto* cancel = defence->findField("cancelButton");
    // The two buttons cover exactly the same spot, so an owner has to show one at a time. The
    // binding test relies on this too: it hides the cancel button before it taps the end button.
    EXPECT_EQ(end->position(), cancel->position());
    EXPECT_EQ(end->contentSize(), cancel->contentSize());
    EXPECT_EQ(defence->findField("lineImage")->rotationSkewX(), 90);
    EXPECT_EQ(defence->findField("lineImage")->rotationSkewY(), 90);
    // The close bar has to be the last child of the root, since later children are drawn over
    // earlier ones.
    const auto& children = defence->findField("rootPanel")->children();
    EXPECT_EQ(children.back().get(), defence->findField("CommonDialogFrame1CloseUi")) << "drawn above all";

    auto row = showLayout("defenseOil", "DefenseOilRewardUi");
    const auto& rowChildren = row->findField("rootPanel")->children();
    // The size is asserted first because the next lines index the children, and reading past the
    // end would be undefined.
    ASSERT_GE(rowChildren.size(), 2u);
    // The order is pinned by index: the title is the first child and the background picture the
    // second.
    EXPECT_EQ(rowChildren[0].get(), row->findField("titleLabel"));
    EXPECT_EQ(rowChildren[1].get(), row->findField("imageBg"));
}

// The dialog base finds its close bar by the name with a small first letter. With the capital one
// `closeUi()` stays null although the node exists, so an owner of these two layouts must look the
// bar up itself. The frame has the usual name and is found.
TEST_F(ExpeditionLayoutsTest, TheCapitalisedCloseBarsAreNotTheDialogsOwn) {
    for (const char* name : {"DefenseOilDialog", "RaidersOfArkDialog"}) {
        SCOPED_TRACE(name);
        // `name` is a C string, so it is wrapped in `std::string` to compare the text; comparing
        // two pointers would compare addresses.
        const char* folder = std::string(name) == "DefenseOilDialog" ? "defenseOil" : "longMarch";
        auto dialog = BaseUi::make<BaseDialog>(BaseUi::uiPath(folder, name));
        EXPECT_NE(dialog->findField("CommonDialogFrame1CloseUi"), nullptr);
        EXPECT_EQ(dialog->closeUi(), nullptr);
        EXPECT_NE(dialog->frameUi(), nullptr);
    }
    auto raid = BaseUi::make<BaseDialog>(BaseUi::uiPath("longMarch", "RaidersOfArkDialog"));
    // In this layout the bar sits under `Node_0`, unlike the defence screen, where it is a direct
    // child of the root.
    EXPECT_EQ(raid->findField("CommonDialogFrame1CloseUi")->parent(), raid->findField("Node_0"));
    // The counter-example: a bar with the small first letter is the one that the base hands out.
    auto list = BaseUi::make<BaseDialog>(BaseUi::uiPath("longMarch", "LongMarchDialog"));
    EXPECT_EQ(list->closeUi(), list->findField("commonDialogFrame1CloseUi"));
}

// Each row gets a new owner that knows a single handler. The touch goes to the named node, which
// may be a picture or label above the button, so the row also proves that such a node lets the
// touch through. For example, a tap on `imageTitle` must arrive as `btnCellClick`.
TEST_F(ExpeditionLayoutsTest, EveryBindingReachesItsOwnersHandler) {
    struct Binding {
        const char* folder;
        const char* layout;
        const char* tapped;  // the node tapped: the button, or a picture drawn over it
        const char* handler;
        // Left null in rows where nothing has to be moved out of the way.
        const char* hidden = nullptr;  // a sibling on the same spot, hidden first
    };
    // Two rows hide a sibling: the time label for `actionButton` and the cancel button for
    // `endButton`. The cancel button's own row hides nothing, so it must win the touch while the
    // end button is still visible.
    const Binding bindings[] = {
        {"defenseOil", "DefenseOilDialog", "infoButton", "infoButtonClick"},
        {"defenseOil", "DefenseOilDialog", "rankButton", "rankButtonClick"},
        {"defenseOil", "DefenseOilDialog", "rewardButton", "rewardButtonClick"},
        {"defenseOil", "DefenseOilDialog", "actionButton", "actionButtonClick", "leftTimeLabel"},
        {"defenseOil", "DefenseOilDialog", "endButton", "endButtonClick", "cancelButton"},
        {"defenseOil", "DefenseOilDialog", "cancelButton", "cancelButtonClick"},
        {"defenseOil", "DefenseOilDialog", "resetButton", "resetButtonClick"},
        {"defenseOil", "DefenseOilDialog", "campButton", "campButtonClick"},
        {"defenseOil", "DefenseOilRewardDialog", "closeBtn2", "closeBtn2Click"},
        {"defenseOil", "DefenseOilRewardDialog", "closeButton", "closeButtonClick"},
        {"defenseOil", "DefenseOilSelectWaveDialog", "cancelButton", "cancelButtonClick"},
        {"defenseOil", "DefenseOilSelectWaveDialog", "okButton", "okButtonClick"},
        {"longMarch", "LongMarchCellUi", "imageTitle", "btnCellClick"},
        {"longMarch", "LongMarchCellUi", "lbDesc", "btnCellClick"},
        {"longMarch", "LongMarchEnterDialog", "pvpIcon", "btnPvpClick"},
        {"longMarch", "LongMarchEnterDialog", "lbDescText", "btnPvpClick"},
        {"longMarch", "LongMarchEnterDialog", "pvpIcon_Copy", "btnPveClick"},
        {"longMarch", "LongMarchEnterDialog", "lbTitleTextZB", "btnPveClick"},
        {"longMarch", "RaidersOfArkDialog", "illustrationButton", "illustrationButtonClick"},
        {"longMarch", "RaidersOfArkDialog", "ComposeButton", "ComposeButtonClick"},
        {"longMarch", "RaidersOfArkDialog", "ComposeAllButton", "ComposeAllButtonClick"},
        {"longMarch", "RaidersOfArkDialog", "LeftButton", "LeftButtonClick"},
        {"longMarch", "RaidersOfArkDialog", "RightButton", "RightButtonClick"},
        {"longMarch", "RaidersOfArkSearch", "ChangeButton", "ChangeButtonClick"},
        {"longMarch", "RaidersOfArkSearch", "homeButton", "homeButtonClick"},
        {"longMarch", "RaidersOfArkWar", "ContentListItemButton", "ContentListItemButtonClick"},
        {"longMarch", "RaidersOfArkWar", "illustrationButton", "illustrationButtonClick"},
        {"longMarch", "RaidersOfArkWar", "homeButton", "homeButtonClick"},
    };
    for (const Binding& b : bindings) {
        SCOPED_TRACE(std::string(b.layout) + "." + b.tapped);
        auto owner = BaseUi::make<RecordingOwner>(BaseUi::uiPath(b.folder, b.layout),
                                                  std::vector<std::string>{b.handler});
        scene->addChild(owner);
        // Hidden before the frame runs, so the tree is settled in its final state when the touch
        // comes.
        if (b.hidden) owner->findField(b.hidden)->setVisible(false);
        runFrames(1);
        ASSERT_TRUE(touch.tap(owner->findField(b.tapped)));
        runFrames(1);
        // The comparison is with exactly one name: no call, a second call or another handler's
        // name would all fail.
        EXPECT_EQ(owner->called, std::vector<std::string>{b.handler});
        // Each owner is taken off the scene so that it cannot catch the touch meant for the next
        // row.
        owner->removeFromParent();
    }
}

TEST_F(ExpeditionLayoutsTest, TheKindStripIsBuiltWithEveryBoxTicked) {
    auto raid = showLayout("longMarch", "RaidersOfArkDialog");
    // The strip is a layout nested in the dialog's layout and keeps its own fields. The cast gives
    // null if the name resolves to a plain node, and the boxes are then looked up on the strip,
    // not on the dialog.
    auto* strip = dynamic_cast<BaseUi*>(raid->findField("RaidersOfArkCheckBox"));
    ASSERT_NE(strip, nullptr);
    // All five boxes are checked, including the middle three that the field list above leaves out.
    for (int i = 1; i <= 5; ++i) {
        auto* box = strip->field<engine::CheckBox>("CheckBox" + std::to_string(i));
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isSelected()) << i;
    }
}

// Each button is tried on all three dialogs, built anew for each round. A dialog is shown, given
// half a second to open, tapped, and given another half second to close before the next one
// appears, so no two overlap.
TEST_F(ExpeditionLayoutsTest, TheScreensNoOneOpensCloseByHomeAndClose) {
    for (const char* button : {"homeButton", "closeButton"}) {
        SCOPED_TRACE(button);
        // The vector keeps the dialogs alive after they close, which is what makes it valid to ask
        // for their parent afterwards.
        std::vector<std::shared_ptr<BaseDialog>> dialogs = {BaseUi::make<DefenseOilRank>(),
                                                            BaseUi::make<RaidersOfArkSearch>(),
                                                            BaseUi::make<RaidersOfArkWar>()};
        for (auto& dialog : dialogs) {
            dialog->show();
            runFor(0.5);
            ASSERT_TRUE(tap(*dialog, button));
            runFor(0.5);
            // A closed dialog has no parent. The class name in the message tells which of the
            // three stayed open, while the trace names the button.
            EXPECT_EQ(dialog->parent(), nullptr) << dialog->className();
        }
    }
}

}  // namespace
}  // namespace expedition_test
