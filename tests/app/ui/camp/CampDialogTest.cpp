// The fleet camp: the strip by open positions and ships with its scroll and the ship to restore, the ship
// area and its part slots drawn from the models by mode, the read-only view of another player's line-up,
// the ship change and flagship through the camp controller, the medal and parts views, the big ship view,
// the officer gates, the screens of other areas made by name with their arguments, the releases on close,
// and the optional guides with the paint-scheme guide.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/resCfg.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/lists/ListView.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Misc.h"
#include "app/models/Painting.h"
#include "app/models/Tank.h"
#include "app/models/TankAttrFunc.h"
#include "app/ui/camp/CampDialog.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampSkillUpgradeDialog.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/camp/CampTankDetailUi.h"
#include "app/ui/camp/CampTankIconNoUi.h"
#include "app/ui/camp/CampTankIconUi.h"
#include "app/ui/camp/CampTankSelectDialog.h"
#include "app/ui/camp/CampTankSkillCellUi.h"
#include "app/ui/commonDialog/CommonDialogTool.h"
#include "app/ui/commonDialog/CommonItemCellIconUi.h"
#include "app/ui/login/Fake3DEffect.h"
#include "app/ui/officer/OfficerBigHeadUi.h"
#include "app/ui/painting/PaintingShow.h"
#include "engine/core/ClassRegistry.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Timeline.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "support/GameServerSide.h"

namespace camp_test {
namespace {

using nlohmann::json;

using testing_support::NamedDialog;

// Fixture for the camp screen. Tests fill the models with JSON, open the camp, act through taps or
// direct calls, then let frames run before reading the screen, because much of the drawing happens
// on a later frame. Requests are checked as they are sent and answered by hand.
class CampDialogTest : public CampTest {
  protected:
    void SetUp() override {
        CampTest::SetUp();
        resCfg::load("en");
    }

    // Shows a camp and runs 0.6 s so that the first strip items are built before a test asks for
    // them. `other` selects another player's line-up. Tests that must act before the strip exists
    // make the dialog themselves.
    std::shared_ptr<CampDialog> open(bool other = false) {
        auto camp = BaseUi::make<CampDialog>(other);
        camp->show();
        runFor(0.6);
        return camp;
    }

    // The fleet with `ships` ships on positions 1 onward, for a player of `level`.
    static json fleetOf(int ships, int level) {
        json data = fleet();
        data["user"]["level"] = level;
        const char* ids[] = {"101", "102", "103", "104"};
        // Only the first four positions are written, and those past `ships` become empty objects,
        // which stand for a free position. With `ships` = 2, positions 1 and 2 hold 101 and 102,
        // and 3 and 4 are free. Tests that need more than four ships append them. Position 1 is
        // the flagship.
        for (int i = 0; i < 4; ++i)
            data["lineup"]["info"][i] =
                i < ships ? json{{"id", ids[i]}, {"leader", i == 0}, {"parts", {"", "", "", ""}}}
                          : json::object();
        return data;
    }

    // Returns an empty string when there is no such label, so comparing with "" cannot tell an
    // empty label from an absent one.
    static std::string text(BaseUi& screen, const std::string& name) {
        auto* label = screen.field<engine::Label>(name);
        return label ? label->string() : std::string();
    }
    // An absent field counts as not shown. An EXPECT_FALSE on this therefore also passes for a
    // misspelt name.
    static bool shown(BaseUi& screen, const std::string& name) {
        engine::Node* node = screen.findField(name);
        return node && node->isVisible();
    }
    // Finds the strip's cell by line-up position, counted from 1. The map holds weak pointers, so
    // the result is null both for a position without an entry and for one whose cell is already
    // destroyed.
    static BaseUi* cell(CampDialog& camp, int index) {
        auto it = camp.lineUpTankCells().find(index);
        return it == camp.lineUpTankCells().end() ? nullptr : dynamic_cast<BaseUi*>(it->second.lock().get());
    }
    // The built screen of the strip's item `index` (from 1), or nullptr while it is not built.
    static BaseUi* stripItem(CampDialog& camp, std::size_t index) {
        // The bounds are tested before `cells[index - 1]` is read: the index is unsigned, and 0
        // would wrap round to a huge one. A cell without children is a place in the strip whose
        // item is not built yet.
        const auto& cells = camp.listView()->cells();
        if (index < 1 || index > cells.size() || cells[index - 1]->children().empty()) return nullptr;
        return dynamic_cast<BaseUi*>(cells[index - 1]->children().front().get());
    }
    // Part slots are numbered from 1. The cast gives null if the field is absent or was built as a
    // plain screen.
    static CommonItemCellIconUi* slot(CampDialog& camp, int index) {
        return dynamic_cast<CommonItemCellIconUi*>(
            camp.findField("part" + std::to_string(index) + "commonItemCellIconUi"));
    }
    // A registered stand-in for a screen of another area: it keeps the arguments it was made with.
    void standIn(const std::string& name) {
        // The factory captures the fixture and writes to `made`, so it must not be called once the
        // fixture is gone. Registering under the real screen's name makes the camp's creation by
        // name end here.
        engine::ClassRegistry::instance().add<BaseUi>(name, [this, name](const json& args) {
            made.push_back({name, args});
            return BaseUi::make<NamedDialog>(name);
        });
    }

