// The large ship card's art by quality and kind, its picture keyed on the type and the worn scheme, its
// bursts; and the line-up position tile's row markers and ship.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampShipArrayUi.h"
#include "app/ui/camp/CampTankAttrUi.h"
#include "app/ui/camp/CampTankBigUi.h"
#include "app/ui/camp/CampTankCellUi.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// Cuts the path at its last dot, so pictures compare equal whatever their file type: "a/b.png"
// becomes "a/b". A path without a dot comes back whole, because `rfind` then gives npos.
std::string stem(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

std::string picture(BaseUi& screen, const char* name) {
    return stem(screen.field<engine::Sprite>(name)->pictureName());
}

// Adds ship 105, a copy of ship 103 that differs only in wearing scheme 61001. Any difference
// between the cards of the two ships must therefore come from the scheme and not from type or
// level.
class CampTankBigUiTest : public CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        json data = fleet();
        data["tank"]["info"]["105"] = data["tank"]["info"]["103"];
        data["tank"]["info"]["105"]["painting"] = {61001};
        data["painting"] = {{"info", {{"61001", {{"cid", 1010001}}}}}};
        fill(data);
    }
};

TEST_F(CampTankBigUiTest, TheQualityArtFollowsTheQualityAndTheSpecialKind) {
    const engine::Color3B white{255, 255, 255};
    // `change` is the ship's growth stage, which can raise its quality: type 10200 shows quality 5
    // at stage 5 and quality 6 at stage 6. A `tint` of 0 stands for plain white, used where the
    // art has its own colours.
    struct Case {
        const char* what;
        const char* type;
        int change;
        bool special;
        const char* art;
        int tint;
        bool backdrop;
    } cases[] = {
        {"quality 1", "12400", 0, false, "ccs/UiImages/commonBg/qualityBg13", 1, true},
        {"quality 2", "40300", 0, false, "ccs/UiImages/commonBg/qualityBg13", 2, true},
        {"quality 3", "11300", 0, false, "ccs/UiImages/commonBg/qualityBg13", 3, true},
        {"quality 4", "30600", 3, false, "ccs/UiImages/commonBg/qualityBg13", 4, true},
        {"quality 5", "10200", 5, false, "ccs/UiImages/commonBg/qualityBg13_5", 0, false},
        {"quality 5 special", "30100", 0, true, "ccs/UiImages/commonBg/qualityBg13_5_special", 0, false},
        {"quality 6", "10200", 6, false, "ccs/UiImages/commonBg2/qualityBg14_5", 0, false},
        {"quality 6 special", "30100", 6, true, "ccs/UiImages/commonBg2/qualityBg14_5_special", 0, false},
        {"back to quality 3", "11300", 0, false, "ccs/UiImages/commonBg/qualityBg13", 3, true},
    };
    // One card serves all cases, so each must undo what the last one set. The final return to
    // quality 3 checks that the tint and the backdrop come back after the special art.
    auto card = show<CampTankBigUi>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        json row = GameConfigStore::instance().table("tankCfg").get(c.type);
        // Written in both directions, because the config store keeps the flag that an earlier case
        // set for the same type.
        row["ifspecial"] = c.special ? 1 : 0;
        GameConfigStore::instance().set("tankCfg", c.type, row);
        json data = fleet();
        data["tank"]["info"]["106"] = {
            {"tanktype", c.type}, {"level", 3}, {"change", c.change}, {"painting", {0}}};
        fill({{"tank", data["tank"]}});
        // The id is 106 in each case while the ship behind it changes, so the card has to redraw
        // even though its id stays the same.
        card->setTankInstanceId("106");
        runFrames(1);
        EXPECT_EQ(picture(*card, "qualityBgImage"), c.art);
        EXPECT_EQ(card->field("qualityBgImage")->displayedColor(),
                  c.tint ? getQualityBgColor(c.tint) : white);
        EXPECT_EQ(card->field("bgSprite")->isVisible(), c.backdrop);
        EXPECT_EQ(picture(*card, "tankSprite"), stem(Tank::getTankXImage(c.type)));
    }
}

