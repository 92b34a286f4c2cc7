/*
 * Writes small sprite sheets and picture headers into a temporary folder and checks what the
 * frame, texture and picture size code makes of them. Frames from all sheets share one cache and
 * are found by name, so the order in which sheets are added decides which one owns a name that two
 * of them use. The helpers build the XML and the header bytes in memory, so no real artwork is
 * needed. Property list nesting and the pixel format of textures are tested here too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "engine/media/PictureSizes.h"
#include "engine/media/PropertyList.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "support/TempDir.h"

#include <nlohmann/json.hpp>

using namespace engine;

namespace {

// The frame entries go in as they are, so several can be joined into one string first. The name
// sheet.png matters only when a sheet is added without a picture path.
std::string plist(const std::string& framesXml, int format) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<plist version=\"1.0\"><dict><key>frames</key><dict>" +
           framesXml + "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
}

// Format 2: rectangles as text.
std::string frame2(const std::string& name, const std::string& rect, const std::string& source) {
    // Offset and rotation are the same for each frame made here, so a test can expect (1, -1) and
    // true whatever the name.
    return "<key>" + name + "</key><dict><key>frame</key><string>" + rect +
           "</string><key>offset</key><string>{1,-1}</string><key>rotated</key><true/>"
           "<key>sourceSize</key><string>" +
           source + "</string></dict>";
}

// Format 0: numbers one by one.
std::string frame0(const std::string& name, int w, int h) {
    // Gives no original size, so the reader has to fall back on the width and height.
    return "<key>" + name + "</key><dict><key>x</key><integer>0</integer><key>y</key><integer>0</integer>" +
           "<key>width</key><integer>" + std::to_string(w) + "</integer><key>height</key><integer>" +
           std::to_string(h) +
           "</integer><key>offsetX</key><real>0.5</real><key>offsetY</key><real>0</real></dict>";
}

class FrameCacheTest : public scene_test::SceneTest {
  protected:
    void SetUp() override {
        SceneTest::SetUp();
        // The temporary folder becomes the resource root, so the tests can use relative paths such
        // as ccs/plist/common.plist.
        FileUtils::instance().setResourceRoot(dir.path());
        dir.write("ccs/plist/update.plist",
                  plist(frame2("ccs/UiImages/common/shared.png", "{{0,0},{5,5}}", "{5,5}"), 2));
        // Holds one entry of each form under format 2, so the entry with single numbers has to be
        // read even though the sheet's format number belongs to the other form.
        dir.write("ccs/plist/common.plist",
                  plist(frame2("ccs/UiImages/common/shared.png", "{{10,20},{30,40}}", "{32,44}") +
                            frame0("ccs/UiImages/common/own.png", 8, 9),
                        2));
        dir.write("ccs/plist/icon.plist", plist(frame0("ccs/UiImages/icon/gold.png", 16, 16), 0));
    }
    SpriteFrameCache& frames() { return SpriteFrameCache::instance(); }

    testing_support::TempDir dir;
};

TEST_F(FrameCacheTest, ReadsFramesOfBothDescriptionForms) {
    ASSERT_TRUE(frames().addSpriteFramesWithFile("ccs/plist/common.plist", "ccs/plist/common.webp"));
    auto shared = frames().find("ccs/UiImages/common/shared.png");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->rect, (Rect{{10, 20}, {30, 40}}));
    EXPECT_TRUE(shared->rotated);
    EXPECT_EQ(shared->offset, (Vec2{1, -1}));
    EXPECT_EQ(shared->originalSize, (Size{32, 44}));
    EXPECT_EQ(shared->texture->path, "ccs/plist/common.webp");
    auto own = frames().find("ccs/UiImages/common/own.png");
    ASSERT_TRUE(own);
    EXPECT_EQ(own->originalSize, (Size{8, 9}));  // no original size given: the frame's own
    EXPECT_EQ(own->offset, (Vec2{0.5, 0}));

    // Without a picture path the name from the metadata is used, taken relative to the sheet's
    // folder: sheet.png beside ccs/plist/icon.plist becomes ccs/plist/sheet.png.
    ASSERT_TRUE(frames().addSpriteFramesWithFile("ccs/plist/icon.plist"));
    EXPECT_EQ(frames().find("ccs/UiImages/icon/gold.png")->texture->path, "ccs/plist/sheet.png");
}

// The update sheet comes first, so its shared.png stays and the one in common is passed over; the
// other frame of common is still added.
TEST_F(FrameCacheTest, TheFirstSheetToNameAFrameWins) {
    frames().addSpriteFramesWithFile("ccs/plist/update.plist", "ccs/plist/update.webp");
    frames().addSpriteFramesWithFile("ccs/plist/common.plist", "ccs/plist/common.webp");
    EXPECT_EQ(frames().find("ccs/UiImages/common/shared.png")->sheet, "ccs/plist/update.plist");
    EXPECT_TRUE(frames().has("ccs/UiImages/common/own.png"));
}

TEST_F(FrameCacheTest, RemovingASheetKeepsTheOtherSheetsFrames) {
    frames().addSpriteFramesWithFile("ccs/plist/common.plist", "ccs/plist/common.webp");
    frames().addSpriteFramesWithFile("ccs/plist/icon.plist", "ccs/plist/icon.webp");
    frames().removeSpriteFramesFromFile("ccs/plist/common.plist");
    EXPECT_FALSE(frames().has("ccs/UiImages/common/shared.png"));
    EXPECT_FALSE(frames().has("ccs/UiImages/common/own.png"));
    EXPECT_TRUE(frames().has("ccs/UiImages/icon/gold.png"));
}

TEST_F(FrameCacheTest, FreeingASheetTakesUpdateFramesOfItsNamesAndReloadingRestoresThem) {
    frames().addSpriteFramesWithFile("ccs/plist/update.plist", "ccs/plist/update.webp");
    frames().addSpriteFramesWithFile("ccs/plist/common.plist", "ccs/plist/common.webp");
    frames().removeSpriteFramesFromFile("ccs/plist/common.plist");
    EXPECT_FALSE(frames().has("ccs/UiImages/common/shared.png"));

    // The update sheet itself was never removed, so adding it again must not be skipped as already
    // done; otherwise shared.png would now come from common.
    frames().addSpriteFramesWithFile("ccs/plist/update.plist", "ccs/plist/update.webp");
    frames().addSpriteFramesWithFile("ccs/plist/common.plist", "ccs/plist/common.webp");
    EXPECT_EQ(frames().find("ccs/UiImages/common/shared.png")->sheet, "ccs/plist/update.plist");
}

TEST_F(FrameCacheTest, ABrokenOrMissingSheetIsRefused) {
    dir.write("ccs/plist/broken.plist", "<plist><dict><key>frames</key>");
    // A run of 200 opening brackets with no complete tag, which the parser has to refuse rather
    // than follow down.
    dir.write("ccs/plist/deep.plist", std::string(200, '<') + "plist>");
    EXPECT_FALSE(frames().addSpriteFramesWithFile("ccs/plist/broken.plist"));
    EXPECT_FALSE(frames().addSpriteFramesWithFile("ccs/plist/deep.plist"));
    EXPECT_FALSE(frames().addSpriteFramesWithFile("ccs/plist/none.plist"));
    // Removing a sheet that does not exist must simply change nothing.
    frames().removeSpriteFramesFromFile("ccs/plist/none.plist");
    EXPECT_EQ(frames().size(), 0u);
}

// A missing sheet is remembered, yet found once it is written or a search path brings it.
TEST_F(FrameCacheTest, AMissingSheetIsFoundOnceFilesChange) {
    const std::string sheet = plist(frame0("ccs/UiImages/late/one.png", 4, 4), 0);
    EXPECT_FALSE(frames().addSpriteFramesWithFile("late.plist"));
    FileUtils::instance().setWritablePath(dir.path() / "writable");
    FileUtils::instance().addSearchPath((dir.path() / "writable").string(), true);
    // The new search path alone does not help, as the writable folder has no late.plist yet. This
    // failure is the one that the write on the next line must undo.
    EXPECT_FALSE(frames().addSpriteFramesWithFile("late.plist"));
    ASSERT_TRUE(FileUtils::instance().writeStringToFile(sheet, "late.plist"));
    EXPECT_TRUE(frames().addSpriteFramesWithFile("late.plist"));

    EXPECT_FALSE(frames().addSpriteFramesWithFile("later.plist"));
    // Written by the folder helper and not through FileUtils, so here it is the added search path
    // that has to bring a new lookup.
    dir.write("update/later.plist", plist(frame0("ccs/UiImages/late/two.png", 4, 4), 0));
    FileUtils::instance().addSearchPath((dir.path() / "update").string(), true);
    EXPECT_TRUE(frames().addSpriteFramesWithFile("later.plist"));
}

// The 100 arrays are all closed properly, so only their depth can be the reason for the refusal.
// The shallow list shows that the element types themselves are read.
TEST(PropertyList, NestingIsBounded) {
    std::string deep;
    for (int i = 0; i < 100; ++i)
        deep += "<array>";
    for (int i = 0; i < 100; ++i)
        deep += "</array>";
    EXPECT_FALSE(parsePropertyList("<plist>" + deep + "</plist>"));
    auto shallow =
        parsePropertyList("<plist><array><integer>3</integer><real>0.5</real><false/></array></plist>");
    ASSERT_TRUE(shallow);
    EXPECT_EQ(*shallow, nlohmann::json::parse("[3, 0.5, false]"));
}

// A texture gets its format when it is made, and neither a new default nor a second request for
// the same path changes it. A format set for one path goes before the default. After a removal the
// next request makes a new texture with the default of that moment.
TEST_F(FrameCacheTest, TexturesKeepThePixelFormatInForceWhenMade) {
    auto& textures = TextureCache::instance();
    textures.setDefaultPixelFormat(PixelFormat::RGBA4444);
    auto big = textures.addImage("ccs/BigImages/bg.webp");
    textures.setDefaultPixelFormat(PixelFormat::RGBA8888);
    EXPECT_EQ(big->format, PixelFormat::RGBA4444);
    EXPECT_EQ(textures.addImage("ccs/BigImages/bg.webp")->format, PixelFormat::RGBA4444);
    EXPECT_EQ(textures.addImage("ccs/BigImages/other.webp")->format, PixelFormat::RGBA8888);

    textures.setPixelFormatFor("ccs/plist/common.webp", PixelFormat::RGB565);
    frames().addSpriteFramesWithFile("ccs/plist/common.plist", "ccs/plist/common.webp");
    EXPECT_EQ(frames().find("ccs/UiImages/common/own.png")->texture->format, PixelFormat::RGB565);

    EXPECT_TRUE(textures.remove("ccs/BigImages/bg.webp"));
    EXPECT_FALSE(textures.remove("ccs/BigImages/bg.webp"));
    EXPECT_EQ(textures.addImage("ccs/BigImages/bg.webp")->format, PixelFormat::RGBA8888);
}

// Builds just the start of a PNG file: the signature, then an IHDR chunk with width and height as
// four bytes each, high byte first, so 33 becomes 00 00 00 21. The rest is zeros, so a reader can
// take the size from it but no picture.
std::string pngHeader(unsigned w, unsigned h) {
    std::string b = "\x89PNG\r\n\x1a\n";
    // The explicit length of 4 is needed because the text starts with zero bytes; without it the
    // string would come out empty.
    b += std::string("\0\0\0\x0d", 4) + "IHDR";
    for (unsigned v : {w, h})
        for (int shift = 24; shift >= 0; shift -= 8)
            b += char((v >> shift) & 0xff);
    b += std::string(8, '\0');
    return b;
}

// Builds a WebP header of the extended kind, which stores each side less one in three bytes, low
// byte first: 640 is written as 639, or 7f 02 00. A side of 0 would wrap around, so both must be
// at least 1.
std::string webpExtendedHeader(unsigned w, unsigned h) {
    std::string b =
        "RIFF" + std::string(4, '\0') + "WEBPVP8X" + std::string("\x0a\0\0\0", 4) + std::string(4, '\0');
    for (unsigned v : {w - 1, h - 1})
        for (int shift = 0; shift <= 16; shift += 8)
            b += char((v >> shift) & 0xff);
    return b;
}

// The size follows the picture shown last: first the two file headers, then the cached frame,
// which counts with its original 32 by 44 and not its 30 by 40 rectangle. A missing picture still
// leaves a sprite with a texture, a size and the name it was asked for.
TEST_F(FrameCacheTest, ASpriteTakesItsPictureSizeAndAMissingPictureStopsNothing) {
    dir.write("ccs/BigImages/ship.png", pngHeader(33, 17));
    dir.write("ccs/BigImages/sea.webp", webpExtendedHeader(640, 960));
    frames().addSpriteFramesWithFile("ccs/plist/common.plist", "ccs/plist/common.webp");

    auto sprite = Sprite::create("ccs/BigImages/ship.png");
    EXPECT_EQ(sprite->contentSize(), (Size{33, 17}));
    sprite->showPicture("ccs/BigImages/sea.webp");
    EXPECT_EQ(sprite->contentSize(), (Size{640, 960}));
    sprite->showPicture("ccs/UiImages/common/shared.png");  // a cached frame comes first
    EXPECT_EQ(sprite->contentSize(), (Size{32, 44}));
    EXPECT_TRUE(sprite->spriteFrame());

    // With no size table, a missing picture takes the default size.
    engine::PictureSizes::instance().reset();
    sprite->showPicture("ccs/BigImages/absent.png");
    EXPECT_TRUE(sprite->texture()->missing());
    EXPECT_EQ(sprite->contentSize(), engine::PictureSizes::kDefaultSize);
    EXPECT_EQ(sprite->pictureName(), "ccs/BigImages/absent.png");
}

}  // namespace