    std::vector<std::pair<std::string, json>> made;
};

// --- The layout

TEST_F(CampDialogTest, TheLayoutAloneShowsItsPlaceholdersAndNestsPlainScreensWithoutTheirClasses) {
    // With these two classes out of the registry, the nested screens can only be built as plain
    // ones. That is why their child fields are found below while both casts give null.
    for (const char* name : {"CampTankSkillCellUi", "CommonItemCellIconUi"})
        engine::ClassRegistry::instance().remove(name);
    auto layout = showLayout("camp", "CampDialog");
    for (const char* path :
         {"skill1_CampTankSkillCellUi.mainButton", "skill3_CampTankSkillCellUi.skillNameLabel",
          "part1commonItemCellIconUi.ItemButton", "part4commonItemCellIconUi.redPoint"})
        EXPECT_NE(find(*layout, path), nullptr) << path;
    EXPECT_EQ(dynamic_cast<CampTankSkillCellUi*>(layout->findField("skill1_CampTankSkillCellUi")), nullptr);
    EXPECT_EQ(dynamic_cast<CommonItemCellIconUi*>(layout->findField("part1commonItemCellIconUi")), nullptr);
    for (const char* name : {"partAndMedalNode", "toPartsNode", "imgMeizi", "iconStar5", "homeButton"})
        EXPECT_TRUE(shown(*layout, name)) << name;
    EXPECT_EQ(text(*layout, "tankNameLabel"), "tankNameLabel");
    EXPECT_EQ(layout->field<engine::Sprite>("TankShowStand")->pictureName(),
              "ccs/UiImages/commonBg/qualityBg11.webp");
    EXPECT_EQ(layout->field("tanklistPanel")->contentSize(), (engine::Size{620, 150}));
    ASSERT_NE(layout->animation(), nullptr);
    EXPECT_EQ(layout->animation()->duration(), 0);
}

// --- The strip

TEST_F(CampDialogTest, TheStripHoldsShipsAddCellsAndLockedCellsByTheOpenPositions) {
    // Level 10 opens four positions.
    fill(fleetOf(3, 10));
    auto camp = open();
    // The strip has eight cells however many positions are open. Here they are three ships, one
    // add cell and four locked ones.
    ASSERT_EQ(camp->listView()->cells().size(), 8u);
    // Items are built over time, so the extra second lets the fifth one appear before the loop
    // reads it.
    runFor(1);
    for (int index = 1; index <= 5; ++index) {
        SCOPED_TRACE(index);
        BaseUi* item = stripItem(*camp, index);
        ASSERT_NE(item, nullptr);
        if (index <= 3) {
            auto* icon = dynamic_cast<CampTankIconUi*>(item);
            ASSERT_NE(icon, nullptr);
            EXPECT_EQ(cell(*camp, index), icon);
            EXPECT_EQ(icon->showType(), CampTankIconUi::kShipInstance);
            continue;
        }
        auto* none = dynamic_cast<CampTankIconNoUi*>(item);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(cell(*camp, index), none);
        EXPECT_EQ(none->showType(), index == 4 ? CampTankIconNoUi::kOpen : CampTankIconNoUi::kLocked);
        if (index == 5) {
            EXPECT_EQ(text(*none, "levelLabel"), getlocal("levelUnlock", {15}));
        }
    }
    // Four ships' worth of cells fit: the strip stays at its start.
    EXPECT_DOUBLE_EQ(camp->listView()->innerContainerPosition().x, 0);
    EXPECT_EQ(camp->tankId(), "101");
}

// The strip scrolls just far enough to bring the first add cell to the right edge of the view.
// Five cells fit, so an add cell in fifth place needs no scroll, one in sixth place needs one
// cell's width and one in seventh place needs two, which are the thirds in the table.
TEST_F(CampDialogTest, TheStripScrollsToTheFirstAddCell) {
    struct Case {
        int ships, level;
        double percent;
    } cases[] = {
        {5, 20, 100.0 / 3},  // six open, the first add cell sixth
        {6, 30, 200.0 / 3},
        {4, 30, 0},
        {4, 10, 0},  // every open position filled: no scroll
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ships) + " ships at level " + std::to_string(c.level));
        // `fleetOf` writes at most four ships. The loop below adds the others as copies of ship
        // 103 under ids "94" and "95".
        json data = fleetOf(std::min(c.ships, 4), c.level);
        for (int i = 4; i < c.ships; ++i) {
            const std::string id = "9" + std::to_string(i);
            data["tank"]["info"][id] = data["tank"]["info"]["103"];
            data["lineup"]["info"][i] = {{"id", id}, {"parts", {"", "", "", ""}}};
        }
        fill(data);
        auto camp = open();
        // Eight cells of 124 in a view 620 wide leave 992 - 620 = 372 to scroll. A third of that
        // is 124, exactly one cell.
        const double range = 8 * 124 - 620;
        // Scrolling right moves the inner container left, so its x is negative and is negated for
        // the comparison.
        EXPECT_NEAR(-camp->listView()->innerContainerPosition().x, range * c.percent / 100, 1e-6);
        camp->closeNoLead();
    }
}

TEST_F(CampDialogTest, ARebuildShowsTheFirstShipUntilTheShipToRestoreIsBuilt) {
    json data = fleetOf(4, 30);
    for (int i = 4; i < 7; ++i) {
        // Ids follow the zero-based index, so position 7 gets "96", the id expected after the tap
        // on cell 7.
        const std::string id = "9" + std::to_string(i);
        data["tank"]["info"][id] = data["tank"]["info"]["103"];
        data["lineup"]["info"][i] = {{"id", id}, {"parts", {"", "", "", ""}}};
    }
    fill(data);
    auto camp = open();
    // Seven ships of eight open positions: the strip shows its end, and cell 7 is built.
    runFor(1);
    ASSERT_NE(cell(*camp, 7), nullptr);
    ASSERT_TRUE(touch.tap(cell(*camp, 7)->field("mainButton")));
    EXPECT_EQ(camp->tankId(), "96");
    camp->listView()->jumpToLeft();
    // Rebuilt at its start, as after the line-up arrangement closes.
    data["user"]["level"] = 25;
    fill(data);
    camp->loadTankListView();
    camp->listView()->jumpToLeft();
    // At the left end the view covers only cells 1 to 5, so cell 7 is not built and the camp falls
    // back to the first ship. The wanted ship is remembered: once the jump to the right end builds
    // its cell, "96" is shown and selected again.
    runFor(0.5);
    EXPECT_EQ(camp->tankId(), "101");
    camp->listView()->jumpToRight();
    runFor(0.5);
    ASSERT_NE(cell(*camp, 7), nullptr);
    EXPECT_EQ(camp->tankId(), "96");
    EXPECT_TRUE(cell(*camp, 7)->field("selectedImage")->isVisible());
}

TEST_F(CampDialogTest, ATapOnAnIconShowsItsShipAndMovesTheSelection) {
    fill(fleetOf(3, 30));
    auto camp = open();
    EXPECT_TRUE(cell(*camp, 1)->field("selectedImage")->isVisible());
    ASSERT_TRUE(touch.tap(cell(*camp, 2)->field("mainButton")));
    EXPECT_EQ(camp->tankId(), "102");
    EXPECT_FALSE(cell(*camp, 1)->field("selectedImage")->isVisible());
    EXPECT_TRUE(cell(*camp, 2)->field("selectedImage")->isVisible());
    // The tap changes `tankId` at once, but the labels are redrawn on the next frame.
    runFrames(1);
    EXPECT_EQ(text(*camp, "tankLVLabel"), "Lv30");

    // The shown ship without an icon in the strip: nothing to deselect.
    camp->onTankClick("104");
    ASSERT_TRUE(touch.tap(cell(*camp, 3)->field("mainButton")));
    // Cell 2 keeps its mark because a tap deselects only the icon of the ship shown until then,
    // and ship 104 has none in the strip.
    EXPECT_TRUE(cell(*camp, 2)->field("selectedImage")->isVisible());
    EXPECT_TRUE(cell(*camp, 3)->field("selectedImage")->isVisible());
}

TEST_F(CampDialogTest, TheJumpToThePaintedShipMakesItTheShipToRestore) {
    json data = fleet();
    // Puts ship 101 second, so the camp starts on 102 and the jump has a visible effect.
    std::swap(data["lineup"]["info"][0], data["lineup"]["info"][1]);
    fill(data);
    auto camp = BaseUi::make<CampDialog>();
    EXPECT_EQ(camp->tankId(), "102");
    // The jump comes before `show()`, while no strip cell exists. The choice must survive the
    // building of the strip, which would otherwise select the first position's ship.
    camp->jumpToFirstPaintingShip();
    EXPECT_EQ(camp->tankId(), "101");
    camp->show();
    runFor(0.6);
    EXPECT_EQ(camp->tankId(), "101");
    EXPECT_TRUE(cell(*camp, 2)->field("selectedImage")->isVisible());
    EXPECT_FALSE(cell(*camp, 1)->field("selectedImage")->isVisible());
}

// --- The ship area

