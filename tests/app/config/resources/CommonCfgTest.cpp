/*
 * Reads the game's constants back through commonCfg: colours, expedition lists, map points, image
 * paths and rank tabs. A test calls load() with a language and then queries the record; instance()
 * gives the same record later and throws once reset() has dropped it. Lookups that find nothing
 * return nullopt, an empty string, an empty list or a JSON null, depending on the accessor, and
 * those answers are pinned next to the real values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ResFixture.h"

using Rgb = commonCfg::Rgb;
using Point = commonCfg::Point;

namespace {
class CommonCfgTest : public ResFixture {};
}  // namespace

TEST_F(CommonCfgTest, ColoursByBuiltNames) {
    auto& cfg = commonCfg::load("cn");
    // Text and background colours are separate entries: quality 6 has the same in both, quality 1
    // has 255 against 136. Country 0 has a colour but no battle node mark, so an index valid for
    // one accessor may be absent for another.
    const std::vector<std::pair<std::optional<Rgb>, std::optional<Rgb>>> cases = {
        {cfg.qualityColour(6), Rgb{227, 35, 20}},
        {cfg.qualityBgColour(6), Rgb{227, 35, 20}},
        {cfg.qualityColour(1), Rgb{255, 255, 255}},
        {cfg.qualityBgColour(1), Rgb{136, 136, 136}},
        {cfg.qualityBgColour(3), Rgb{0, 100, 255}},
        {cfg.qualityColour(7), std::nullopt},
        {cfg.qualityColour(0), std::nullopt},
        {cfg.countryColour(0), Rgb{255, 255, 255}},
        {cfg.countryColour(2), Rgb{0, 170, 255}},
        {cfg.countryBattleNodeMark(0), std::nullopt},
        {cfg.countryBattleNodeMark(3), Rgb{36, 255, 31}},
        {cfg.colour("colorBlack"), Rgb{0, 0, 0}},
        {cfg.colour("colorDarkYellow"), Rgb{255, 255, 217}},
        {cfg.colour("colorRed0x"), std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;

    // Hex strings come back in the case they are stored in, lower for country 0 and upper for
    // country 1, so callers must not compare them by case.
    EXPECT_EQ(cfg.countryColour0x(0), "cac07c");
    EXPECT_EQ(cfg.countryColour0x(1), "2A90FF");
    EXPECT_EQ(cfg.countryBattleColour0x(1), "FF1F1F");
    EXPECT_EQ(cfg.countryBattleColour0x(4), "");
    EXPECT_EQ(cfg.text("colorGreen0x"), "28db72");
    EXPECT_EQ(cfg.text("colorLabel0x"), "6B6B6B");
    EXPECT_EQ(cfg.text("ud_deviceId"), "deviceId");
    EXPECT_EQ(cfg.text("ud_prevent_invalid_check"), "prevent_invalid_check");
    EXPECT_EQ(cfg.text("colorWhite"), "");
}

TEST_F(CommonCfgTest, ExpeditionOrderFollowsTheEditionLanguage) {
    // Only tw has an order of its own, {1, 2, 7, 4, 3}; the other editions share one list. The
    // order is compared as well as the members. The PvP list does not depend on the language.
    const std::vector<std::pair<std::string, std::vector<int>>> cases = {
        {"tw", {1, 2, 7, 4, 3}}, {"cn", {1, 2, 3, 7, 12}}, {"jp", {1, 2, 3, 7, 12}}, {"", {1, 2, 3, 7, 12}}};
    for (const auto& [language, shown] : cases) {
        auto& cfg = commonCfg::load(language);
        EXPECT_EQ(cfg.expeditionList("expeditionShowCfg"), shown) << language;
        EXPECT_EQ(cfg.expeditionList("expeditionPvpCfg"), (std::vector<int>{5, 4, 10, 11})) << language;
        EXPECT_TRUE(cfg.expeditionList("expeditionSubShowCfg").empty());
    }
    auto& cfg = commonCfg::instance();
    auto world = cfg.expeditionEntry(7);
    ASSERT_TRUE(world);
    EXPECT_EQ(world->name, "worldNpc");
    EXPECT_EQ(world->image, "countryBattle_img_wboss_1.png");
    EXPECT_EQ(cfg.expeditionEntry(12)->image, "countryBattle_img_sailing.jpg");
    EXPECT_FALSE(cfg.expeditionEntry(13));
    EXPECT_EQ(cfg.expeditionSubImage(3), "countryBattle_img_Wolves_1.jpg");
    EXPECT_FALSE(cfg.expeditionSubImage(7));
    EXPECT_EQ(cfg.text("expeditionWorldNpcTipName"), "TipsWorldBossRedPoint");
}

TEST_F(CommonCfgTest, TablesOfScreens) {
    auto& cfg = commonCfg::load("cn");
    EXPECT_EQ(cfg.buttonImage(), "ccs/UiImages/image9/common_btn_red_");
    EXPECT_EQ(cfg.buttonImage("blue"), "ccs/UiImages/image9/common_btn_blue_");
    // An unknown colour falls back to the red button, the same path as no argument gives.
    EXPECT_EQ(cfg.buttonImage("purple"), "ccs/UiImages/image9/common_btn_red_");

    EXPECT_EQ(cfg.noticeType("jp", 2), "AfficheDialogJp2");
    // jp has its own dialog for type 2 only, and an edition without an entry gives an empty name,
    // not the common dialog.
    EXPECT_EQ(cfg.noticeType("jp", 1), "AfficheDialog");
    EXPECT_EQ(cfg.noticeType("hk", 2), "AfficheDialog");
    EXPECT_EQ(cfg.noticeType("en", 1), "");

    EXPECT_EQ(cfg.challengeMapPoint(1), (Point{237.5, 176.5}));
    EXPECT_EQ(cfg.challengeMapPoint(10), (Point{153.5, 200.5}));
    EXPECT_FALSE(cfg.challengeMapPoint(11));
    EXPECT_FALSE(cfg.challengeMapPoint(0));

    EXPECT_EQ(cfg.tankPoint("10100"), (Point{166, 208}));
    EXPECT_EQ(cfg.tankPoint("30700"), (Point{223, 81}));
    EXPECT_EQ(cfg.tankPoint("40500"), (Point{470, 132}));
    EXPECT_FALSE(cfg.tankPoint("99999"));

    std::vector<int> rankTypes;
    for (const auto& tab : cfg.rank()) {
        EXPECT_EQ(tab.key, "rankBotton" + std::to_string(tab.type));
        rankTypes.push_back(tab.type);
    }
    // The tabs keep the order of the table, which is not the order of their type numbers, so
    // sorting them would break the screen.
    EXPECT_EQ(rankTypes, (std::vector<int>{1, 5, 6, 8, 7, 2, 3, 4}));
    auto officer = cfg.officerNurturance();
    ASSERT_EQ(officer.size(), 9u);
    EXPECT_EQ(officer[1], "tech_target_t1");
    EXPECT_EQ(officer[2], "tech_target_t3");
    EXPECT_EQ(cfg.field("ud_music"), "music");
    EXPECT_TRUE(cfg.field("noSuchField").is_null());
}

TEST_F(CommonCfgTest, BrokenFileLeavesEveryConstantAbsent) {
    // Valid JSON, but "fields" is a number and not a record. The file is written before load(),
    // and the lookups that follow must together leave one log line, not one each.
    temp.write("config/commonCfg.json", "{\"fields\": 3}");
    auto& cfg = commonCfg::load("cn");
    EXPECT_FALSE(cfg.qualityColour(1));
    EXPECT_EQ(cfg.buttonImage(), "");
    EXPECT_TRUE(cfg.expeditionList("expeditionShowCfg").empty());
    EXPECT_TRUE(cfg.rank().empty());
    EXPECT_EQ(
        logged,
        (std::vector<std::string>{
            "commonCfg: config/commonCfg.json has no \"fields\" record; every constant reads as absent"}));
    EXPECT_TRUE(commonCfg::isLoaded()) << "a file without fields still loads an empty record";
    commonCfg::reset();
    EXPECT_FALSE(commonCfg::isLoaded());
    EXPECT_THROW(commonCfg::instance(), std::logic_error);
}
