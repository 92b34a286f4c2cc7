// The full-screen and panel frames, nested in feature dialogs as the layouts nest them: what each frame
// shows and hides, its buttons, and the framework's rules for framed dialogs proved with the real frames.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "CommonDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/models/Misc.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonDialogTipsUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/commonDialog/CommonShopDialog.h"
#include "app/ui/commonDialog/CommonUpgradeDialog.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

// Nests the real frames in small test dialogs and drives both by taps. openFramed connects a
// frame's close button to its dialog, as the owner of a frame has to do, and standIn replaces
// dialog classes of other areas so that opening them can be noted. The tests then read the dim,
// the parent, the toasts and the list of showing dialogs. Frames shown on their own, without an
// owner, are checked for what they display and for the callbacks they run.
class FramedDialog : public BaseDialog {
  public:
    explicit FramedDialog(const std::string& name) : BaseDialog(BaseUi::uiPath("framedTest", name)) {}
};

class FramesTest : public CommonDialogsTest {
  protected:
    std::shared_ptr<FramedDialog> openFramed(const std::string& name) {
        auto dialog = BaseUi::make<FramedDialog>(name);
        dialog->show();
        // The frame lives inside the dialog and keeps the callback, so a strong pointer here would
        // form a cycle and neither would be freed.
        std::weak_ptr<BaseDialog> weak = dialog;
        // A layout holds one kind of frame; the cast that does not match gives null and its block
        // is skipped.
        if (auto* frame = dynamic_cast<CommonNewUi*>(dialog->frameUi()))
            frame->setCloseCallback([weak] {
                if (auto self = weak.lock()) self->close();
            });
        if (auto* frame = dynamic_cast<CommonShopDialog*>(dialog->frameUi()))
            frame->setCloseCallback([weak] {
                if (auto self = weak.lock()) self->close();
            });
        // The show action runs through here, so the tests tap a dialog that has reached its place.
        runFrames(kShowFrames);
        return dialog;
    }
    // A stand-in for a dialog class of another area, noting that it was made.
    void standIn(const std::string& name) {
        // The registered maker captures the fixture to write into its list, so it may run only
        // while the test is alive. The dialog it returns is a plain one with a real layout, enough
        // to be shown and closed.
        engine::ClassRegistry::instance().add<BaseUi>(
            name, [this, name](const nlohmann::json&) -> std::shared_ptr<BaseUi> {
                made.push_back(name);
                return BaseUi::make<DialogOwner>("CommonDialog", std::vector<std::string>{});
            });
    }
    std::vector<std::string> made;
};

TEST_F(FramesTest, AFramedDialogSlidesInUndimmedIgnoresTapsBesideAndClosesByTheFrame) {
    for (const char* name : {"FramedNewUiDialog", "FramedShopDialog"}) {
        SCOPED_TRACE(name);
        auto dialog = openFramed(name);
        EXPECT_EQ(dialog->actionType(), BaseDialog::kSlideAction);
        EXPECT_EQ(dialog->currentDim(), 0);
        // One tap near the lower edge and one higher up; the dialog must still be in the scene
        // after both.
        touch.tapAt({320, 20});
        touch.tapAt({320, 480});
        EXPECT_EQ(dialog->parent(), scene.get());
        // The button reaches the dialog through the callback set in openFramed, which removes it
        // from the scene.
        EXPECT_TRUE(tap(*dialog->frameUi(), "closeButton"));
        EXPECT_EQ(dialog->parent(), nullptr);
    }
}

TEST_F(FramesTest, AFramedDialogTakesTheDimBeneathAndGivesItBack) {
    auto beneath = openDialog("CommonDialog");
    ASSERT_EQ(beneath->currentDim(), BaseDialog::normalOpacity);
    auto framed = openFramed("FramedNewUiDialog");
    // The dialog beneath gives up its dim while the framed one is open and has the full value
    // again after the close.
    EXPECT_EQ(beneath->currentDim(), 0);
    framed->close();
    EXPECT_EQ(beneath->currentDim(), BaseDialog::normalOpacity);
}

TEST_F(FramesTest, WhileTheTutorialRunsAFramedDialogShowsInPlace) {
    // A lead step of 5 puts the tutorial in its running state. This must be set before show, which
    // picks the way of appearing.
    Misc::instance().setLeadNextTo(5);
    auto dialog = BaseUi::make<FramedDialog>("FramedNewUiDialog");
    dialog->show();
    EXPECT_FALSE(dialog->isShowActionPlaying());
    // No frame has run since show, so these positions were set directly and not reached by an
    // animation.
    EXPECT_EQ(dialog->findField("dialogPanel")->position().x, 320);
    EXPECT_EQ(dialog->frameUi()->position().x, 0);
}