TEST_F(CampDialogTest, TheShipAreaShowsTheShipFromItsPositionOrItsTotals) {
    json data = fleet();
    // The totals given with the position are what the panel shows. The fraction is there to prove
    // that values are cut, not rounded: 3100.7 must read "3100".
    data["lineup"]["info"][0]["fightattr"] = {{"hp", 3100.7}, {"dm", 800}, {"df1", 300}, {"df2", 250}};
    data["lineup"]["info"][1]["fightattr"] = {{"hp", 2400}, {"dm", 700}, {"df1", 200}, {"df2", 150}};
    fill(data);
    auto camp = open();
    EXPECT_TRUE(shown(*camp, "infoPanel"));
    EXPECT_TRUE(shown(*camp, "topMedalUiPrePanel"));
    EXPECT_EQ(text(*camp, "tankNameLabel"), getlocal("tank10100"));
    EXPECT_EQ(text(*camp, "tankLVLabel"), "Lv10");
    EXPECT_EQ(text(*camp, "tankAtkTypeLabel"), getlocal("camp_atk_type1"));
    EXPECT_EQ(text(*camp, "tankNameAddLabel"), "");
    EXPECT_EQ(text(*camp, "attrAtkTitleLabel"), getlocal("tech_target_t1") + ":");
    EXPECT_EQ(text(*camp, "attrHpTitleLabel"), getlocal("tech_target_t5") + ":");
    EXPECT_EQ(text(*camp, "attrHpLabel"), "3100");
    EXPECT_EQ(text(*camp, "attrDf2Label"), "250");
    const engine::Color3B orange = getQualityColor(5);
    EXPECT_EQ(camp->field<engine::Label>("tankNameLabel")->textColor(),
              (engine::Color4B{orange.r, orange.g, orange.b, 255}));
    EXPECT_EQ(camp->field<engine::Sprite>("TankShowStand")->pictureName(),
              resCfg::pngOrJpg2Webp(getQualityBg(11, 5, true)));
    for (int star = 1; star <= 5; ++star)
        EXPECT_TRUE(shown(*camp, "iconStar" + std::to_string(star)));
    // The flagship: its marks, no set-flagship button.
    EXPECT_TRUE(shown(*camp, "isLeaderSprite"));
    EXPECT_TRUE(shown(*camp, "lbLead"));
    EXPECT_FALSE(shown(*camp, "setLeaderButton"));
    auto* skill = dynamic_cast<CampTankSkillCellUi*>(camp->findField("skill2_CampTankSkillCellUi"));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->skillId(), "11");
    // The show picture is a 16-bit texture.
    const std::string picture = resCfg::pngOrJpg2Webp(Tank::getTankXImage("10100"));
    // `at` below throws for a missing key, so the entry is asserted first.
    ASSERT_EQ(cache->registeredFormats.count(picture), 1u);
    EXPECT_EQ(cache->registeredFormats.at(picture), engine::PixelFormat::RGBA4444);

    ASSERT_TRUE(touch.tap(cell(*camp, 2)->field("mainButton")));
    runFrames(1);
    EXPECT_EQ(text(*camp, "attrHpLabel"), "2400");
    EXPECT_FALSE(shown(*camp, "isLeaderSprite"));
    EXPECT_TRUE(shown(*camp, "setLeaderButton"));
    // One comparison checks both sides: stars 1 to 3 are visible for this quality 3 ship, and 4
    // and 5 left from the previous ship are hidden.
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(shown(*camp, "iconStar" + std::to_string(star)), star <= 3);

    // A ship off the line-up (a change that failed) shows its own totals, attack by its attack type.
    camp->onTankClick("104");
    runFrames(1);
    // Ship 104 has no position to take totals from, so the expected value is computed by the same
    // function for a single ship. Its attack type is 2, hence the second attack title and `dm2`,
    // and the value is cut to a whole number.
    const auto total = TankAttrFunc::getTankTotalAttrByTankId("104");
    ASSERT_TRUE(total);
    EXPECT_EQ(text(*camp, "attrAtkTitleLabel"), getlocal("tech_target_t2") + ":");
    EXPECT_EQ(text(*camp, "attrAtkLabel"), engine::numberText(std::floor((*total)["dm2"].get<double>())));
    EXPECT_EQ(text(*camp, "tankNameLabel"), getlocal("tank30100") + "+2");
}

// Quality 6 comes from the ship, not from its type: type 10100 has quality 5, and level 6 raises
// it. Background and name colour follow the raised value, while the five star icons remain
// visible.
TEST_F(CampDialogTest, AQualityFiveShipAtRefitLevelSixShowsQualitySix) {
    json data = fleet();
    data["tank"]["info"]["101"]["change"] = 6;
    fill(data);
    auto camp = open();
    for (int star = 1; star <= 5; ++star)
        EXPECT_TRUE(shown(*camp, "iconStar" + std::to_string(star)));
    EXPECT_EQ(camp->field<engine::Sprite>("TankShowStand")->pictureName(),
              resCfg::pngOrJpg2Webp(getQualityBg(11, 6, true)));
    const engine::Color3B red = getQualityColor(6);
    EXPECT_EQ(camp->field<engine::Label>("tankNameLabel")->textColor(),
              (engine::Color4B{red.r, red.g, red.b, 255}));
}

TEST_F(CampDialogTest, PartSlotsAreRedrawnOnlyWhenTheirPartOrShipChanges) {
    json data = fleet();
    // A second part of kind 1, on no ship. It serves first as the weaker alternative to the worn
    // 501 and later as the part fitted to slot 2.
    data["parts"]["info"]["502"] = {{"parttype", "1"}, {"level", 1}, {"change", 0}};
    fill(data);
    auto camp = open();
    CommonItemCellIconUi* first = slot(*camp, 1);
    CommonItemCellIconUi* second = slot(*camp, 2);
    ASSERT_TRUE(first && second);
    // The slot type tells a filled slot from an empty one. Slot 1 holds part 501 and shows its
    // level and name; slot 2 is empty and names the kind of part it takes.
    EXPECT_EQ(first->specialType(), CommonItemCellIconUi::E_Normal);
    EXPECT_EQ(first->field<engine::Label>("lbLevel")->string(), "5");
    EXPECT_EQ(text(*camp, "part1Name"), parseReward("2_1_1").front().title);
    // An unworn part of the same kind ranks below it: no red point.
    EXPECT_FALSE(first->field("redPoint")->isVisible());
    EXPECT_EQ(second->specialType(), CommonItemCellIconUi::E_CampParts);
    EXPECT_EQ(text(*camp, "part2Name"), getlocal("parts_type_2"));

    // A redraw is due only on a change: a name written over stays until then.
    camp->field<engine::Label>("part1Name")->setString("kept");
    runFrames(2);
    EXPECT_EQ(text(*camp, "part1Name"), "kept");
    // Raising the worn part's change level counts as a change to the slot although the part id
    // stays the same. The redraw then also overwrites the name "kept".
    data["parts"]["info"]["501"]["change"] = 2;
    fill(data);
    runFrames(1);
    EXPECT_EQ(first->field<engine::Label>("lbChange")->string(), "+2");
    EXPECT_NE(text(*camp, "part1Name"), "kept");

    // The fit effect plays on the slots whose part changed since they were drawn.
    data["lineup"]["info"][0]["parts"] = {"501", "502", "", ""};
    fill(data);
    // Called before any frame has run since the fill, because the effect goes by the difference
    // between the part drawn last and the part now worn. A frame in between would redraw slot 2
    // and leave no difference to find.
    camp->playAllLoadParts();
    // Counts the particle systems directly under the slot. One fitting adds two of them.
    auto effects = [](BaseUi* cell) {
        int count = 0;
        for (const auto& child : cell->children())
            if (dynamic_cast<engine::ParticleSystem*>(child.get())) ++count;
        return count;
    };
    // Slot 1 wears 501 before and after, so it plays nothing.
    EXPECT_EQ(effects(first), 0);
    EXPECT_EQ(effects(second), 2);
    runFrames(1);
    EXPECT_EQ(second->specialType(), CommonItemCellIconUi::E_Normal);
    // By now the effects have ended and removed themselves from the slot. Without that, each
    // fitting would leave two more nodes behind.
    runFor(2.1);
    EXPECT_EQ(effects(second), 0);
}

