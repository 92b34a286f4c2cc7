/*
 * Checks which sheets, pictures and textures resCfg loads and frees for the areas of the game, and
 * in what order. Operations run against a recording cache, whose log holds lines such as "sheet+
 * plist texture" or "frame- picture"; callsOf() returns what follows a given prefix. Where frame
 * contents matter, small sheets are written to the temporary folder. resCfg has to be loaded for a
 * language first, and facts about ships and the player reach it through GameQueries callbacks. One
 * test swaps the recorder for the real engine caches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ResFixture.h"
#include "SheetFixture.h"
#include "app/assets/EngineResourceCache.h"
#include "app/platform/android/AndroidAssetsHelper.h"
#include "engine/media/SpriteFrameCache.h"

using testing_support::RecordingResourceCache;
using Strings = std::vector<std::string>;

namespace {

class ResCfgTest : public ResFixture {
  protected:
    // A sheet under the temporary folder: its description at `plist` and a PNG texture at `texture`.
    void writeSheet(const std::string& plist, const std::string& texture, const Strings& frames) {
        // The description names its texture by bare file name, without the folder. With no slash
        // in the path rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept.
        auto textureName = texture.substr(texture.rfind('/') + 1);
        temp.write(plist, res_test::sheetPlist(frames, 2, textureName));
        // One cell of 2 by 2 for each frame: two frames give a picture of 4 by 2. The bytes are
        // PNG even when the name ends in .webp.
        temp.write(texture, res_test::solidPng(2 * static_cast<int>(frames.size()), 2, 200, 40, 40));
    }
    void writeUpdateSheet(const std::string& name, const Strings& frames) {
        writeSheet("UpdatePlist/" + name + ".plist", "UpdatePlist/" + name + ".webp", frames);
    }
};

// One state of the update folder: the stored version, the sheets present, and the names the scan
// must return, in order.
struct ScanCase {
    std::string version;
    Strings sheets;
    Strings expected;
};

}  // namespace

TEST_F(ResCfgTest, UpdateSheetScanGoesNewestFirstAndStopsAtTheFirstMissingSub) {
    // Subs are probed upwards from 0 but returned downwards: with version 1 stored, both its subs
    // are found and the result is v1_1plist, v1_0plist, v0_0plist. Text that is no number counts
    // as version 0, so v1_0plist is then out of reach.
    const std::vector<ScanCase> cases = {
        {"0", {}, {}},
        // Version 1 is given up at its missing sub 0; a missing version 0 sub 2 hides sub 3.
        {"2",
         {"v0_0plist", "v0_1plist", "v0_3plist", "v1_1plist", "v2_0plist"},
         {"v2_0plist", "v0_1plist", "v0_0plist"}},
        // Versions above the stored one are not looked at.
        {"1", {"v0_0plist", "v1_0plist", "v1_1plist", "v2_0plist"}, {"v1_1plist", "v1_0plist", "v0_0plist"}},
        {"not a number", {"v0_0plist", "v1_0plist"}, {"v0_0plist"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("version " + c.version);
        // A fresh folder for each case, and the only search path, so sheets of an earlier case
        // cannot be found by this scan.
        testing_support::TempDir updates;
        engine::FileUtils::instance().setSearchPaths({updates.path().string()});
        for (const auto& name : c.sheets) {
            updates.write("UpdatePlist/" + name + ".plist",
                          res_test::sheetPlist({"f.png"}, 2, name + ".webp"));
            updates.write("UpdatePlist/" + name + ".webp", res_test::solidPng(2, 2, 0, 0, 0));
        }
        engine::KeyValueStore::current().setString("current-version-code", c.version);
        cache->calls.clear();
        auto& res = resCfg::load("cn");
        EXPECT_EQ(res.UpdatePlist(), c.expected);
        res.loadUpdatePlist();
        Strings added;
        for (const auto& name : c.expected)
            added.push_back("UpdatePlist/" + name + ".plist UpdatePlist/" + name + ".webp");
        // The sheets must be added in scan order as well. A frame already in the cache is not
        // replaced by a later sheet, so going newest first is what lets the newest picture win.
        EXPECT_EQ(cache->callsOf("sheet+ "), added);
    }
}

TEST_F(ResCfgTest, UpdateFramesWinAndReturnBeforeEveryAreaLoad) {
    const std::string land = "ccs/UiImages/login/LandFloor.png";
    const std::string sky = "ccs/UiImages/login/Sky.png";
    // land is in both sheets and sky only in the login sheet, so the sheet recorded for each frame
    // shows which one supplied it.
    writeUpdateSheet("v0_0plist", {land});
    writeSheet("ccs/plist/login.plist", "ccs/plist/login.webp", {land, sky});
    engine::KeyValueStore::current().setString("current-version-code", "0");
    auto& res = resCfg::load("cn");

    res.addLoginRes();
    // The update sheet goes in ahead of the login sheet, and the first to bring a name keeps it.
    // Added after login, the update would have no effect.
    EXPECT_EQ(cache->frames.at(land), "UpdatePlist/v0_0plist.plist");
    EXPECT_EQ(cache->frames.at(sky), "ccs/plist/login.plist");
    // A leading # marks the name of a frame in a sheet rather than a picture file; it is stripped
    // from the result.
    auto shown = AndroidAssetsHelper::spritePicture("#" + land);
    EXPECT_EQ(shown, (AndroidAssetsHelper::Picture{AndroidAssetsHelper::Picture::Kind::Frame, land}));

    // Freeing the login sheet takes the update's frame of the same name with it.
    res.removeLoadingRes();
    EXPECT_FALSE(cache->hasSpriteFrame(land));
    EXPECT_FALSE(cache->hasSpriteFrame(sky));

    // The next area load, whichever it is, puts the update frames back first.
    res.addMainRes();
    EXPECT_EQ(cache->frames.at(land), "UpdatePlist/v0_0plist.plist");
    res.addLoginRes();
    EXPECT_EQ(cache->frames.at(land), "UpdatePlist/v0_0plist.plist");
    EXPECT_EQ(cache->frames.at(sky), "ccs/plist/login.plist");
    auto sheets = cache->callsOf("sheet+ ");
    ASSERT_GE(sheets.size(), 3u);
    // These three come from the last addLoginRes alone: it adds the update sheet again although
    // addMainRes has just done so, then its own two.
    EXPECT_EQ(Strings(sheets.end() - 3, sheets.end()),
              (Strings{"UpdatePlist/v0_0plist.plist UpdatePlist/v0_0plist.webp",
                       "ccs/plist/login.plist ccs/plist/login.webp",
                       "ccs/plist/image9.plist ccs/plist/image9.webp"}));
}

TEST_F(ResCfgTest, PreloadLoadsOneEntryPerTickInOrderWithItsFormat) {
    auto& res = resCfg::load("cn");
    // The preload starts from count 33 here, and a step of 1 means one list entry for each tick.
    EXPECT_DOUBLE_EQ(res.getFrameCount(33), 1.0);
    // Seventeen ticks, 34 to 50, for the seventeen entries of the list: sixteen sheets and one big
    // picture.
    for (int count = 34; count <= 50; ++count) {
        auto before = cache->calls.size();
        res.loadAtFrame(count);
        EXPECT_GT(cache->calls.size(), before) << "count " << count;
    }
    auto afterList = cache->calls.size();
    // Past the end of the list a tick has to do nothing, and count 100, which loads whatever is
    // left, finds nothing left.
    for (int count = 51; count < 100; ++count)
        res.loadAtFrame(count);
    res.loadAtFrame(100);
    EXPECT_EQ(cache->calls.size(), afterList);

    const Strings sheets = {"login",
                            "effectCountry1",
                            "effectCountry2",
                            "effectCountry3",
                            "effectSelectCountry1",
                            "effectSelectCountry2",
                            "effectSelectCountry3",
                            "battle",
                            "icon",
                            "common",
                            "commonBg",
                            "commonBg2",
                            "image9",
                            "mainUiFeeling",
                            "newlimtActivity",
                            "officerHeadIcon"};
    Strings expected;
    for (const auto& s : sheets)
        expected.push_back("ccs/plist/" + s + ".plist ccs/plist/" + s + ".webp");
    EXPECT_EQ(cache->callsOf("sheet+ "), expected);
    EXPECT_EQ(cache->callsOf("image+ "), Strings{"ccs/BigImages/background/countryBattle_img_bg_1.webp"});

    // These four take 16 bits for each pixel in place of 32. The other sheets must stay at
    // RGBA8888, so a format that leaked from one entry to the next would show in the loop below.
    const Strings sixteenBit = {"common", "effectSelectCountry1", "effectSelectCountry2",
                                "effectSelectCountry3"};
    for (const auto& s : sheets) {
        bool small = std::find(sixteenBit.begin(), sixteenBit.end(), s) != sixteenBit.end();
        EXPECT_EQ(cache->textures.at("ccs/plist/" + s + ".webp"),
                  small ? PixelFormat::RGBA4444 : PixelFormat::RGBA8888)
            << s;
    }
    EXPECT_EQ(cache->textures.at("ccs/BigImages/background/countryBattle_img_bg_1.webp"),
              PixelFormat::RGBA8888);
}

TEST_F(ResCfgTest, PreloadLoadsEverythingLeftAtCountHundred) {
    auto& res = resCfg::load("cn");
    res.getFrameCount(33);
    for (int count = 34; count <= 38; ++count)
        res.loadAtFrame(count);
    // Counts 34 to 38 are five ticks of one entry each. All five are sheets, so the big picture
    // has not been reached yet.
    EXPECT_EQ(cache->callsOf("sheet+ ").size(), 5u);
    // Count 100 is the end of the preload, so the remaining eleven sheets and the picture load in
    // this one call. Otherwise ticks that were skipped would leave entries out.
    res.loadAtFrame(100);
    EXPECT_EQ(cache->callsOf("sheet+ ").size(), 16u);
    EXPECT_EQ(cache->callsOf("image+ ").size(), 1u);
    auto total = cache->calls.size();
    res.loadAtFrame(100);
    // A count that runs backwards must not restart the list: neither the second 100 nor this 60
    // loads anything.
    res.loadAtFrame(60);
    EXPECT_EQ(cache->calls.size(), total);
}

TEST_F(ResCfgTest, PreloadStepSharesTheRemainingCountOverTheList) {
    // The step is what remains to 100 divided by the seventeen entries, capped at 1. From 33 that
    // is 67 / 17, about 3.9, cut to 1; from 90 it is 10 / 17; at 100 nothing remains.
    const std::vector<std::pair<double, double>> cases = {{33, 1.0}, {90, 10.0 / 17}, {100, 0.0}};
    for (auto [count, step] : cases) {
        EXPECT_DOUBLE_EQ(resCfg::load("cn").getFrameCount(count), step) << "count " << count;
    }
}

TEST_F(ResCfgTest, WebpNamesAgreeWithTheAssetModule) {
    // The dot belongs to the match, so the pngIcons folder keeps its name. In a.png.jpg the .png
    // is replaced and the .jpg left, while a.jpg.jpg, which has no .png, gets both endings
    // changed. The .pvr.ccz path passes through untouched.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"scene/land_urban.jpg", "scene/land_urban.webp"},
        {"ccs/BigImages/a.webp", "ccs/BigImages/a.webp"},
        {"ccs/UiImages/pngIcons/a.png", "ccs/UiImages/pngIcons/a.webp"},
        {"a.png.jpg", "a.webp.jpg"},
        {"a.jpg.jpg", "a.webp.webp"},
        {"loginUpdate/loadingEffect.pvr.ccz", "loginUpdate/loadingEffect.pvr.ccz"},
    };
    for (const auto& [path, webp] : cases) {
        EXPECT_EQ(resCfg::pngOrJpg2Webp(path), webp);
        // The two have to agree: a picture loaded under one name and looked up or freed under
        // another would not be found.
        EXPECT_EQ(AndroidAssetsHelper::picNameFix(path), webp);
    }
}

TEST_F(ResCfgTest, SingleSpriteFormatAppliesToThatPictureOnly) {
    auto& res = resCfg::load("cn");
    res.addSingleSprite("ccs/BigImages/a.webp", PixelFormat::RGBA4444);
    res.addSingleSprite("ccs/BigImages/b.webp");
    // Added straight to the cache without a format, this picture would come out as RGBA4444 if
    // addSingleSprite left its format behind as the default.
    cache->addImage("ccs/BigImages/later.webp");
    EXPECT_EQ(cache->textures.at("ccs/BigImages/a.webp"), PixelFormat::RGBA4444);
    EXPECT_EQ(cache->textures.at("ccs/BigImages/b.webp"), PixelFormat::RGBA8888);
    EXPECT_EQ(cache->textures.at("ccs/BigImages/later.webp"), PixelFormat::RGBA8888);

    // A format registered for a sheet's texture holds when the sheet is added later, without its own.
    res.addBattleRes();
    res.addBattleRes2();
    // addBattleRes registers formats without adding a sheet, and addBattleRes2 adds the sheets, so
    // they have to run in this order for the textures to get their formats. battle is not among
    // the registered ones and takes the default.
    EXPECT_EQ(cache->textures.at("ccs/plist/skillEffect1.webp"), PixelFormat::RGBA4444);
    EXPECT_EQ(cache->textures.at("ccs/plist/battle.webp"), PixelFormat::RGBA8888);

    res.addSpritesPlist("RES_NoSuchGroup");
    // Still the four sheets of addBattleRes2: the unknown group adds none. That single call leaves
    // its message twice.
    EXPECT_EQ(cache->callsOf("sheet+ ").size(), 4u);
    EXPECT_EQ(logged,
              (Strings{"resCfg: no sheet group RES_NoSuchGroup", "resCfg: no sheet group RES_NoSuchGroup"}));
}

namespace {

// One operation and its effect on the cache. A list left out of a case is empty and still
// compared, so a case also states what its operation must not do.
struct AreaCase {
    std::string operation;
    std::function<void(resCfg&)> run;
    Strings formats = {};      // "texture format" registered, in order
    Strings sheetsAdded = {};  // sheet names under ccs/plist, in order
    Strings imagesAdded = {};
    Strings sheetsFreed = {};  // description files, in order
    // Long free lists are checked by their length, their first and last entry and a few samples
    // instead of being spelled out.
    std::size_t picturesFreed = 0;
    Strings freedSamples = {};  // pictures that must be among the freed ones; the first and last in place
};

std::string plist(const std::string& sheet) {
    return "ccs/plist/" + sheet + ".plist";
}

Strings plists(const Strings& sheets) {
    Strings out;
    for (const auto& s : sheets)
        out.push_back(plist(s));
    return out;
}

}  // namespace

// The cases share one resCfg and one cache, and only the call log is cleared between them.
// Operations therefore have to make their calls whatever is loaded at the time: the login sheet,
// for instance, is freed by removeLoadingRes and again by cleanLoginAsset.
TEST_F(ResCfgTest, AreaOperationsLoadAndFreeTheirLists) {
    const std::string big = "ccs/BigImages/";
    const std::vector<AreaCase> cases = {
        {.operation = "addLoginRes",
         .run = [](resCfg& r) { r.addLoginRes(); },
         .formats = {"ccs/plist/login.webp RGBA8888", "ccs/plist/effectCountry1.webp RGBA8888",
                     "ccs/plist/effectCountry2.webp RGBA8888", "ccs/plist/effectCountry3.webp RGBA8888",
                     "ccs/plist/effectSelectCountry1.webp RGBA4444",
                     "ccs/plist/effectSelectCountry2.webp RGBA4444",
                     "ccs/plist/effectSelectCountry3.webp RGBA4444"},
         .sheetsAdded = {"login", "image9"}},
        {.operation = "addCountrySelectAnimation",
         .run = [](resCfg& r) { r.addCountrySelectAnimation(); },
         .sheetsAdded = {"effectCountry1", "effectCountry2", "effectCountry3", "effectSelectCountry1",
                         "effectSelectCountry2", "effectSelectCountry3"}},
        {.operation = "addVideoLayerRes",
         .run = [](resCfg& r) { r.addVideoLayerRes(); },
         .formats = {"ccs/plist/videoLayer1.webp RGBA8888", "ccs/plist/videoLayer2.webp RGBA8888"},
         .sheetsAdded = {"videoLayer1", "videoLayer2"}},
        {.operation = "addBattleRes",
         .run = [](resCfg& r) { r.addBattleRes(); },
         .formats = {"ccs/plist/skillEffect1.webp RGBA4444", "ccs/plist/skillEffect3.webp RGBA4444",
                     "ccs/plist/battleEffectOpen.webp RGBA4444", "languageRes/cn/skillFont.png RGBA4444"}},
        {.operation = "addBattleRes2",
         .run = [](resCfg& r) { r.addBattleRes2(); },
         .sheetsAdded = {"skillEffect1", "skillEffect3", "battleEffectOpen", "battle"}},
        {.operation = "addBattleresBigWebp",
         .run = [](resCfg& r) { r.addBattleresBigWebp(); },
         .imagesAdded = {big + "background/countryBattle_img_bg_1.webp"}},
        {.operation = "addMainRes",
         .run = [](resCfg& r) { r.addMainRes(); },
         .formats = {"ccs/plist/mainUiShipWave2.webp RGBA8888", "ccs/plist/mainUiShipWave1.webp RGBA8888"},
         .sheetsAdded = {"mainUiShipWave2", "mainUiShipWave1"}},
        {.operation = "addActivityRes",
         .run = [](resCfg& r) { r.addActivityRes(); },
         .formats = {"ccs/plist/newactivity.webp RGBA8888"},
         .sheetsAdded = {"newactivity"}},
        {.operation = "addShopDrawRes",
         .run = [](resCfg& r) { r.addShopDrawRes(); },
         .formats = {"ccs/plist/shopDrawEffect1.webp RGBA8888"},
         .sheetsAdded = {"shopDrawEffect1", "mall"}},
        {.operation = "empty areas",
         .run =
             [](resCfg& r) {
                 // Six calls in one case, none of which may load or free anything; a stray call
                 // from one of them would show up against the lists left empty here.
                 r.addAllCrewRes();
                 r.removeAllCrewRes();
                 r.removeNewGuideRes();
                 r.removeMainPartResBeforeBattle();
                 r.addTankRes();
                 r.addTankLvDaiRes({"10100"}, {"20100"});
             }},
        {.operation = "removeLoadingRes",
         .run = [](resCfg& r) { r.removeLoadingRes(); },
         .sheetsFreed = {plist("login")},
         .picturesFreed = 11,
         .freedSamples = {"languageRes/cn/loadingBg.jpg", "languageRes/cn/logo.png",
                          "ccs/Particle/login_star.png"}},
        {.operation = "removeVideoLayerRes",
         .run = [](resCfg& r) { r.removeVideoLayerRes(); },
         .sheetsFreed = plists({"videoLayer1", "videoLayer2"})},
        {.operation = "cleanLoginAsset",
         .run = [](resCfg& r) { r.cleanLoginAsset(); },
         .sheetsFreed =
             [] {
                 // Built in a lambda that is called at once, because the last description lies in
                 // loginUpdate and plist() only makes paths under ccs/plist.
                 auto p =
                     plists({"effectCountry1", "effectCountry2", "effectCountry3", "effectSelectCountry1",
                             "effectSelectCountry2", "effectSelectCountry3", "login", "loginSelectEffect"});
                 p.push_back("loginUpdate/loadingEffect.plist");
                 return p;
             }()},
        {.operation = "cleanLoginBigShipAsset",
         .run = [](resCfg& r) { r.cleanLoginBigShipAsset(); },
         .picturesFreed = 9,
         .freedSamples = {"languageRes/cn/loginAnim/login_skyB.webp",
                          "languageRes/cn/loginAnim/login_midFrontB.webp", "languageRes/cn/loadingBg.webp"}},
        {.operation = "cleanLoginHead",
         .run = [](resCfg& r) { r.cleanLoginHead(); },
         .picturesFreed = 12,
         .freedSamples = {big + "userHead/userHead_country1_1.webp",
                          big + "userHead/userHead_country2_4.webp",
                          big + "userHead/userHead_country3_4.webp"}},
        {.operation = "removeSkillRes",
         .run = [](resCfg& r) { r.removeSkillRes(); },
         .sheetsFreed = plists({"skill", "skillEffect1", "skillEffect3"})},
        {.operation = "clearOtherResInBattle",
         .run = [](resCfg& r) { r.clearOtherResInBattle(); },
         .sheetsFreed = plists({"sunny_weather0", "sunny_weather1", "sunny_weather2", "sunny_weather3",
                                "battleResources0", "battleResources1", "battleResources2",
                                "battleResources3", "battleRain", "battleEffectOpen", "battleEffectEnter"}),
         .picturesFreed = 7,
         .freedSamples = {"font/battle_number_baoji.png", "ccs/Particle/tuowei.png",
                          "languageRes/cn/skillFont.png"}},
        {.operation = "removeBattleMap",
         .run = [](resCfg& r) { r.removeBattleMap(); },
         .picturesFreed = 12,
         .freedSamples = {"scene/land_factory.jpg", "scene/land_grass.jpg", big + "skill/ceshi6.png"}},
        {.operation = "clearSkillFrames",
         .run = [](resCfg& r) { r.clearSkillFrames(); },
         .picturesFreed = 26,
         .freedSamples = {big + "skillEffect1/skillAircraft_1A.png", big + "skillEffect2/Frame_12.png",
                          big + "skillEffect2/Frame_10B.png", big + "skillEffect2/SkillFire_0007.png",
                          big + "skillEffect6/skillEffect6_10A.png"}},
        {.operation = "cleanLongMatchCell",
         .run = [](resCfg& r) { r.cleanLongMatchCell(); },
         .picturesFreed = 12,
         .freedSamples = {big + "countryBattle/countryBattle_img_Anti_1.webp",
                          big + "countryBattle/countryBattle_img_Wolves_1.webp",
                          big + "countryBattle/countryBattlezhu.webp"}},
        {.operation = "removeAllPartsImage",
         .run = [](resCfg& r) { r.removeAllPartsImage(); },
         .picturesFreed = 60,
         .freedSamples = {big + "equip/parts_1.png", big + "equip/parts_60.png"}},
        {.operation = "remove3dAssets",
         .run = [](resCfg& r) { r.remove3dAssets(); },
         .picturesFreed = 21,
         .freedSamples = {big + "background/draw_img_bai0.webp", big + "background/draw_img_cheng3.webp",
                          big + "background/draw_img_star.webp"}},
        {.operation = "removeChallengeRes",
         .run = [](resCfg& r) { r.removeChallengeRes(); },
         .picturesFreed = 16,
         .freedSamples = {big + "background/stage_1.webp", big + "background/stage_10.webp",
                          big + "background/battleChallenge_img_01.webp",
                          big + "background/battleChallenge_img_06.webp"}},
        {.operation = "removeShopAssets",
         .run = [](resCfg& r) { r.removeShopAssets(); },
         .sheetsFreed = {plist("shopDrawEffect1")},
         .picturesFreed = 14,
         .freedSamples = {"languageRes/cn/shop/mall_img_chaojitegong_1.webp",
                          "languageRes/cn/shop/mall_icon_2.webp", big + "background/draw_img_yun.webp",
                          "font/draw_img_zi4.webp", "ccs/plist/mall.webp"}},
        {.operation = "removeShopGetOfficerRes",
         .run = [](resCfg& r) { r.removeShopGetOfficerRes(); },
         .sheetsFreed = {plist("officerRewardEffect")},
         .picturesFreed = 10,
         .freedSamples = {big + "background/officer_getMore_02.webp",
                          big + "background/shop_img_drawbg.webp"}},
        {.operation = "removeMainUserDetailDialog",
         .run = [](resCfg& r) { r.removeMainUserDetailDialog(); },
         .picturesFreed = 3,
         .freedSamples = {"ccs/plist/login.png", big + "background/commonPanelBg_img_2.webp"}},
        {.operation = "removeAllBadgetIcon",
         .run = [](resCfg& r) { r.removeAllBadgetIcon(); },
         .picturesFreed = 21,
         .freedSamples = {"ccs/Particle/allianceBadge1_Par04.png", "ccs/Particle/allianceBadge10_par02.png",
                          "ccs/Particle/allianceBadge14_Par02.png"}},
        {.operation = "removeSprite",
         .run = [](resCfg& r) { r.removeSprite("ccs/BigImages/x/y"); },
         .picturesFreed = 1,
         .freedSamples = {"ccs/BigImages/x/y.webp"}},
    };
    auto& res = resCfg::load("cn");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.operation);
        cache->calls.clear();
        c.run(res);
        EXPECT_EQ(cache->callsOf("format "), c.formats);
        Strings sheets;
        for (const auto& s : c.sheetsAdded)
            sheets.push_back(plist(s) + " ccs/plist/" + s + ".webp");
        EXPECT_EQ(cache->callsOf("sheet+ "), sheets);
        EXPECT_EQ(cache->callsOf("image+ "), c.imagesAdded);
        EXPECT_EQ(cache->callsOf("sheet- "), c.sheetsFreed);
        auto freed = cache->callsOf("frame- ");
        // Stops the test on a wrong count. It also keeps front() and back() below defined, since a
        // case with samples expects at least one freed picture.
        ASSERT_EQ(freed.size(), c.picturesFreed);
        for (const auto& sample : c.freedSamples)
            EXPECT_NE(std::find(freed.begin(), freed.end(), sample), freed.end()) << sample;
        if (!c.freedSamples.empty()) {
            EXPECT_EQ(freed.front(), c.freedSamples.front());
            EXPECT_EQ(freed.back(), c.freedSamples.back());
        }
        // Every freed picture and sheet also gives up its texture.
        EXPECT_EQ(cache->callsOf("texture- ").size(), c.picturesFreed + c.sheetsFreed.size());
    }
    EXPECT_TRUE(logged.empty());
}

TEST_F(ResCfgTest, FreedSheetsGiveUpTheTextureTheyWereLoadedFrom) {
    auto& res = resCfg::load("cn");
    res.cleanLoginAsset();
    auto textures = cache->callsOf("texture- ");
    // Eight sheets from ccs/plist come first, so index 7 is the last of them and index 8 the one
    // from loginUpdate. Its texture has to be sought in that folder, not under ccs/plist.
    EXPECT_EQ(textures[7], "ccs/plist/loginSelectEffect.webp");
    EXPECT_EQ(textures[8], "loginUpdate/loadingEffect.webp");
}

TEST_F(ResCfgTest, BattleLoadByIndex) {
    const Strings otherPictures = {"ccs/BigImages/background/commonPanelBg_img_level2.webp",
                                   "ccs/UiImages/battle/winLose_img_win_bg.webp",
                                   "languageRes/jp/skillFont.png"};
    // Indexes count from 1 through the thirteen battle sheets; each loads one sheet and returns
    // false. An index outside that range, 0 and -3 as much as 14, loads the other pictures instead
    // and returns true, which tells a caller counting up from 1 that the sheets are done.
    const std::vector<std::tuple<int, bool, Strings>> cases = {
        {1, false, {"ccs/plist/sunny_weather0.plist ccs/plist/sunny_weather0.webp"}},
        {12, false, {"ccs/plist/battleEffectOpen.plist ccs/plist/battleEffectOpen.webp"}},
        {13, false, {"ccs/plist/battle.plist ccs/plist/battle.webp"}},
        {14, true, {}},
        {0, true, {}},
        {-3, true, {}},
    };
    // The language picks the folder of the translated pictures, so skillFont.png is expected from
    // languageRes/jp here and from languageRes/cn in the area cases.
    auto& res = resCfg::load("jp");
    for (const auto& [index, done, sheets] : cases) {
        SCOPED_TRACE(index);
        cache->calls.clear();
        EXPECT_EQ(res.addBattleResAsync(index), done);
        EXPECT_EQ(cache->callsOf("sheet+ "), sheets);
        EXPECT_EQ(cache->callsOf("image+ "), done ? otherPictures : Strings{});
    }
}

namespace {

// Answers for a small made-up fleet. Each source of ship ids gives different ones, 10100 and
// 20100, 30100, or the battle list passed in, so a freed path tells which source an operation
// walked.
resCfg::GameQueries fleetQueries(Strings battleTypes) {
    resCfg::GameQueries q;
    q.tankCfgIds = [] { return Strings{"10100", "20100"}; };
    q.getAllTankType = [] { return Strings{"30100"}; };
    // Captured by copy, because the callback is called long after this function and its parameter
    // are gone.
    q.getBattleTankTypes = [battleTypes] { return battleTypes; };
    // The picture callbacks return .png and .jpg paths, so a change to .webp, or the lack of one,
    // shows in what is freed.
    q.getTankMImage = [](const std::string& t) { return "ccs/BigImages/ship_card/" + t + ".png"; };
    q.getTankXImage = [](const std::string& t) { return "ccs/BigImages/ship_skill/" + t + ".jpg"; };
    q.getTankFImage = [](const std::string& t) { return "ccs/BigImages/ship_fight/" + t + ".png"; };
    q.getTankLightFImage = [](const std::string& t) { return "ccs/BigImages/ship_fight/" + t + "_l.png"; };
    return q;
}

}  // namespace

TEST_F(ResCfgTest, ShipPicturesAreFreedForTheShipsWalked) {
    const std::string card = "ccs/BigImages/ship_card/", skill = "ccs/BigImages/ship_skill/",
                      fight = "ccs/BigImages/ship_fight/";
    // For ship 10100 the callback gives ship_card/10100.png, and removeAllTankMImage has to free
    // ship_card/10100.webp. Freeing the .png name would leave the .webp picture loaded.
    const std::vector<std::tuple<std::string, std::function<void(resCfg&)>, Strings>> cases = {
        {"removeAllTankMImage",
         [](resCfg& r) { r.removeAllTankMImage(); },
         {card + "10100.webp", card + "20100.webp"}},
        {"removeAllTankXImage",
         [](resCfg& r) { r.removeAllTankXImage(); },
         {skill + "10100.webp", skill + "20100.webp"}},
        {"removeAllTankFImage",
         [](resCfg& r) { r.removeAllTankFImage(); },
         {fight + "10100.webp", fight + "20100.webp"}},
        {"removeMyTankMImage", [](resCfg& r) { r.removeMyTankMImage(); }, {card + "30100.webp"}},
        {"removeMyTankXImage", [](resCfg& r) { r.removeMyTankXImage(); }, {skill + "30100.webp"}},
        {"removeMyTankFImage", [](resCfg& r) { r.removeMyTankFImage(); }, {fight + "30100.webp"}},
        // The battle and boss pictures keep the paths the fleet gives.
        {"removeTankRes", [](resCfg& r) { r.removeTankRes(); }, {fight + "40100.png"}},
        {"removeTankXRes", [](resCfg& r) { r.removeTankXRes(); }, {skill + "40100.jpg"}},
        {"removeAllNpcImage",
         [](resCfg& r) { r.removeAllNpcImage(); },
         {fight + "90001.png", fight + "90001_l.png", fight + "90002.png", fight + "90002_l.png",
          fight + "90003.png", fight + "90003_l.png", fight + "90004.png", fight + "90004_l.png",
          fight + "90005.png", fight + "90005_l.png", "ccs/BigImages/commonPanel/BigBossBg.png",
          "ccs/BigImages/allianceNpc/bossTank1.jpg", "ccs/BigImages/allianceNpc/bossTank2.jpg",
          "ccs/BigImages/allianceNpc/bossTank3.jpg", "ccs/BigImages/allianceNpc/bossTank4.jpg"}},
    };
    auto& res = resCfg::load("cn");
    res.setGameQueries(fleetQueries({"40100"}));
    for (const auto& [operation, run, freed] : cases) {
        SCOPED_TRACE(operation);
        cache->calls.clear();
        run(res);
        EXPECT_EQ(cache->callsOf("frame- "), freed);
        EXPECT_EQ(cache->callsOf("texture- "), freed);
    }
}

TEST_F(ResCfgTest, ClearAfterBattleRunsItsStepsInOrder) {
    auto& res = resCfg::load("cn");
    res.setGameQueries(fleetQueries({"40100"}));
    res.clearAfterBattle();
    Strings order;
    for (const auto& call : cache->calls)
        if (call.starts_with("frame- ") || call.starts_with("sheet- ")) order.push_back(call);
    // The terms are the steps in turn: one battle ship, three skill sheets, two card pictures, two
    // skill pictures, then the seven pictures and eleven sheets of clearOtherResInBattle, 26 in
    // all. The indexes checked below, 0, 1, 4, 6 and 8, are where the steps begin.
    ASSERT_EQ(order.size(), 1u + 3 + 2 + 2 + 7 + 11);
    EXPECT_EQ(order[0], "frame- ccs/BigImages/ship_fight/40100.png");
    EXPECT_EQ(order[1], "sheet- ccs/plist/skill.plist");
    EXPECT_EQ(order[4], "frame- ccs/BigImages/ship_card/10100.webp");
    EXPECT_EQ(order[6], "frame- ccs/BigImages/ship_skill/10100.webp");
    EXPECT_EQ(order[8], "frame- font/battle_number_baoji.png");
    EXPECT_EQ(order.back(), "sheet- ccs/plist/battleEffectEnter.plist");

    // After a battle whose ship list is empty, and with no fleet known at all, no ship picture is freed.
    res.setGameQueries(fleetQueries({}));
    cache->calls.clear();
    res.removeTankRes();
    res.removeTankXRes();
    EXPECT_TRUE(cache->calls.empty());
    // A default GameQueries holds empty std::function members, and calling one would throw
    // std::bad_function_call, so each operation has to test its callback first.
    res.setGameQueries({});
    res.removeTankRes();
    res.removeAllTankMImage();
    res.removeMyTankFImage();
    EXPECT_TRUE(cache->calls.empty());
}

TEST_F(ResCfgTest, CountryMapIsFreedUnlessTheCountryBattleIsOpenToThePlayer) {
    struct Case {
        std::optional<long long> funCountry, level, needLevel;
        bool freed;
    };
    // The map is kept only if funCountry is 1 and the level reaches the needed one: 21 against 21
    // keeps it, 20 against 21 frees it. A missing value counts as not open, so the map is freed
    // then too.
    const std::vector<Case> cases = {
        {1, 30, 21, false}, {1, 21, 21, false},           {1, 20, 21, true},
        {0, 30, 21, true},  {std::nullopt, 30, 21, true}, {1, std::nullopt, 21, true},
    };
    auto& res = resCfg::load("cn");
    for (const auto& c : cases) {
        resCfg::GameQueries q;
        q.switchRecord = [c](const std::string& key) {
            // Other keys get no answer, so a lookup under a wrong switch name would read as closed
            // and fail the first two cases.
            return key == "funCountry" ? c.funCountry : std::nullopt;
        };
        q.playerLevel = [c] { return c.level; };
        q.countryBattleNeedLevel = [c] { return c.needLevel; };
        res.setGameQueries(q);
        cache->calls.clear();
        res.cleanUnopenRes();
        EXPECT_EQ(cache->callsOf("frame- "),
                  c.freed ? Strings{"ccs/BigImages/countryBattle/countryBattleMap.jpg"} : Strings{})
            << "funCountry " << c.funCountry.value_or(-1) << " level " << c.level.value_or(-1);
    }
}

TEST_F(ResCfgTest, FreeingWhatWasNeverLoadedIsSilentAndKeepsTheRest) {
    // Two textures and one frame are really in the cache, to show that freeing by name does not
    // spill over to others.
    cache->addImage("ccs/BigImages/kept.webp");
    writeSheet("ccs/plist/kept.plist", "ccs/plist/kept.webp", {"ccs/UiImages/kept/a.png"});
    cache->addSpriteFrames("ccs/plist/kept.plist", "ccs/plist/kept.webp");
    auto& res = resCfg::load("cn");
    // Without ship ids the fleet operations would have nothing to walk. The switch and level
    // callbacks stay unset, and cleanUnopenRes has to cope with that.
    res.setGameQueries(fleetQueries({"40100"}));
    const std::vector<std::function<void()>> frees = {
        [&] { res.removeLoadingRes(); },
        [&] { res.removeVideoLayerRes(); },
        [&] { res.cleanLoginAsset(); },
        [&] { res.cleanLoginBigShipAsset(); },
        [&] { res.cleanLoginHead(); },
        [&] { res.cleanUnopenRes(); },
        [&] { res.clearAfterBattle(); },
        [&] { res.removeTankXRes(); },
        [&] { res.removeBattleMap(); },
        [&] { res.clearSkillFrames(); },
        [&] { res.removeAllTankFImage(); },
        [&] { res.removeMyTankMImage(); },
        [&] { res.removeMyTankXImage(); },
        [&] { res.removeAllNpcImage(); },
        [&] { res.cleanLongMatchCell(); },
        [&] { res.removeAllPartsImage(); },
        [&] { res.remove3dAssets(); },
        [&] { res.removeChallengeRes(); },
        [&] { res.removeShopAssets(); },
        [&] { res.removeShopGetOfficerRes(); },
        [&] { res.removeMainUserDetailDialog(); },
        [&] { res.removeAllBadgetIcon(); },
        [&] { res.removeSprite("ccs/BigImages/none"); },
    };
    for (const auto& free : frees)
        EXPECT_NO_THROW(free());
    EXPECT_TRUE(logged.empty());
    EXPECT_EQ(cache->textures.size(), 2u);
    EXPECT_TRUE(cache->hasSpriteFrame("ccs/UiImages/kept/a.png"));
}

TEST_F(ResCfgTest, GroupsNameTheirSheetAndWebpTexture) {
    auto& res = resCfg::load("cn");
    auto mainsea = res.group("RES_Mainsea");
    ASSERT_TRUE(mainsea);
    // The key does not spell the sheet: RES_Mainsea stands for mainUiShipWave2, so a path has to
    // be looked up through group() and not built from the key.
    EXPECT_EQ(mainsea->plist, "ccs/plist/mainUiShipWave2.plist");
    EXPECT_EQ(mainsea->texture, "ccs/plist/mainUiShipWave2.webp");
    EXPECT_FALSE(res.group("RES_NoSuchSheet"));
    // Matches the thirteen indexes that load a sheet in BattleLoadByIndex; the two have to change
    // together.
    EXPECT_EQ(res.BATTLE_RESOURCES().size(), 13u);
    for (const auto& key : res.BATTLE_RESOURCES())
        EXPECT_TRUE(res.group(key)) << key;
    EXPECT_TRUE(resCfg::isLoaded());
    resCfg::reset();
    EXPECT_FALSE(resCfg::isLoaded());
    // After reset() a plain instance() throws and does not load a default, so load() has to come
    // first again.
    EXPECT_THROW(resCfg::instance(), std::logic_error);
}

TEST_F(ResCfgTest, RealEngineCachesShowTheUpdateFrameAndRecordFormats) {
    ResourceCache::install(std::make_shared<EngineResourceCache>());
    const std::string land = "ccs/UiImages/login/LandFloor.png";
    const std::string sky = "ccs/UiImages/login/Sky.png";
    writeUpdateSheet("v0_0plist", {land});
    writeSheet("ccs/plist/login.plist", "ccs/plist/login.webp", {land, sky});
    engine::KeyValueStore::current().setString("current-version-code", "0");
    auto& res = resCfg::load("cn");

    res.addLoginRes();
    auto& frames = engine::SpriteFrameCache::instance();
    ASSERT_TRUE(frames.find(land));
    // Same outcome as with the recorder: the sheet noted for land is the update's, so the real
    // cache too keeps the first frame of a name.
    EXPECT_EQ(frames.find(land)->sheet, "UpdatePlist/v0_0plist.plist");
    EXPECT_EQ(frames.find(sky)->sheet, "ccs/plist/login.plist");

    res.addSingleSprite("ccs/BigImages/sprites/login_bar_01.webp", PixelFormat::RGBA4444);
    auto texture = engine::TextureCache::instance().find("ccs/BigImages/sprites/login_bar_01.webp");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->format, PixelFormat::RGBA4444);
    // The texture above took RGBA4444, so this shows that the engine-wide default is unchanged
    // afterwards and later textures do not inherit the format.
    EXPECT_EQ(engine::TextureCache::instance().defaultPixelFormat(), PixelFormat::RGBA8888);

    res.removeLoadingRes();
    // land goes although it came from the update sheet: removal follows the names listed in the
    // login description, not the sheet a frame was loaded from.
    EXPECT_FALSE(frames.has(land));
    EXPECT_FALSE(frames.has(sky));
}
