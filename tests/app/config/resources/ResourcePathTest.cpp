// The asset layer takes only names inside the resource folders: the rule, the asset module's pictures,
// masks and sheets, and the engine caches' loads, each refusal with one log line.

#include <gtest/gtest.h>

#include "ResFixture.h"
#include "app/assets/AssetModule.h"
#include "app/assets/EngineResourceCache.h"
#include "app/assets/ResourcePath.h"
#include "app/platform/android/AndroidAssetModule.h"
#include "engine/media/TextureCache.h"

namespace {

using Kind = AssetModule::Picture::Kind;

// Puts the Android asset module in place for each test, on top of the recording cache and captured
// log of the base fixture, whose SetUp therefore runs first.
class ResourcePathTest : public ResFixture {
  protected:
    void SetUp() override {
        ResFixture::SetUp();
        AssetModule::install(std::make_shared<AndroidAssetModule>());
    }
    // Counts over the whole log, which is not emptied within a test, so the numbers expected below
    // are running totals.
    int refusals() const {
        int count = 0;
        for (const auto& line : logged)
            if (line.find("outside the resource folders") != std::string::npos) ++count;
        return count;
    }
};

TEST_F(ResourcePathTest, OnlyRelativePathsWithoutAParentStepStayInside) {
    // A parent step is a whole ".." between slashes: "a..b" and "c..png" are plain names. The rule
    // looks at the steps, not at where they lead: "parts_../../../etc/x.webp" under equip would
    // still end up below ccs, yet it is refused. A leading '#' is passed over before the check, so
    // it neither hides a bad path nor spoils a good one.
    const struct {
        const char* name;
        bool inside;
    } cases[] = {
        {"ccs/UiImages/icon/item_1057.png", true},
        {"#ccs/UiImages/login/LandFloor.png", true},
        {"languageRes/en/newactivity/a.png", true},
        {"ccs/a..b/c..png", true},
        {"", true},
        {"../a.png", false},
        {"ccs/BigImages/equip/parts_../../../etc/x.webp", false},
        {"ccs/icon/..", false},
        {"..", false},
        {"#../a.png", false},
        {"/etc/passwd", false},
        {"#/etc/passwd", false},
        {"ccs\\UiImages\\a.png", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResourcePath::isInside(c.name), c.inside) << c.name;
}

TEST_F(ResourcePathTest, TheAssetModuleRefusesPicturesMasksAndSheetsThatLeaveWithOneLineEach) {
    auto& assets = AssetModule::current();
    // An accepted ".png" name comes back as ".webp" and adds nothing to the log.
    EXPECT_EQ(assets.imagePicture(std::string("ccs/UiImages/a.png")),
              (AssetModule::Picture{Kind::File, "ccs/UiImages/a.webp"}));
    EXPECT_EQ(refusals(), 0);

    EXPECT_EQ(assets.imagePicture(std::string("ccs/BigImages/equip/parts_../../x.webp")),
              AssetModule::Picture{});
    EXPECT_EQ(assets.spritePicture(std::string("#/etc/passwd")), AssetModule::Picture{});
    EXPECT_EQ(refusals(), 2);
    EXPECT_NE(logged.back().find("/etc/passwd"), std::string::npos) << "the line names the path";

    // The picture is inside here; the mask name given with it is what leaves.
    EXPECT_EQ(assets.spriteMaskFile("ccs/UiImages/login/LandFloor.png", std::string("../mask.pkm")),
              std::nullopt);
    // With no mask given, its name is worked out from the picture's path, so that path has to pass
    // the rule too.
    EXPECT_EQ(assets.imageMaskFile("ccs\\login\\LandFloor.png", std::nullopt), std::nullopt);
    EXPECT_EQ(refusals(), 4);
    EXPECT_EQ(assets.imageMaskFile("ccs/UiImages/login/LandFloor.png", std::nullopt),
              std::optional<std::string>("ccs/plist/login_alpha.pkm"));

    // The first call leaves by the sheet's name, the second by the texture's name alone; either is
    // enough to refuse the whole sheet.
    assets.addSpriteFrames("../plist/login", std::nullopt);
    assets.addSpriteFrames("ccs/plist/login", std::string("/tmp/login"));
    EXPECT_TRUE(cache->calls.empty()) << "the caches were not asked";
    EXPECT_EQ(refusals(), 6);
}

// Calls the cache directly, without the asset module in front, so the refusals come from its own
// check.
TEST_F(ResourcePathTest, TheEngineCachesLoadNothingFromOutside) {
    EngineResourceCache caches;
    auto& textures = engine::TextureCache::instance();
    caches.addImage("../../outside.webp");
    caches.addSpriteFrames("ccs/plist/login.plist", "/tmp/login.webp");
    EXPECT_EQ(textures.size(), 0u);
    EXPECT_EQ(refusals(), 2);
    caches.addImage("ccs/UiImages/inside.webp");
    EXPECT_NE(textures.find("ccs/UiImages/inside.webp"), nullptr)
        << "a missing picture inside is still recorded";
}

}  // namespace
