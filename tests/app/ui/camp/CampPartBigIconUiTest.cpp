// The big part icon: a redraw only for a new part, the background only for a new quality, a part the
// model lacks keeps the icon, a type above 60 shows no flag, and each burst restarts all four systems with
// its sound.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/core/ui/NodeUtils.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListViewCell.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampPartBigIconUi.h"
#include "app/ui/camp/CampPartButtonNoUi.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Puts the big part icon on the test scene and reads its sprites and particle systems by name. The
// model data is filled first, then setPartId is called and a frame run before a sprite is checked.
// To show that something was not redrawn, a foreign picture or colour is planted on the sprite and
// must survive the next call. The last test turns to the empty slot tile and steers its taps
// through two global touch flags.
class CampPartBigIconUiTest : public CampTest {
  protected:
    static constexpr const char* kMark = "ccs/UiImages/common/marked.webp";
    static engine::Sprite* sprite(CampPartBigIconUi& icon, const char* name) {
        return icon.field<engine::Sprite>(name);
    }
};

TEST_F(CampPartBigIconUiTest, RedrawsOnlyForANewPartAndTheBackgroundOnlyForANewQuality) {
    json data = partsFleet();
    // Type 61 is the first value above the limit of 60, and partsFleet() has no part 509, so
    // adding it disturbs no other part.
    data["parts"]["info"]["509"] = {{"parttype", "61"}, {"level", 1}, {"change", 0}};
    fill(data);
    auto icon = show<CampPartBigIconUi>();
    icon->setPartId("501");
    runFrames(1);
    const std::string art = sprite(*icon, "partsIconSprite")->pictureName();
    EXPECT_TRUE(sprite(*icon, "flagSprite")->isVisible());

    loadTextureForSprite(sprite(*icon, "partsIconSprite"), kMark);
    const engine::Color3B marked{1, 2, 3};
    sprite(*icon, "partBGImage")->setColor(marked);
    icon->setPartId("501");
    runFrames(1);
    EXPECT_EQ(sprite(*icon, "partsIconSprite")->pictureName(), kMark) << "the same part draws nothing";

    // 501 and 502 share a quality, so the planted picture must go while the planted colour stays.
    icon->setPartId("502");
    runFrames(1);
    EXPECT_NE(sprite(*icon, "partsIconSprite")->pictureName(), kMark) << "another part of quality 2: new art";
    EXPECT_EQ(sprite(*icon, "partBGImage")->color(), marked) << "and the same background";

    icon->setPartId("504");
    runFrames(1);
    EXPECT_NE(sprite(*icon, "partBGImage")->color(), marked) << "quality 4";

    // Drawing 504 replaced the first mark, so it is planted again before the unknown id is tried.
    loadTextureForSprite(sprite(*icon, "partsIconSprite"), kMark);
    icon->setPartId("unknown");
    runFrames(1);
    EXPECT_EQ(sprite(*icon, "partsIconSprite")->pictureName(), kMark);

    icon->setPartId("509");
    runFrames(1);
    EXPECT_FALSE(sprite(*icon, "flagSprite")->isVisible()) << "a type above 60 is no country's";
    EXPECT_FALSE(art.empty());
}

TEST_F(CampPartBigIconUiTest, EachBurstRestartsTheFourSystemsAndPlaysTheSound) {
    auto icon = show<CampPartBigIconUi>();
    runFrames(1);
    for (int each = 1; each <= 4; ++each)
        EXPECT_FALSE(icon->field<engine::ParticleSystem>("Particle_" + std::to_string(each))->isActive());
    icon->playParticle();
    // Frames run between the two calls so that the second burst meets systems already started by
    // the first.
    runFrames(2);
    icon->playParticle();
    for (int each = 1; each <= 4; ++each)
        EXPECT_TRUE(icon->field<engine::ParticleSystem>("Particle_" + std::to_string(each))->isActive());
    // Two calls must leave two sound entries; a burst skipped because the systems were still
    // active would leave one.
    EXPECT_EQ(
        std::count_if(audio->calls.begin(), audio->calls.end(),
                      [](const std::string& call) { return call.find("partsUpgrade") != std::string::npos; }),
        2);
}

TEST_F(CampPartBigIconUiTest, TheEmptySlotTileObeysBothListFlags) {
    int taps = 0;
    auto tile = std::make_shared<CampPartButtonNoUi>(2, [&taps] { ++taps; });
    scene->addChild(tile);
    EXPECT_FALSE(tile->isSwallowTouches());
    EXPECT_GT(tile->contentSize().width, 0);
    // A tap counts only with no drag under way and a touch begun inside the list: false/true gives
    // 1, while true/true and false/false give 0.
    struct Case {
        bool dragging;
        bool inListTouch;
        bool counts;
    } cases[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    markListViewCell(*tile);
    for (const auto& c : cases) {
        buttonGlobalDisable = c.dragging;
        listViewGlobalTouchBegin = c.inListTouch;
        // The counter runs on through the cases, so each one compares against its own starting
        // value.
        const int before = taps;
        touch.tap(tile.get());
        EXPECT_EQ(taps - before, c.counts ? 1 : 0) << c.dragging << c.inListTouch;
    }
    // The flag is global and outlives the tile; resetting it here keeps the end state independent
    // of the order of the cases.
    buttonGlobalDisable = false;
}

}  // namespace
}  // namespace camp_test
