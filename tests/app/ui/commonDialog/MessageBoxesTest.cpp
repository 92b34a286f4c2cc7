// The message boxes: how a content grows each box, the button row and its callback, the boxes' closes, the
// confirmation box that stays open for its caller, and the description box.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CommonDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/ui/commonDialog/CommonDescDialog.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonEscDialog.h"
#include "app/ui/commonDialog/CommonMsgBoxDialog.h"
#include "app/ui/commonDialog/CommonMsgLvBoxDialog.h"
#include "app/ui/event/MothSignMsgBoxContentUi.h"
#include "app/ui/lineupExchange/CommonExplainUi.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

using Buttons = std::vector<CommonMsgBoxDialog::Button>;

// The width is fixed at 200, so the height is the one measure that varies between the cases below.
std::shared_ptr<engine::Node> plainNode(double height) {
    auto node = std::make_shared<engine::Node>();
    node->setContentSize({200, height});
    return node;
}

// Each test builds its boxes as the game's callers do and then reads fields by name. openBox
// serves the message box alone; the list box is made in place, and the confirm and description
// boxes open through their own entry points and are looked up by name.
class MessageBoxesTest : public CommonDialogsTest {
  protected:
    // The buttons, content and callback are taken by value and moved into the box. A test that
    // needs the content afterwards keeps its own shared pointer, as the growth test does. The box
    // is returned only after kShowFrames frames, so reads and taps meet a box that has had time to
    // open.
    std::shared_ptr<CommonMsgBoxDialog> openBox(CommonMsgBoxDialog::Content content, Buttons buttons = {},
                                                CommonMsgBoxDialog::Callback callback = {}) {
        auto box = BaseUi::make<CommonMsgBoxDialog>("Title", std::move(buttons), std::move(content),
                                                    std::move(callback));
        box->show();
        runFrames(kShowFrames);
        return box;
    }
    // A tap on the scene well away from the box.
    void tapBeside() { touch.tapAt({20, 20}); }
};

// A content taller than the box's share gives a box of its own height plus 192, and a smaller one
// leaves the box at 320. The other panels are checked at every height, because a resize that moved
// the content or the buttons would still give the right total.
TEST_F(MessageBoxesTest, AContentGrowsTheBoxByWhatItHasAboveItsShare) {
    struct Case {
        const char* content;
        std::function<std::shared_ptr<engine::Node>()> make;
        double height;
    };
    // The node of 300 gives 300 + 192 = 492 and the exit body of 400 gives 592. The node of 100
    // would come to only 292, so the box stays at 320. The last two rows differ in the receive
    // line alone, which takes the item detail from 160.93 to 235.
    const Case cases[] = {
        {"a node 100 high", [] { return plainNode(100); }, 320},
        {"a node 300 high", [] { return plainNode(300); }, 492},
        {"the exit summary", [] { return BaseUi::make<CommonEscDialog>(); }, 592},
        {"the explanation", [] { return BaseUi::make<CommonExplainUi>("t", "rules"); }, 602},
        {"the item detail", [] { return BaseUi::make<MothSignMsgBoxContentUi>("4_20"); }, 160.93 + 192},
        {"the item detail with its receive line",
         [] { return BaseUi::make<MothSignMsgBoxContentUi>("4_20", 0, 0, "[color=ff0000]Day 1[/color]"); },
         235 + 192},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        auto content = c.make();
        // The box gets a copy of the pointer, so content still names the same node when its
        // position is read below.
        auto box = openBox(content);
        EXPECT_NEAR(boxHeight(*box), c.height, 1e-9);
        // The content keeps its place 128 above the bottom, centred; the title follows the top.
        EXPECT_EQ(content->position().y, 128);
        EXPECT_EQ(box->findField("titlePanel")->position().y, boxHeight(*box));
        // The button row and the panel's own position stay the same for every height; only the
        // title's place depends on it.
        EXPECT_EQ(box->findField("buttonPanel")->position().y, 76);
        EXPECT_EQ(box->findField("dialogPanel")->position(), (engine::Vec2{320, 480}));
        box->close();
    }
}