// --- Another player's line-up

TEST_F(CampDialogTest, AnotherPlayersLineupIsReadOnly) {
    // The viewer's own fleet is filled as well, at another level and with other ships. If the camp
    // read the wrong models, it would show "101" and four open positions instead of "o1" and six.
    fill(fleetOf(2, 10));
    fill(json::parse(R"({
      "otheruser": {"uid": 9, "level": 20},
      "otherlineup": {"info": [
        {"id": "o1", "leader": true, "parts": ["op1", "", "", ""], "fightattr": {"hp": 5000, "dm": 900, "df1": 1, "df2": 2}},
        {"id": "o2", "parts": ["", "", "", ""], "fightattr": {"hp": 4000}}, {}, {}, {}, {}, {}, {}]},
      "othertank": {"info": {
        "o1": {"tanktype": "30100", "level": 55, "change": 0, "skill": [[1, 0], [11, 0], [231, 0]], "painting": [0]},
        "o2": {"tanktype": "11300", "level": 50, "change": 0, "skill": [[1, 0], [11, 0], [231, 0]], "painting": [0]}}},
      "otherparts": {"info": {"op1": {"parttype": "1", "level": 9, "change": 0}}}
    })"));
    auto camp = open(true);
    runFor(0.5);
    EXPECT_EQ(camp->tankId(), "o1");
    EXPECT_EQ(text(*camp, "tankLVLabel"), "Lv55");
    EXPECT_EQ(text(*camp, "attrHpLabel"), "5000");
    EXPECT_TRUE(shown(*camp, "isLeaderSprite"));
    // These three buttons stay in place but are grey and disabled, whereas the controls in the
    // next loop are hidden altogether.
    for (const char* name : {"arrayButton", "infoButton", "autoAddPartsButton"}) {
        SCOPED_TRACE(name);
        auto* button = camp->field<engine::Button>(name);
        EXPECT_FALSE(button->isEnabled());
        EXPECT_TRUE(button->isGrey());
    }
    for (const char* name : {"partAndMedalNode", "toPartsNode", "changeTankButton", "setLeaderButton"})
        EXPECT_FALSE(shown(*camp, name)) << name;
    EXPECT_EQ(slot(*camp, 1)->field<engine::Label>("lbLevel")->string(), "9");
    EXPECT_FALSE(slot(*camp, 1)->field("redPoint")->isVisible());
    EXPECT_FALSE(slot(*camp, 2)->field("redPoint")->isVisible());

    // Add and locked cells follow the level of the line-up's owner (six open, where the viewer has four)
    // and do nothing.
    auto* add = dynamic_cast<CampTankIconNoUi*>(stripItem(*camp, 5));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->showType(), CampTankIconNoUi::kOpen);
    // Cells 6 and 7 lie outside the first view and are built only after the scroll. At the right
    // end the view covers 372 to 992, cells 4 to 8, so the `add` cell in fifth place is still
    // there for the tap below.
    camp->listView()->jumpToRight();
    runFor(0.5);
    auto* last = dynamic_cast<CampTankIconNoUi*>(stripItem(*camp, 6));
    auto* locked = dynamic_cast<CampTankIconNoUi*>(stripItem(*camp, 7));
    ASSERT_TRUE(last && locked);
    EXPECT_EQ(last->showType(), CampTankIconNoUi::kOpen);
    EXPECT_EQ(locked->showType(), CampTankIconNoUi::kLocked);
    ASSERT_TRUE(touch.tap(add->field("mainButton")));
    ASSERT_TRUE(touch.tap(slot(*camp, 1)->field("ItemButton")));
    // Calls the handler directly. Together with the two taps before it, it must open no dialog and
    // send no request, which the next two checks prove.
    camp->skillCellClick(1);
    EXPECT_EQ(BaseDialog::topDialog(), camp);
    EXPECT_TRUE(socket->requests().empty());
    // The painting button still answers with its level toast below the level.
    fill(json{{"user", {{"level", 20}}}});
    // At level 20 the button is below the required 25, so it answers with the toast even in the
    // read-only view.
    camp->clickHandlers()->find("btnPaintingClick")();
    EXPECT_EQ(toasts().back(), getlocal("painting_open_level_tip", {25}));
}

// --- Changing the line-up

TEST_F(CampDialogTest, AnAddCellPutsThePickedShipOnTheFirstFreePositionAndShowsIt) {
    fill(fleet());
    auto camp = open();
    // The fleet has two ships on the line-up, so the third item is the first add cell.
    auto* add = dynamic_cast<CampTankIconNoUi*>(stripItem(*camp, 3));
    ASSERT_NE(add, nullptr);
    ASSERT_TRUE(touch.tap(add->field("mainButton")));
    auto selection = BaseDialog::getDialogForName("CampTankSelectDialog");
    ASSERT_NE(selection, nullptr);
    std::static_pointer_cast<CampTankSelectDialog>(selection)->onTankSelected("104");
    // The picked ship is remembered while the request is under way. The reply rebuilds the strip,
    // which then shows this ship and clears the memory.
    EXPECT_EQ(camp->shouldBeSelectTankId(), "104");
    EXPECT_EQ(lastRequest(), (json{{"cmd", "lineup.set"}, {"params", {{"tankId", "104"}, {"position", 3}}}}));
    json data = fleet();
    data["lineup"]["info"][2] = {{"id", "104"}, {"parts", {"", "", "", ""}}, {"fightattr", {{"hp", 1}}}};
    // The reply carries only the line-up with 104 on position 3. That is enough for the camp to
    // show the ship and build its cell.
    answer({{"lineup", data["lineup"]}});
    EXPECT_FALSE(camp->shouldBeSelectTankId());
    EXPECT_EQ(camp->tankId(), "104");
    runFor(0.5);
    ASSERT_NE(cell(*camp, 3), nullptr);
    EXPECT_TRUE(cell(*camp, 3)->field("selectedImage")->isVisible());
}

TEST_F(CampDialogTest, ARefusedChangeLeavesNoShipForTheNextRebuildToShow) {
    fill(fleet());
    auto camp = open();
    ASSERT_TRUE(touch.tap(stripItem(*camp, 3)->field("mainButton")));
    auto selection =
        std::static_pointer_cast<CampTankSelectDialog>(BaseDialog::getDialogForName("CampTankSelectDialog"));
    ASSERT_NE(selection, nullptr);
    selection->onTankSelected("104");
    // A refusal must clear the remembered ship too. Otherwise the next rebuild would try to show
    // 104, which never got a position.
    answer(json::object(), -1);
    EXPECT_FALSE(camp->shouldBeSelectTankId());
    // After a refusal the selection stays open, so the test closes it. After an accepted change it
    // closes by itself.
    selection->closeNoLead();

    // Rebuilt as when the line-up arrangement closes: the first position's ship, selected.
    camp->loadTankListView();
    runFor(0.5);
    EXPECT_EQ(camp->tankId(), "101");
    ASSERT_NE(cell(*camp, 1), nullptr);
    EXPECT_TRUE(cell(*camp, 1)->field("selectedImage")->isVisible());
    EXPECT_EQ(text(*camp, "attrHpLabel"), "3100");
}

