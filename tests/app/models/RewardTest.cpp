/*
 * Checks how reward texts, items of the form type_count_id joined by "|", are parsed into records,
 * validated one item at a time and merged, and how quality numbers become colours and frame
 * pictures. Parsing fills quality, icon and texts by kind, partly through callbacks registered in
 * RewardKinds. Parsed texts are kept, so tests that change a kind or a language table also check
 * that the kept results are dropped.
 */
#include <gtest/gtest.h>

#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/RewardKinds.h"
#include "support/ModelsFixture.h"

namespace {

// The language table is loaded before the tests because a change of texts discards the parsed
// rewards. If that happened in the middle of a test, an item could be parsed once more and the
// count of callback calls would be off.
class RewardTest : public ModelsTest {
  protected:
    void SetUp() override {
        ModelsTest::SetUp();
        commonCfg::load("en");
        // The edition's language table is loaded on its first look-up, which is a change of the texts.
        getlocal("gold");
    }
};

constexpr const char* kGoldIcon = "ccs/UiImages/commonIcon/IconGold.png";
constexpr const char* kGemIcon = "ccs/UiImages/commonIcon/IconDiamond.png";

}  // namespace

TEST_F(RewardTest, ItemsBecomeRecordsOfTypeCountAndId) {
    // The three lists run in parallel, one entry for each expected record; an empty optional
    // stands for a missing or unreadable part.
    struct Case {
        const char* text;
        std::vector<int> types;
        std::vector<std::optional<long long>> counts;
        std::vector<std::optional<std::string>> ids;
    };
    const std::vector<Case> cases = {
        {"3_10000_0", {3}, {10000}, {"0"}},
        {"4_1000_", {4}, {1000}, {std::nullopt}},
        {"6_1_46|99_1_1|1_3_1076|3_1888888",
         {6, 99, 1, 3},
         {1, 1, 3, 1888888},
         {"46", "1", "1076", std::nullopt}},
        {"-1_1", {-1}, {1}, {std::nullopt}},
        {"3_needGold_1", {3}, {std::nullopt}, {"1"}},
        {"", {}, {}, {}},
        {"3_5||4_6", {3, 4}, {5, 6}, {std::nullopt, std::nullopt}},
        {"3_99999999999999999999", {3}, {std::nullopt}, {std::nullopt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto records = parseReward(c.text);
        // Stops here on a different number of records, since the loop below indexes the expected
        // lists by the record's position.
        ASSERT_EQ(records.size(), c.types.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            EXPECT_EQ(records[i].rewardType, c.types[i]);
            EXPECT_EQ(records[i].count, c.counts[i]);
            EXPECT_EQ(records[i].rewardId, c.ids[i]);
        }
    }
}

// The third field of a currency becomes its id but must not alter quality, icon or title. In
// "3_needGold_1" the count is a word and stays empty, yet the kind 3 alone is enough for the gold
// icon. Kind 99 shows the same icon and title as kind 4.
TEST_F(RewardTest, ACurrencysThirdFieldChangesNothingShownAndTheCostTemplateKeepsItsIcon) {
    auto plain = parseReward("3_10000").at(0);
    EXPECT_EQ(plain.icon, kGoldIcon);
    EXPECT_EQ(plain.title, getlocal("gold"));
    EXPECT_NE(plain.title, "**") << "the currencies' texts are shipped";
    for (const char* text : {"3_10000_0", "3_10000_"}) {
        auto record = parseReward(text).at(0);
        EXPECT_EQ(record.quality, plain.quality) << text;
        EXPECT_EQ(record.icon, plain.icon) << text;
        EXPECT_EQ(record.title, plain.title) << text;
    }
    auto cost = parseReward("3_needGold_1").at(0);
    EXPECT_EQ(cost.icon, kGoldIcon);
    EXPECT_EQ(parseReward("4_1").at(0).icon, kGemIcon);
    EXPECT_EQ(parseReward("99_1_1").at(0).icon, kGemIcon);
    EXPECT_EQ(parseReward("99_1_1").at(0).title, getlocal("gem"));
}

// A "**" in a text marks one the language table lacks, so it may not occur in the title,
// description or short title. Kind -1 is the one in this list without an icon.
TEST_F(RewardTest, EveryBuiltInKindHasItsTextsAndEveryQualityIsOneToSix) {
    for (int type : {-1, 3, 4, 9, 13, 14, 16, 17, 18, 19, 20, 24, 25, 99}) {
        SCOPED_TRACE(type);
        auto record = parseReward(std::to_string(type) + "_1_1").at(0);
        EXPECT_GE(record.quality, 1);
        EXPECT_LE(record.quality, 6);
        EXPECT_EQ(record.title.find("**"), std::string::npos);
        EXPECT_EQ(record.desc.find("**"), std::string::npos);
        EXPECT_EQ(record.shortTitle.find("**"), std::string::npos);
        EXPECT_EQ(record.icon.empty(), type == -1);
    }
    EXPECT_EQ(parseReward("-1_1").at(0).quality, 1);
}

TEST_F(RewardTest, AKindWithoutItsTableOrWithoutTheIdShowsQualityOneItsTextKeyAndNoIcon) {
    auto unregistered = parseReward("5_2_77").at(0);
    EXPECT_EQ(unregistered.quality, 1);
    EXPECT_EQ(unregistered.icon, "");
    EXPECT_EQ(unregistered.title, "");

    std::vector<std::string> asked;
    // The callback returns false before it fills anything when it does not know the id, and the
    // record then keeps quality 1, no icon and a title looked up from the id. It reads the id
    // unchecked, so the items of this kind need one here.
    RewardKinds::add(26, [&asked](RewardRecord& record) {
        asked.push_back(*record.rewardId);
        if (*record.rewardId != "10100") return false;
        record.quality = 5;
        record.icon = "ship.png";
        record.title = "a ship";
        return true;
    });
    auto known = parseReward("26_1_10100").at(0);
    EXPECT_EQ(known.quality, 5);
    EXPECT_EQ(known.title, "a ship");
    auto lacking = parseReward("26_1_99999").at(0);
    EXPECT_EQ(lacking.quality, 1);
    EXPECT_EQ(lacking.icon, "");
    EXPECT_EQ(lacking.title, getlocal("tank99999"));

    // Repeated texts are not parsed again until a kind, a table or a text changes.
    parseReward("26_1_10100");
    // One call for 10100 and one for 99999; the repeated 10100 came from the kept result.
    EXPECT_EQ(asked.size(), 2u);
    // Registering 26 again replaces the first callback. The same text now gives quality 1 instead
    // of 5, which shows that the kept record was dropped too.
    RewardKinds::add(26, [](RewardRecord&) { return false; });
    EXPECT_EQ(parseReward("26_1_10100").at(0).quality, 1);
    wzCfg().set(getPlatLanguage(), {{"gold", "Coins"}});
    EXPECT_EQ(parseReward("3_5").at(0).title, "Coins");
}

// Only an id such as "box7" becomes part of the file name. Ids with slashes or dots, and a missing
// id, lead to the general reward icon instead.
TEST_F(RewardTest, AnIdThatIsNoPlainNameNeverEntersAPicturePath) {
    EXPECT_EQ(parseReward("16_1_box7").at(0).icon, "ccs/UiImages/icon/reward16_box7.png");
    for (const char* text : {"16_1_../../etc/passwd", "20_1_a/b", "17_1_x.png", "18_1"}) {
        auto record = parseReward(text).at(0);
        EXPECT_EQ(record.icon.find("ccs/UiImages/commonIcon/IconReward"), 0u) << text;
    }
}

// Kind 1 needs an id and kind 16 does not, the count must be a number, and a text of two items is
// not one item. The two long types guard against cutting to 32 bits: 4294967299 is 2^32 + 3 and
// -4294967293 is -2^32 + 3, so both would turn into the valid kind 3.
TEST_F(RewardTest, OnlyWellFormedItemsOfKnownKindsAreValid) {
    const std::vector<std::pair<const char*, bool>> cases = {
        {"3_100", true},
        {"1_3_1076", true},
        {"3_10000_0", true},
        {"21_80_10908", true},
        {"-1_1", false},
        {"", false},
        {"1_3", false},
        {"1_3_", false},
        {"3_needGold", false},
        {"5_1_1", false},
        {"3_1|4_1", false},
        {"x_1", false},
        {"3", false},
        {"16_1", true},
        {"99_1_1", true},
        {"4294967299_1", false},
        {"-4294967293_1", false},
    };
    for (const auto& [item, valid] : cases)
        EXPECT_EQ(is_valid_reward(item), valid) << item;
}

// Items are equal when kind and id match, and a currency's id of 0 counts as none, so "3_5" and
// "3_5_0" add up to "3_10" in the first one's form. An item without a readable count, such as
// "3_x", is kept unsummed, and empty items disappear.
TEST_F(RewardTest, MergingSumsEqualItemsAtTheFirstOnesPlace) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"21_80_10908|21_80_10908", "21_160_10908"},
        // Two parts broken up, each returning remould items and gold.
        {"1_120_1246|3_80|1_150_1246|3_40", "1_270_1246|3_120"},
        {"3_5|1_1_1004|3_5_0|1_1_1005", "3_10|1_1_1004|1_1_1005"},
        {"3_x|3_1|3_2", "3_x|3_3"},
        {"1_1_1004||", "1_1_1004"},
        {"", ""},
    };
    for (const auto& [text, merged] : cases)
        EXPECT_EQ(merge_rewards(text), merged) << text;
}

