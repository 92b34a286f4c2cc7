/*
 * Checks the helpers that load pictures into sprites and image views, grey nodes, fit a button to
 * its title, search a node tree and tint frames by quality, together with the row of quality
 * stars. Each test builds engine nodes directly, calls a helper and reads the node's public state
 * back. Frames and files are put in place before a node is created or loaded from them, because
 * the expected sizes are theirs. Every helper that takes a node is also called with a null one and
 * must simply return.
 */
#include <gtest/gtest.h>

#include "UiUtilFixture.h"
#include "app/config/commonCfg.h"
#include "app/core/ui/CommonComponentQualityStar.h"
#include "app/core/ui/NodeUtils.h"
#include "engine/media/PictureSizes.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

using engine::Size;
using engine::Vec2;
using uiutil_test::UiUtilTest;

namespace {

// Serves both to register the frame and to check each star, so it has to equal the picture name
// the row itself asks for.
constexpr const char* kStarFrame = "ccs/UiImages/commonIcon/Star.png";

class NodeUtilsTest : public UiUtilTest {};

}  // namespace

TEST_F(NodeUtilsTest, AStarRowHasOneStarPerLevelInFortyEightPixelCells) {
    // The frame is smaller than a 48 pixel cell on both sides, so the size check below tells a
    // star at its own size from one stretched to its cell.
    addFrame(kStarFrame, 40, 38);
    struct Case {
        int quality;
        std::vector<double> centres;
        double width;
    };
    // Star i is centred at 48 * i + 24, so the third of three stands at 120 and the row is 3 * 48
    // = 144 wide. Zero and negative qualities give no stars and no width, but the height stays 48.
    const std::vector<Case> cases = {
        {3, {24, 72, 120}, 144},
        {1, {24}, 48},
        {0, {}, 0},
        {-2, {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        auto row = CommonComponentQualityStar::create(c.quality);
        EXPECT_EQ(row->contentSize(), (Size{c.width, 48}));
        EXPECT_EQ(row->anchorPoint(), (Vec2{0.5, 0.5}));
        // Has to stop the test on a mismatch, since the loop below indexes the children by the
        // expected count.
        ASSERT_EQ(row->childCount(), c.centres.size());
        for (std::size_t i = 0; i < c.centres.size(); ++i) {
            auto* star = dynamic_cast<engine::Sprite*>(row->children()[i].get());
            ASSERT_NE(star, nullptr);
            EXPECT_EQ(star->position(), (Vec2{c.centres[i], 24}));
            EXPECT_EQ(star->pictureName(), kStarFrame);
            EXPECT_EQ(star->contentSize(), (Size{40, 38}));
        }
    }
    // A corrupt quality draws a bounded row.
    EXPECT_EQ(CommonComponentQualityStar::create(1 << 30)->childCount(),
              static_cast<std::size_t>(CommonComponentQualityStar::kMaxStars));
}

TEST_F(NodeUtilsTest, PicturesComeFromTheFrameCacheFirstThenFromTheWebpFile) {
    addFrame("ccs/UiImages/battle/battle_img_01.png", 30, 20);
    // The file is stored as .webp while the case asks for .png: the loader has to swap the
    // extension before it looks for the file. The 300 by 120 written in the header is the size the
    // node must take.
    temp.write("ccs/BigImages/challenge/battle_img_paihang01.webp", webpHeader(300, 120));
    struct Case {
        std::string path, shown;
        Size size;
    };
    const std::vector<Case> cases = {
        {"ccs/UiImages/battle/battle_img_01.png", "ccs/UiImages/battle/battle_img_01.png", {30, 20}},
        {"ccs/BigImages/challenge/battle_img_paihang01.png",
         "ccs/BigImages/challenge/battle_img_paihang01.webp",
         {300, 120}},
        // Neither a frame nor a file: the placeholder of the missing file, named by its path, at the size
        // of a picture the size table does not know.
        {"ccs/BigImages/none.jpg", "ccs/BigImages/none.webp", engine::PictureSizes::kDefaultSize},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        // Starts from a picture that none of the cases expects, so a load that did nothing would
        // fail the name check.
        auto sprite = engine::Sprite::create("ccs/BigImages/start.png");
        loadTextureForSprite(sprite.get(), c.path);
        EXPECT_EQ(sprite->pictureName(), c.shown);
        EXPECT_EQ(sprite->contentSize(), c.size);

        auto image = engine::ImageView::create();
        loadTextureForImage(image.get(), c.path);
        EXPECT_EQ(image->pictureName(), c.shown);
        EXPECT_EQ(image->contentSize(), c.size);
    }

    // No name changes nothing; no node does nothing.
    auto sprite = engine::Sprite::create("ccs/UiImages/battle/battle_img_01.png");
    // An empty name must leave the sprite with the frame it was created from, not clear it or put
    // a placeholder there.
    loadTextureForSprite(sprite.get(), "");
    EXPECT_EQ(sprite->pictureName(), "ccs/UiImages/battle/battle_img_01.png");
    loadTextureForSprite(nullptr, "ccs/BigImages/none.png");
    loadTextureForImage(nullptr, "ccs/BigImages/none.png");
}

TEST_F(NodeUtilsTest, APortraitsPixelFormatIsTheFormatOfItsNewTexture) {
    auto sprite = std::make_shared<engine::Sprite>();
    loadTextureForSprite(sprite.get(), "ccs/BigImages/head/head_1.png", engine::PixelFormat::RGBA4444);
    ASSERT_NE(sprite->texture(), nullptr);
    EXPECT_EQ(sprite->texture()->format, engine::PixelFormat::RGBA4444);
    // Without a format argument the new texture is RGBA8888: the RGBA4444 of the previous load
    // belongs to that texture and is not remembered by the sprite.
    loadTextureForSprite(sprite.get(), "ccs/BigImages/head/head_2.png");
    EXPECT_EQ(sprite->texture()->format, engine::PixelFormat::RGBA8888);
}

TEST_F(NodeUtilsTest, GreyIsAStateOfTheNodeItselfNotACount) {
    auto icon = engine::Sprite::create("icon.png");
    auto frame = engine::Sprite::create("frame.png");
    icon->addChild(frame);

    // Switching off a node that was never grey must leave nothing behind that a later greyOn would
    // first have to cancel.
    greyOff(icon.get());
    EXPECT_FALSE(icon->isGrey());
    greyOn(icon.get());
    // The second call is what tells a state from a count: with a counter, the single greyOff below
    // would leave the icon grey.
    greyOn(icon.get());
    EXPECT_TRUE(icon->isGrey());
    // The child keeps its own flag, so code that wants a whole subtree grey has to call greyOn for
    // each node in it.
    EXPECT_FALSE(frame->isGrey());
    greyOff(icon.get());
    EXPECT_FALSE(icon->isGrey());
    greyOn(nullptr);
    greyOff(nullptr);
}

TEST_F(NodeUtilsTest, AButtonTakesItsTitlesWidthPlusTheMargin) {
    addFrame("ccs/UiImages/image9/Underline.png", 81, 26);
    addFrame("ccs/UiImages/common/blueButton.png", 153, 64);
    struct Case {
        std::string picture, title;
        std::optional<double> margin;
        bool keepDesignWidth;
        // The button's width over its title's; nothing: the design width.
        std::optional<double> extra;
    };
    // Without a margin the button is its title plus 10. With a margin of 30 and the design width
    // kept, that width of 153 is a lower limit: the long title goes past it, while "Go" plus 30
    // stays below it and leaves 153. With the flag off, the same "Go" shrinks the button to its
    // title plus 30.
    const std::vector<Case> cases = {
        {"ccs/UiImages/image9/Underline.png", "Preview of the rewards", std::nullopt, false, 10},
        {"ccs/UiImages/image9/Underline.png", "?", std::nullopt, false, 10},
        {"ccs/UiImages/common/blueButton.png", "A rather long title for a button", 30, true, 30},
        {"ccs/UiImages/common/blueButton.png", "Go", 30, true, std::nullopt},
        {"ccs/UiImages/common/blueButton.png", "Go", 30, false, 30},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        auto button = engine::Button::create(c.picture, "", "", engine::TextureType::Frame);
        // Read before any fitting, because buttonAutoWidth changes the content size and the design
        // width could not be read from it afterwards.
        const Size design = button->contentSize();
        button->setTitleText(c.title);
        // The two calls are kept apart so that the cases without a margin go through the helper's
        // default arguments.
        if (c.margin)
            buttonAutoWidth(button.get(), *c.margin, c.keepDesignWidth);
        else
            buttonAutoWidth(button.get());
        const double expected = c.extra ? button->titleWidth() + *c.extra : design.width;
        EXPECT_DOUBLE_EQ(button->contentSize().width, expected);
        EXPECT_EQ(button->contentSize().height, design.height);
    }

    // Refitting after a new title measures from the design width again, not from the last fitting.
    auto button =
        engine::Button::create("ccs/UiImages/common/blueButton.png", "", "", engine::TextureType::Frame);
    button->setTitleText("A rather long title for a button");
    buttonAutoWidth(button.get(), 30, true);
    button->setTitleText("Go");
    // The first fitting has made the button wider than 153. Taking that width as the lower limit
    // would keep "Go" too wide, so the design width has to outlive a fitting.
    buttonAutoWidth(button.get(), 30, true);
    EXPECT_EQ(button->contentSize(), (Size{153, 64}));
    buttonAutoWidth(nullptr);
}

TEST_F(NodeUtilsTest, SeekNodeByNameSearchesEveryLevelBelowTheRoot) {
    auto root = std::make_shared<engine::Node>();
    root->setName("tabButton");  // the root itself is not searched
    auto panel = std::make_shared<engine::Node>();
    panel->setName("tabPanel");
    auto deep = engine::Button::create();
    deep->setName("tabButton");
    auto later = std::make_shared<engine::Node>();
    later->setName("tabButton");
    panel->addChild(deep);
    root->addChild(panel);
    root->addChild(later);

    // Two nodes below the root bear this name. The deeper one wins because the search goes down
    // through the panel before it moves on to the panel's sibling; a search level by level would
    // return the later node.
    EXPECT_EQ(seekNodeByName(root.get(), "tabButton"), deep.get());
    EXPECT_EQ(seekNodeByName(root.get(), "tabPanel"), panel.get());
    EXPECT_EQ(seekNodeByName(root.get(), "nothing"), nullptr);
    // The start node matches but has no children, so the result is null: a caller never gets back
    // the node it passed in.
    EXPECT_EQ(seekNodeByName(deep.get(), "tabButton"), nullptr);
    EXPECT_EQ(seekNodeByName(nullptr, "tabButton"), nullptr);
}

TEST_F(NodeUtilsTest, AQualityFrameIsTintedExceptTheShipStandWhichShowsItsOwnPicture) {
    // The root is set before commonCfg::load so that the load runs against the source tree's res
    // directory.
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    commonCfg::load("en");
    auto frame = engine::Sprite::create("ccs/UiImages/commonBg/qualityBg1.png");
    setSpriteByQuality(frame.get(), 4);
    EXPECT_EQ(frame->color(), (engine::Color3B{170, 0, 255}));
    // The same sprite is tinted again and again: each call replaces the colour, and quality 0
    // turns it back to white.
    setSpriteByQuality(frame.get(), 0, 5);
    EXPECT_EQ(frame->color(), (engine::Color3B{255, 255, 255}));
    setSpriteByQuality(frame.get(), 3, 7);
    EXPECT_EQ(frame->color(), (engine::Color3B{0, 100, 255}));

    auto stand = engine::Sprite::create("ccs/UiImages/commonBg/qualityBg1.png");
    // An odd colour is set first so that the white expected below proves a reset. A tint left over
    // from earlier use would otherwise discolour the stand's own picture.
    stand->setColor({1, 2, 3});
    // A third argument of 6 picks a picture instead of a tint, and the quality becomes the end of
    // its name: 5 gives qualityBg11_5. The values 5 and 7 used above still tint.
    setSpriteByQuality(stand.get(), 5, 6);
    EXPECT_EQ(stand->pictureName(), "ccs/UiImages/qualityBg/qualityBg11_5.webp");
    EXPECT_EQ(stand->color(), (engine::Color3B{255, 255, 255}));
    setSpriteByQuality(nullptr, 5, 6);
}
