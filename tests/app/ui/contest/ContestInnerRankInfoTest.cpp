// The hub's ranking-only panel for each war type, its time left, the standings slots (shared with the
// in-server tab) and its two buttons.

#include <gtest/gtest.h>

#include "ContestScreenTest.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/CountryBattle.h"
#include "app/ui/commonDialog/CommonNewUi.h"
#include "app/ui/contest/ContestDialog.h"
#include "app/ui/contest/ContestInnerRankInfo.h"
#include "engine/scene/Sprite.h"

namespace {

using nlohmann::json;

class ContestInnerRankInfoTest : public testing_support::ContestScreenTest {
  protected:
    void SetUp() override {
        ContestScreenTest::SetUp();
        for (const char* name : {"ContestRewardUi", "ArenaExchangeDialog"})
            standIn(name);
    }
    // The returned reference points into the tree held by dialog, and the next call replaces that
    // hub, so a panel must not be used after a later panel() call.
    ContestInnerRankInfo& panel(int type) {
        CountryBattleController::instance().countryType = type;
        dialog = BaseUi::make<ContestDialog>(type, 1);
        dialog->show();
        runFrames(1);
        return *dynamic_cast<ContestInnerRankInfo*>(dialog->field("tablePanel")->children().front().get());
    }
    std::string frameTitle() { return text(*dialog->commonNewUi(), "dialogTitleLabel"); }
    static std::string picture(BaseUi& ui, const std::string& sprite) {
        return ui.field<engine::Sprite>(sprite)->pictureName();
    }

