// The three route layouts and the route node: which layout a stage count takes, the markers, arrows and
// chest markers with their places, turns and mirrorings, the spot and chest places the dialog uses, and
// the arrow operations.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GateFixture.h"
#include "app/ui/challenge/ChallengePath.h"
#include "engine/ui/Button.h"

namespace gate_test {
namespace {

// One expected arrow: its place in the route, one rotation that is compared with both
// rotationSkewX and rotationSkewY, and its two mirrorings. Row 0 of a table is arrow 1, which lies
// between stages 1 and 2, so a route of n spots has n - 1 rows.
struct Arrow {
    double x, y, rotation;
    bool flipX, flipY;
};

// Every arrow of the three routes as the player must see it.
const std::vector<Arrow> kArrows6 = {{167, 395, 21.8, false, false},
                                     {163, 266, -30.9, true, false},
                                     {227, 134, -10.2, false, false},
                                     {434, 174, -54.3, false, false},
                                     {516, 296, -65.0, false, false}};
const std::vector<Arrow> kArrows10 = {
    {149, 407, 31.4, false, false},  {81, 286, -41.3, true, false},   {114, 101, 48.8, false, true},
    {248, 186, -55.6, false, false}, {351, 323, -77.3, false, false}, {421, 310, 65.4, false, true},
    {459, 164, 107.5, false, true},  {580, 142, -64.0, false, false}, {586, 314, -93.1, false, false}};
// Rotations are compared as plain numbers, not as angles, so the last arrow must hold 274.0; the
// equal turn of -86 would fail.
const std::vector<Arrow> kArrows13 = {
    {164, 440, 12.9, false, false},  {116, 315, 143.6, false, true},  {70, 122, 69.9, false, true},
    {176, 140, -49.3, false, false}, {245, 257, -81.3, false, false}, {282, 407, -103.3, false, false},
    {431, 461, 28.5, false, false},  {502, 299, 86.0, false, false},  {394, 161, 114.4, false, false},
    {447, 68, 8.9, false, false},    {576, 154, -62.1, false, false}, {623, 349, 274.0, false, false}};

// These are the places of the smallChallengeButton fields, not of the spots the dialog puts on the
// route: marker 1 is at (70, 433), while spotPosition(6, 1) gives (82, 438).
const std::vector<engine::Vec2> kMarkers6 = {{70, 433},  {258, 344}, {108, 167},
                                             {344, 135}, {533, 193}, {617, 370}};
// These differ from chestPosition in the same way: chest marker 5 is at (514, 310), while
// chestPosition(6, 5) gives (504, 295).
const std::vector<engine::Vec2> kChestMarkers6 = {{170, 390}, {166, 276}, {230, 148}, {424, 184}, {514, 310}};
const std::vector<engine::Vec2> kMarkers10 = {{59, 454},  {163, 319}, {59, 183}, {214, 78},  {340, 223},
                                              {426, 405}, {501, 265}, {492, 83}, {636, 232}, {599, 415}};
const std::vector<engine::Vec2> kMarkers13 = {{66, 471},  {195, 360}, {70, 225},  {152, 62},  {279, 165},
                                              {315, 306}, {342, 478}, {456, 368}, {434, 258}, {341, 73},
                                              {549, 57},  {637, 242}, {613, 424}};

// num is the stage count handed to the route and spots the size of the layout it must choose, so
// the two differ for counts without a layout of their own. The pointers refer to the constant
// tables above.
struct RouteCase {
    int num;
    int spots;
    const std::vector<Arrow>* arrows;
    const std::vector<engine::Vec2>* markers;
    int chestMarkers;
};

TEST_F(GateTest, EachCountBuildsItsRouteWithEveryMarkerAndArrowInItsPlace) {
    // The counts 8 and 0 have no layout of their own and fall back to the 13-route, yet num() must
    // still return 8 or 0.
    const RouteCase cases[] = {{6, 6, &kArrows6, &kMarkers6, 5},
                               {10, 10, &kArrows10, &kMarkers10, 0},
                               {13, 13, &kArrows13, &kMarkers13, 0},
                               {8, 13, &kArrows13, &kMarkers13, 0},
                               {0, 13, &kArrows13, &kMarkers13, 0}};
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.num);
        auto route = show<ChallengePath>(c.num);
        EXPECT_EQ(route->num(), c.num);
        EXPECT_EQ(route->contentSize(), (engine::Size{700, 530}));
        for (int i = 1; i <= c.spots; ++i) {
            auto* marker = route->field<engine::Button>("smallChallengeButton" + std::to_string(i));
            ASSERT_NE(marker, nullptr) << i;
            EXPECT_EQ(marker->position(), (*c.markers)[i - 1]) << i;
            EXPECT_EQ(marker->contentSize(), (engine::Size{90, 90}));
        }
        // The marker after the last must be missing, which shows that no larger layout was built.
        EXPECT_EQ(route->findField("smallChallengeButton" + std::to_string(c.spots + 1)), nullptr);
        for (int i = 1; i < c.spots; ++i) {
            auto* arrow = route->getArrowByIndex(i);
            ASSERT_NE(arrow, nullptr) << i;
            const Arrow& want = (*c.arrows)[i - 1];
            EXPECT_EQ(arrow->position(), (engine::Vec2{want.x, want.y})) << i;
            EXPECT_DOUBLE_EQ(arrow->rotationSkewX(), want.rotation) << i;
            EXPECT_DOUBLE_EQ(arrow->rotationSkewY(), want.rotation) << i;
            EXPECT_EQ(arrow->isFlippedX(), want.flipX) << i;
            EXPECT_EQ(arrow->isFlippedY(), want.flipY) << i;
            EXPECT_EQ(arrow->contentSize(), (engine::Size{116, 48}));
            EXPECT_TRUE(arrow->isVisible());
            EXPECT_EQ(arrow->opacity(), 255);
        }
        // Arrow indexes run from 1 to spots - 1. Both neighbours of that range, 0 and the spot
        // count itself, must give null.
        EXPECT_EQ(route->getArrowByIndex(c.spots), nullptr);
        EXPECT_EQ(route->getArrowByIndex(0), nullptr);
        // The loop runs to 5 for each route, so the 10- and 13-routes are also checked for having
        // none of the chest markers.
        for (int i = 1; i <= 5; ++i) {
            auto* chest = route->findField("chestButton" + std::to_string(i));
            if (c.chestMarkers == 0) {
                EXPECT_EQ(chest, nullptr);
                continue;
            }
            ASSERT_NE(chest, nullptr);
            EXPECT_EQ(chest->position(), kChestMarkers6[i - 1]);
        }
        // No route here has a dotline, so the setter must accept an index whose dotline is null.
        EXPECT_EQ(route->getDotlineByIndex(1), nullptr);
        route->setDotlineVisible(1, true);
        route->removeFromParent();
    }
}

