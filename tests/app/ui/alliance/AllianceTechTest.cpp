// The science dialog, its cells and the science tip: what a cell shows at each state of a science, the
// checks of an upgrade in their order, the outcomes of its reply, the bonus text's rebuild, and the tip
// with and without a next level.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AllianceFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Alliance.h"
#include "app/models/SwitchRecord.h"
#include "app/network/base.h"
#include "app/ui/alliance/AllianceTechCellTipDialog.h"
#include "app/ui/alliance/AllianceTechCellUi.h"
#include "app/ui/alliance/AllianceTechDialog.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

using nlohmann::json;

namespace {

// Drives the four alliance sciences on screen from a hand-written alliance record. The fixture
// fills the Alliance model; the tests then open a cell, the list dialog or the tip, run a frame,
// and compare labels, toasts and sent requests with that record. The models and the toasts are
// shared state, so tests that loop over cases set or clear them before the part they check. An
// upgrade goes from a tap to a request, and its outcome shows once the test calls answer.
class AllianceTechTest : public alliance_test::AllianceScreenTest {
  protected:
    void SetUp() override {
        AllianceScreenTest::SetUp();
        SwitchRecord::instance().update({{"funAllianceTech", 1}});
        // Rank 2 and 50000 construction are enough to raise s1 from level 3, which costs 8000,
        // while s3 already stands at its top level, 11.
        setAlliance(2, 12, 50000, {{"s1", 3}, {"s2", 0}, {"s3", 11}, {"s4", 7}});
    }
    // The alliance's construction is the ctv under alliance_me. The ctv under myguild is fixed at
    // 10, so a screen reading the wrong one would show 10 or turn down upgrades that cost
    // thousands. In the cases below po 0 may not upgrade, while 1 and 2 may.
    static void setAlliance(int po, int level, long long ctv, const json& tech) {
        Alliance::instance().update(
            {{"alliance_me", {{"id", 7001}, {"level", level}, {"ctv", ctv}, {"tech", tech}}},
             {"myguild", {{"po", po}, {"ctv", 10}}}});
    }
    std::shared_ptr<AllianceTechDialog> openDialog() {
        auto dialog = BaseUi::make<AllianceTechDialog>();
        dialog->show();
        runFrames(1);
        return dialog;
    }
    // The cells sit one level below the list items, and the cast passes over children of other
    // types. The raw pointers belong to the dialog's tree, so fetch them again after a reply that
    // may rebuild the list.
    static std::vector<AllianceTechCellUi*> cells(AllianceTechDialog& dialog) {
        std::vector<AllianceTechCellUi*> found;
        for (const auto& item : dialog.techList()->items())
            for (const auto& child : item->children())
                if (auto* cell = dynamic_cast<AllianceTechCellUi*>(child.get())) found.push_back(cell);
        return found;
    }
    // A missing label and a hidden one both give "(hidden)", which lets one string comparison
    // check text and visibility together.
    static std::string shownText(BaseUi& screen, const char* name) {
        auto* label = screen.field<engine::Label>(name);
        return label && label->isVisible() ? label->string() : "(hidden)";
    }
    // The bonus is held by a rich text node tied to the label, not by the label's own string,
    // hence the way through labelRich.
    static std::string bonus(AllianceTechCellUi& cell) {
        auto rich = labelRich(*cell.field<engine::Label>("techDescriptionLabel"));
        return rich ? rich->text() : "(none)";
    }
};

// The rank is checked before the top level: with s3 at 11, a plain member gets the jurisdiction
// toast and an officer gets error_already_max_level.
TEST_F(AllianceTechTest, ACellShowsTheLevelTheNextCostOrItsGateAndChecksAnUpgradeInOrder) {
    struct Case {
        const char* what;
        int po, level;
        long long ctv;
        json tech;
        const char* key;
        // Expected texts in the form shownText returns, so "(hidden)" demands that the label is
        // not seen.
        std::string levelText, unlock, cost;
        bool button;
        std::vector<std::string> pressToasts;
        bool sent;
    };
    // s2 opens at alliance level 3; a level-2 alliance sees this text instead of a cost and a
    // button.
    const std::string unlock3 = getlocal("alliance_Tech_Unlock", {3});
    // The cost is that of the next level: s1 costs 2000 from level 0 and 8000 from level 3. The s2
    // rows test the edge, as 2000 construction pays a cost of 2000 and 1999 does not. Level 15 is
    // shown as the table's top, 11, and a missing or non-numeric level counts as 0.
    const Case cases[] = {
        {"a member at the top",
         0,
         12,
         50000,
         {{"s3", 11}},
         "s3",
         "11",
         "--",
         "(hidden)",
         true,
         {getlocal("alliance_Tech_jurisdiction")},
         false},
        {"a member below the top",
         0,
         12,
         50000,
         {{"s1", 3}},
         "s1",
         "3",
         "(hidden)",
         "8000",
         true,
         {getlocal("alliance_Tech_jurisdiction")},
         false},
        {"an officer at the top",
         1,
         12,
         50000,
         {{"s3", 11}},
         "s3",
         "11",
         "--",
         "(hidden)",
         true,
         {getlocal("error_already_max_level")},
         false},
        {"above the table's top",
         1,
         12,
         50000,
         {{"s3", 15}},
         "s3",
         "11",
         "--",
         "(hidden)",
         true,
         {getlocal("error_already_max_level")},
         false},
        {"locked in a level-2 alliance",
         2,
         2,
         50000,
         {{"s2", 0}},
         "s2",
         "0",
         unlock3,
         "(hidden)",
         false,
         {},
         false},
        {"open at level 3, construction just enough",
         2,
         3,
         2000,
         {{"s2", 0}},
         "s2",
         "0",
         "(hidden)",
         "2000",
         true,
         {},
         true},
        {"open at level 3, one construction short",
         2,
         3,
         1999,
         {{"s2", 0}},
         "s2",
         "0",
         "(hidden)",
         "2000",
         true,
         {getlocal("alliance_construction_insufficient")},
         false},
        {"no entry in tech", 2, 12, 50000, json::object(), "s4", "0", "(hidden)", "3000", true, {}, true},
        {"a level that is no whole number",
         2,
         12,
         50000,
         {{"s1", "x"}},
         "s1",
         "0",
         "(hidden)",
         "2000",
         true,
         {},
         true},
    };
    for (const Case& c : cases) {
        setAlliance(c.po, c.level, c.ctv, c.tech);
        // Drops the toasts of the row before, so that toasts() below holds just what this row's
        // tap raised.
        CommonDialogTool::removeAllTips();
        auto cell = show<AllianceTechCellUi>(c.key);
        runFrames(1);
        EXPECT_EQ(shownText(*cell, "levelLabel"), c.levelText) << c.what;
        EXPECT_EQ(shownText(*cell, "levelUnlockLabel"), c.unlock) << c.what;
        EXPECT_EQ(shownText(*cell, "needAlianceNumb"), c.cost) << c.what;
        EXPECT_EQ(cell->field("upgradeButton")->isVisible(), c.button) << c.what;
        // This label goes with the button: both disappear on a locked science and both stay at the
        // top level, where the tap answers with a toast.
        EXPECT_EQ(cell->field("alianceConstructionLabel")->isVisible(), c.button) << c.what;
        EXPECT_EQ(shownText(*cell, "levelTitleLabel"), getlocal("level") + ":") << c.what;
        const std::size_t before = socket->requests().size();
        if (c.button) {
            ASSERT_TRUE(tap(*cell, "upgradeButton")) << c.what;
        }
        EXPECT_EQ(toasts(), c.pressToasts) << c.what;
        EXPECT_EQ(socket->requests().size(), before + (c.sent ? 1 : 0)) << c.what;
        if (c.sent) {
            EXPECT_EQ(lastRequest()["cmd"], "alliance.upgradealliancetech");
            EXPECT_EQ(lastRequest()["params"]["upgradeType"], c.key);
            // Settles the request, so that no upgrade is still waiting when the next row taps its
            // cell.
            answer(json::object());
        }
        cell->removeFromParent();
    }
}

TEST_F(AllianceTechTest, TheBonusTextIsLaidOutOnlyWhenTheLevelChanges) {
    setAlliance(2, 12, 50000, json::object());
    auto cell = show<AllianceTechCellUi>("s1");
    runFrames(1);
    EXPECT_EQ(bonus(*cell), getlocal("alliance_Tech_PrivilegeInfo_s1", {"0"}) + "%");
    auto* label = cell->field<engine::Label>("techDescriptionLabel");
    // Kept to compare identity, since equal text could not tell a kept node from one built again.
    const auto first = labelRich(*label);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(label->isVisible());
    runFrames(3);
    EXPECT_EQ(labelRich(*label), first) << "a still level keeps its text node";
    // The cell is not told of the change; it finds level 4 in the model during the next frame and
    // swaps its node.
    setAlliance(2, 12, 50000, {{"s1", 4}});
    runFrames(1);
    EXPECT_NE(labelRich(*label), first);
    EXPECT_EQ(bonus(*cell), getlocal("alliance_Tech_PrivilegeInfo_s1", {"4"}) + "%");
    EXPECT_EQ(labelRich(*label)->style().fontSize, AllianceTechCellUi::kBonusFontSize);
}

TEST_F(AllianceTechTest, TheDialogListsTheFourSciencesWhateverTheBossSwitches) {
    for (const json& switches :
         {json{{"funABoss", 1}, {"funWBoss", 1}}, json{{"funABoss", 0}, {"funWBoss", 0}}, json::object()}) {
        // Clearing also removes the funAllianceTech switch from SetUp, so the last round, with an
        // empty object, runs with no switch set and must still list the four.
        SwitchRecord::instance().clear();
        SwitchRecord::instance().update(switches);
        auto dialog = openDialog();
        std::vector<std::string> keys;
        for (auto* cell : cells(*dialog))
            keys.push_back(cell->key());
        EXPECT_EQ(keys, (std::vector<std::string>{"s1", "s2", "s3", "s4"})) << switches;
        // The number is the alliance's 50000, not the member's own 10.
        EXPECT_EQ(dialog->field<engine::Label>("buildNumlabel")->string(), "50000");
        dialog->close();
        runFrames(1);
    }
}

TEST_F(AllianceTechTest, AnUpgradesReplyToastsItsOutcomeAndAChangedAllianceRebuildsTheList) {
    struct Case {
        const char* what;
        json data;
        int ret;
        std::vector<std::string> toasts;
        bool rebuilt;
    };
    // alliance_update outranks the return code: with code 3 as well, there is still one toast and
    // a rebuilt list. A plain refusal gives two toasts, the code's own text first, and keeps the
    // list.
    const Case cases[] = {
        {"changed meanwhile", {{"alliance_update", 1}}, 0, {getlocal("alliance_data_changed")}, true},
        {"changed, and refused", {{"alliance_update", 1}}, 3, {getlocal("alliance_data_changed")}, true},
        {"raised", json::object(), 0, {getlocal("alliance_Tech_upgrade_success")}, false},
        {"refused",
         json::object(),
         3,
         {base().refusalText("3"), getlocal("alliance_Tech_upgrade_failed")},
         false},
    };
    for (const Case& c : cases) {
        auto dialog = openDialog();
        CommonDialogTool::removeAllTips();
        // Remembered so that a rebuild shows up as a different list object after the reply.
        engine::ListView* list = dialog->techList();
        // The first cell is s1 at level 3, which passes the rank, level and construction checks,
        // so the tap does send a request.
        ASSERT_TRUE(tap(*cells(*dialog)[0], "upgradeButton")) << c.what;
        answer(c.data, c.ret);
        EXPECT_EQ(toasts(), c.toasts) << c.what;
        EXPECT_EQ(dialog->techList() != list, c.rebuilt) << c.what;
        // A rebuild must replace the old cells; adding to them would give eight.
        EXPECT_EQ(cells(*dialog).size(), 4u) << c.what;
        dialog->close();
        runFrames(1);
    }
    // The reply may come after the dialog is gone, so handling it must not depend on the dialog
    // still being open.
    auto dialog = openDialog();
    CommonDialogTool::removeAllTips();
    ASSERT_TRUE(tap(*cells(*dialog)[0], "upgradeButton"));
    dialog->close();
    runFrames(1);
    answer(json::object());
    EXPECT_EQ(toasts(), (std::vector<std::string>{getlocal("alliance_Tech_upgrade_success")}))
        << "the reply is answered after the dialog closed";
}

TEST_F(AllianceTechTest, TheTipShowsTheNextCostAndBonusBelowTheTopAndDashesAtIt) {
    struct Case {
        const char* key;
        std::string cost, effect;
    };
    // s1 at level 3 shows its bonus of 3 with the coloured 4 of the next level in brackets; s3 at
    // 11 has no next level, so the brackets drop out and the cost becomes dashes.
    const Case cases[] = {
        {"s1", "8000",
         getlocal("alliance_Tech_PrivilegeInfo_s1", {"3"}) + "%(" +
             getlocal("alliance_Tech_UpgradeEffectInfo") + "[color=3fa1f4]4[/color]%)"},
        {"s3", "--", getlocal("alliance_Tech_PrivilegeInfo_s3", {"11"}) + "%"},
    };
    for (const Case& c : cases) {
        auto tip = BaseUi::make<AllianceTechCellTipDialog>(std::string(c.key));
        tip->show();
        runFrames(1);
        EXPECT_EQ(tip->field<engine::Label>("itemValue1Label")->string(), c.cost) << c.key;
        ASSERT_NE(tip->effectNode(), nullptr);
        EXPECT_EQ(tip->effectNode()->text(), c.effect) << c.key;
        // The effect node carries the text, so the layout's own label must be hidden or both would
        // be seen.
        EXPECT_FALSE(tip->field("itemDescInfoLabel")->isVisible());
        auto* title = tip->field("itemTitleLabel");
        auto* level = tip->field("itemTitleLvLabel");
        // The level starts where the title ends, plus kGap, so it moves with the width of the
        // science's name.
        EXPECT_DOUBLE_EQ(level->boundingBox().origin.x, title->boundingBox().origin.x +
                                                            title->boundingBox().size.width +
                                                            AllianceTechCellTipDialog::kGap);
        tip->close();
        runFrames(1);
    }
    // Without a key the tip falls back to s1, here checked on a tip that is not shown.
    EXPECT_EQ(BaseUi::make<AllianceTechCellTipDialog>()->key(), "s1");
}

}  // namespace
