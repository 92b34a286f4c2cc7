// The elite stage page: the stage id from its number, the figures of a refresh, the ship and the drop
// row, and its controls.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GateFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/spechallengeCfg.h"
#include "app/models/MilitaryRank.h"
#include "app/ui/challenge/ChallengeSeniorChallengeDialog.h"
#include "app/ui/commonDialog/CommonItemCellUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"

namespace gate_test {
namespace {

using nlohmann::json;

// Opens the elite stage page for a stage number and compares its labels, stars, drops and buttons
// with the tables and the player's record. The page reads shared models, so a test writes the
// elite entry, the rank or a changed table row before openElite. It then uses the controls, and
// the noted commands, toasts and opened screens tell what they did. The gate fixture beneath
// supplies the player and the login record.
class EliteStageTest : public GateTest {
  protected:
    std::shared_ptr<ChallengeSeniorChallengeDialog> openElite(int index) {
        auto dialog = BaseUi::make<ChallengeSeniorChallengeDialog>(index);
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // Cuts the extension off, so a picture can be compared whatever format it is stored in; a name
    // without a dot comes back whole.
    static std::string stem(const std::string& picture) { return picture.substr(0, picture.rfind('.')); }
    // The entry is the stars followed by the attacks already used. It replaces the login record's
    // own entry for "100001", with normal progress at "100106".
    void setElite(const json& entry) {
        json record = loginRecord("100106");
        record["sinfo"]["100001"] = entry;
        Challenge::instance().update(record);
    }
};

TEST_F(EliteStageTest, TheStageIdIsTheNumberInTwoDigitsAndNamesTheTexts) {
    // One number below ten and one of two digits show the padding: 1 becomes "01" and 10 stays
    // "10" after the common "1000".
    for (const auto& [index, id] : {std::pair{1, "100001"}, {10, "100010"}}) {
        SCOPED_TRACE(index);
        auto dialog = openElite(index);
        EXPECT_EQ(dialog->eliteChallengeId(), id);
        // id is a plain character pointer here, so it needs a std::string on the left before the
        // two can be joined.
        EXPECT_EQ(text(*dialog, "Title"), getlocal(std::string("challenge_") + id));
        EXPECT_EQ(text(*dialog, "labelDescCon"), getlocal(std::string("challenge_desc_") + id));
        EXPECT_EQ(text(*dialog, "dropLabel"), getlocal("comment_drop_title") + ":");
        EXPECT_FALSE(dialog->findField("homeBtn")->isVisible());
        EXPECT_FALSE(dialog->findField("rightPanel")->isVisible());
        dialog->close();
    }
}

TEST_F(EliteStageTest, TheRefreshShowsAttacksStarsAndTheSweepButtonsByTheAttacksLeft) {
    struct Case {
        json entry;
        std::string left;
        int stars;
        bool sweeps;
        // The number in the title of the larger sweep. It is the attacks left, 1 after two of
        // three, but with none left it shows the full 3, on a button that is switched off.
        int five;
    } cases[] = {{{0, 3}, "0/3", 0, false, 3}, {{2, 2}, "1/3", 2, true, 1}, {{3, 0}, "3/3", 3, true, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left);
        setElite(c.entry);
        auto dialog = openElite(1);
        EXPECT_EQ(text(*dialog, "leftTimeLabel"), c.left);
        EXPECT_EQ(text(*dialog, "leftTimeTitleLabel"), getlocal("challenge_leftNum2") + ":");
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(stem(dialog->field<engine::Sprite>("star0" + std::to_string(i))->pictureName()),
                      i <= c.stars ? "ccs/UiImages/battle/star_gold" : "ccs/UiImages/battle/star_flute")
                << i;
        for (const char* name : {"sweepButton", "sweepFiveButton"}) {
            // The attacks left decide this, not the stars: the entry with two stars and one attack
            // left has both buttons on.
            EXPECT_EQ(dialog->field<engine::Button>(name)->isEnabled(), c.sweeps) << name;
            EXPECT_EQ(dialog->field<engine::Button>(name)->isBright(), c.sweeps) << name;
        }
        EXPECT_EQ(dialog->field<engine::Button>("sweepFiveButton")->titleText(),
                  getlocal("challenge_muti_saodang", {c.five}));
        // Holds for the first case too, where no attack is left.
        EXPECT_TRUE(dialog->field<engine::Button>("battleButton")->isEnabled());
        dialog->close();
    }
}

TEST_F(EliteStageTest, GoldIsTheTablesAndExperienceCarriesTheRankBonusAndOilMayPassTheCap) {
    // Rank level 10 adds 5 per cent to experience: 414 * 1.05 = 434.7, shown as 434. The gold
    // below is compared with the bare table value, so it takes no bonus.
    MilitaryRank::instance().update({{"level", 10}});
    Player::instance().set("oil", 130);
    auto dialog = openElite(1);
    const json& row = spechallengeCfg::get("100001");
    EXPECT_EQ(text(*dialog, "goldLabel"), std::to_string(row["gold"].get<long long>()));
    EXPECT_EQ(text(*dialog, "expLabel"), "434") << "414 with 5 per cent, floored";
    EXPECT_EQ(text(*dialog, "costOilLabel"), "10");
    EXPECT_EQ(text(*dialog, "oilLabel"), "130/120");
    Player::instance().set("vip", 8);
    // The page is not opened again; the sweep label has to follow the new vip level by itself in a
    // little over a second.
    runFor(1.1);
    EXPECT_EQ(text(*dialog, "sweepLabel"), getlocal("vip_times"));
}

TEST_F(EliteStageTest, ARefusedDropLeavesItsPlaceEmptyAndTheOthersKeepTheirs) {
    // Works on a copy of the row and stores it before the page opens, as the drops are built from
    // the table at that time.
    json row = spechallengeCfg::get("100001");
    row["itemType"] = {1, 1, 1};
    row["itemId"] = {"1017", "", "1021"};
    GameConfigStore::instance().set("spechallengeCfg", "100001", row);
    auto dialog = openElite(1);
    auto* drops = dialog->field("rewardPanel");
    ASSERT_EQ(drops->children().size(), 2u);
    auto* first = drops->getChildByName("drop1");
    auto* third = drops->getChildByName("drop3");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(drops->getChildByName("drop2"), nullptr);
    // Two places are 202 apart, so one step is 101 and the gap of the missing second drop stays
    // open. Had the third moved up, the difference would be 101.
    EXPECT_DOUBLE_EQ(third->position().x - first->position().x, 202);
    // The drop is placed by its centre at scale 0.8, with its left edge at -9: an item 100 wide
    // would sit at 40 - 9 = 31.
    EXPECT_DOUBLE_EQ(first->position().x, first->contentSize().width * 0.8 / 2 - 9);
    EXPECT_DOUBLE_EQ(first->scaleX(), 0.8);
    EXPECT_FALSE(dynamic_cast<BaseUi*>(first)->findField("numLabel")->isVisible());
}

TEST_F(EliteStageTest, TheControlsAttackSweepBehindTheLevelChangeFleetAndClose) {
    // One of three attacks is used, so the larger sweep below has 2 left to ask for.
    setElite({3, 1});
    auto dialog = openElite(1);
    Player::instance().set("level", 19);
    // Level 19 is one short of the required 20; the refusal must come before anything is sent.
    dialog->sweepFiveButtonClick();
    EXPECT_EQ(toasts(), std::vector<std::string>{getlocal("challenge_saodang_needLevel", {20})});
    EXPECT_TRUE(commands().empty());
    Player::instance().set("level", 40);
    dialog->sweepFiveButtonClick();
    ASSERT_EQ(commands(), std::vector<std::string>{"challenge.mopupsnpc"});
    // The sweep asks for the attacks left, not for a fixed five.
    EXPECT_EQ(lastRequest()["params"]["num"], 2);
    answer({}, 1);
    ASSERT_TRUE(tap(*dialog, "battleButton"));
    EXPECT_EQ(commands().back(), "challenge.attacksnpc");
    EXPECT_EQ(lastRequest()["params"]["cid"], "100001");
    answer({}, 1);
    ASSERT_TRUE(tap(*dialog, "changeCampBtn"));
    EXPECT_EQ(opened.back(), "CampDialog");
    EXPECT_EQ(clicks(4), 1);
    ASSERT_TRUE(tap(*dialog, "closeBtn"));
    EXPECT_EQ(dialog->parent(), nullptr);
}

TEST_F(EliteStageTest, AStageWithoutARowKeepsItsFixedTextsOnly) {
    // Number 99 has no table row, so the refresh has nothing to fill in and the page must still
    // open.
    auto dialog = openElite(99);
    EXPECT_TRUE(dialog->field("rewardPanel")->children().empty());
    EXPECT_EQ(text(*dialog, "leftTimeLabel"), "0/0") << "the layout's text stays";
}

}  // namespace
}  // namespace gate_test