// setStarVisible(from) hides the arrows from that index up to num - 1, cut to the arrows that
// exist. With 8 stages and from 3 it hides 3 to 7 and leaves 8 to 12 of the 13-route visible; with
// 40 stages and from 11 only 11 and 12 are there to hide. A negative start hides them all.
TEST_F(GateTest, HidingArrowsFromAStageHidesUpToTheCountTheRouteWasBuiltFor) {
    struct Case {
        int num;
        int from;
        std::vector<int> hidden;
    } cases[] = {{8, 3, {3, 4, 5, 6, 7}},
                 {6, 6, {}},
                 {6, 1, {1, 2, 3, 4, 5}},
                 {40, 11, {11, 12}},
                 {6, -3, {1, 2, 3, 4, 5}}};
    for (const Case& c : cases) {
        // The trace joins both inputs in one number: 8 stages from 3 reads 803, and 6 stages from
        // -3 reads 597.
        SCOPED_TRACE(c.num * 100 + c.from);
        auto route = show<ChallengePath>(c.num);
        route->setStarVisible(c.from);
        // The count comes from the layout and not from num, so for 8 stages all 12 arrows are
        // checked, including those past the stage count that must stay visible.
        const int arrows = ChallengePath::routeSpots(c.num) - 1;
        for (int i = 1; i <= arrows; ++i) {
            const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), i) != c.hidden.end();
            EXPECT_EQ(route->getArrowByIndex(i)->isVisible(), !hidden) << i;
        }
        route->removeFromParent();
    }
}

