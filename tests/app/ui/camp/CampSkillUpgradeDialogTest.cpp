// The skill upgrade: the values of a level and the next, the bar on game time with its glow, the
// automatic run and every way it ends, the leader-skill question, the tutorial hand-over and the layout
// as built.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/scenes/MainScene.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampSkillUpgradeDialog.h"
#include "app/ui/camp/controller/CampController.h"
#include "app/ui/commonDialog/CommonDialog.h"
#include "app/ui/lead/UserLeadLayer.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ProgressTimer.h"

namespace camp_test {
namespace {

using json = nlohmann::json;

// Tests of the skill dialog follow one path: `fleetWith` builds the player data, `fill` loads it,
// `open` shows the dialog, a tap sends an attempt and `answerAttempt` feeds the reply. A skill is
// a pair of id and proficiency, so {1, 15} is skill 1 at 15 points. Tests that need exact values
// write their own config rows through `row`. Where one test opens several dialogs, each is closed
// and 30 frames are run before the next.
class CampSkillUpgradeDialogTest : public CampTest {
  protected:
    // Ship 101 with skills `first`, `second` and `third` at the given proficiencies; `tutorial` its step.
    static json fleetWith(json skills, long long tutorial = 10) {
        // Ship 102 copies its skills from ship 101's entry because `skills` has already been moved
        // from. Both ships end up with equal skills, so a test that compares them differs only in
        // which ship leads.
        json data = fleet();
        data["tank"]["info"]["101"]["skill"] = std::move(skills);
        data["tank"]["info"]["102"]["skill"] = data["tank"]["info"]["101"]["skill"];
        data["user"]["tutorial"] = tutorial;
        return data;
    }
    // Just one frame is run after showing, so timing checks on the bar start close to zero.
    std::shared_ptr<CampSkillUpgradeDialog> open(const std::string& ship, int skill) {
        auto dialog = BaseUi::make<CampSkillUpgradeDialog>(ship, skill);
        dialog->show();
        runFrames(1);
        return dialog;
    }
    static std::string text(BaseUi& screen, const std::string& name) {
        return screen.field<engine::Label>(name)->string();
    }
    static std::string title(BaseUi& screen, const std::string& name) {
        return screen.field<engine::Button>(name)->titleText();
    }
    // The reply to an attempt: ship 101's first skill now `skill` at `proficiency`.
    void answerAttempt(json data, int slot, json skill, bool success) {
        // Slots count from 1 and the array from 0, so slot 1 writes index 0. `data` is taken by
        // value: the caller's copy keeps its starting skills, and each reply is built from those
        // and not from the reply before.
        data["tank"]["info"]["101"]["skill"][slot - 1] = std::move(skill);
        json reply = {{"tank", data["tank"]}, {"success", success}};
        if (!success) reply["randprof"] = 15;
        answer(reply);
    }
    // Starts from a complete row and overrides just the given fields, so a test names what matters
    // to it. The default `nextSkill` of -2 means there is no next level, which makes a row a top
    // level unless it links on.
    static void row(const std::string& id, json fields) {
        json base = {{"quality", 1},
                     {"baseSkill", 1},
                     {"level", 1},
                     {"profMax", 50},
                     {"upgradeCostItem", "1012"},
                     {"upgradeCostCount", 1},
                     {"nextSkill", -2},
                     {"damage", 0},
                     {"buff", 0}};
        base.update(fields);
        GameConfigStore::instance().set("skillCfg", id, base);
    }
};

TEST_F(CampSkillUpgradeDialogTest, LevelsShowTheirValuesAndTheTopLevelShowsMax) {
    // Damage is held in hundredths of a percent: 10000 shows as 100% and 12500 as 125%. Row 9001
    // links to 9002, which keeps the default -2 and so is the top level.
    row("9001", {{"damage", 10000}, {"nextSkill", 9002}});
    row("9002", {{"damage", 12500}, {"level", 2}});
    row("9101", {{"baseSkill", 231}, {"buff", 9901}, {"nextSkill", -2}});
    // The leader skill takes its value from the buff row and not from `damage`: 1500 shows as 15%.
    // `json::array` keeps the one-element lists as lists.
    GameConfigStore::instance().set("buffCfg", "9901", json::array({json::array({2}), json::array({1500})}));
    struct Case {
        const char* what;
        int slot;
        json skill;
        const char* current;
        const char* next;  // null: "Max" without a percent sign
        const char* level2;
    } cases[] = {
        {"a combat level and its next", 1, {9001, 0}, "100%", "125%", "2"},
        {"the top combat level", 1, {9002, 0}, "125%", nullptr, "Max"},
        {"a leader level", 3, {9101, 0}, "15%", nullptr, "Max"},
    };
    // Searching for the value inside its colour tags checks the number and its highlight together.
    // It also proves that "Max" stands without a percent sign, since the closing tag must follow
    // at once.
    auto green = [](const std::string& value) { return "[color=00FF00]" + value + "[/color]"; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The pairs begin with numbers, so the braces make an array of arrays; pairs that begin
        // with strings would become an object. The slot under test is then replaced, and the other
        // two keep ordinary skills.
        json skills = {{1, 0}, {11, 0}, {231, 0}};
        skills[c.slot - 1] = c.skill;
        fill(fleetWith(skills));
        auto dialog = open("101", c.slot);
        EXPECT_NE(text(*dialog, "skillContentLabel").find(green(c.current)), std::string::npos);
        EXPECT_NE(text(*dialog, "skillContentLabel2").find(green(c.next ? c.next : "Max")),
                  std::string::npos);
        EXPECT_EQ(text(*dialog, "level2Label"), c.level2);
        EXPECT_EQ(dialog->field("ArrowGreen1")->isVisible(), c.next != nullptr);
        dialog->close();
        runFrames(30);
    }
    // A skill the table lacks reads as 0 and "Max", and says so once.
    fill(fleetWith({{999999, 0}, {11, 0}, {231, 0}}));
    auto missing = open("101", 1);
    // Extra frames give a repeated refresh the chance to log again; the count below must still be
    // exactly one.
    runFrames(5);
    EXPECT_EQ(text(*missing, "attrAdd1Label"), "0%");
    EXPECT_EQ(text(*missing, "attrAdd2Label"), "Max");
    EXPECT_EQ(text(*missing, "level2Label"), "Max");
    EXPECT_EQ(std::count_if(logged.begin(), logged.end(),
                            [](const std::string& line) {
                                return line.find("no skill row 999999") != std::string::npos;
                            }),
              1);
    missing->close();
    runFrames(30);

    // The owned count is of the item that the row's cost names.
    row("9003", {{"upgradeCostItem", "1013"}, {"upgradeCostCount", 2}});
    fill(fleetWith({{9003, 0}, {11, 0}, {231, 0}}));
    // Row 9003 costs two of item 1013, so both labels must follow the row and not the usual item
    // 1012.
    auto cost = open("101", 1);
    EXPECT_EQ(text(*cost, "ownLabel"), "100");
    EXPECT_EQ(text(*cost, "costLabel"), "2");
    cost->close();
    runFrames(30);

    // An attempt at the top toasts the refusal and sends nothing.
    fill(fleetWith({{9002, 0}, {11, 0}, {231, 0}}));
    auto top = open("101", 1);
    // Skill 9002 has no next level. The refusal comes from the client: a toast appears and the
    // socket, unused so far in this test, stays empty.
    ASSERT_TRUE(tap(*top, "upgradeButton"));
    EXPECT_EQ(toasts().back(), getlocal("camp_skill_already_max_level"));
    EXPECT_TRUE(socket->requests().empty());
}

TEST_F(CampSkillUpgradeDialogTest, TheBarRisesOnGameTimeWithItsGlowAndJumpsOnASuccess) {
    const json data = fleetWith({{1, 0}, {11, 0}, {231, 0}});
    fill(data);
    auto dialog = open("101", 1);
    auto* bar = dialog->field<engine::ProgressTimer>("LoadingBar");
    EXPECT_EQ(bar->percentage(), 0);
    EXPECT_FALSE(dialog->isFlameRunning());
    EXPECT_EQ(text(*dialog, "progressLabel"), "0/50");

    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    EXPECT_TRUE(std::any_of(audio->calls.begin(), audio->calls.end(), [](const std::string& call) {
        return call.find(CampSkillUpgradeDialog::kSound) != std::string::npos;
    }));
    answerAttempt(data, 1, {1, 15}, false);
    // The label jumps to 15/50 at once while the bar climbs towards 30 percent. After 0.2 s at 70
    // points a second it stands near 14, and the tolerance allows for whole frames.
    runFor(0.2);
    EXPECT_EQ(text(*dialog, "progressLabel"), "15/50");
    EXPECT_NEAR(bar->percentage(), 14, 1.5) << "70 points a second";
    EXPECT_TRUE(dialog->isFlameRunning());
    // 0.45 s at 70 points a second would give 31.5, so the bar has to stop at 30. It got there
    // after about 0.43 s, too recently for the glow to have ended.
    runFor(0.25);
    EXPECT_EQ(bar->percentage(), 30) << "clamped at 15 of 50";
    EXPECT_TRUE(dialog->isFlameRunning());
    // 0.8 s have now passed since the reply, about 0.37 s of it with the bar at rest, which is
    // more than the 0.3 s the glow lingers.
    runFor(0.35);
    EXPECT_FALSE(dialog->isFlameRunning()) << "the glow stops 0.3 s after the bar came to rest";

    ASSERT_TRUE(tap(*dialog, "upgradeButton"));
    answerAttempt(data, 1, {2, 0}, true);
    // Two frames are too short for a fall from 30 to 0 at the usual speed, so reading 0 here
    // proves a jump.
    runFrames(2);
    EXPECT_EQ(bar->percentage(), 0) << "a success jumps to the new level's proficiency";
    EXPECT_EQ(text(*dialog, "level1Label"), "2");
    EXPECT_EQ(text(*dialog, "level2Label"), "3");
    EXPECT_EQ(text(*dialog, "progressLabel"), "0/100");
    EXPECT_TRUE(dialog->animation()->isPlaying()) << "the flash plays once";
    dialog->close();
    runFrames(30);

    // A level whose maximum is 0 draws the bar empty.
    row("9004", {{"profMax", 0}});
    fill(fleetWith({{9004, 5}, {11, 0}, {231, 0}}));
    // 5 of 0 has no ratio. The bar must fall back to 0 and not divide, while the label still shows
    // the raw numbers.
    auto empty = open("101", 1);
    EXPECT_EQ(empty->field<engine::ProgressTimer>("LoadingBar")->percentage(), 0);
    EXPECT_EQ(text(*empty, "progressLabel"), "5/0");
}

TEST_F(CampSkillUpgradeDialogTest, AnAutomaticRunEndsEachWayItCan) {
    // Each case brings the run to the same point, one failed attempt with another due, and then
    // ends it in a different way. Afterwards nothing may be sent and no retry may be left waiting.
    enum class End { Success, Refusal, SecondPress, OtherTile, Leaving };
    const std::pair<const char*, End> cases[] = {{"a success", End::Success},
                                                 {"a refused reply", End::Refusal},
                                                 {"a second press", End::SecondPress},
                                                 {"another tile", End::OtherTile},
                                                 {"leaving", End::Leaving}};
    for (const auto& [what, end] : cases) {
        SCOPED_TRACE(what);
        // Requests pile up over the cases, so each case counts from its own baseline.
        const std::size_t before = socket->requests().size();
        const json data = fleetWith({{1, 0}, {11, 0}, {231, 0}});
        fill(data);
        auto dialog = open("101", 1);
        ASSERT_TRUE(tap(*dialog, "autoUpgradeButton"));
        EXPECT_TRUE(dialog->isAutoUpgrade());
        EXPECT_EQ(title(*dialog, "autoUpgradeButton"), getlocal("camp_skill_stopAutoUpgrade"));
        // Switching the run on sends its first attempt at once, without waiting for the retry
        // delay.
        ASSERT_EQ(socket->requests().size(), before + 1);
        EXPECT_TRUE(tap(*dialog, "upgradeButton")) << "ignored during a run";
        EXPECT_EQ(socket->requests().size(), before + 1);
        // A failed attempt keeps the run going and leaves a retry due. The last three endings
        // strike while it is still waiting, so they have to cancel it.
        answerAttempt(data, 1, {1, 15}, false);
        switch (end) {
            case End::Success:
                // 0.6 s is enough for the retry to go out, so the reply that follows answers the
                // second attempt.
                runFor(0.6);
                answerAttempt(data, 1, {2, 0}, true);
                break;
            case End::Refusal:
                runFor(0.6);
                // The error code makes this a refused request, unlike a failed attempt, which
                // comes back as a normal reply with `success` false and lets the run go on.
                answer(json::object(), -1);
                break;
            case End::SecondPress:
                EXPECT_TRUE(tap(*dialog, "autoUpgradeButton"));
                break;
            case End::OtherTile:
                EXPECT_TRUE(tap(*dialog, "skill2Button"));
                break;
            case End::Leaving:
                dialog->close();
                break;
        }
        // The count is taken after the ending, then 2 s are run. That is well past the 0.6 s in
        // which a retry goes out, so one that survived would show up.
        const std::size_t sent = socket->requests().size();
        runFor(2);
        EXPECT_EQ(socket->requests().size(), sent) << "nothing more is sent";
        EXPECT_FALSE(dialog->isAutoUpgrade());
        // The retry is held by the controller, a singleton that outlives the dialog, so closing
        // the dialog must clear it there.
        EXPECT_FALSE(CampController::instance().hasPendingSkillRetry());
        if (end != End::Leaving) {
            EXPECT_EQ(title(*dialog, "autoUpgradeButton"), getlocal("autoUpgrade"));
        }
        // In the leaving case the dialog is closed already, so this is a second `close` on the
        // same object, which the local pointer still keeps alive.
        dialog->close();
        runFrames(30);
    }
}

TEST_F(CampSkillUpgradeDialogTest, TheLeaderSkillOfAShipNotLeadingAsksWhileItHasNoProficiency) {
    // The question needs three things together: the leader slot, a ship that is not the flagship,
    // and no proficiency yet. Each of the other cases breaks one of these and must send its
    // attempt straight away.
    struct Case {
        const char* what;
        const char* ship;
        int slot;
        int proficiency;
        bool asks;
    } cases[] = {
        {"the flagship", "101", 3, 0, false},
        {"a ship not leading", "102", 3, 0, true},
        {"a ship not leading, with proficiency", "102", 3, 4, false},
        {"a combat skill of a ship not leading", "102", 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t before = socket->requests().size();
        // The same proficiency goes to slots 1 and 3. The combat case therefore has 0 as well, and
        // only its slot explains why nothing is asked.
        fill(fleetWith({{1, c.proficiency}, {11, 0}, {231, c.proficiency}}));
        auto dialog = open(c.ship, c.slot);
        ASSERT_TRUE(tap(*dialog, "upgradeButton"));
        auto box = std::dynamic_pointer_cast<CommonDialog>(BaseDialog::getDialogForName("CommonDialog"));
        EXPECT_EQ(box != nullptr, c.asks);
        // While the question is open nothing may be sent; the single request goes out after the
        // confirming tap below.
        EXPECT_EQ(socket->requests().size(), before + (c.asks ? 0 : 1));
        if (box) {
            runFor(0.5);
            ASSERT_TRUE(tap(*box, "bottomButton3"));
            runFor(0.5);
            EXPECT_EQ(socket->requests().size(), before + 1) << "confirmed";
        }
        // Answers the attempt that was sent, so that no request is left waiting when the next case
        // starts.
        if (socket->requests().size() > before) answer({{"success", false}, {"randprof", 1}});
        BaseDialog::closeAllDialog();
        runFrames(30);
    }
}

TEST_F(CampSkillUpgradeDialogTest, TutorialStepsFiveAndSixMoveTheOverlayOnAfterAnAttempt) {
    auto lead = std::make_shared<UserLeadLayer>();
    // The dialog is handed no pointer to the overlay; it is in the scene under the tag `kLeadTag`.
    scene->addChild(lead, 100, MainScene::kLeadTag);
    runFrames(1);
    struct Case {
        // Step 5 has to move on even when the attempt cannot be paid for, step 6 moves on after a
        // success, and step 7 shows that later steps leave the overlay alone.
        long long step;
        bool success;
        bool advances;
    } cases[] = {{5, false, true}, {6, true, true}, {7, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        json data = fleetWith({{1, 0}, {11, 0}, {231, 0}}, c.step);
        // With none of item 1012 in storage the attempt fails for want of materials, and no reply
        // is fed in for that case.
        data["storage"]["info"]["1012"] = c.success ? 5 : 0;
        fill(data);
        auto dialog = open("101", 1);
        const long long index = lead->Index;
        // Sets the state that an advance has to undo. Without this, the checks below could pass on
        // values left by the previous case. The overlay is shared by all three cases, which is
        // also why its index is compared with the one read just before.
        lead->ClickOrNo = true;
        if (lead->touchnode) lead->touchnode->setVisible(true);
        ASSERT_TRUE(tap(*dialog, "upgradeButton"));
        if (c.success) answerAttempt(data, 1, {2, 0}, true);
        EXPECT_EQ(lead->Index, c.advances ? index + 1 : index);
        if (c.advances) {
            EXPECT_FALSE(lead->ClickOrNo);
            if (lead->touchnode) {
                EXPECT_FALSE(lead->touchnode->isVisible());
            }
            if (lead->ColorNode) {
                EXPECT_TRUE(lead->ColorNode->isVisible());
            }
        }
        dialog->close();
        runFrames(30);
    }
}

TEST_F(CampSkillUpgradeDialogTest, TheLayoutGivesEveryTileItsNodesWithOrWithoutTheTileClass) {
    fill(fleetWith({{1, 0}, {11, 0}, {231, 0}}));
    for (bool withClass : {true, false}) {
        SCOPED_TRACE(withClass);
        // From here on the tile class cannot be created by name, so the dialog must give its tiles
        // the same nodes without it. The removal lasts, so this pass has to come second.
        if (!withClass) engine::ClassRegistry::instance().remove("CampSkillUpgradeLeftCellUi");
        auto dialog = BaseUi::make<CampSkillUpgradeDialog>("101", 2);
        // The bar is built full and takes the skill's real proficiency only once the dialog runs,
        // so this is read before `show`.
        EXPECT_EQ(dialog->field<engine::ProgressTimer>("LoadingBar")->percentage(), 100)
            << "before the first frame";
        for (int tile = 1; tile <= 3; ++tile) {
            auto* cell = dynamic_cast<BaseUi*>(
                dialog->findField("skill" + std::to_string(tile) + "_CampSkillUpgradeLeftCellUi"));
            ASSERT_NE(cell, nullptr);
            for (const char* name : {"qualityBgSprite", "skillIconSprite", "skillTypeLabel", "skillNameLabel",
                                     "skillSelectedSprite", "levelLabel"})
                EXPECT_NE(cell->findField(name), nullptr) << name;
        }
        dialog->show();
        runFor(0.5);
        EXPECT_EQ(dialog->field("skillUpgradeLoadingBarPanel")->opacity(), 0) << "the flash rests invisible";
        for (int tile = 1; tile <= 3; ++tile) {
            auto* cell = dynamic_cast<BaseUi*>(
                dialog->findField("skill" + std::to_string(tile) + "_CampSkillUpgradeLeftCellUi"));
            // The dialog was opened on slot 2, so exactly that tile carries the selection mark.
            EXPECT_EQ(cell->findField("skillSelectedSprite")->isVisible(), tile == 2);
        }
        auto* link = dialog->field<engine::Button>("getSkillButton");
        // The link button is as wide as its own title, whatever the length of the text.
        EXPECT_EQ(link->contentSize().width, link->titleLabel().contentSize().width);
        dialog->close();
        runFrames(30);
    }
}

}  // namespace
}  // namespace camp_test