TEST_F(CampTankBigUiTest, ATypeCardTakesTheTypesQualityAndAnUnsetCardDrawsNothing) {
    auto card = show<CampTankBigUi>();
    runFrames(1);
    // Until a ship or a type is set, the sprite keeps the placeholder picture it was built with.
    EXPECT_EQ(picture(*card, "tankSprite"), "Default/Sprite");
    // Switches the card from a held ship to a bare type. There is no growth or scheme to read, so
    // the quality is the type's own, 4 for 30600, and the paint mark stays hidden.
    card->setShowType(CampTankBigUi::kShipType);
    card->setTankType("30600");
    runFrames(1);
    EXPECT_EQ(card->field("qualityBgImage")->displayedColor(), getQualityBgColor(4));
    EXPECT_FALSE(card->field("paintIconSprite")->isVisible());
}

TEST_F(CampTankBigUiTest, APaintedTwinOfOneTypeShowsItsSchemesPicture) {
    auto card = show<CampTankBigUi>();
    card->setTankInstanceId("103");
    runFrames(1);
    EXPECT_EQ(picture(*card, "tankSprite"), stem(Tank::getTankXImage("10100")));
    EXPECT_FALSE(card->field("paintIconSprite")->isVisible());

    // Ships 103 and 105 share type 10100. A card that reloaded its picture only on a change of
    // type would keep the plain one here.
    card->setTankInstanceId("105");
    runFrames(1);
    EXPECT_EQ(picture(*card, "tankSprite"), stem(Painting::instance().getTankXImage("61001")));
    EXPECT_TRUE(card->field("paintIconSprite")->isVisible());
    EXPECT_EQ(card->field("paintIconSprite")->scaleX(), CampTankBigUi::kPaintMarkScale);

    // Going back checks the other direction: the scheme's picture must give way to the type's
    // again.
    card->setTankInstanceId("103");
    runFrames(1);
    EXPECT_EQ(picture(*card, "tankSprite"), stem(Tank::getTankXImage("10100")));
}

TEST_F(CampTankBigUiTest, TheBurstsWaitForTheGrowthDialogsToRestartThem) {
    auto card = show<CampTankBigUi>();
    for (const char* name : {"Particle_1", "Particle_2", "Particle_3"})
        EXPECT_FALSE(card->field<engine::ParticleSystem>(name)->isActive()) << name;
    // The first round starts all three bursts from rest. The second begins with Particle_2 stopped
    // and the others not, and `playAnim` must bring all of them to the active state from that mix.
    for (int step = 0; step < 2; ++step) {
        card->playAnim();
        for (const char* name : {"Particle_1", "Particle_2", "Particle_3"})
            EXPECT_TRUE(card->field<engine::ParticleSystem>(name)->isActive()) << name;
        card->field<engine::ParticleSystem>("Particle_2")->stopSystem();
    }
}