TEST_F(CampDialogTest, ChangeShipReplacesTheShownShipAndSetFlagshipSendsItsPosition) {
    fill(fleet());
    auto camp = open();
    // Ship 102 stands on position 2, so the change made from it must name that position rather
    // than the first free one.
    ASSERT_TRUE(touch.tap(cell(*camp, 2)->field("mainButton")));
    runFrames(1);
    ASSERT_TRUE(tap(*camp, "changeTankButton"));
    auto selection =
        std::static_pointer_cast<CampTankSelectDialog>(BaseDialog::getDialogForName("CampTankSelectDialog"));
    ASSERT_NE(selection, nullptr);
    selection->onTankSelected("103");
    EXPECT_EQ(lastRequest(), (json{{"cmd", "lineup.set"}, {"params", {{"tankId", "103"}, {"position", 2}}}}));
    answer();
    EXPECT_EQ(BaseDialog::getDialogForName("CampTankSelectDialog"), nullptr);
    runFor(0.5);
    // The reply left the line-up as it was: the picked ship shows off the line-up, and a change from it
    // fills the first free position instead of sending no position at all.
    ASSERT_EQ(camp->tankId(), "103");
    ASSERT_TRUE(tap(*camp, "changeTankButton"));
    selection =
        std::static_pointer_cast<CampTankSelectDialog>(BaseDialog::getDialogForName("CampTankSelectDialog"));
    ASSERT_NE(selection, nullptr);
    selection->onTankSelected("104");
    // Ship 103 is shown but has no position. With positions 1 and 2 taken, the change goes to
    // position 3.
    EXPECT_EQ(lastRequest(), (json{{"cmd", "lineup.set"}, {"params", {{"tankId", "104"}, {"position", 3}}}}));
    answer(json::object(), -1);
    selection->closeNoLead();

    ASSERT_NE(cell(*camp, 2), nullptr);
    // Goes back to a ship on the line-up, since setting the flagship sends the shown ship's
    // position, here 2.
    ASSERT_TRUE(touch.tap(cell(*camp, 2)->field("mainButton")));
    runFrames(1);
    ASSERT_TRUE(tap(*camp, "setLeaderButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "lineup.setleader"}, {"params", {{"position", 2}}}}));
}

// --- Views and the big ship

TEST_F(CampDialogTest, TheMedalViewAndBackLeaveTheButtonRowAtItsThirds) {
    fill(fleet());
    auto camp = open();
    auto x = [&](const char* name) { return camp->field(name)->position().x; };
    ASSERT_TRUE(tap(*camp, "replacePartAndMedalButton"));
    for (const char* name :
         {"infoPanel", "skillPanel", "partsListPanel", "autoAddPartsButton", "partAndMedalNode"})
        EXPECT_FALSE(shown(*camp, name)) << name;
    EXPECT_TRUE(shown(*camp, "toPartsNode"));
    // The row is 640 wide and its buttons sit at the centres of equal shares. Without the auto-fit
    // button two remain, at 160 either side of the middle; with all three they stand at 0 and 640
    // / 3 either side.
    EXPECT_DOUBLE_EQ(x("infoButton"), 160);
    EXPECT_DOUBLE_EQ(x("arrayButton"), -160);
    ASSERT_NE(camp->medalCampUi(), nullptr);
    EXPECT_EQ(camp->medalCampUi()->parent(), camp->field("medalUiPrePanel"));

    ASSERT_TRUE(tap(*camp, "replacePartsButton"));
    for (const char* name :
         {"infoPanel", "skillPanel", "partsListPanel", "autoAddPartsButton", "partAndMedalNode"})
        EXPECT_TRUE(shown(*camp, name)) << name;
    EXPECT_FALSE(shown(*camp, "toPartsNode"));
    EXPECT_TRUE(camp->field<engine::Button>("autoAddPartsButton")->isEnabled());
    EXPECT_DOUBLE_EQ(x("infoButton"), 0);
    EXPECT_NEAR(x("arrayButton"), -640.0 / 3, 1e-9);
    EXPECT_NEAR(x("autoAddPartsButton"), 640.0 / 3, 1e-9);
    // The tap shows that the button works again after the medal view, and that it acts on the
    // position of the shown ship.
    ASSERT_TRUE(tap(*camp, "autoAddPartsButton"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "lineup.autoaddparts"}, {"params", {{"position", 1}}}}));
}

TEST_F(CampDialogTest, TheBigShipOpensOneViewAtATimeOverTheCamp) {
    fill(fleet());
    auto camp = open();
    // The big view is a scene of its own pushed over the camp's. Keeping the scene below lets the
    // test prove that the same one returns afterwards.
    auto below = engine::Director::instance().runningScene();
    ASSERT_TRUE(tap(*camp, "tankBigButton"));
    auto view = engine::Director::instance().runningScene();
    ASSERT_NE(view, below);
    EXPECT_TRUE(camp->isClickBigTank());
    auto* effect = dynamic_cast<Fake3DEffect*>(view->children().front().get());
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->quality(), 5);
    EXPECT_EQ(effect->ship()["tanktype"], "10100");
    EXPECT_FALSE(effect->isOtherLineup());
    // The drawn-ship card lies over the effect's ship, without its flash.
    std::shared_ptr<BaseUi> card;
    // The card is recognised by its class name among the effect's children, since it is held only
    // as a general screen.
    for (const auto& child : effect->children())
        if (auto screen = std::dynamic_pointer_cast<BaseUi>(child);
            screen && screen->className() == "ShopDrawShowUi")
            card = screen;
    ASSERT_NE(card, nullptr);
    EXPECT_FALSE(card->findField("showPanel")->isVisible());
    EXPECT_FALSE(card->findField("shipSp")->isVisible());
    // A second tap while the view is open does nothing.
    camp->clickHandlers()->find("tankBigButtonClick")();
    runFrames(1);
    EXPECT_EQ(engine::Director::instance().runningScene(), view);
    // Exactly one scene is covered. A second push by the repeated click would make it two, and a
    // single tap would then not lead back to the camp.
    EXPECT_EQ(engine::Director::instance().coveredSceneCount(), 1u);

    ASSERT_TRUE(touch.tap(effect));
    runFrames(1);
    EXPECT_EQ(engine::Director::instance().runningScene(), below);
    EXPECT_FALSE(camp->isClickBigTank());
    // The view can be opened again once it is closed, so the guard against a second one does not
    // outlast the first.
    runFor(0.5);
    ASSERT_TRUE(tap(*camp, "tankBigButton"));
    EXPECT_NE(engine::Director::instance().runningScene(), below);
}

// --- Officers and other areas