TEST_F(MessageBoxesTest, TheListBoxGrowsOnlyPastItsOwnShareAndLeavesItsWindow) {
    // The two heights stand on either side of the point where growth begins: 140 + 179.2 = 319.2
    // is still under 320, so the box keeps its height, while 141 + 179.2 = 320.2 is over it and
    // the box grows by that 0.2.
    for (double height : {140.0, 141.0}) {
        SCOPED_TRACE(height);
        auto box = BaseUi::make<CommonMsgLvBoxDialog>("Title", plainNode(height));
        box->show();
        const engine::Size window = box->findField("imgTitle")->contentSize();
        EXPECT_NEAR(boxHeight(*box), height == 140 ? 320 : height + 179.2, 1e-9);
        EXPECT_EQ(box->findField("imgTitle")->contentSize(), window);
        EXPECT_FALSE(box->findField("downBack")->isVisible());
        box->close();
    }
}

TEST_F(MessageBoxesTest, TheButtonsStandAlongTheBarAndReportTheirPlaceThenClose) {
    std::vector<int> places;
    auto box = openBox(std::string("Go and recharge?"),
                       {{"red", "No", std::nullopt, 0.3}, {"blue", "Yes", std::nullopt, 0.7}},
                       [&](engine::Button&, int place) { places.push_back(place); });
    // The last number of each button is its place as a share of the bar's width. Both results fit
    // a bar of 466: 0.3 * 466 = 139.8 and 0.7 * 466 = 326.2.
    EXPECT_NEAR(box->getButtonByIndex(1)->position().x, 139.8, 1e-9);
    EXPECT_NEAR(box->getButtonByIndex(2)->position().x, 326.2, 1e-9);
    EXPECT_EQ(box->getButtonByIndex(2)->contentSize(), CommonMsgBoxDialog::kButtonSize);
    EXPECT_EQ(box->getButtonByIndex(2)->titleText(), "Yes");
    // Places count from 1, so the second button reports 2. The callback does nothing to the box,
    // which shows that the box closes itself after a press.
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(2)));
    EXPECT_EQ(places, (std::vector<int>{2}));
    EXPECT_EQ(box->parent(), nullptr);
}

TEST_F(MessageBoxesTest, AButtonIsFoundByItsIndexWhileTheCallbackGetsItsPlace) {
    std::vector<int> places;
    // The third value, 5, is an explicit index. In the two-button test it is nullopt and the
    // buttons are found by 1 and 2.
    auto box = openBox(std::string("text"), {{"green", "Go", 5, 0.5}},
                       [&](engine::Button&, int place) { places.push_back(place); });
    ASSERT_NE(box->getButtonByIndex(5), nullptr);
    // An explicit index replaces the default one, so the lone button can't be found by its place
    // as well.
    EXPECT_EQ(box->getButtonByIndex(1), nullptr);
    ASSERT_TRUE(touch.tap(box->getButtonByIndex(5)));
    // The callback still gets 1, the place in the row, so a caller can't compare its argument with
    // the index it gave.
    EXPECT_EQ(places, (std::vector<int>{1}));
}

TEST_F(MessageBoxesTest, EachBoxClosesByItsCloseButtonAndOnlyTheListAndConfirmBoxesByATapBeside) {
    // One counter serves the callbacks of the message box and the confirm box. It must still be 0
    // at the end: neither a close button nor a tap beside may count as an answer.
    int answers = 0;
    auto box = openBox(std::string("text"), {{}}, [&](engine::Button&, int) { ++answers; });
    tapBeside();
    // The message box is still in the scene after the tap beside, so the close button can be tried
    // on the same box.
    EXPECT_EQ(box->parent(), scene.get());
    EXPECT_TRUE(tap(*box, "closeButton"));
    EXPECT_EQ(box->parent(), nullptr);

    auto list = BaseUi::make<CommonMsgLvBoxDialog>("Title", std::string("ranks"));
    list->show();
    runFrames(1);
    tapBeside();
    EXPECT_EQ(list->parent(), nullptr);
    // The tap beside has closed the first list box, so the close button needs a new one.
    list = BaseUi::make<CommonMsgLvBoxDialog>("Title", std::string("ranks"));
    list->show();
    runFrames(1);
    EXPECT_TRUE(tap(*list, "closeButton"));
    EXPECT_EQ(list->parent(), nullptr);

    CommonDialogTool::dialog("Title", "Sure?", [&](CommonDialog&) { ++answers; });
    runFrames(1);
    // Without this check the lookup after the tap would also find nothing if the box had never
    // opened, and the test would pass for the wrong reason.
    ASSERT_NE(BaseDialog::getDialogForName("CommonDialog"), nullptr);
    tapBeside();
    EXPECT_EQ(BaseDialog::getDialogForName("CommonDialog"), nullptr);
    EXPECT_EQ(answers, 0);
}