TEST_F(FramesTest, TheFullScreenFrameHidesItsExtrasAndTakesTitleAndBackground) {
    auto frame = show<CommonNewUi>();
    // These nodes belong to the layout but are used by particular dialogs, so the bare frame
    // starts with them hidden.
    for (const char* hidden :
         {"mainButton", "worldBossBg", "worldBossWaveBg", "PanelCommonBg", "PanelCommonBg2"})
        EXPECT_FALSE(frame->findField(hidden)->isVisible()) << hidden;
    frame->setTitle("Alliance");
    EXPECT_EQ(frame->field<engine::Label>("dialogTitleLabel")->string(), "Alliance");
    frame->setBackGroundVisible(false);
    EXPECT_FALSE(frame->findField("bgImage")->isVisible());
    // Without a callback the close button does nothing.
    EXPECT_TRUE(tap(*frame, "closeButton"));
    EXPECT_EQ(frame->parent(), scene.get());
}

TEST_F(FramesTest, TheGoldCounterOpensTheCommandCentreFromItsLevelAndTheGemCounterTheRecharge) {
    standIn("CommandCenterUi");
    standIn("ChargeDialog");
    auto frame = show<CommonShopDialog>();
    // Level 8 is one below the required 9: the tap brings a toast naming 9 and makes no dialog.
    Player::instance().update(nlohmann::json{{"uid", 1}, {"level", 8}});
    EXPECT_TRUE(tap(*frame, "goldButton"));
    ASSERT_EQ(CommonDialogTool::tipsList().size(), 1u);
    EXPECT_EQ(CommonDialogTool::tipsList().front()->tipsContent(), getlocal("buildingOpenlevelUnlock", {9}));
    EXPECT_TRUE(made.empty());

    Player::instance().update(nlohmann::json{{"uid", 1}, {"level", 9}});
    EXPECT_TRUE(tap(*frame, "goldButton"));
    EXPECT_EQ(made, (std::vector<std::string>{"CommandCenterUi"}));
    ASSERT_EQ(BaseDialog::showingDialog().size(), 1u);
    // The command centre is closed first, so that the gem button can be tapped and the final count
    // of one showing dialog means the recharge alone.
    BaseDialog::topDialog()->close();
    EXPECT_TRUE(tap(*frame, "gemButton"));
    EXPECT_EQ(made, (std::vector<std::string>{"CommandCenterUi", "ChargeDialog"}));
    EXPECT_EQ(BaseDialog::showingDialog().size(), 1u);
}

TEST_F(FramesTest, ClosingTheShopFrameTakesTheToastsAwayFirst) {
    auto frame = show<CommonShopDialog>();
    // Starting at -1 tells a callback that never ran from one that ran and found no toasts.
    int toastsAtClose = -1;
    // The toasts are counted inside the callback, so the 0 proves that they went before it ran and
    // not just by the end of the tap.
    frame->setCloseCallback([&] { toastsAtClose = static_cast<int>(CommonDialogTool::tipsList().size()); });
    CommonDialogTool::tips("Bought");
    EXPECT_TRUE(tap(*frame, "closeButton"));
    EXPECT_EQ(toastsAtClose, 0);
}

TEST_F(FramesTest, TheShopFrameWithoutItsBackgroundKeepsHeaderAndCounters) {
    auto frame = show<CommonShopDialog>();
    frame->setGoldString("1200");
    frame->setGemString("35");
    // Passing false hides the background nodes; the header, both counters and the buttons stay as
    // they were.
    frame->setBgDisVisable(false);
    for (const char* hidden : {"PanelCommonBg", "PanelCommonBg2", "bgImage"})
        EXPECT_FALSE(frame->findField(hidden)->isVisible()) << hidden;
    for (const char* shown : {"PanelCommonHeader", "moneyLable", "diamondLable", "closeButton", "goldButton"})
        EXPECT_TRUE(frame->findField(shown)->isVisible()) << shown;
    EXPECT_EQ(frame->field<engine::Label>("moneyLable")->string(), "1200");
    EXPECT_EQ(frame->field<engine::Label>("diamondLable")->string(), "35");
}

TEST_F(FramesTest, TheLevelUpBurstCyclesItsSixPicturesAndOkRunsTheOwnersFunction) {
    auto panel = show<CommonUpgradeDialog>();
    auto* burst = panel->field<engine::Sprite>("levelupEffect");
    std::vector<std::string> shown;
    // The picture is read before the frames run, so the first entry is the starting one. Each
    // picture lasts five frames, and the seventh reading shows the cycle back at picture 1.
    for (int i = 0; i < 7; ++i) {
        shown.push_back(burst->pictureName());
        runFrames(5);
    }
    std::vector<std::string> expected;
    for (int n : {1, 2, 3, 4, 5, 6, 1})
        expected.push_back("ccs/UiImages/effectLevelUp/effectLevelUp_" + std::to_string(n) + ".png");
    EXPECT_EQ(shown, expected);

    int closes = 0;
    panel->setButtonTitle("OK");
    // The panel leaves closing to its owner: the button runs this function, once per tap.
    panel->setCloseFunction([&] { ++closes; });
    EXPECT_TRUE(tap(*panel, "buttonOk"));
    EXPECT_EQ(closes, 1);
}

}  // namespace
}  // namespace shared_layouts_test