TEST_F(CampDialogTest, TheOfficerPanelAndItsGates) {
    // The switch decides first: -1 hides the panel, 0 shows it but answers a click with a notice,
    // and 1 leaves the decision to the player's level. Level 40 is refused with the required level
    // 50 in the toast, and level 60 gets through.
    struct Case {
        json funOfficer;
        int level;
        bool panel;
        const char* toast;
    } cases[] = {
        {-1, 60, false, nullptr},
        {0, 60, true, "unopened2"},
        {1, 40, true, "buildingOpenlevelUnlock"},
        {1, 60, true, nullptr},
    };
    standIn("OfficerDetailedDialog");
    // Registered with typed arguments because the screen also takes a callback, which JSON cannot
    // carry. Only the position is recorded.
    engine::ClassRegistry::instance().addWith<BaseUi, int, std::function<void()>>(
        "OfficerLineupDialog", [this](int position, std::function<void()>) -> std::shared_ptr<BaseUi> {
            made.push_back({"OfficerLineupDialog", json::array({position})});
            return BaseUi::make<NamedDialog>("OfficerLineupDialog");
        });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.funOfficer.dump() + " at " + std::to_string(c.level));
        json data = fleet();
        data["switch"]["funOfficer"] = c.funOfficer;
        data["user"]["level"] = c.level;
        fill(data);
        // Toasts and made screens outlast one pass of the loop. Left in place, they could satisfy
        // or spoil the checks of the next case.
        CommonDialogTool::tipsList().clear();
        made.clear();
        auto camp = open();
        EXPECT_EQ(shown(*camp, "OfficerPanel"), c.panel);
        // Calls the handler itself, so it also runs in the case where the panel is hidden and
        // could not be tapped.
        camp->onOfficerClick();
        if (c.toast) {
            ASSERT_FALSE(toasts().empty());
            EXPECT_EQ(toasts().back(), std::string(c.toast) == "unopened2"
                                           ? getlocal("unopened2")
                                           : getlocal("buildingOpenlevelUnlock", {50}));
            EXPECT_TRUE(made.empty());
        } else if (c.funOfficer == 1) {
            // No officer on the position: the assignment for it.
            ASSERT_EQ(made.size(), 1u);
            EXPECT_EQ(made[0], (std::pair<std::string, json>{"OfficerLineupDialog", json::array({1})}));
        }
        camp->closeNoLead();
    }
}

TEST_F(CampDialogTest, TheOfficerHeadShowsTheSlotsOfficerAndOpensItsDetailForThePosition) {
    json data = fleet();
    data["switch"]["funOfficer"] = 1;
    data["user"]["level"] = 60;
    // Puts officer 1001 on position 1. The record below gives the level and the rank that the head
    // must show.
    data["lineup"]["info"][0]["officer"] = "1001";
    data["officer"] = {{"info", {{"1001", {{"level", 10}, {"change", 2}}}}}};
    fill(data);
    // The factory below captures these two by reference. They are declared ahead of the camp so
    // that they outlive the detail screen it opens.
    std::vector<json> opened;
    std::function<void()> changed;
    engine::ClassRegistry::instance().addWith<BaseUi, std::string, int, int, std::function<void()>>(
        "OfficerDetailedDialog", [&](std::string id, int mode, int position, std::function<void()> onChange) {
            opened.push_back({id, mode, position});
            changed = std::move(onChange);
            return BaseUi::make<NamedDialog>("OfficerDetailedDialog");
        });
    auto camp = open();
    runFrames(2);
    auto* head = dynamic_cast<OfficerBigHeadUi*>(camp->officerIcon());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->officerId(), std::optional<std::string>("1001"));
    EXPECT_EQ(text(*head, "levelLabel"), "10");
    EXPECT_TRUE(shown(*head, "militaryLabel"));
    // The head's square stands centred in its slot.
    auto boxOf = [](const engine::Node& node) {
        // Converts a node's box to world coordinates, so that boxes from different parents can be
        // compared.
        return node.nodeToWorldTransform().apply(engine::Rect{{0, 0}, node.contentSize()});
    };
    const engine::Rect slot = boxOf(*camp->findField("addOfficerPanel"));
    const engine::Rect square = boxOf(*head->findField("rootPanel"));
    // The sum of both edges is twice the centre, so equal sums mean equal centres whatever the two
    // sizes.
    EXPECT_NEAR(square.minX() + square.maxX(), slot.minX() + slot.maxX(), 0.01);
    EXPECT_NEAR(square.minY() + square.maxY(), slot.minY() + slot.maxY(), 0.01);
    ASSERT_TRUE(tap(*head, "mainButton"));
    ASSERT_EQ(opened.size(), 1u);
    // The arguments are the officer's id, mode 0 and line-up position 1.
    EXPECT_EQ(opened[0], (json{"1001", 0, 1}));

    // A promotion made in the detail reaches the head through the change callback.
    ModelCenter::instance().fill({{"officer", {{"info", {{"1001", {{"level", 10}, {"change", 3}}}}}}}});
    ASSERT_TRUE(changed);
    // Running the callback is the detail screen's way of reporting a change. The frames after it
    // let the head redraw with rank 3.
    changed();
    runFrames(2);
    EXPECT_EQ(text(*head, "militaryLabel"), getlocal("officerMillitary3"));
}

TEST_F(CampDialogTest, TheScreensOfOtherAreasAreMadeByNameWithTheirArguments) {
    for (const char* name : {"CampPartDetailDialog", "CrewCampDialog"})
        standIn(name);
    json picked;
    engine::ClassRegistry::instance()
        .addWith<BaseUi, std::string, int, std::optional<std::string>,
                 std::function<void(const std::string&)>>(
            "CampPartSelectDialog",
            [&](std::string slotText, int attackType, std::optional<std::string> excluded,
                std::function<void(const std::string&)> pick) -> std::shared_ptr<BaseUi> {
                // A missing excluded part is stored as JSON null, so that it can be compared in
                // one array with the other arguments.
                picked = {slotText, attackType, excluded ? json(*excluded) : json()};
                // Picks a part while the dialog is still being made. The camp must therefore be
                // ready to send its request before the creation by name returns.
                pick("777");
                return BaseUi::make<BaseDialog>();
            });
    fill(fleet());
    auto camp = open();
    ASSERT_TRUE(tap(*camp, "skill2_CampTankSkillCellUi.mainButton"));
    auto skills = std::dynamic_pointer_cast<CampSkillUpgradeDialog>(
        BaseDialog::getDialogForName("CampSkillUpgradeDialog"));
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->tankId(), "101");
    EXPECT_EQ(skills->skillIndex(), 2);
    skills->close();
    ASSERT_TRUE(touch.tap(slot(*camp, 1)->field("ItemButton")));
    ASSERT_TRUE(tap(*camp, "infoButton"));
    auto detail =
        std::dynamic_pointer_cast<CampTankDetailDialog>(BaseDialog::getDialogForName("CampTankDetailDialog"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detailUi()->tankInstanceId(), "101");
    EXPECT_TRUE(detail->isLineup());
    EXPECT_EQ(detail->showType(), CampTankDetailDialog::kShipOfFleet);
    detail->close();
    // Opens the crew screen at index 2. The arguments recorded below also carry the shown ship's
    // position, 1, and four flags that are all false here.
    camp->openCrewCamp(2);
    // The order matters: the tap on slot 1 came before the crew screen. The skill and ship detail
    // dialogs are the real classes and so do not appear here.
    EXPECT_EQ(
        made,
        (std::vector<std::pair<std::string, json>>{
            {"CampPartDetailDialog", json::array({"501", 1})},
            {"CrewCampDialog",
             json::array({{{"showTb", {false, false, false, false}}, {"showIndex", 2}, {"TankIndex", 1}}})},
        }));

    // An empty slot picks a part for the position; its fitting plays the slot's effect.
    ASSERT_TRUE(touch.tap(slot(*camp, 3)->field("ItemButton")));
    EXPECT_EQ(picked, json::array({"3", 1, nullptr}));
    // The position sent is that of the ship in the line-up, 1, and not the number of the slot, 3.
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "lineup.addparts"}, {"params", {{"position", 1}, {"partsId", "777"}}}}));
    // The effect waits for the accepted reply. As with other fittings, two particle systems then
    // lie on the slot.
    answer({{"changeattr", {0, 0, 0, 0}}});
    int effects = 0;
    for (const auto& child : slot(*camp, 3)->children())
        if (dynamic_cast<engine::ParticleSystem*>(child.get())) ++effects;
    EXPECT_EQ(effects, 2);

    // An open crew dialog follows the shown ship.
    auto crew = BaseDialog::getDialogForName("CrewCampDialog");
    ASSERT_NE(crew, nullptr);
    // The crew dialog is still open, so showing ship 102 writes that ship's crew flags and
    // position 2 into the dialog's user fields.
    camp->onTankClick("102");
    ASSERT_NE(crew->userFieldAs<json>("TankCrew"), nullptr);
    EXPECT_EQ(*crew->userFieldAs<json>("TankCrew"), json::array({false, false, false, false}));
    EXPECT_EQ(*crew->userFieldAs<int>("showTankIndex"), 2);
}