TEST_F(CampTankBigUiTest, APositionTileShowsItsRowMarkerWhenEmptyAndItsShipOtherwise) {
    auto tile = show<CampShipArrayUi>();
    // Kept so that the later return to the empty look can be checked against the marker's own
    // place.
    const engine::Vec2 home = tile->field("imgPos")->position();
    // Position 4 lies in the front row and 5 in the rear. The tile is left on 5, which is why the
    // rear marker is expected when it empties again below.
    for (const auto& [position, marker] : {std::pair{4, std::string(CampShipArrayUi::kFrontRowMarker)},
                                           {5, CampShipArrayUi::rearRowMarker()}}) {
        SCOPED_TRACE(position);
        tile->setPosInfo(position);
        EXPECT_EQ(picture(*tile, "imgPos"), stem(marker));
        EXPECT_FALSE(tile->shipId().has_value());
    }
    EXPECT_EQ(CampShipArrayUi::rearRowMarker(), "languageRes/en/common/camp_img_hou.png");

    // One node shows both the row marker and the ship, so filling the tile swaps its picture and
    // also moves it.
    tile->setShipInfoCopy({{"id", "101"}});
    EXPECT_EQ(tile->shipId(), "101");
    EXPECT_EQ(picture(*tile, "imgPos"), stem(Tank::getTankFImage("10100")));
    EXPECT_NE(tile->field("imgPos")->position(), home) << "the battle picture stands on the type's anchor";
    EXPECT_EQ(tile->field<engine::Label>("lbLevel")->string(), "Lv10");
    EXPECT_EQ(tile->field<engine::Label>("lbName")->string(), getlocal("tank10100"));
    const auto orange = getQualityColor(5);
    EXPECT_EQ(tile->field<engine::Label>("lbName")->textColor(),
              (engine::Color4B{orange.r, orange.g, orange.b, 255}));
    // This form uses the second stand, `spIcon_Copy`, in place of `spIcon`; exactly one of the two
    // is visible.
    for (const char* name : {"spTypeIcon", "imgLineUp", "imgLineDown", "spIcon_Copy"})
        EXPECT_TRUE(tile->field(name)->isVisible()) << name;
    EXPECT_FALSE(tile->field("spIcon")->isVisible());
    // Selecting hides just the picture and deselecting brings it back; the ship stays assigned.
    tile->setSelect(true);
    EXPECT_FALSE(tile->field("imgPos")->isVisible());
    tile->setSelect(false);
    EXPECT_TRUE(tile->field("imgPos")->isVisible());

    // Ship 999 is not in the fleet, so the tile must drop everything the previous ship left: id,
    // picture, offset, texts and stand.
    tile->setShipInfoCopy({{"id", "999"}});
    EXPECT_FALSE(tile->shipId().has_value()) << "a ship the player does not hold shows the empty look";
    EXPECT_EQ(picture(*tile, "imgPos"), stem(CampShipArrayUi::rearRowMarker()));
    EXPECT_EQ(tile->field("imgPos")->position(), home)
        << "the marker is back in its own place after the swap";
    EXPECT_EQ(tile->field<engine::Label>("lbLevel")->string(), "");
    EXPECT_EQ(tile->field<engine::Label>("lbName")->string(), "");
    EXPECT_FALSE(tile->field("spIcon_Copy")->isVisible());
    EXPECT_TRUE(tile->field("spIcon")->isVisible());

    tile->setShipInfo({{"id", "102"}});
    EXPECT_FALSE(tile->field("spIcon_Copy")->isVisible()) << "the plain form leaves the second stand";
}

TEST_F(CampTankBigUiTest, TheAttributeStripAndThePositionCellFollowTheLineup) {
    // The strip is built for line-up position 2, which holds a ship. Moving it to the empty
    // position 3 must keep the old numbers and not blank them.
    auto strip = show<CampTankAttrUi>(2);
    runFrames(1);
    EXPECT_EQ(strip->field<engine::Label>("bloodLabel")->string(), "2400");
    EXPECT_EQ(strip->field<engine::Label>("attackLabel")->string(), "8");
    strip->setPositionIndex(3);
    runFrames(1);
    EXPECT_EQ(strip->field<engine::Label>("bloodLabel")->string(), "2400")
        << "an empty position changes nothing";

    int taps = 0;
    // One cell with a ship and one without show that the ship's picture and the add label exclude
    // each other. The callback counts into a local by reference, so `taps` has to outlive the
    // cell's use.
    auto cell = show<CampTankCellUi>(std::string("101"), [&taps] { ++taps; });
    auto empty = show<CampTankCellUi>();
    runFrames(1);
    EXPECT_TRUE(cell->field("tankSprite")->isVisible());
    EXPECT_FALSE(cell->field("addLabel")->isVisible());
    EXPECT_EQ(cell->field<engine::Button>("positionButton")->titleText(), getlocal("tank10100"));
    EXPECT_FALSE(empty->field("tankSprite")->isVisible());
    EXPECT_TRUE(empty->field("addLabel")->isVisible());
    EXPECT_TRUE(touch.tap(cell->field("positionButton")));
    EXPECT_EQ(taps, 1);
}

}  // namespace
}  // namespace camp_test
