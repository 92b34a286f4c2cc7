// The robbing result panels: the robbed line and the reward cell, the reveal (the boxes, the win dialog's
// buttons, the excess-part toast), a panel without a fight, the blueprint toasts, and the older panel.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "BattleResultsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Misc.h"
#include "app/models/ModelCenter.h"
#include "app/models/ModelServices.h"
#include "app/models/Notification.h"
#include "app/models/Player.h"
#include "app/ui/battle/RobPieceResult1Ui.h"
#include "app/ui/battle/RobPieceResultUi.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/ui/Button.h"

namespace battle_results_test {
namespace {

using nlohmann::json;

// The win dialog as far as the reveal sees it: its class name and the three buttons the reveal enables.
class StandInResultDialog : public BaseDialog {
  public:
    // The layout lies in the test's fixtures folder, which SetUp adds as a resource folder, so
    // this dialog can be made only after SetUp has run.
    StandInResultDialog() : BaseDialog(uiPath("battle", "TestResultDialog")) {}
    std::string className() const override { return "BattleResultDialog"; }
};

class RobbingPanelTest : public BattleResultsTest {
  protected:
    void SetUp() override {
        BattleResultsTest::SetUp();
        addResourceFolder(FLEET_SOURCE_DIR "/tests/app/ui/battle/fixtures");
        useDisplay({640, 960});
        ModelCenter::instance().fill(json{{"user", {{"uid", 7}, {"nickname", "Ann"}}}});
        // This name is what both panels show for the second player when the checks expect "Rival";
        // the first name comes from the user record above.
        Player::instance().setComponentName("Rival");
        // As the start-up loader wires it: the models' toasts in the language's texts.
        ModelServices::setText([](const std::string& key, const std::vector<std::string>& values) {
            // Toasts raised by the models have to read exactly as getlocal gives them, since the
            // tests compare whole strings. The plain strings are turned into LocalValue first, and
            // a key without values goes to the overload without a list.
            std::vector<LocalValue> filled(values.begin(), values.end());
            return filled.empty() ? getlocal(key) : getlocal(key, filled);
        });
    }
    // The panel as the win dialog makes it: handed the fight before it enters the scene.
    std::shared_ptr<RobPieceResult1Ui> showFight(const json& isWin, const json& reward, const json& r) {
        auto panel = BaseUi::make<RobPieceResult1Ui>();
        panel->setReward(isWin, reward, r);
        scene->addChild(panel);
        runFrames(1);
        return panel;
    }
    // Gives the first item cell in the frame of the first box, or null when there is none. The
    // panel's tree owns the cell, so the pointer must not be used once the panel is gone.
    static CommonItemCellUi* rewardCell(BaseUi& panel) {
        for (const auto& child : panel.field("aEquipmentFrame")->children())
            if (auto* cell = dynamic_cast<CommonItemCellUi*>(child.get())) return cell;
        return nullptr;
    }
    // True only when all three buttons are enabled and all three box pictures are shown. A false
    // result therefore means that at least one of the six is off, not that all of them are.
    static bool boxesOpen(BaseUi& panel) {
        bool open = true;
        for (const char* name : {"aButton", "bButton", "cButton"})
            open = open && panel.field<engine::Button>(name)->isEnabled();
        for (const char* name : {"aitemSprite", "bitemSprite", "citemSprite"})
            open = open && shown(panel, name);
        return open;
    }
    // The quality colour has no alpha while a label's text colour has, so full opacity is added to
    // make the two comparable.
    static engine::Color4B qualityColour(int quality) {
        const engine::Color3B c = getQualityColor(quality);
        return {c.r, c.g, c.b, 255};
    }
};

TEST_F(RobbingPanelTest, ARobbedPieceIsNamedInItsQualityColourAndTheSecondRewardFillsTheFirstBox) {
    const std::string robbed = "10_1_100603";
    for (bool robbedIt : {true, false}) {
        // The rewards are the same for a win and a loss; only the first argument changes. The
        // robbed piece is also the second reward, so the cell's id below proves that the second
        // entry was taken and not "1_1_1010".
        auto panel = showFight(robbedIt, "1_1_1010|" + robbed, robbed);
        EXPECT_EQ(shown(*panel, "robSuccessLabel"), robbedIt);
        EXPECT_EQ(shown(*panel, "robSuccessItem"), robbedIt);
        EXPECT_EQ(shown(*panel, "pieceInfoLabel"), !robbedIt);
        if (robbedIt) {
            EXPECT_EQ(text(*panel, "robSuccessLabel"), getlocal("robPiece_robSucess"));
            // The expected name is put together from separate texts: for piece 100603 it is the
            // text of parts6, the word for a piece and the number 3.
            EXPECT_EQ(text(*panel, "robSuccessItem"), getlocal("parts6") + getlocal("piece") + "3");
            EXPECT_EQ(panel->field<engine::Label>("robSuccessItem")->textColor(),
                      qualityColour(parseReward(robbed).front().quality));
        } else {
            EXPECT_EQ(text(*panel, "pieceInfoLabel"), getlocal("robPiece_robLose"));
        }
        EXPECT_EQ(text(*panel, "rewardInfoLabel"), getlocal("robPiece_collectReward"));
        EXPECT_EQ(text(*panel, "anameLabel"), "Ann");
        EXPECT_EQ(text(*panel, "bnameLabel"), "Rival");
        auto* cell = rewardCell(*panel);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->rewardId(), robbed);
        EXPECT_FALSE(boxesOpen(*panel));
        // No box was tapped, so the reveal counts as the first box; tapping bButton in a later
        // test gives 2.
        EXPECT_EQ(Misc::instance().getBoxIndex(), 1);
        panel->removeFromParent();
    }
}

TEST_F(RobbingPanelTest, FewerThanTwoRewardsOrAMissingPieceRowShowNoCellAndNoName) {
    // Two shortages at once: a single reward leaves nothing for the cell, and id 199901 has no row
    // to take a name from. The reveal still runs, which is why the boxes are expected not to be
    // open.
    auto panel = showFight(true, "1_1_1010", "10_1_199901");
    EXPECT_EQ(rewardCell(*panel), nullptr);
    EXPECT_FALSE(boxesOpen(*panel));
    EXPECT_EQ(text(*panel, "robSuccessItem"), "");
    EXPECT_TRUE(loggedLineWith("no piece row"));
}

TEST_F(RobbingPanelTest, TheRevealEnablesTheWinDialogsButtonsOnlyWhenItShowsAndNoReplayRuns) {
    struct Case {
        const char* label;
        bool dialogShown;
        int replayIndex;
        bool enabled;
    };
    for (const Case& c : {Case{"notShownYet", false, 0, false}, Case{"shown", true, 0, true},
                          Case{"duringReplay", true, 1, false}}) {
        auto dialog = BaseUi::make<StandInResultDialog>();
        // The buttons are switched off first, so that finding one enabled later can only be the
        // work of the reveal.
        for (const char* name : {"redoButton", "replayButton", "closeDialogButton"})
            dialog->field<engine::Button>(name)->setEnabled(false);
        if (c.dialogShown) {
            dialog->show();
            // Gives the dialog time to finish appearing before the reveal looks for it.
            runFrames(30);
        }
        // Has to be set before setReward, because the reveal happens inside that call and the
        // buttons are checked right after it, with no frame in between.
        Misc::instance().setReplayIndex(c.replayIndex);
        auto panel = show<RobPieceResult1Ui>();
        panel->setReward(true, "1_1_1010|3_500", "10_1_100603");
        for (const char* name : {"redoButton", "replayButton", "closeDialogButton"})
            EXPECT_EQ(dialog->field<engine::Button>(name)->isEnabled(), c.enabled) << c.label << " " << name;
        panel->removeFromParent();
        // Each pass makes a dialog with the same class name. The old one must be out of the scene
        // before the next pass, or the reveal could find the wrong one.
        dialog->removeFromParent();
        runFrames(1);
    }
}

TEST_F(RobbingPanelTest, APendingExcessCountIsToastedOnceAtTheFight) {
    // The first number, 4, is the one the toast is expected to name.
    ModelCenter::instance().fill(json{{"notification", {{"part", {4, 2}}}}});
    auto panel = showFight(true, "1_1_1010|3_500", "10_1_100603");
    // showFight has already revealed the rewards, so this click asks a second time; the count of 1
    // shows that the pending number is used up after one toast.
    panel->bButtonClick();
    const auto shown = toasts();
    EXPECT_EQ(std::count(shown.begin(), shown.end(), getlocal("excessTip_part", {4})), 1);
}

TEST_F(RobbingPanelTest, WithoutAFightTheBoxesWaitAndATapRevealsNothing) {
    auto panel = show<RobPieceResult1Ui>();
    runFrames(1);
    EXPECT_TRUE(boxesOpen(*panel));
    // An empty optional, not false: with no fight handed over there is no touch state yet.
    EXPECT_EQ(panel->isTouch(), std::nullopt);
    EXPECT_EQ(text(*panel, "pieceInfoLabel"), getlocal("robPiece_robLose"));
    EXPECT_EQ(text(*panel, "rewardInfoLabel"), getlocal("robPiece_collectReward"));
    // The tap still closes the boxes and records box 2, but without rewards there is no cell to
    // put in the frame.
    ASSERT_TRUE(tap(*panel, "bButton"));
    EXPECT_FALSE(boxesOpen(*panel));
    EXPECT_EQ(rewardCell(*panel), nullptr);
    EXPECT_EQ(Misc::instance().getBoxIndex(), 2);
}

TEST_F(RobbingPanelTest, EachUnlockedBlueprintIsToastedWithItsValueAsAttributesShowIt) {
    // The two rows differ in how the value is written: effect type 2 turns 500 into "5%", a
    // hundredth of it with a percent sign, while type 9 keeps 200 as it is.
    GameConfigStore::instance().set("paperCfg", "990",
                                    {{"tankId", "10100"}, {"effectType", 2}, {"effectValue", 500}});
    GameConfigStore::instance().set("paperCfg", "991",
                                    {{"tankId", "10200"}, {"effectType", 9}, {"effectValue", 200}});
    ModelCenter::instance().fill(json{{"notification", {{"unLockPaper", {"990", "991"}}}}});
    auto panel = show<RobPieceResult1Ui>();
    panel->setReward(true, "1_1_1010|3_500", "10_1_100603");
    const std::vector<std::string> expected = {
        getlocal("handbook_tip", {getlocal("tank10100"), getlocal("tank_add_type_2")}) + "5%",
        getlocal("handbook_tip", {getlocal("tank10200"), getlocal("tank_add_type_9")}) + "200",
    };
    // Compares the whole list, so the order of the blueprints counts and no other toast may
    // appear.
    EXPECT_EQ(toasts(), expected);
    // Both the flag and the list must be emptied, or the next panel would announce the same
    // blueprints again.
    EXPECT_FALSE(Notification::instance().getHaveUnLockPaper());
    EXPECT_TRUE(Notification::instance().getUnLockPaper().empty());
}

TEST_F(RobbingPanelTest, TheOlderPanelReadsNotRobbedUntilItIsHandedTheFight) {
    useDisplay({824, 716});
    auto plain = show<RobPieceResultUi>();
    runFrames(1);
    EXPECT_EQ(text(*plain, "pieceInfoLabel"), getlocal("robPiece_robLose"));
    EXPECT_FALSE(shown(*plain, "robSuccessLabel"));
    EXPECT_EQ(text(*plain, "rewardInfoLabel"), getlocal("robPiece_collectReward"));
    EXPECT_EQ(text(*plain, "aNameLabel"), "Ann");
    EXPECT_EQ(text(*plain, "bNameLabel"), "Rival");

    auto handed = BaseUi::make<RobPieceResultUi>();
    // init comes before addChild, so the panel already knows the fight when it enters the scene.
    // Unlike the newer panel, it gets no separate robbed piece: the name checked below is that of
    // the first reward.
    handed->init(true, "10_1_100603|3_500");
    scene->addChild(handed);
    runFrames(1);
    const RewardRecord piece = parseReward("10_1_100603").front();
    EXPECT_EQ(text(*handed, "robSuccessLabel"), getlocal("robPiece_robSucess"));
    EXPECT_EQ(text(*handed, "robSuccessItem"), piece.title);
    EXPECT_EQ(handed->field<engine::Label>("robSuccessItem")->textColor(), qualityColour(piece.quality));
    EXPECT_FALSE(shown(*handed, "pieceInfoLabel"));
    ASSERT_TRUE(tap(*handed, "aButton"));
}

}  // namespace
}  // namespace battle_results_test