TEST_F(CampDialogTest, ThePortraitOpensThePreviewWhoseWearAndResetTheCampRedrawsFrom) {
    json data = fleet();
    data["painting"] = {{"info", {{"61001", {{"cid", 1010001}}}}}};
    fill(data);
    auto camp = open();
    // Reads the ship picture and the portrait together, because wearing or removing a scheme must
    // change both.
    auto pictures = [&] {
        return std::make_pair(camp->field<engine::Sprite>("tankSprite")->pictureName(),
                              camp->field<engine::ImageView>("imgMeizi")->pictureName());
    };
    ASSERT_TRUE(tap(*camp, "btnPainting"));
    auto preview = std::dynamic_pointer_cast<PaintingShow>(BaseDialog::topDialog());
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->record(), (json{{"tankId", "101"}, {"type", 1}}))
        << "a ship wearing nothing gives no scheme";
    EXPECT_EQ(preview->parentObj(), camp);

    ASSERT_TRUE(tap(*preview, "PaintingChoose.btnEquip"));
    // A scheme is worn by its id as text, whereas the reset further down sends the number 0.
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "painting.wear"}, {"params", {{"tankid", "101"}, {"pid", "61001"}}}}));
    // A copy of the ships with the scheme worn. `data` keeps the bare version, which later serves
    // as the reply to the reset.
    json ships = data["tank"];
    ships["info"]["101"]["painting"] = {61001};
    answer({{"tank", ships}});
    runFrames(1);
    EXPECT_EQ(pictures(),
              std::make_pair(resCfg::pngOrJpg2Webp(Painting::instance().getTankXImage("61001")),
                             resCfg::pngOrJpg2Webp(Painting::instance().getPaintingPic("61001"))));

    ASSERT_TRUE(tap(*preview, "PaintingChoose.btnReset"));
    EXPECT_EQ(lastRequest(), (json{{"cmd", "painting.wear"}, {"params", {{"tankid", "101"}, {"pid", 0}}}}));
    answer({{"tank", data["tank"]}});
    runFrames(1);
    // Without a scheme the ship picture goes back to that of its type, and the portrait to the
    // placeholder head.
    EXPECT_EQ(pictures(),
              std::make_pair(resCfg::pngOrJpg2Webp(Tank::getTankXImage("10100")),
                             resCfg::pngOrJpg2Webp("ccs/BigImages/userHead/userHead_img_unknow.png")));
    preview->close();

    fill({{"tank", ships}});
    ASSERT_TRUE(tap(*camp, "btnPainting"));
    preview = std::dynamic_pointer_cast<PaintingShow>(BaseDialog::topDialog());
    ASSERT_NE(preview, nullptr);
    // The ship's record holds the scheme as the number 61001, but the preview receives it as text.
    EXPECT_EQ(preview->record()["paintPid"], "61001");
}

TEST_F(CampDialogTest, ClosingReleasesTheCachedFleetPictures) {
    fill(fleet());
    auto camp = open();
    // Forgets the calls made while opening, so that the releases found below come from closing
    // alone.
    cache->calls.clear();
    ASSERT_TRUE(tap(*camp, "closeButton"));
    const auto released = cache->callsOf("texture- ");
    auto has = [&](const std::string& path) {
        return std::find(released.begin(), released.end(), path) != released.end();
    };
    EXPECT_TRUE(has("ccs/BigImages/equip/parts_60.png"));
    EXPECT_TRUE(has("ccs/BigImages/background/draw_img_star.webp"));
    EXPECT_EQ(camp->parent(), nullptr);
}

// --- Guides

class CampGuideTest : public CampDialogTest {
  protected:
    // Guide flags 1 to `highest` set, `ships` on the line-up, past the compulsory tutorial.
    json guided(int highest, int ships) {
        // Sets flags `lead1` up to `highest` without gaps, which makes `highest` + 1 the next
        // guide. Guide 7, for instance, needs guided(6, ...).
        json data = fleetOf(ships, 30);
        json flags = json::object();
        for (int i = 1; i <= highest; ++i)
            flags["lead" + std::to_string(i)] = true;
        data["setting"] = {{"info", {{"guild", flags}}}};
        return data;
    }
    // The panel is found by its tag directly under `rootPanel`. Null means that no talk is shown.
    static engine::Node* talkPanel(CampDialog& camp) {
        return camp.field("rootPanel")->getChildByTag(CampGuideMarks::kTalkPanelTag);
    }
    // Walks the tree below the talk panel with a stack and returns the text of the first rich text
    // node it meets. A missing panel puts a null on the stack, which is skipped, so the result is
    // then empty.
    static std::string talkText(CampDialog& camp) {
        std::vector<engine::Node*> pending{talkPanel(camp)};
        while (!pending.empty()) {
            engine::Node* node = pending.back();
            pending.pop_back();
            if (!node) continue;
            if (auto* line = dynamic_cast<RichTextNode*>(node)) return line->text();
            for (const auto& child : node->children())
                pending.push_back(child.get());
        }
        return {};
    }
};

// Only the highest set flag counts, and gaps below it do not matter: 1 and 7 give 8. A number 1
// counts as set while 0 and false do not, so in the third case 3 is the highest and 4 comes next.
TEST_F(CampGuideTest, TheNextGuideFollowsTheHighestFlagSet) {
    struct Case {
        json flags;
        int next;
    } cases[] = {
        {json::object(), 1},
        {{{"lead1", true}, {"lead7", true}}, 8},
        {{{"lead3", 1}, {"lead4", 0}, {"lead5", false}}, 4},
        {{{"lead15", true}}, 16},
    };
    for (const auto& c : cases) {
        fill(json{{"setting", {{"info", {{"guild", c.flags}}}}}});
        EXPECT_EQ(CampDialog::nextLeadGuide(), c.next) << c.flags.dump();
    }
}