    std::shared_ptr<ContestDialog> dialog;
};

TEST_F(ContestInnerRankInfoTest, ShowsWhatEachWarIsFoughtFor) {
    // The expected count and title come from the same parser, so the check follows the item's
    // configured name: "1_10_1231" gives a count of 10.
    const RewardRecord prize = parseReward("1_10_1231").front();
    auto& peak = panel(2);
    EXPECT_EQ(frameTitle(), getlocal("rankBotton5"));
    EXPECT_EQ(text(peak, "lbRankInfo"), getlocal("serverInfoLableFont", {30, 20}));
    EXPECT_EQ(peak.field<engine::Label>("lbRankInfo")->fontSize(), 20);
    EXPECT_FALSE(peak.field("lbBuffInfo")->isVisible());
    EXPECT_EQ(
        text(peak, "lbTaskInfo"),
        getlocal("loe_RewardInfo", {getlocal("serverMap_13"), std::to_string(*prize.count), prize.title}));
    EXPECT_EQ(title(peak, "btnRank"), getlocal("limtankrewardtitle"));
    dialog->close();

    auto& camp = panel(1);
    EXPECT_EQ(frameTitle(), getlocal("building_countryBattle"));
    EXPECT_EQ(text(camp, "lbRankInfo"), getlocal("contestScore"));
    EXPECT_EQ(text(camp, "lbTaskInfo"), getlocal("taskInfoLable_font", {getlocal("countryMap_13")}));
    // The buff line is drawn as rich text, so its content is read from the label's rich node,
    // which must exist.
    auto rich = labelRich(*camp.field<engine::Label>("lbBuffInfo"));
    ASSERT_NE(rich, nullptr);
    EXPECT_EQ(rich->text(), getlocal("buffInfoLable_font", {getlocal("buff1", {15})}));
    dialog->close();

    // A third type has no model and no table: the empty forms, and no node name.
    map({{"activest", {now - 100}}, {"active", {{18400, 7, 3}}}});
    // The map holds a running battle and one standing, yet type 3 shows "0" and "---": it does not
    // borrow the in-server data. Its rank button can be tapped but opens nothing.
    auto& other = panel(3);
    EXPECT_EQ(frameTitle(), getlocal("building_countryBattle"));
    EXPECT_EQ(text(other, "lbTaskInfo"), getlocal("taskInfoLable_font", {""}));
    EXPECT_EQ(text(other, "lbRemainTime"), "0");
    EXPECT_EQ(text(other, "resNumber3"), "---");
    ASSERT_TRUE(tap(other, "btnRank"));
    EXPECT_EQ(openedCount("ContestRewardUi"), 0);
}

// A battle lasts 1800 s, so one begun 100 s ago has 1700 left and one begun 1800 s ago shows a
// formatted zero. A start still ahead gives the same zero, not a countdown to it. With no start
// times the label holds a plain "0" instead of a formatted time.
TEST_F(ContestInnerRankInfoTest, TheTimeLeftCountsBothEndsOfTheBattle) {
    struct Case {
        const char* when;
        json starts;
        std::string left;
    } cases[] = {
        {"running", {now - 100}, formatSecond(1700)},
        {"at its end", {now - 1800}, formatSecond(0)},
        {"between battles", {now + 600}, formatSecond(0)},
        {"without start times", json::array(), "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        map({{"activest", c.starts}});
        auto& info = panel(1);
        EXPECT_EQ(text(info, "lbRemainTime"), c.left);
        dialog->close();
    }
}

TEST_F(ContestInnerRankInfoTest, FillsTheSlotsBestCampOnTopAndKeepsWhatABadEntryCannotFill) {
    auto& info = panel(1);
    // Slots are numbered from the bottom, so slot 3 holds the best camp and is listed first; place
    // 1 in filled() therefore matches slot 3.
    const auto slots = [&info] {
        std::vector<std::string> shown;
        for (int slot = 3; slot >= 1; --slot) {
            const std::string n = std::to_string(slot);
            shown.push_back(text(info, "rankNumber" + n) + "|" + text(info, "countryNumber" + n) + "|" +
                            text(info, "resNumber" + n) + "|" + picture(info, "rankIcon" + n));
        }
        return shown;
    };
    const std::string none = "\u2014--|\u2014--|---|";
    const auto filled = [](int place, int nodes, const std::string& score, int camp) {
        return getlocal("rankNumber_font", {place}) + "|" + getlocal("countryNumber_font", {nodes}) + "|" +
               score + "|ccs/UiImages/icon/legion_icon_0" + std::to_string(camp) + ".webp";
    };
    // The icons shown before any standing arrives, one for each slot; they are named after the
    // slot, so slot 3 starts with picture 01.
    const std::string icon3 = "ccs/UiImages/icon/legion_icon_01.webp";
    const std::string icon2 = "ccs/UiImages/icon/legion_icon_02.webp";
    const std::string icon1 = "ccs/UiImages/icon/legion_icon_03.webp";
    EXPECT_EQ(slots(), (std::vector<std::string>{none + icon3, none + icon2, none + icon1}));

    struct Case {
        const char* what;
        json active;
        std::vector<std::string> slots;
    } cases[] = {
        {"three camps",
         {{18400, 7, 3}, {15200, 6, 1}, {9800, 5, 2}},
         {filled(1, 7, "18400", 3), filled(2, 6, "15200", 1), filled(3, 5, "9800", 2)}},
        {"one camp: the others keep what they showed",
         {{20000, 9, 2}},
         {filled(1, 9, "20000", 2), filled(2, 6, "15200", 1), filled(3, 5, "9800", 2)}},
        {"a camp outside 1-3 and a short entry",
         {{21000, 9, 4}, {17000, 8}, {16000, 2, 1}},
         {filled(1, 9, "20000", 2), filled(2, 6, "15200", 1), filled(3, 2, "16000", 1)}},
        {"none",
         json::array(),
         {none + "ccs/UiImages/icon/legion_icon_02.webp", none + "ccs/UiImages/icon/legion_icon_01.webp",
          none + "ccs/UiImages/icon/legion_icon_01.webp"}},
    };
    // The cases share one panel and build on each other, so their order matters. A row's index
    // fixes its place: in the third case the rows for places 1 and 2 are refused and keep 20000
    // and 15200, while the third still fills place 3. An empty list resets the texts but leaves
    // the last icons, here 2, 1 and 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        map({{"active", c.active}});
        // The panel is not rebuilt; it has to notice the new standings by itself while this time
        // passes.
        runFor(1);
        EXPECT_EQ(slots(), c.slots);
    }
    EXPECT_TRUE(loggedLineWith("no [score, nodes, camp 1-3]"));
    logged.clear();
}

TEST_F(ContestInnerRankInfoTest, TheButtonsOpenTheWarsRankRewardsAndTheHonourShop) {
    for (int type : {1, 2}) {
        auto& info = panel(type);
        ASSERT_TRUE(tap(info, "btnRank"));
        ASSERT_TRUE(tap(info, "btnMillitaryShop"));
        dialog->close();
    }
    // Both passes are compared in tap order. The reward list depends on the war, 2 for type 1 and
    // 4 for type 2, while the shop gets 2 for both.
    EXPECT_EQ(opened, (std::vector<Opened>{{"ContestRewardUi", {2}},
                                           {"ArenaExchangeDialog", {2}},
                                           {"ContestRewardUi", {4}},
                                           {"ArenaExchangeDialog", {2}}}));
}

}  // namespace
