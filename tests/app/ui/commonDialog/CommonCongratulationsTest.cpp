// The lucky-turn result: judging the three slots, the delayed multiplied counts and the particles, spinning
// again by kind with its gem checks, presses while a spin is out, a close or a newer result before the
// counts are written; and the bonus table without its rows.

#include <gtest/gtest.h>

#include "RewardDialogsFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/core/ui/lists/ListView.h"
#include "app/models/Activity.h"
#include "app/models/ActivityCfg.h"
#include "app/models/Player.h"
#include "app/ui/commonDialog/CommonCongratulations.h"
#include "app/ui/commonDialog/CommonItemCell.h"
#include "app/ui/commonDialog/CommonLucktoturnReward.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/ui/Label.h"

namespace shared_layouts_test {
namespace {

using nlohmann::json;
using Dialog = CommonCongratulations;

// Builds a drawn result as the dialog takes it, one reward string per slot. A string reads
// type_count_id, so "1_5_1013" is five of item 1013, while "3_100" has a type and a count but no
// id.
json result(const std::string& one, const std::string& two, const std::string& three) {
    return {{"oneReward", one}, {"twoReward", two}, {"threeReward", three}};
}

// Stands in for the caller that wants to hear of new results. It keeps each one in order, so a
// test can check that the reply was handed on once and unchanged.
class Agent : public LuckyturnAgent {
  public:
    void addLuckyturnReward(const json& result) override { results.push_back(result); }
    std::vector<json> results;
};

class CommonCongratulationsTest : public RewardDialogsTest {
  protected:
    void SetUp() override {
        RewardDialogsTest::SetUp();
        // The two prices behind the gem checks: an ordinary turn that isn't free needs 50 gems,
        // and kind 2 needs 200.
        ActivityCfg::instance().update({{"luckyturn", {{"cost", 50}, {"SpCost", 200}}}});
        // Without gems, a turn only goes out if it is free or the test grants gems first.
        Player::instance().update({{"gem", 0}});
    }
    // Kind 0 is the default, the one that takes a free turn when there is one and otherwise costs
    // gems.
    std::shared_ptr<Dialog> openWith(const json& drawn, int kind = 0) {
        return open<Dialog>("Lucky turn", drawn, kind, Dialog::Callback{}, agent);
    }
    // Shown, with no frame run yet: the result's delayed counts are still to come.
    std::shared_ptr<Dialog> showNow(const json& drawn) {
        auto dialog = BaseUi::make<Dialog>("Lucky turn", drawn, 0, Dialog::Callback{}, agent);
        dialog->show();
        return dialog;
    }
    // Reads the text on the cell, not its record. The multiplied count is written to the label
    // later, so the two can differ.
    static std::string countOf(const Dialog& dialog, int slot) {
        return dialog.cell(slot)->numLabel()->string();
    }
    static bool playing(BaseUi& dialog, const char* particle) {
        return dialog.field<engine::ParticleSystem>(particle)->isActive();
    }
    // Made anew for each test, as the test framework builds a fresh fixture object per test, so
    // results never carry over.
    std::shared_ptr<Agent> agent = std::make_shared<Agent>();
};

TEST_F(CommonCongratulationsTest, JudgingByTypeIdAndCount) {
    // One drawn triple with the slots that should be multiplied, the factor and the prompt's text
    // key. Without a match the factor is empty, not 1, and the key is an empty string.
    struct Case {
        const char* name;
        std::array<std::string, 3> rewards;
        std::array<bool, 3> multiplied;
        std::optional<int> factor;
        std::string prompt;
    };
    // Slots match on type and id, never on count. Three alike give 30 if their counts agree too,
    // otherwise 6, and a pair gives 2 whatever its counts. Rewards without ids match on type
    // alone, so "3_100" pairs with "3_900". Ids compare as numbers, so "01013" equals "1013".
    const Case cases[] = {
        {"all alike",
         {"1_5_1013", "1_5_1013", "1_5_1013"},
         {true, true, true},
         30,
         "lucktoturnCriticalThree"},
        {"alike with other counts",
         {"1_5_1013", "1_2_1013", "1_5_1013"},
         {true, true, true},
         6,
         "lucktoturnCriticalTwo"},
        {"one pair", {"1_5_1013", "3_100", "1_2_1013"}, {true, false, true}, 2, "lucktoturnCriticalOne"},
        {"other ids", {"1_5_1013", "1_5_1014", "3_100"}, {false, false, false}, std::nullopt, ""},
        {"two currencies without ids",
         {"4_5", "3_100", "3_900"},
         {false, true, true},
         2,
         "lucktoturnCriticalOne"},
        {"ids as numbers", {"1_5_01013", "1_5_1013", "3_1"}, {true, true, false}, 2, "lucktoturnCriticalOne"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The judging is static and works on the strings alone, so it needs no dialog on screen.
        const auto judged = Dialog::judge(c.rewards);
        EXPECT_EQ(judged.multiplied, c.multiplied);
        EXPECT_EQ(judged.factor, c.factor);
        EXPECT_EQ(judged.prompt, c.prompt);
    }
}

TEST_F(CommonCongratulationsTest, MultipliedCountsComeHalfASecondLaterAndEveryParticlePlays) {
    auto dialog = showNow(result("1_1_1013", "3_100", "1_1_1013"));
    // Stops short of the half second after which the counts change. The prompt and the banner are
    // already there, but the labels and the particles are not touched yet.
    runFor(0.4);
    EXPECT_FALSE(dialog->cell(0)->numLabel()->isVisible()) << "a count of 1 is hidden as drawn";
    EXPECT_EQ(dialog->field<engine::Label>("PromptLable")->string(), getlocal("lucktoturnCriticalOne"));
    ASSERT_NE(dialog->art_text1(), nullptr);
    EXPECT_EQ(dialog->art_text1()->string(), getlocal("lucktoturnCriticalStrikes", {2}));
    EXPECT_FALSE(playing(*dialog, "Particle_1"));
    // Brings the total to 0.6 seconds, past the delay. The pair's factor of 2 turns each count of
    // 1 into 2, which also makes the hidden labels visible.
    runFor(0.2);
    EXPECT_EQ(countOf(*dialog, 0), "2");
    EXPECT_TRUE(dialog->cell(0)->numLabel()->isVisible());
    EXPECT_EQ(countOf(*dialog, 2), "2");
    EXPECT_EQ(countOf(*dialog, 1), "100");
    // A multiplied count takes a colour of its own, which sets it apart from the slot that kept
    // its 100.
    EXPECT_NE(dialog->cell(1)->numLabel()->textColor(), dialog->cell(0)->numLabel()->textColor());
    // The particles don't follow the slots: all three play although only slots 0 and 2 matched.
    for (const char* particle : {"Particle_1", "Particle_2", "Particle_3"})
        EXPECT_TRUE(playing(*dialog, particle)) << particle;
    runFor(2.5);
    EXPECT_EQ(dialog->art_text1(), nullptr) << "the banner is gone after it faded";
}

TEST_F(CommonCongratulationsTest, SpinsAgainByKindWithItsGemCheck) {
    // The kind pressed, the free turns and gems at that moment, and the "free" value expected in
    // the request.
    struct Case {
        int kind;
        double freeNum, gems;
        json sent;  // null: refused with the toast
    };
    // Kind 0 without free turns is refused at 49 gems and sends 1 at 50. Kind 2 ignores the five
    // free turns: 199 gems are too few, 200 send 2. A free turn sends 0 and needs no gems.
    const Case cases[] = {
        {1, 2, 0, 0}, {0, 0, 49, nullptr}, {0, 0, 50, 1}, {2, 5, 199, nullptr}, {2, 5, 200, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.freeNum << " " << c.gems);
        // The toasts are compared as a whole list below, so one left from the previous case would
        // fail this one.
        CommonDialogTool::removeAllTips();
        Activity::instance().update({{"luckyturn", {{"freeNum", c.freeNum}}}});
        Player::instance().set("gem", c.gems);
        // The socket keeps the requests of all cases, so each case counts from where the last one
        // ended.
        const std::size_t before = socket->requests().size();
        auto dialog = openWith(result("3_1", "4_2", "1_3_1013"), c.kind);
        ASSERT_TRUE(tap(*dialog, "bottomButton1"));
        if (c.sent.is_null()) {
            EXPECT_EQ(socket->requests().size(), before);
            EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("gem") + getlocal("not_enough")});
        } else {
            ASSERT_EQ(socket->requests().size(), before + 1);
            EXPECT_EQ(sent().back(),
                      (json{{"cmd", "limactive.getluckyturnrewards"}, {"params", {{"free", c.sent}}}}));
            // A failed reply must also end the sending state, or the button would stay dead
            // afterwards.
            answer({}, 3);
            EXPECT_FALSE(dialog->sending());
        }
        dialog->close();
    }
}

TEST_F(CommonCongratulationsTest, AResultRefillsTheSlotsTellsTheAgentAndPressesWhileSendingAreIgnored) {
    Activity::instance().update({{"luckyturn", {{"freeNum", 3}}}});
    auto dialog = openWith(result("3_1", "4_2", "1_3_1013"));
    ASSERT_TRUE(tap(*dialog, "bottomButton1"));
    EXPECT_TRUE(dialog->sending());
    // Ends the wait that came with the request, so that the second press is left to the dialog's
    // own sending state to stop.
    base().cancleWait();
    ASSERT_TRUE(tap(*dialog, "bottomButton1"));
    EXPECT_EQ(commands(), std::vector<std::string>{"limactive.getluckyturnrewards"});
    // Three alike with equal counts give the factor 30, so the 4 of each slot becomes 120.
    const json drawn = result("1_4_1013", "1_4_1013", "1_4_1013");
    answer(drawn);
    EXPECT_FALSE(dialog->sending());
    EXPECT_EQ(agent->results, std::vector<json>{drawn});
    // The record holds the drawn 4 as soon as the reply is in; only the label gets the multiplied
    // figure, after the delay.
    EXPECT_EQ(dialog->cell(1)->record().count, 4);
    EXPECT_EQ(dialog->field<engine::Label>("PromptLable")->string(), getlocal("lucktoturnCriticalThree"));
    runFor(0.6);
    EXPECT_EQ(countOf(*dialog, 1), "120");
}

TEST_F(CommonCongratulationsTest, ACloseOrANewerResultCancelsTheOlderCounts) {
    auto closed = showNow(result("1_5_1013", "1_5_1013", "3_1"));
    runFor(0.3);
    // Closes before the counts are due. The test's own pointer keeps the dialog alive, so the cell
    // can still be read: it stays at 5 and doesn't become 10.
    closed->close();
    runFor(0.6);
    EXPECT_EQ(countOf(*closed, 0), "5");

    // The gems are 0 here, so the second turn needs a free one to be sent at all.
    Activity::instance().update({{"luckyturn", {{"freeNum", 3}}}});
    auto dialog = showNow(result("1_5_1013", "1_5_1013", "3_1"));
    runFor(0.3);
    ASSERT_TRUE(tap(*dialog, "bottomButton1"));
    // The newer result arrives 0.3 seconds into the older one's delay. It has no pair, so a
    // leftover update from the first would show as 10 in slot 0.
    answer(result("1_7_1013", "3_1", "4_1"));
    runFor(0.6);
    EXPECT_EQ(countOf(*dialog, 0), "7") << "the older result's doubled count never comes";
    EXPECT_TRUE(dialog->field<engine::Label>("PromptLable")->string().empty());
}

TEST_F(CommonCongratulationsTest, WithoutAResultThePlaceholdersStandAndTheBonusTableStacksItsFiveRows) {
    // A null result stands for a dialog opened before any turn. The slots then show fixed sample
    // rewards and nothing is judged.
    auto placeholders = open<Dialog>("Lucky turn", json(), 0);
    EXPECT_EQ(placeholders->cell(0)->itemId(), "1201");
    EXPECT_EQ(placeholders->cell(2)->record().count, 10000);
    auto table = open<CommonLucktoturnReward>("Bonus");
    ASSERT_NE(table->pLevelListView(), nullptr);
    EXPECT_EQ(table->pLevelListView()->cells().size(), 5u);
    // Takes the row size from the cell's own layout, so the expected height follows a change to
    // that layout.
    const engine::Size row =
        BaseUi::getStaticSize("LucktoturnRewardCellUi", BaseUi::uiPath("active", "LucktoturnRewardCellUi"));
    EXPECT_DOUBLE_EQ(table->pLevelListView()->cellHeight(), row.height * 1.3)
        << "rows 1.3 times the cell's height";
    EXPECT_EQ(table->field<engine::Label>("noteslabe")->string(), getlocal("lucktoturnbonustips"));
}

}  // namespace
}  // namespace shared_layouts_test