TEST_F(CampGuideTest, GuideSevenPointsAtTheThirdCellWithItsTalkPanelOnce) {
    fill(guided(6, 2));
    auto camp = open();
    // With two ships the third cell is the add cell, which is where this guide points.
    BaseUi* add = cell(*camp, 3);
    ASSERT_NE(add, nullptr);
    engine::Node* button = add->field("mainButton");
    EXPECT_TRUE(CampGuideMarks::hasButtonGuide(*button));
    EXPECT_TRUE(Misc::instance().getShowLead());
    ASSERT_NE(talkPanel(*camp), nullptr);
    EXPECT_EQ(talkText(*camp), getlocal("LeadTank_47"));
    // Showing the guide sends nothing. The player has not followed it yet, so it must not be
    // marked as done.
    EXPECT_TRUE(socket->requests().empty());

    // A tap ends the talk panel for this screen; the hand stays.
    ASSERT_TRUE(touch.tap(talkPanel(*camp)));
    EXPECT_EQ(talkPanel(*camp), nullptr);
    EXPECT_FALSE(camp->kaifangyindaoTrue());
    // Clears the shared flag to tempt the camp into showing the guide afresh. The talk panel must
    // still stay away on this screen.
    Misc::instance().setShowLead(false);
    runFrames(2);
    EXPECT_EQ(talkPanel(*camp), nullptr);
    EXPECT_TRUE(CampGuideMarks::hasButtonGuide(*button));
}

TEST_F(CampGuideTest, WithTheHandShownAnAddCellMarksGuideEightThenAsksForAShip) {
    fill(guided(7, 2));
    auto camp = open();
    engine::Node* button = cell(*camp, 3)->field("mainButton");
    // With flag 7 already set, the camp does not put up this hand itself, so the test places the
    // hand and the shared flag before the tap.
    CampGuideMarks::addButtonGuide(*button);
    Misc::instance().setShowLead(true);
    ASSERT_TRUE(touch.tap(button));
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "setting.setguild"}, {"params", {{"gtype", "lead8"}, {"gvalue", true}}}}));
    // The ship selection opens at once, while the hand and the shared flag go away only when the
    // mark is answered.
    EXPECT_NE(BaseDialog::getDialogForName("CampTankSelectDialog"), nullptr);
    answer();
    EXPECT_FALSE(CampGuideMarks::hasButtonGuide(*button));
    EXPECT_FALSE(Misc::instance().getShowLead());
}

TEST_F(CampGuideTest, GuideSevenWithThreeShipsIsMarkedOnceAndItsTalkStillShowsOnce) {
    const json data = guided(6, 3);
    fill(data);
    auto camp = open();
    // The third position is already filled, so there is no add cell to point at. The camp marks
    // the guide as done on opening and shows only the talk.
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "setting.setguild"}, {"params", {{"gtype", "lead7"}, {"gvalue", true}}}}));
    EXPECT_FALSE(Misc::instance().getShowLead());
    ASSERT_NE(talkPanel(*camp), nullptr);
    // The refusal must not take the talk panel away.
    answer(json::object(), -1);
    EXPECT_NE(talkPanel(*camp), nullptr);

    // Neither the refusal nor settings that still lack the mark send it again while the screen refreshes.
    runFor(2);
    fill({{"setting", data["setting"]}});
    runFor(2);
    EXPECT_EQ(testing_support::sentCommands(), std::vector<std::string>{"setting.setguild"});
    // The mark is remembered locally even though the settings still end at flag 6. That is what
    // keeps the request from being sent again with each refresh.
    EXPECT_EQ(CampDialog::nextLeadGuide(), 8);
}

TEST_F(CampGuideTest, GuideTenShowsTheSecondShipAndMarksOnTheFlagshipTap) {
    fill(guided(9, 2));
    auto camp = open();
    // The guide is about making another ship the flagship, so the camp opens on the second one.
    // The first already is the flagship and its button is hidden.
    EXPECT_EQ(camp->tankId(), "102");
    EXPECT_TRUE(cell(*camp, 2)->field("selectedImage")->isVisible());
    EXPECT_FALSE(cell(*camp, 1)->field("selectedImage")->isVisible());
    auto* button = camp->field("setLeaderButton");
    EXPECT_TRUE(CampGuideMarks::hasButtonGuide(*button));
    EXPECT_TRUE(Misc::instance().getShowLead());
    ASSERT_NE(talkPanel(*camp), nullptr);
    EXPECT_EQ(talkText(*camp), getlocal("LeadTank_48"));
    ASSERT_TRUE(touch.tap(talkPanel(*camp)));

    ASSERT_TRUE(tap(*camp, "setLeaderButton"));
    // The flagship request is queued behind the mark, without waiting for its reply.
    EXPECT_EQ(lastRequest(),
              (json{{"cmd", "setting.setguild"}, {"params", {{"gtype", "lead10"}, {"gvalue", true}}}}));
    // This answers the mark for guide 10. It takes down the hand and the shared flag, and the
    // queued flagship request is now the latest one sent.
    answer();
    EXPECT_FALSE(CampGuideMarks::hasButtonGuide(*button));
    EXPECT_FALSE(Misc::instance().getShowLead());
    EXPECT_EQ(lastRequest(), (json{{"cmd", "lineup.setleader"}, {"params", {{"position", 2}}}}));
}

// There is no second ship to make the flagship, so the camp stays on the first and puts up neither
// hand nor talk.
TEST_F(CampGuideTest, GuideTenWithASingleShipShowsNothing) {
    fill(guided(9, 1));
    auto camp = open();
    EXPECT_EQ(camp->tankId(), "101");
    EXPECT_FALSE(CampGuideMarks::hasButtonGuide(*camp->field("setLeaderButton")));
    EXPECT_EQ(talkPanel(*camp), nullptr);
    EXPECT_FALSE(Misc::instance().getShowLead());
}

TEST_F(CampGuideTest, TheLightsCircleThePortraitUntilPaintSchemesHaveBeenUsed) {
    fill(guided(15, 2));
    auto camp = open();
    // A reference, not a copy, so the checks after each run of frames see the current state of the
    // guide.
    const auto& guide = camp->paintingGuide();
    ASSERT_TRUE(guide.shown());
    auto* portrait = camp->field("imgMeizi");
    EXPECT_EQ(guide.lights->parent(), portrait);
    const engine::Vec2 start = guide.lights->position();
    // Half a second at 200 units a second is 100 units. The tolerance of 4 allows for movement in
    // whole frames.
    runFor(0.5);
    // 0.5 s at 200 units a second along the bottom edge, to the right; the other light the other way.
    EXPECT_NEAR(guide.lights->position().x - start.x, 100, 4);
    EXPECT_GT(guide.lights_2->position().y, 0);
    EXPECT_EQ(guide.KuangLine->contentSize(),
              (engine::Size{0.87 * portrait->contentSize().width, 0.85 * portrait->contentSize().height}));

    // The stored flag is read while the camp is open, so one frame is enough to end the guide
    // without reopening the screen.
    engine::KeyValueStore::current().setBool("ud_guide_flag_for_painting7", true);
    runFrames(1);
    EXPECT_FALSE(guide.shown());
    EXPECT_EQ(guide.lights, nullptr);
    // Checks the portrait's children as well as the cleared pointer, since a light still attached
    // would go on being drawn.
    for (const auto& child : portrait->children())
        EXPECT_EQ(dynamic_cast<engine::ParticleSystem*>(child.get()), nullptr);

    // A type without paint schemes hides the portrait and its button.
    ASSERT_TRUE(touch.tap(cell(*camp, 2)->field("mainButton")));
    runFrames(1);
    EXPECT_FALSE(portrait->isVisible());
    EXPECT_FALSE(shown(*camp, "btnPainting"));
}

}  // namespace
}  // namespace camp_test
