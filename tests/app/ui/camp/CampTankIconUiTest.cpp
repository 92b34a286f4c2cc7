// The small ship icons: the own and the viewed fleet's ships with their flagship marks, the paint mark, the
// owned mark of a ship type, the fixed content that takes no taps, and the empty-position icon's panels.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/Reward.h"
#include "app/models/Formation.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankIconNoUi.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace camp_test {
namespace {

using nlohmann::json;

// A picture path without its ending, as sprites name what they show.
std::string stem(const std::string& path) {
    // Cuts at the last dot, so "a/b.png" becomes "a/b". Without a dot, rfind gives npos and the
    // whole path comes back, which lets names that have no ending pass through unchanged.
    return path.substr(0, path.rfind('.'));
}

class CampTankIconUiTest : public CampTest {
  protected:
    // Gives ship 101 the paint 61001 on top of the standard fleet, so every test here starts with
    // one painted ship. The base set-up has to run first, as it prepares the fixture that is
    // filled.
    void SetUp() override {
        CampTest::SetUp();
        json data = fleet();
        data["tank"]["info"]["101"]["painting"] = {61001};
        data["painting"] = {{"info", {{"61001", {{"cid", 1010001}}}}}};
        fill(data);
    }
    // The flag picks the fleet the id is looked up in: the player's own or the viewed one. The
    // show type is set before the id, and one frame runs so that the icon has drawn when the
    // caller reads it.
    std::shared_ptr<CampTankIconUi> shipIcon(const std::string& id, bool other) {
        auto icon = show<CampTankIconUi>();
        icon->setShowType(CampTankIconUi::kShipInstance);
        icon->setTankInstanceId(id, other);
        runFrames(1);
        return icon;
    }
    static bool shown(BaseUi& icon, const char* name) { return icon.field(name)->isVisible(); }
    // Pictures are compared without their endings, so both sides of a comparison have to go
    // through stem.
    static std::string picture(BaseUi& icon, const char* name) {
        return stem(icon.field<engine::Sprite>(name)->pictureName());
    }
};

TEST_F(CampTankIconUiTest, TheFlagshipMarkFollowsTheLeaderOfTheFleetShown) {
    // Adds a viewed fleet beside the own one from the set-up. Its leader is the second entry, so a
    // mark given to the first ship in the list would fail.
    fill(json::parse(R"({
      "otherlineup": {"info": [{"id": "901", "leader": false}, {"id": "902", "leader": true}]},
      "othertank": {"info": {"901": {"tanktype": "11300", "level": 7, "change": 0, "painting": [0]},
                             "902": {"tanktype": "10200", "level": 9, "change": 0, "painting": [0]}}}})"));
    struct Case {
        const char* id;
        bool other;
        bool flagship;
        const char* level;
        const char* type;
    } cases[] = {{"101", false, true, "Lv10", "10100"},
                 {"102", false, false, "Lv30", "11300"},
                 {"902", true, true, "Lv9", "10200"},
                 {"901", true, false, "Lv7", "11300"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        auto icon = shipIcon(c.id, c.other);
        EXPECT_EQ(shown(*icon, "AppointmentCaptain"), c.flagship);
        EXPECT_TRUE(shown(*icon, "levelLabel"));
        EXPECT_EQ(icon->field<engine::Label>("levelLabel")->string(), c.level);
        EXPECT_EQ(picture(*icon, "tankTypeSprite"), stem(Tank::getTankTypeImage(c.type)));
        EXPECT_FALSE(shown(*icon, "EquippedSprite"));
    }
    // 101 exists in the own fleet only. Asked for as a viewed ship it must not fall back to that
    // one: no mark appears and the sprite keeps its default picture.
    auto unknown = shipIcon("101", true);
    EXPECT_FALSE(shown(*unknown, "AppointmentCaptain")) << "the viewed fleet has no ship 101";
    EXPECT_EQ(picture(*unknown, "tankSprite"), "Default/Sprite");
}

TEST_F(CampTankIconUiTest, APaintedShipShowsItsSchemeAndAPaintableOneThePlaceholder) {
    auto painted = shipIcon("101", false);
    EXPECT_EQ(picture(*painted, "tankSprite"), stem(Painting::instance().getTankMImage("61001")));
    EXPECT_TRUE(shown(*painted, "spPaintIcon"));
    EXPECT_EQ(picture(*painted, "spPaintIcon"), stem(Painting::instance().getPaintingIcon("61001")));

    // 103 is of a type that can be painted but wears nothing, so the ordinary ship picture goes
    // with the placeholder mark. A type that cannot be painted, as below, shows no mark at all.
    auto plain = shipIcon("103", false);
    EXPECT_EQ(picture(*plain, "tankSprite"), stem(Tank::getTankMImage("10100")));
    EXPECT_TRUE(shown(*plain, "spPaintIcon"));
    EXPECT_EQ(picture(*plain, "spPaintIcon"), stem(CampTankIconUi::kNoPaintingIcon));

    EXPECT_FALSE(shown(*shipIcon("102", false), "spPaintIcon")) << "type 11300 cannot be painted";
}

TEST_F(CampTankIconUiTest, TheFrameFollowsTheQualityShown) {
    auto icon = shipIcon("101", false);
    EXPECT_EQ(icon->field("qualityBgSprite")->displayedColor(), getQualityBgColor(5));
    json data = fleet();
    data["tank"]["info"]["101"]["change"] = 6;
    // Only the ship data is sent again and the icon is not touched. It has to notice the change by
    // itself and, a frame later, show the frame colour of quality 6 instead of 5.
    fill({{"tank", data["tank"]}});
    runFrames(1);
    EXPECT_EQ(icon->field("qualityBgSprite")->displayedColor(), getQualityBgColor(6));
}

TEST_F(CampTankIconUiTest, AShipTypeShowsTheOwnedMarkOnlyWhenOneIsOwned) {
    auto icon = show<CampTankIconUi>();
    icon->setShowType(CampTankIconUi::kShipType);
    // One icon serves both types, the owned one first, so the second pass also proves that the
    // mark is taken away again.
    for (const auto& [type, owned] : {std::pair{"10100", true}, {"30600", false}}) {
        SCOPED_TRACE(type);
        icon->setTankId(type);
        runFrames(1);
        EXPECT_EQ(shown(*icon, "EquippedSprite"), owned);
        EXPECT_EQ(picture(*icon, "tankSprite"), stem(Tank::getTankMImage(type)));
        EXPECT_FALSE(shown(*icon, "levelLabel"));
        EXPECT_FALSE(shown(*icon, "AppointmentCaptain"));
    }
}

TEST_F(CampTankIconUiTest, TheArenaPreviewTakesNoTapAndAnEmptyOneShowsTheFrameAlone) {
    auto icon = show<CampTankIconUi>();
    int taps = 0;
    icon->setCallback([&taps] { ++taps; });
    // This first tap shows that the callback works, so the unchanged count after the arena data is
    // set means the tap was refused.
    EXPECT_TRUE(tap(*icon, "mainButton"));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(icon->field<engine::Button>("mainButton")->isSwallowTouches()) << "a drag scrolls the strip";

    icon->setArenaData("10200", 12, 4);
    runFrames(1);
    EXPECT_FALSE(shown(*icon, "mainButton"));
    // The preview hides the button, so the tap finds nothing to hit and the count stays at 1.
    EXPECT_FALSE(touch.tap(icon->field("mainButton")));
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(icon->field<engine::Label>("levelLabel")->string(), getlocal("battle_level", {12}));
    EXPECT_EQ(icon->field("qualityBgSprite")->displayedColor(), getQualityBgColor(4));
    EXPECT_EQ(picture(*icon, "tankSprite"), stem(Tank::getTankMImage("10200")));

    // Called on an icon that already shows a ship, so everything drawn for it has to be cleared
    // and the frame has to drop from quality 4 to 1.
    icon->setArenaNoData();
    runFrames(1);
    for (const char* name :
         {"tankSprite", "tankTypeSprite", "levelLabel", "AppointmentCaptain", "EquippedSprite"})
        EXPECT_FALSE(shown(*icon, name)) << name;
    EXPECT_EQ(icon->field("qualityBgSprite")->displayedColor(), getQualityBgColor(1));
}

TEST_F(CampTankIconUiTest, TheSelectionFrameShowsOnlyWhenSelected) {
    auto icon = shipIcon("101", false);
    EXPECT_FALSE(shown(*icon, "selectedImage"));
    icon->setSelected(true);
    EXPECT_TRUE(shown(*icon, "selectedImage"));
}

TEST_F(CampTankIconUiTest, AnEmptyPositionShowsExactlyOneOfItsPanels) {
    auto icon = show<CampTankIconNoUi>();
    // The order matters: show type 1 stands for the first panel, 2 for the second and 3 for the
    // third, which is why the loop below indexes with panel - 1.
    const char* panels[] = {"canUpPanel", "lockPanel", "goPaperPanel"};
    for (int type = 1; type <= 3; ++type) {
        SCOPED_TRACE(type);
        // The same icon goes through the types in turn, so each call also has to hide the panel of
        // the one before.
        icon->setShowType(type);
        for (int panel = 1; panel <= 3; ++panel)
            EXPECT_EQ(shown(*icon, panels[panel - 1]), panel == type) << panels[panel - 1];
    }
    // The icon is still at show type 3 here; the label texts are read whichever panel is in view.
    icon->setPos(5);
    const auto level = Formation::instance().getUnlockLevel(5);
    // The unlock level is optional, so it is asserted before the next line dereferences it.
    ASSERT_TRUE(level.has_value());
    EXPECT_EQ(icon->field<engine::Label>("levelLabel")->string(), getlocal("levelUnlock", {*level}));
    EXPECT_EQ(icon->field<engine::Label>("productMoreTankLabel")->string(), getlocal("getMoreTank"));
    int taps = 0;
    icon->setCallback([&taps] { ++taps; });
    EXPECT_TRUE(tap(*icon, "mainButton"));
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(icon->field<engine::Button>("mainButton")->isSwallowTouches());
}

}  // namespace
}  // namespace camp_test