TEST_F(MessageBoxesTest, TextContentIsRichOnlyWithMarkupAndNeverGrowsTheBox) {
    struct Case {
        std::string text;
        bool rich;
    };
    // Brackets alone don't make a text rich. The third text has a bracketed word and a loose
    // /color but no tag, so it must stay a plain label.
    const Case cases[] = {{"[color=ff0000]10[/color] gems", true},
                          {"[txt c3b:0,255,0 val:5] left", true},
                          {"colour [and] /color", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto box = openBox(c.text);
        auto* desc = box->field<engine::Label>("lbDesc");
        EXPECT_EQ(labelRich(*desc) != nullptr, c.rich);
        // The font size is asked of the plain label only; a rich text takes its look from its rich
        // node.
        if (!c.rich) {
            EXPECT_EQ(desc->fontSize(), 20);
        }
        EXPECT_EQ(boxHeight(*box), 320);
        box->close();
    }
}

// With a callback, the second button is hidden and the third confirms without closing the box.
// With an empty callback, only the second button shows, and it closes the box. The caller that
// gives a callback therefore has to close the box itself.
TEST_F(MessageBoxesTest, TheConfirmBoxStaysOpenAfterConfirmOnlyForACallback) {
    std::vector<CommonDialog*> asked;
    CommonDialogTool::dialog("Title", "Spend 10 gems?", [&](CommonDialog& box) { asked.push_back(&box); });
    runFrames(1);
    auto box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->localZOrder(), CommonDialogTool::dialogZOrder);
    EXPECT_FALSE(box->findField("bottomButton2")->isVisible());
    EXPECT_EQ(box->field<engine::Label>("contentLabel")->string(), "Spend 10 gems?");
    EXPECT_TRUE(tap(*box, "bottomButton3"));
    // The callback gets the box itself, which lets a caller change its text or close it. Comparing
    // with a list of one also proves that a single tap calls it once.
    EXPECT_EQ(asked, (std::vector<CommonDialog*>{box.get()}));
    EXPECT_EQ(box->parent(), scene.get());
    // The caller's new text shows on the next frame.
    box->setContent("[color=ff0000]Sent[/color]");
    runFrames(1);
    EXPECT_NE(labelRich(*box->field<engine::Label>("contentLabel")), nullptr);
    // The first box must be gone before the next opens, because both are looked up by the same
    // name.
    box->close();

    CommonDialogTool::dialog("Title", "Done", {});
    runFrames(1);
    box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->findField("bottomButton1")->isVisible());
    EXPECT_FALSE(box->findField("bottomButton3")->isVisible());
    EXPECT_TRUE(tap(*box, "bottomButton2"));
    EXPECT_EQ(box->parent(), nullptr);
}

TEST_F(MessageBoxesTest, TheConfirmBoxLeavesTheDimOfTheDialogBeneath) {
    auto beneath = openDialog("CommonDialog");
    const auto dim = beneath->currentDim();
    // With a dim of 0 the comparison at the end would hold even if nothing had been dimmed at all.
    ASSERT_GT(dim, 0);
    CommonDialogTool::dialog("Title", "Sure?", {});
    runFrames(1);
    EXPECT_EQ(beneath->currentDim(), dim);
}

TEST_F(MessageBoxesTest, TheDescriptionBoxShowsItsWrappedTextWithoutButtons) {
    // The text has no spaces, so it can wrap only inside the run of letters. It must also come out
    // taller than 128, or the box would stay at 320 and the sum at the end would not hold.
    const std::string text(400, 'x');
    // The CommonDescDialog object is a temporary that ends with this statement. The box it showed
    // has to live on without it and is found by name.
    CommonDescDialog(getlocal("storage_prop_information"), text).show();
    auto box =
        std::dynamic_pointer_cast<CommonMsgBoxDialog>(BaseDialog::getDialogForName("CommonMsgBoxDialog"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->field("buttonPanel")->childCount(), 0u);
    engine::Label* label = nullptr;
    // The label is reached through no field name, so it is found among the panel's children by its
    // exact text.
    for (const auto& child : box->field("dialogPanel")->children())
        if (auto* found = dynamic_cast<engine::Label*>(child.get()); found && found->string() == text)
            label = found;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->fontSize(), CommonDescDialog::kFontSize);
    EXPECT_EQ(label->position(), (engine::Vec2{30, 128}));
    // The same 192 as for any content of the message box: the text lies 128 above the bottom,
    // which leaves 64 over it.
    EXPECT_NEAR(boxHeight(*box), label->contentSize().height + 192, 1e-9);
}

}  // namespace
}  // namespace shared_layouts_test
