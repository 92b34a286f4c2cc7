// The star rewards of a chapter: the four rows of each campaign, their texts, rewards, stars and claim
// states, and the claim with its reply.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GateFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/challengeRewardCfg.h"
#include "app/ui/challenge/ChallengeRewardDialog.h"
#include "app/ui/challenge/ChallengeRewardListViewItemUi.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/JsonRead.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"

namespace gate_test {
namespace {

using nlohmann::json;

class StarRewardsTest : public GateTest {
  protected:
    // The rows that the tests read are owned by the dialog's list, so keep the returned pointer
    // for as long as a row is in use.
    std::shared_ptr<ChallengeRewardDialog> openRewards(int chapter, int grade) {
        auto dialog = BaseUi::make<ChallengeRewardDialog>(chapter, grade);
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // The dialog's rows, top to bottom.
    static std::vector<ChallengeRewardListViewItemUi*> rows(ChallengeRewardDialog& dialog) {
        std::vector<ChallengeRewardListViewItemUi*> found;
        for (const auto& item : dialog.listView()->items())
            for (const auto& child : item->children())
                if (auto* row = dynamic_cast<ChallengeRewardListViewItemUi*>(child.get()))
                    found.push_back(row);
        return found;
    }
    // Drops the extension, so that the checks do not depend on the picture's file type; without a
    // dot, rfind gives npos and the whole name comes back.
    static std::string stem(const std::string& picture) { return picture.substr(0, picture.rfind('.')); }
    // A star counts as lit by its picture, not by its visibility; each match adds 1, so the result
    // runs from 0 to 3.
    static int litStars(ChallengeRewardListViewItemUi& row, const std::string& lit) {
        int shown = 0;
        for (int i = 1; i <= 3; ++i)
            shown += stem(row.field<engine::Sprite>("starImage0" + std::to_string(i))->pictureName()) == lit;
        return shown;
    }
    static engine::Button* accept(ChallengeRewardListViewItemUi& row) {
        return row.field<engine::Button>("acceptButton");
    }
    static int items(ChallengeRewardListViewItemUi& row) {
        return static_cast<int>(row.field("centerFirstPanel")->children().size() +
                                row.field("centerSecondPanel")->children().size());
    }
};

TEST_F(StarRewardsTest, ANormalChapterListsItsFourGatesWithTheirRewardsAndTheGatesStars) {
    json record = loginRecord("110513");
    // Stages 1 to 6 get three stars and 7 to 13 get two: 6 * 3 + 7 * 2 = 32, or about 2.46 a
    // stage, which the first row shows as two lit stars.
    for (int stage = 1; stage <= 13; ++stage)
        record["jinfo"][std::to_string(110500 + stage)] = {stage <= 6 ? 3 : 2, 0, 0};
    // One list per chapter, one state per row: 1 can be claimed, 2 is claimed, 0 is not reached.
    // Chapter 2 takes the second list, and its 9 is a value outside those three.
    record["rewardinfo"] = {{"j", {{0, 0, 0, 0}, {1, 0, 9, 0}}}};
    Challenge::instance().update(record);
    auto dialog = openRewards(2, 0);
    EXPECT_EQ(text(*dialog, "titleLabel"), getlocal("challenge_staraward_title"));
    auto found = rows(*dialog);
    ASSERT_EQ(found.size(), 4u);
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        auto& row = *found[k - 1];
        EXPECT_EQ(row.rowNumber(), k);
        // With four gates to a chapter, the names of chapter 2 start at 5.
        EXPECT_EQ(text(row, "chapterNameLabel"), getlocal("challenge_indexName_" + std::to_string(4 + k)));
        EXPECT_EQ(text(row, "descriptLable"), getlocal("challenge_junior_reward"));
        EXPECT_EQ(row.rewardString(), engine::valueText(challengeRewardCfg::at(2, k)["r"]));
        EXPECT_EQ(items(row), static_cast<int>(Split(row.rewardString(), "|").size()));
    }
    EXPECT_EQ(litStars(*found[0], "ccs/UiImages/battle/star_silver"), 2) << "32 stars over 13 stages";
    EXPECT_EQ(litStars(*found[1], "ccs/UiImages/battle/star_silver"), 0) << "a gate not reached";
    EXPECT_TRUE(accept(*found[0])->isEnabled());
    EXPECT_EQ(accept(*found[0])->titleText(), getlocal("challenge_reward_button_accept"));
    EXPECT_EQ(stem(found[0]->field<engine::ImageView>("backgroundSprite")->pictureName()),
              "ccs/UiImages/commonBg/common_img_dibanliang");
    for (int k : {2, 3}) {
        EXPECT_FALSE(accept(*found[k - 1])->isEnabled()) << "state 0, and 9 drawn as 0";
        EXPECT_EQ(accept(*found[k - 1])->titleText(), getlocal("challenge_reward_button_not_arrival"));
        EXPECT_EQ(stem(found[k - 1]->field<engine::ImageView>("backgroundSprite")->pictureName()),
                  "ccs/UiImages/commonBg/common_img_ditiao");
    }
}

TEST_F(StarRewardsTest, AnEliteChapterNamesTheChapterAsksForItsStarsAndShowsGoldStars) {
    json record = loginRecord();
    record["smaxid"] = "100006";
    // An elite row stands for a single stage: 100005 and 100006 are the first two of chapter 2, so
    // their own stars, 3 and 1, light rows 1 and 2, and a stage without an entry lights none.
    record["sinfo"] = {{"100005", {3, 0}}, {"100006", {1, 0}}};
    Challenge::instance().update(record);
    auto dialog = openRewards(2, 1);
    auto found = rows(*dialog);
    ASSERT_EQ(found.size(), 4u);
    // The stars asked for grow by three a row and are a separate number from the stars lit: row 2
    // asks for 6 and lights one.
    const int needs[] = {3, 6, 9, 12};
    for (int k = 1; k <= 4; ++k) {
        auto& row = *found[k - 1];
        EXPECT_EQ(text(row, "chapterNameLabel"), getlocal("challenge_reward_chapter2"));
        EXPECT_EQ(text(row, "descriptLable"),
                  getlocal("challenge_senior_reward", {std::to_string(needs[k - 1])}));
    }
    EXPECT_EQ(litStars(*found[0], "ccs/UiImages/battle/star_gold"), 3);
    EXPECT_EQ(litStars(*found[1], "ccs/UiImages/battle/star_gold"), 1);
    EXPECT_EQ(litStars(*found[2], "ccs/UiImages/battle/star_gold"), 0);
}

TEST_F(StarRewardsTest, AClaimSendsTheCampaignsKeyAndShowsTheTablesRewardThenTheClaimedState) {
    for (const auto& [grade, key] : {std::pair{0, "j"}, {1, "s"}}) {
        SCOPED_TRACE(key);
        json record = loginRecord();
        // Row 2 is claimable in both campaigns, so either round can make the same claim and the
        // grade alone selects the key.
        record["rewardinfo"] = {{"j", {{2, 1, 0, 0}}}, {"s", {{0, 1, 0, 0}}}};
        Challenge::instance().update(record);
        auto dialog = openRewards(1, grade);
        auto& row = *rows(*dialog)[1];
        ASSERT_TRUE(tap(row, "acceptButton"));
        ASSERT_FALSE(commands().empty());
        EXPECT_EQ(commands().back(), "challenge.getreward");
        // bigid is the chapter and smallid the row counted from 1, so index 1 above sends 2.
        EXPECT_EQ(lastRequest()["params"], (json{{"ckey", key}, {"bigid", 1}, {"smallid", 2}}));
        // The reply carries the full record, now with state 2. The reference to the row is used
        // again afterwards, so the row has to be redrawn in place and not replaced.
        record["rewardinfo"][key] = {{0, 2, 0, 0}};
        answer({{"challenge", record}});
        EXPECT_FALSE(accept(row)->isEnabled());
        EXPECT_EQ(accept(row)->titleText(), getlocal("challenge_reward_button_already_accept"));
        auto reward = BaseDialog::getDialogForName("CommonGetRewardDialog");
        ASSERT_NE(reward, nullptr);
        // Without this, the next round's lookup by name could find the dialog of this one.
        reward->close();
        dialog->close();
    }
}

TEST_F(StarRewardsTest, ARefusedClaimToastsAndLeavesTheRowClaimable) {
    json record = loginRecord();
    record["rewardinfo"] = {{"j", {{2, 1, 0, 0}}}};
    Challenge::instance().update(record);
    auto dialog = openRewards(1, 0);
    auto& row = *rows(*dialog)[1];
    ASSERT_TRUE(tap(row, "acceptButton"));
    // A non-zero ret refuses the claim; the row must stay usable, as the second claim below
    // depends on it.
    answer({}, 1);
    EXPECT_EQ(toasts().back(), getlocal("challenge_reward_accept_fault"));
    EXPECT_TRUE(accept(row)->isEnabled());
    EXPECT_EQ(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr);

    // Row 1 has state 2. The count checked next is still the single request of the refused claim.
    tap(*rows(*dialog)[0], "acceptButton");
    EXPECT_EQ(commands().size(), 1u) << "a claimed row sends nothing";
    ASSERT_TRUE(tap(row, "acceptButton"));
    // The test still holds the dialog, so it is not destroyed: being closed is what must keep the
    // successful reply from opening the reward dialog.
    dialog->close();
    runFrames(1);
    answer({{"challenge", record}});
    EXPECT_EQ(BaseDialog::getDialogForName("CommonGetRewardDialog"), nullptr) << "a late reply does nothing";
}

}  // namespace
}  // namespace gate_test
