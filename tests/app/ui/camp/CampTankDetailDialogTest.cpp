// The ship detail: an own ship, evolved or part-refitted, on and off the line-up; the bonds with their
// owned and missing ships; the evolution row by quality; another player's ship and a ship type with their
// idle growth buttons; the redraw after a growth dialog.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/config/gameConfig/Reward.h"
#include "app/core/ui/text/RichTextNode.h"
#include "app/models/Tank.h"
#include "app/models/TankAttrFunc.h"
#include "app/ui/camp/CampFixture.h"
#include "app/ui/camp/CampTankDetailDialog.h"
#include "app/ui/camp/CampTankDetailUi.h"
#include "app/ui/camp/CampTankSelectCellUi.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"

namespace camp_test {
namespace {

using json = nlohmann::json;

// Opens the ship detail dialog by its class name with a JSON argument list, as a jump by name
// would, and checks the texts and colours it draws. The fourth argument names the ship; a fifth of
// "other" or "type" makes it another player's ship or a bare ship type, and without it the ship is
// the player's own. The tests fill the models first and open afterwards, since the dialog draws
// from them. Most values are read from the detail view inside the dialog, while the bond rows are
// found by walking its list. The two colours here mark refit rows that are reached and not
// reached.
const engine::Color4B kGreen{33, 190, 98, 255};
const engine::Color4B kWhite{255, 255, 255, 255};

class CampTankDetailDialogTest : public CampTest {
  protected:
    // The arguments travel as one JSON array through the class registry, so this also covers how
    // the dialog unpacks them. A class name the registry cannot turn into this dialog would leave
    // a null pointer, and the next line would crash instead of failing an expectation.
    std::shared_ptr<CampTankDetailDialog> open(json args) {
        auto dialog = std::dynamic_pointer_cast<CampTankDetailDialog>(
            engine::ClassRegistry::instance().create<BaseUi>("CampTankDetailDialog", args));
        dialog->show();
        runFrames(2);
        return dialog;
    }
    // Looks in the detail view, not in the dialog itself; the dialog's own buttons have to be
    // fetched through its field method.
    static engine::Label& label(CampTankDetailDialog& dialog, const std::string& name) {
        return *dialog.detailUi()->field<engine::Label>(name);
    }
    // Covers rows 1 to 5 only. Row 6 of the same label family is the evolution row, which follows
    // other rules and is checked apart.
    static std::vector<engine::Color4B> refitColours(CampTankDetailDialog& dialog) {
        std::vector<engine::Color4B> colours;
        for (int row = 1; row <= 5; ++row)
            colours.push_back(label(dialog, "changeParamLabel" + std::to_string(row)).textColor());
        return colours;
    }
    // The quality colour has no alpha, while label colours do, so full opacity is added to make
    // the two comparable.
    static engine::Color4B quality(int q) {
        const engine::Color3B c = getQualityColor(q);
        return {c.r, c.g, c.b, 255};
    }
    // Walks the tree depth first, a parent before its children and children in their order, so the
    // results come in list order. Unlike a lookup by field name it returns every match, which is
    // needed because each bond row repeats the same names.
    static std::vector<engine::Node*> named(engine::Node& root, const std::string& name) {
        std::vector<engine::Node*> found;
        std::function<void(engine::Node&)> walk = [&](engine::Node& node) {
            if (node.name() == name) found.push_back(&node);
            for (const auto& child : node.children())
                walk(*child);
        };
        walk(root);
        return found;
    }
};

TEST_F(CampTankDetailDialogTest, AnOwnShipShowsItsRefitLevelQualityAndEvolution) {
    // At refit 3 the name carries "+3", the quality is 5 and three rows are green. At 6 the suffix
    // is gone, the quality is 6 and all five rows and the evolution row are green.
    struct Case {
        const char* what;
        int change;
        const char* name;
        int quality;
        int greenRows;
        bool evolutionGreen;
    } cases[] = {
        {"evolved", 6, "Dauntless", 6, 5, true},
        {"refit 3", 3, "Dauntless+3", 5, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        json data = fleet();
        data["tank"]["info"]["101"]["change"] = c.change;
        fill(data);
        auto dialog = open({1, "camp", 1, "101"});
        EXPECT_EQ(label(*dialog, "shipNameLabel").string(), c.name);
        EXPECT_EQ(label(*dialog, "shipNameLabel").textColor(), quality(c.quality));
        EXPECT_EQ(label(*dialog, "textLabelVal3").string(), std::to_string(c.quality));
        std::vector<engine::Color4B> expected(5, kWhite);
        // Paints the first greenRows entries over a white list: 3 gives green, green, green,
        // white, white.
        std::fill(expected.begin(), expected.begin() + c.greenRows, kGreen);
        EXPECT_EQ(refitColours(*dialog), expected);
        auto& evolution = label(*dialog, "changeParamLabel6");
        EXPECT_EQ(evolution.string(), getlocal("evolve") + ":  " + getlocal("camp_lineup_evolveEffect"));
        EXPECT_EQ(evolution.textColor(), c.evolutionGreen ? kGreen : kWhite);
        dialog->close();
        runFrames(30);
    }
}

TEST_F(CampTankDetailDialogTest, AShipOnTheLineupShowsItsFightAttributesAndOneOffItItsTotals) {
    fill(fleet());
    auto onLineup = open({1, "camp", 1, "101"});
    EXPECT_EQ(label(*onLineup, "textLabelVal5").string(), "3100");
    EXPECT_EQ(label(*onLineup, "textLabelVal4").string(), "10/30");
    onLineup->close();
    runFrames(30);
    auto off = open({1, "camp", 1, "103"});
    // Taken from the attribute code itself, so the expectation follows changes in the game's
    // tables. This checks which source the dialog uses, not the numbers.
    const json total = *TankAttrFunc::getTankTotalAttrByTankId("103");
    EXPECT_EQ(label(*off, "textLabelVal5").string(), engine::numberText(total["hp"].get<double>()));
    EXPECT_EQ(label(*off, "textLabelVal6").string(), engine::numberText(total["dm1"].get<double>()));
    EXPECT_EQ(label(*off, "textLabel6").string(), getlocal("tank_add_type_1"));
}

TEST_F(CampTankDetailDialogTest, BondsShowOwnedShipsInTheirColourAndMissingOnesGrey) {
    // Both bonds include type 10100, that of ship 101. The fleet holds an 11300, so this bond is
    // active; it holds no 13000, so the one below stays locked.
    GameConfigStore::instance().set(
        "entanglementcfg", "6", {{"shipId", {10100, 11300}}, {"effectType", {9}}, {"effectValue", {680}}});
    GameConfigStore::instance().set(
        "entanglementcfg", "20", {{"shipId", {10100, 13000}}, {"effectType", {7}}, {"effectValue", {107}}});
    fill(fleet());
    auto dialog = open({1, "camp", 1, "101"});
    ASSERT_EQ(dialog->listView()->itemCount(), 3u) << "detail, bonds, description";
    const auto texts = named(*dialog->listView(), "bondText");
    const auto states = named(*dialog->listView(), "bondState");
    ASSERT_EQ(texts.size(), 2u);
    ASSERT_EQ(states.size(), 2u);
    // Texts and states are matched by position: index 0 is the active bond in both lists and index
    // 1 the locked one.
    const std::string active = dynamic_cast<RichTextNode*>(texts[0])->text();
    const std::string locked = dynamic_cast<RichTextNode*>(texts[1])->text();
    // The owned partner's name is wrapped in the colour of its quality, here 3. The whole tagged
    // piece is searched for, so a right name in a wrong colour fails.
    EXPECT_NE(active.find("[color=" + getQualityColor0x(3) + "]" + getlocal("tank11300") + "[/color]"),
              std::string::npos);
    EXPECT_NE(active.find("[color=FFFFFF]"), std::string::npos) << "effects of an active bond are white";
    EXPECT_NE(locked.find("[color=6B6B6B]" + getlocal("tank13000") + "[/color]"), std::string::npos);
    EXPECT_EQ(locked.find("[color=FFFFFF]"), std::string::npos) << "effects of a locked bond are grey";
    auto* open1 = dynamic_cast<engine::Label*>(states[0]);
    auto* lock1 = dynamic_cast<engine::Label*>(states[1]);
    EXPECT_EQ(open1->string(), getlocal("entanglementOpen1"));
    EXPECT_EQ(open1->textColor(), (engine::Color4B{14, 182, 97, 255}));
    EXPECT_EQ(lock1->string(), getlocal("entanglementLock1"));
    EXPECT_EQ(lock1->textColor(), (engine::Color4B{227, 35, 20, 255}));

    // Each setter rebuilds the blocks in place of the last ones.
    dialog->setTankId("13400");
    EXPECT_EQ(dialog->listView()->itemCount(), 2u) << "a type without bonds: detail and description";
    EXPECT_TRUE(named(*dialog->listView(), "bondText").empty());
}

TEST_F(CampTankDetailDialogTest, TheEvolutionRowFollowsQualityFiveNotBonds) {
    fill(fleet());
    // The previous test shows 13400 to have no bonds, yet it gets the row, so bonds cannot be what
    // brings it up.
    struct Case {
        const char* type;
        bool shown;
    } cases[] = {{"13400", true}, {"30600", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        auto dialog = open({nullptr, "handbook", 2, c.type, "type"});
        // A row that does not apply is recognised by its empty text, not by its visibility.
        EXPECT_EQ(label(*dialog, "changeParamLabel6").string().empty(), !c.shown);
        dialog->close();
        runFrames(30);
    }
    // The same type that showed the row above loses it once the switch is off, so the switch
    // outweighs the quality.
    json closed = fleet();
    closed["switch"]["funRedtank"] = 0;
    fill(closed);
    auto dialog = open({nullptr, "handbook", 2, "13400", "type"});
    EXPECT_EQ(label(*dialog, "changeParamLabel6").string(), "") << "evolution closed";
}

TEST_F(CampTankDetailDialogTest, ACatalogueShipShowsLevelOneAndTheCloseButtonAlone) {
    fill(fleet());
    auto dialog = open({nullptr, "handbook", 2, "10100", "type"});
    EXPECT_EQ(label(*dialog, "textLabelVal4").string(), "1/30");
    EXPECT_EQ(label(*dialog, "shipNameLabel").string(), getlocal("tank10100"));
    EXPECT_EQ(refitColours(*dialog), std::vector<engine::Color4B>(5, kWhite));
    EXPECT_TRUE(dialog->field("closeButton")->isVisible());
    // Opened from the handbook, the growth buttons are hidden altogether. The next test opens a
    // type from the camp, where they are visible but do nothing.
    for (const char* name : {"trainButton", "changeButton", "upLevelButton"})
        EXPECT_FALSE(dialog->field(name)->isVisible()) << name;
    ASSERT_TRUE(tap(*dialog, "closeButton"));
    // Closing takes a moment, so time has to pass before the dialog is gone from the lookup by
    // name.
    runFor(1);
    EXPECT_EQ(BaseDialog::getDialogForName("CampTankDetailDialog"), nullptr);
}

TEST_F(CampTankDetailDialogTest, GrowthButtonsOpenTheirDialogsOnlyForAnOwnShip) {
    struct Opened {
        std::string className;
        std::string ship;
        bool lineup;
        CampTankDetailDialog::GrowthCallback callback;
    };
    // The factories registered below keep a copy of this pointer, so the list stays valid for as
    // long as the registry holds them, even after the test body has ended.
    auto opened = std::make_shared<std::vector<Opened>>();
    for (const char* name : {"CampTankTrainDialog", "CampTankChangeDialog", "CampTankUpgradeDialog"})
        engine::ClassRegistry::instance()
            .addWith<BaseUi, std::string, bool, CampTankDetailDialog::GrowthCallback>(
                name,
                [opened, name](std::string ship, bool lineup, CampTankDetailDialog::GrowthCallback callback) {
                    // Records the call and returns no dialog, so nothing covers the detail view
                    // and its next button can be tapped at once. Keeping the callback lets the
                    // test play the growth dialog's part later.
                    opened->push_back({name, ship, lineup, std::move(callback)});
                    return std::shared_ptr<BaseUi>();
                });
    json data = fleet();
    // The viewed fleet comes in two parts joined by the id o1: the line-up entry carries the fight
    // attributes, and the ship entry carries type, level and skills.
    data["otherlineup"] = {{"info", {{{"id", "o1"}, {"leader", true}, {"fightattr", {{"hp", 5000}}}}}}};
    data["othertank"] = {
        {"info",
         {{"o1",
           {{"tanktype", "30100"}, {"level", 55}, {"change", 0}, {"skill", {{1, 0}, {11, 0}, {231, 0}}}}}}}};
    fill(data);

    for (const json& args :
         {json{nullptr, "camp", 1, "o1", "other"}, json{nullptr, "camp", 1, "10100", "type"}}) {
        SCOPED_TRACE(args.dump());
        auto idle = open(args);
        for (const char* name : {"trainButton", "changeButton", "upLevelButton"}) {
            EXPECT_TRUE(idle->field(name)->isVisible()) << name;
            // The tap has to reach the button, or the empty list checked after the loop would
            // prove nothing.
            ASSERT_TRUE(tap(*idle, name));
        }
        EXPECT_TRUE(opened->empty());
        idle->close();
        runFrames(30);
    }
    auto other = open({nullptr, "camp", 1, "o1", "other"});
    EXPECT_EQ(label(*other, "textLabelVal4").string(), "55/30") << "the viewed player's ship";
    EXPECT_EQ(label(*other, "textLabelVal5").string(), "5000");
    other->close();
    runFrames(30);

    auto own = open({1, "camp", 1, "101"});
    for (const char* name : {"trainButton", "changeButton", "upLevelButton"})
        ASSERT_TRUE(tap(*own, name));
    ASSERT_EQ(opened->size(), 3u);
    EXPECT_EQ(opened->at(0).className, "CampTankTrainDialog");
    EXPECT_EQ(opened->at(1).className, "CampTankChangeDialog");
    EXPECT_EQ(opened->at(2).className, "CampTankUpgradeDialog");
    EXPECT_EQ(opened->at(2).ship, "101");
    EXPECT_TRUE(opened->at(2).lineup);

    // A refit done in the refit dialog shows once it calls back.
    data["tank"]["info"]["101"]["change"] = 2;
    fill({{"tank", data["tank"]}});
    // Filling the models alone leaves the open dialog as it was; only the callback on the next
    // line makes it read the new refit level.
    EXPECT_EQ(label(*own, "shipNameLabel").string(), "Dauntless");
    opened->at(1).callback("101");
    EXPECT_EQ(label(*own, "shipNameLabel").string(), "Dauntless+2");
    EXPECT_EQ(refitColours(*own), (std::vector<engine::Color4B>{kGreen, kGreen, kWhite, kWhite, kWhite}));
    own->close();
    runFrames(30);
    // The test's own pointer still keeps the object alive, so this covers a call after closing. No
    // expectation follows: the call only has to return.
    opened->at(0).callback("101");  // after the dialog went: nothing
}

TEST_F(CampTankDetailDialogTest, TheSelectionRowsPictureOpensTheShipsDetail) {
    fill(fleet());
    auto row = show<CampTankSelectCellUi>(std::string("103"), false, [](const std::string&) {});
    ASSERT_TRUE(tap(*row, "tankIconButton"));
    auto detail =
        std::dynamic_pointer_cast<CampTankDetailDialog>(BaseDialog::getDialogForName("CampTankDetailDialog"));
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->detailUi()->tankInstanceId(), "103");
    // An earlier test treats 103 as a ship off the line-up, yet the flag is true here, so do not
    // read it as the ship's membership.
    EXPECT_TRUE(detail->isLineup());
}

}  // namespace
}  // namespace camp_test
