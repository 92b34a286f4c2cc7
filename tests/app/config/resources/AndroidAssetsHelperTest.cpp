/*
 * Checks how picture names are turned into frame, file and mask names, and which cache calls
 * adding and removing pictures leads to. The name rules are tested first on plain strings, and the
 * later tests build on them. The fixture's cache stands behind the lookups: its frames decide
 * whether a name resolves to a sheet frame or a file, and its call log shows the order of
 * additions and removals.
 */
#include <gtest/gtest.h>

#include "ResFixture.h"
#include "app/platform/android/AndroidAssetsHelper.h"

using Helper = AndroidAssetsHelper;
using Kind = AndroidAssetsHelper::Picture::Kind;
using Strings = std::vector<std::string>;

namespace {
class AssetsTest : public ResFixture {};
}  // namespace

TEST_F(AssetsTest, NameRules) {
    struct Case {
        std::string name, fixed;
        std::optional<std::string> frameName;
        std::string pix;
        std::optional<std::string> alphaSheet;
    };
    // The base name ends at the first picture extension, so "apng.png.jpg" gives "apng", and a
    // leading hash stays in it. The mask sheet is named after the folder that holds the picture:
    // "login/LandFloor.png" leads to "ccs/plist/login.png", and a name without a folder has none.
    // A lone hash is a frame name that is empty, which differs from no frame name.
    const std::vector<Case> cases = {
        {"#ccs/UiImages/login/LandFloor.png", "#ccs/UiImages/login/LandFloor.webp",
         "ccs/UiImages/login/LandFloor.png", "#ccs/UiImages/login/LandFloor", "ccs/plist/login.png"},
        {"ccs/BigImages/background/a.jpg", "ccs/BigImages/background/a.webp", std::nullopt,
         "ccs/BigImages/background/a", "ccs/plist/background.png"},
        // Only ".png" with its point is replaced, and then a ".jpg" stays.
        {"ccs/pngs/apng.png.jpg", "ccs/pngs/apng.webp.jpg", std::nullopt, "ccs/pngs/apng",
         "ccs/plist/pngs.png"},
        {"ccs/BigImages/ready.webp", "ccs/BigImages/ready.webp", std::nullopt, "ccs/BigImages/ready",
         "ccs/plist/BigImages.png"},
        {"plain", "plain", std::nullopt, "plain", std::nullopt},
        {"#", "#", "", "#", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Helper::picNameFix(c.name), c.fixed);
        EXPECT_EQ(Helper::checkIsPlist(c.name), c.frameName);
        EXPECT_EQ(Helper::findPix(c.name), c.pix);
        EXPECT_EQ(Helper::picName2alphaName(c.name), c.pix + "_alpha.pkm");
        EXPECT_EQ(Helper::autoGetAlpha(c.name), c.alphaSheet);
    }
}

TEST_F(AssetsTest, SpritesDropTheHashImagesKeepIt) {
    const std::string land = "ccs/UiImages/login/LandFloor.png";
    // Only this frame is known to the cache, so the other names in the table fall back to files.
    cache->frames[land] = "ccs/plist/login.plist";
    struct Case {
        std::optional<std::string> name;
        Helper::Picture sprite, image;
    };
    // A sprite looks up its name without the hash, so "#" + land finds the frame. An image looks
    // it up with the hash, misses, and becomes a file whose name still has the hash. For the same
    // reason a lone hash is an empty picture for a sprite but the file "#" for an image.
    const std::vector<Case> cases = {
        {"#" + land, {Kind::Frame, land}, {Kind::File, "#ccs/UiImages/login/LandFloor.webp"}},
        {land, {Kind::Frame, land}, {Kind::Frame, land}},
        {"#ccs/UiImages/login/Sea.png",
         {Kind::File, "ccs/UiImages/login/Sea.webp"},
         {Kind::File, "#ccs/UiImages/login/Sea.webp"}},
        {"ccs/BigImages/ready.webp",
         {Kind::File, "ccs/BigImages/ready.webp"},
         {Kind::File, "ccs/BigImages/ready.webp"}},
        {"languageRes/cn/logo.png",
         {Kind::File, "languageRes/cn/logo.webp"},
         {Kind::File, "languageRes/cn/logo.webp"}},
        {std::nullopt, {}, {}},
        {"", {}, {}},
        {"#", {}, {Kind::File, "#"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.value_or("(no name)"));
        EXPECT_EQ(Helper::spritePicture(c.name), c.sprite);
        EXPECT_EQ(Helper::imagePicture(c.name), c.image);
    }
}

TEST_F(AssetsTest, SheetsAndPicturesAreAddedAndRemovedByTheirWebpFiles) {
    Helper::addSpriteFrames("ccs/plist/login");
    Helper::addSpriteFrames("UpdatePlist/v0_0plist", "UpdatePlist/shared");
    Helper::removeSpriteByPlist("ccs/plist/login.plist");
    Helper::removeSpriteByPlist("ccs/plist/a.plist", "ccs/plist/b.webp");
    Helper::removeSprite("ccs/BigImages/x.png");
    // The order matters in this comparison: a sheet or frame is removed before its texture. With
    // one argument the texture takes the sheet's name, while a second argument names a different
    // texture, as with "UpdatePlist/shared". A ".png" picture is removed under its ".webp" name,
    // the one it is loaded by.
    EXPECT_EQ(cache->calls, (Strings{
                                "sheet+ ccs/plist/login.plist ccs/plist/login.webp",
                                "sheet+ UpdatePlist/v0_0plist.plist UpdatePlist/shared.webp",
                                "sheet- ccs/plist/login.plist",
                                "texture- ccs/plist/login.webp",
                                "sheet- ccs/plist/a.plist",
                                "texture- ccs/plist/b.webp",
                                "frame- ccs/BigImages/x.webp",
                                "texture- ccs/BigImages/x.webp",
                            }));
}

TEST_F(AssetsTest, AlphaMasksComeFromTheFolderSheetUnlessGiven) {
    const std::string name = "ccs/UiImages/login/LandFloor.png";
    // Without a given mask, the same folder leads to two files: the ".png" sheet for a sprite and
    // the "_alpha.pkm" file for an image. A given mask is returned unchanged.
    EXPECT_EQ(Helper::spriteMaskFile(name), "ccs/plist/login.png");
    EXPECT_EQ(Helper::spriteMaskFile(name, "mask/own.pkm"), "mask/own.pkm");
    EXPECT_EQ(Helper::imageMaskFile(name), "ccs/plist/login_alpha.pkm");
    EXPECT_EQ(Helper::imageMaskFile(name, "mask/own.pkm"), "mask/own.pkm");
    EXPECT_EQ(Helper::spriteMaskFile("nofolder.png"), std::nullopt);
    // The slash comes first here, so the folder name is empty and counts as no folder.
    EXPECT_EQ(Helper::imageMaskFile("/rooted.png"), std::nullopt);
}