// The text and the number form name the same colour: 8F, 54 and FE are 143, 84 and 254. Qualities
// outside the range, here 0 and 9, give white, and a frame asked for with 0 uses number 1.
TEST_F(RewardTest, QualityColoursAndFrames) {
    EXPECT_EQ(getQualityColor0x(4), "8F54FE");
    EXPECT_EQ(getQualityColor(4), (engine::Color3B{143, 84, 254}));
    EXPECT_EQ(getQualityColor(6), (engine::Color3B{227, 35, 20}));
    EXPECT_EQ(getQualityBgColor(4), (engine::Color3B{170, 0, 255}));
    EXPECT_EQ(getQualityColor(0), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(getQualityColor0x(9), "FFFFFF");
    EXPECT_EQ(getQualityBg(4, 1), "ccs/UiImages/qualityBg/qualityBg4_1.png");
    EXPECT_EQ(getQualityBg(1, 1, true), "ccs/UiImages/qualityBg/qualityBg1_1.png");
    EXPECT_EQ(getQualityBg(11, 5, true), "ccs/UiImages/qualityBg/qualityBg11_5.png");
    EXPECT_EQ(getQualityBg(13, 0, true), "ccs/UiImages/qualityBg/qualityBg13_1.png");
    EXPECT_EQ(G_TANK_CLASS_WHITE, 1);
    EXPECT_EQ(G_TANK_CLASS_ORANGE, 5);
}
