// The map node's looks as the war's map table changes, the owner-change effect's hold on the mark, the
// own ship's repair countdown, and the damage a chart frame leaves: none without news, one node per change.

#include <gtest/gtest.h>

#include "WarMapScreenTest.h"
#include "app/ui/countryBattle/CountryBattleBottomUi.h"
#include "app/ui/countryBattle/CountryBattleMapTankUi.h"
#include "app/ui/countryBattle/CountryBattleNodeUi.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

using nlohmann::json;

// Drops the alpha from the label's text colour so that a test can compare it with a plain Color3B.
engine::Color3B colourOf(const engine::Label& label) {
    const auto c = label.textColor();
    return {c.r, c.g, c.b};
}

class CountryBattleNodeUiTest : public testing_support::WarMapScreenTest {
  protected:
    // The widget joins the fixture's scene before it is returned, so the frames a test runs next
    // reach it. Nothing here takes it out again; a test that builds nodes in a loop detaches each
    // one itself.
    std::shared_ptr<CountryBattleNodeUi> node(const std::string& id) {
        auto widget = CountryBattleNodeUi::create(id);
        scene->addChild(widget);
        return widget;
    }
    template <class T = engine::Node>
    static T* part(engine::Node& widget, const std::string& name) {
        // Gives null for a name that is not in the tree and also for a part that is not a T. The
        // tests of markers, fires and the change effect rely on this when they compare the result
        // with nullptr to prove that a part is gone.
        return dynamic_cast<T*>(testing_support::TouchDriver::findNamed(widget, name));
    }
};

TEST_F(CountryBattleNodeUiTest, ShowsTheOwnersFlagMarkAndNameColour) {
    // Camp 0 stands for a node without an owner: flag and mark stay hidden and the name is white.
    map({{"map", {{"7", {{"c", 0}}}}}});
    auto widget = node("7");
    runFrames(1);
    EXPECT_FALSE(part(*widget, "flagSprite")->isVisible());
    EXPECT_FALSE(part(*widget, "markSprite")->isVisible());
    EXPECT_EQ(colourOf(*part<engine::Label>(*widget, "nameLabel")), (engine::Color3B{255, 255, 255}));
    // Only the map table changes here, while the widget stays the same, so the checks below prove
    // that one frame is enough for a living node to take over its new owner.
    map({{"map", {{"7", {{"c", 2}}}}}});
    runFrames(1);
    EXPECT_TRUE(part(*widget, "flagSprite")->isVisible());
    EXPECT_EQ(part<engine::Sprite>(*widget, "flagSprite")->pictureName(),
              "ccs/UiImages/countryBattle/countrybattle_img_lanqi.png");
    // The mark and the name use two different blues for camp 2, (31, 168, 255) here and (0, 170,
    // 255) for the name, so the two colour tables must not be merged.
    EXPECT_EQ(part(*widget, "markSprite")->color(), (engine::Color3B{31, 168, 255}));
    EXPECT_EQ(colourOf(*part<engine::Label>(*widget, "nameLabel")), (engine::Color3B{0, 170, 255}));
}

// No map table is set and no frame runs, so these are the tints given at creation: node 3 gets the
// green of camp 3, node 7 the red of camp 1.
TEST_F(CountryBattleNodeUiTest, StartsWithTheCapitalsOwnCampAndCampOneElsewhere) {
    auto capital = node("3");
    auto plain = node("7");
    EXPECT_EQ(part(*capital, "markSprite")->color(), (engine::Color3B{36, 255, 31}));
    EXPECT_EQ(part(*plain, "markSprite")->color(), (engine::Color3B{255, 31, 31}));
}

TEST_F(CountryBattleNodeUiTest, MembersShowOutsideCapitalsWhileTheFirstCountIsNotZero) {
    struct Case {
        std::string node;
        json counts;
        bool shown;
        std::string text;
    };
    // Node 7's row has `res` 0, node 4's 5.
    const std::vector<Case> cases = {{"4", {3, 2}, true, "5"},
                                     {"4", {0, 2}, false, "2"},
                                     {"4", {"2.5", 1}, false, "1"},
                                     {"2", {3, 2}, false, ""}};
    for (const Case& c : cases) {
        // The label adds both counts, but the first alone decides whether the badge shows: {3, 2}
        // reads 5 and shows, while {0, 2} reads 2 and stays hidden. A first count sent as the
        // string "2.5" counts as zero, which leaves 1. Node 2 is a capital, so its badge is hidden
        // whatever the counts, and its empty text skips the label check.
        map({{"map", {{c.node, {{"c", 1}}}}}, {"mem", {{c.node, c.counts}}}});
        auto widget = node(c.node);
        runFrames(1);
        auto* badge = part(*widget, "memBadge");
        EXPECT_EQ(badge->isVisible(), c.shown) << c.node << c.counts.dump();
        if (!c.text.empty()) {
            // The count is read from the badge's last child, so a child added after the label
            // would break this cast.
            const auto* labels = badge->children().back().get();
            EXPECT_EQ(dynamic_cast<const engine::Label*>(labels)->string(), c.text) << c.counts.dump();
        }
        // Three cases use node 4, so each pass removes its widget before the next one is built.
        widget->removeFromParent();
    }
}