TEST_F(GateTest, OneArrowHidesAndShowsAloneAndIndexesWithoutArrowsChangeNothing) {
    auto route = show<ChallengePath>(6);
    route->setArrowVisible(4, false);
    EXPECT_FALSE(route->getArrowByIndex(4)->isVisible());
    // 0 and 6 lie just outside the arrows 1 to 5 of this route. Hiding them must leave the others
    // alone, which the loop at the end confirms.
    route->setArrowVisible(0, false);
    route->setArrowVisible(6, false);
    route->setArrowVisible(4, true);
    for (int i = 1; i <= 5; ++i)
        EXPECT_TRUE(route->getArrowByIndex(i)->isVisible()) << i;
}

TEST_F(GateTest, MarkersCallNothingAndTheRouteShowsNoSpotOfItsOwn) {
    auto route = show<ChallengePath>(6);
    // The exact child count would expose a stage spot or chest added by the route itself, since it
    // would raise the 16.
    const std::size_t children = route->field("rootPanel")->children().size();
    EXPECT_EQ(children, 16u) << "six markers, five arrows, five chest markers";
    // Both taps must report success, so that the empty lists below mean the markers do nothing and
    // not that they were missed.
    EXPECT_TRUE(tap(*route, "smallChallengeButton3"));
    EXPECT_TRUE(tap(*route, "chestButton2"));
    runFrames(1);
    EXPECT_TRUE(commands().empty());
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(toasts().empty());
}

// Places are looked up by stage count and then stage number, both static, so no route has to be
// built. A stage without a place gives nullopt and not a default point.
TEST_F(GateTest, SpotsAndChestsHaveTheirRoutesPlacesAndNoneBeyondThem) {
    EXPECT_EQ(ChallengePath::spotPosition(6, 1), (engine::Vec2{82, 438}));
    EXPECT_EQ(ChallengePath::spotPosition(6, 6), (engine::Vec2{604, 368}));
    EXPECT_EQ(ChallengePath::chestPosition(6, 5), (engine::Vec2{504, 295}));
    EXPECT_EQ(ChallengePath::chestPosition(6, 6), std::nullopt) << "the last stage of a 6-route has no chest";
    // The last stage of the 10-route shares the chest place of stage 9, unlike the 6- and
    // 13-routes, whose last stages have none.
    EXPECT_EQ(ChallengePath::chestPosition(10, 10), ChallengePath::chestPosition(10, 9));
    EXPECT_EQ(ChallengePath::chestPosition(10, 9), (engine::Vec2{577, 310}));
    EXPECT_EQ(ChallengePath::spotPosition(13, 13), (engine::Vec2{645, 417}));
    EXPECT_EQ(ChallengePath::chestPosition(13, 12), (engine::Vec2{585, 319}));
    EXPECT_EQ(ChallengePath::chestPosition(13, 13), std::nullopt);
    // A count of 14 also falls back to the 13-route, whose places end at stage 13.
    EXPECT_EQ(ChallengePath::spotPosition(14, 14), std::nullopt) << "a stage past 13 has no place";
    EXPECT_EQ(ChallengePath::spotPosition(8, 8), (engine::Vec2{487, 404})) << "8 stages use the 13-route";
    EXPECT_EQ(ChallengePath::spotPosition(6, 0), std::nullopt);
}

}  // namespace
}  // namespace gate_test