// With no resource badge on node 7, its members badge sits at -20, which is 35 higher than the -55
// it has on node 4.
TEST_F(CountryBattleNodeUiTest, ANodeWithoutYieldHidesItsResourceBadgeAndRaisesTheMembers) {
    map({{"map", {{"7", {{"c", 1}}}, {"4", {{"c", 1}}}}}});
    auto dry = node("7");
    auto rich = node("4");
    runFor(1.1);
    EXPECT_FALSE(part(*dry, "resBadge")->isVisible());
    EXPECT_EQ(part(*dry, "memBadge")->position().y, -20);
    EXPECT_TRUE(part(*rich, "resBadge")->isVisible());
    EXPECT_EQ(part(*rich, "memBadge")->position().y, -55);
}

TEST_F(CountryBattleNodeUiTest, TheEventMarkerFollowsTheLiveEventsReward) {
    // The second and third values bracket the current time, so the event is live. The fourth value
    // and the reward string are what the later steps vary.
    map({{"map", {{"7", {{"c", 1}}}}}, {"event", {{"7", {1, now - 10, now + 100, 2, "1_10_1231"}}}}});
    auto widget = node("7");
    runFrames(1);
    engine::Node* first = part(*widget, "eventMarker");
    ASSERT_NE(first, nullptr);
    // Only the reward differs from the first row, and that alone must replace the marker by
    // another node.
    map({{"event", {{"7", {1, now - 10, now + 100, 2, "3_5000"}}}}});
    runFrames(1);
    engine::Node* second = part(*widget, "eventMarker");
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    // The time span is still open, so it is the 0 in fourth place that removes the marker.
    map({{"event", {{"7", {1, now - 10, now + 100, 0, "3_5000"}}}}});
    runFrames(1);
    EXPECT_EQ(part(*widget, "eventMarker"), nullptr);
}

TEST_F(CountryBattleNodeUiTest, FiresBurnOnlyWhileTheNodeIsFoughtOver) {
    map({{"map", {{"7", {{"c", 1}, {"f", 1}}}}}});
    auto widget = node("7");
    runFrames(1);
    ASSERT_NE(part(*widget, "rearFire"), nullptr);
    ASSERT_NE(part(*widget, "frontFire"), nullptr);
    EXPECT_EQ(part(*widget, "frontFire")->children().size(), 1u);
    EXPECT_DOUBLE_EQ(part(*widget, "frontFire")->children().front()->scaleY(), 0.8);
    // The new row leaves `f` out instead of sending 0, so a missing key has to read as no
    // fighting.
    map({{"map", {{"7", {{"c", 1}}}}}});
    runFrames(1);
    EXPECT_EQ(part(*widget, "rearFire"), nullptr);
}

TEST_F(CountryBattleNodeUiTest, TheEffectHoldsTheNewTintFromMaxBombAndHandsOverAtItsEnd) {
    map({{"map", {{"7", {{"c", 1}}}}}});
    auto widget = node("7");
    runFrames(1);
    bool ended = false;
    // The map table still names camp 1 while the effect runs; camp 3 arrives only through the
    // callback. This separates what the effect itself shows from what the map news brings.
    widget->effectChangeTo(3, [&ended] {
        ended = true;
        map({{"map", {{"7", {{"c", 3}}}}}});
    });
    // Partway through the effect the mark already has camp 3's green, but the flag is still the
    // picture of camp 1. The hold on the mark keeps the regular update from tinting it back to the
    // owner in the map table.
    runFrames(52);
    EXPECT_TRUE(widget->markDisableFasttick());
    EXPECT_EQ(part(*widget, "markSprite")->color(), (engine::Color3B{36, 255, 31}));
    EXPECT_EQ(part<engine::Sprite>(*widget, "flagSprite")->pictureName(),
              "ccs/UiImages/countryBattle/countrybattle_img_hongqi.png");
    EXPECT_FALSE(ended);
    // By now the callback has run, the hold is lifted and the effect node is gone, so the flag
    // follows the map table the callback has set.
    runFrames(100);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(widget->markDisableFasttick());
    EXPECT_EQ(part(*widget, "changeEffect"), nullptr);
    EXPECT_EQ(part<engine::Sprite>(*widget, "flagSprite")->pictureName(),
              "ccs/UiImages/countryBattle/countrybattle_img_lvqi.png");
}

TEST_F(CountryBattleNodeUiTest, TheOwnShipReadsTheRepairCountdownWhileTheTroopIsDown) {
    // The repair takes 60 seconds from `deatht`: 20 of them have passed, which leaves the 40 in
    // the label.
    map({{"myinfo", {{"troops", json::array({troop("4", {{"deatht", now - 20}})})}}}});
    auto ship = CountryBattleMapTankUi::create(1);
    scene->addChild(ship);
    runFrames(1);
    auto* name = part<engine::Label>(*ship, "nameLabel");
    EXPECT_EQ(name->string(), "Repairing 40s");
    EXPECT_EQ(colourOf(*name), (engine::Color3B{255, 255, 255}));
    // This is the exact second the repair ends. The ship must show its name again at once and not
    // a countdown of zero.
    setClock(now + 40);
    runFrames(1);
    EXPECT_EQ(name->string(), "Mara");
    EXPECT_EQ(colourOf(*name), (engine::Color3B{0, 170, 255}));
}

}  // namespace
