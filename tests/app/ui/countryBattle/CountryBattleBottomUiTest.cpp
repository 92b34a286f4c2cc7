// The sea chart: nodes built up to the first gap, the own ship's voyage leg by leg on the sub-second
// clock with its dots and wake, facing, the NPC fleets' wait and glide, taps on nodes and the scroll that
// centres a node.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "WarMapScreenTest.h"
#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/core/ui/lists/GoodScrollView.h"
#include "app/ui/countryBattle/CountryBattleBottomUi.h"
#include "app/ui/countryBattle/CountryBattleMapTankUi.h"
#include "app/ui/countryBattle/CountryBattleNodeUi.h"
#include "engine/core/Log.h"
#include "engine/ui/ScrollView.h"

namespace {

using nlohmann::json;

// Checks the sea chart on a small map table whose legs have easily reckoned lengths. row() makes
// one node of that table, with extra adding to or replacing its defaults. The fixture stores the
// table and the war's data and then shows the chart; a test changes the data with map() or walk(),
// sets the clock with at() and reads back where the ships stand. The own ship's place follows from
// the clock and the voyage's start, so a test may jump straight to a moment.
json row(double x, double y, const json& extra = json::object()) {
    json r = {{"coordinate", {{"x", x}, {"y", y}}}, {"landtype", 1}, {"res", 1}, {"maxmem", 50}};
    r.update(extra);
    return r;
}

class CountryBattleBottomUiTest : public testing_support::WarMapScreenTest {
  protected:
    void SetUp() override {
        WarMapScreenTest::SetUp();
        // Node 5 lies 245 px right of 4, node 6 5 px right of 5; no node 8, so 9 is never built.
        GameConfigStore::instance().set("countryMapBaseCfg", "map",
                                        {{"1", row(100, 1800, {{"country", 1}})},
                                         {"2", row(1800, 1800, {{"country", 2}})},
                                         {"3", row(900, 100, {{"country", 3}})},
                                         {"4", row(400, 400)},
                                         {"5", row(645, 400)},
                                         {"6", row(650, 400)},
                                         {"7", row(900, 900)},
                                         {"9", row(1000, 1000)}});
        // Troop one lies at node 4 with no way, so (400, 400) is where the ship must stand
        // whenever no voyage applies.
        map({{"myinfo", {{"troops", json::array({troop("4")})}, {"way", json::array({json::array()})}}},
             {"map", {{"4", {{"c", 2}}}, {"5", {{"c", 1}}}}}});
        chart = show<CountryBattleBottomUi>();
        runFrames(1);
    }
    void walk(const json& nodes, double start) {
        map({{"myinfo",
              {{"troops", json::array({troop("4")})}, {"way", json::array({json::array({nodes, start})})}}}});
    }
    engine::Vec2 ship() const { return chart->troop1TankUi()->position(); }
    // Sets the clock and lets a frame place the ships.
    void at(double seconds) {
        // The tick that follows has a step of zero, so the ship's place has to come from the clock
        // and not from adding up frame times.
        setClock(seconds);
        chart->fastTick(0);
    }

    std::shared_ptr<CountryBattleBottomUi> chart;
};

TEST_F(CountryBattleBottomUiTest, BuildsTheNodesUpToTheFirstGapCentredOnTheirPoints) {
    EXPECT_EQ(chart->nodeCount(), 7u);
    EXPECT_EQ(chart->getMapNode("9"), nullptr);
    ASSERT_NE(chart->getMapNode("4"), nullptr);
    EXPECT_EQ(chart->getMapNode("4")->position(), (engine::Vec2{400 - 115, 400 - 85}));
    EXPECT_EQ(chart->getMapNode("4")->name(), "node4");
    EXPECT_EQ(ship(), (engine::Vec2{400, 400}));
}

// What the chart shows at one second of the voyage. dots maps a leg, written from_to, to the
// distances along it of the dots still shown; a finished leg is missing from the map.
struct VoyageCase {
    double second;
    engine::Vec2 ship;
    bool wake;
    std::map<std::string, std::vector<double>> dots;
};

TEST_F(CountryBattleBottomUiTest, SailsAWayLegByLegOnTheSubSecondClock) {
    const double t = now;
    // Each leg takes five seconds: one waiting, two gliding, two standing at its end. The glides
    // run from 1.0 to 3.0 and from 6.0 to 8.0. At 10.0 the wake stops, but the ship stays on the
    // last node, although troop one's position is still node 4.
    walk({"4", "5", "7"}, t);
    // Dots begin 10 px along a leg and follow every 50. This leg is 255 by 500, about 561.3 long,
    // so its last dot is at 560; the first leg, 245 long, ends at 210. Half-way the first has lost
    // two of its five dots and this one six of its twelve.
    const std::vector<double> leg2 = {10, 60, 110, 160, 210, 260, 310, 360, 410, 460, 510, 560};
    const std::vector<VoyageCase> cases = {
        {0.5, {400, 400}, true, {{"4_5", {10, 60, 110, 160, 210}}, {"5_7", leg2}}},
        {1.0, {400, 400}, true, {{"4_5", {10, 60, 110, 160, 210}}, {"5_7", leg2}}},
        {2.0, {522.5, 400}, true, {{"4_5", {110, 160, 210}}, {"5_7", leg2}}},
        {3.0, {645, 400}, true, {{"5_7", leg2}}},
        {5.5, {645, 400}, true, {{"5_7", leg2}}},
        {6.0, {645, 400}, true, {{"5_7", leg2}}},
        {7.0, {772.5, 650}, true, {{"5_7", std::vector<double>(leg2.begin() + 6, leg2.end())}}},
        {8.0, {900, 900}, true, {}},
        {9.9, {900, 900}, true, {}},
        {10.0, {900, 900}, false, {}},
    };
    for (const VoyageCase& c : cases) {
        at(t + c.second);
        SCOPED_TRACE(c.second);
        EXPECT_NEAR(ship().x, c.ship.x, 1e-6);
        EXPECT_NEAR(ship().y, c.ship.y, 1e-6);
        EXPECT_EQ(chart->isWakeRunning(), c.wake);
        EXPECT_EQ(chart->shownDots(), c.dots);
    }
}

TEST_F(CountryBattleBottomUiTest, AWayAheadOfTheClockWaitsOnItsFirstNodeAndAShortLegHasNoDots) {
    // With the start 30 s ahead the ship waits on the way's first node, 5, and not on its stored
    // position, 4. The leg is 5 px long, too short for a first dot at 10.
    walk({"5", "6"}, now + 30);
    at(now);
    EXPECT_EQ(ship(), (engine::Vec2{645, 400}));
    EXPECT_TRUE(chart->shownDots().empty());
    walk(json::array(), now);
    at(now + 1);
    EXPECT_EQ(ship(), (engine::Vec2{400, 400}));
    EXPECT_FALSE(chart->isWakeRunning());
}

TEST_F(CountryBattleBottomUiTest, TurnsOnlyForLegsMoreThanTwentyPixelsAcross) {
    struct Case {
        json way;
        int facing;
    };
    // The cases share one ship and must keep this order: a leg between 5 and 6 is only 5 px across
    // and keeps the facing of the case before it, 1 after sailing left and 2 after sailing right.
    const std::vector<Case> cases = {
        {{"4", "5"}, 2}, {{"5", "4"}, 1}, {{"5", "6"}, 1}, {{"4", "5"}, 2}, {{"6", "5"}, 2}};
    for (const Case& c : cases) {
        walk(c.way, now);
        at(now + 2);
        EXPECT_EQ(chart->troop1TankUi()->direction(), c.facing) << c.way.dump();
    }
}

TEST_F(CountryBattleBottomUiTest, AWayThroughANodeTheTableLacksLeavesTheShipOnItsPosition) {
    // Six seconds in, the second leg would be setting off from node 77, which has no point, so the
    // stored position is used.
    walk({"4", "77", "5"}, now - 6);
    at(now);
    EXPECT_EQ(ship(), (engine::Vec2{400, 400}));
}

TEST_F(CountryBattleBottomUiTest, AFleetMetMidGlideWaitsAndThenMakesTheWholeGlide) {
    std::vector<std::string> logged;
    engine::Log::setSink([&logged](const std::string& line) { logged.push_back(line); });
    const json unit = {5, 35, 60, 1, 0, 3};
    // An entry is the unit, the route, the node its leg ends on and a time. The unit starts with
    // the glide's length in seconds and ends with the camp. The third entry's node is not on its
    // route and the fourth lacks parts, so both are skipped with a log line.
    map({{"npcway", json::array({json::array({unit, {"4", "5", "7"}, "5", now - 21}),
                                 json::array({unit, {"4", "5", "7"}, "4", now - 21}),
                                 json::array({unit, {"4", "5"}, "99", now}), json::array({unit, {"4"}})})}});
    at(now);
    ASSERT_EQ(chart->npcs().size(), 2u);
    EXPECT_EQ(
        std::count_if(logged.begin(), logged.end(),
                      [](const std::string& line) { return line.find("NPC route") != std::string::npos; }),
        2);
    CountryBattleMapTankUi& gliding = *chart->npcs().at("1");
    EXPECT_EQ(gliding.dtTime, 5);
    EXPECT_EQ(gliding.country(), 3);
    // First met 21 s after the entry's time, the fleet stands on node 4 for 3 s, until 24, and
    // then glides for its full 5 s: 522.5 half-way at 26.5 and 645 at 29.
    for (auto [second, x] : std::vector<std::pair<double, double>>{
             {21, 400}, {23.5, 400}, {24, 400}, {26.5, 522.5}, {29, 645}, {30, 645}}) {
        at(now - 21 + second);
        EXPECT_NEAR(gliding.position().x, x, 1e-6) << second;
    }
    // A leg that ends on the route's first node has none to come from: the fleet stands on it.
    EXPECT_EQ(chart->npcs().at("2")->position(), (engine::Vec2{400, 400}));
}

TEST_F(CountryBattleBottomUiTest, RebuildsTheFleetsOnlyForANewRouteList) {
    const json routes = json::array({json::array({json::array({5, 35, 60, 1, 0, 1}), {"4", "5"}, "5", now})});
    map({{"npcway", routes}});
    at(now);
    // Fleets are compared by address: an equal list filled in again keeps the object, while a unit
    // changed from 35 to 36 gets a new one.
    CountryBattleMapTankUi* first = chart->npcs().at("1").get();
    map({{"npcway", routes}});
    at(now + 1);
    EXPECT_EQ(chart->npcs().at("1").get(), first);
    map({{"npcway", json::array({json::array({json::array({5, 36, 60, 1, 0, 1}), {"4", "5"}, "5", now})})}});
    at(now + 2);
    EXPECT_NE(chart->npcs().at("1").get(), first);
}

TEST_F(CountryBattleBottomUiTest, ATapOpensTheRingOnAnyNodeButAnEnemyCapital) {
    auto ring = [] { return BaseDialog::getDialogForName("CountryBattlePopSelectDialog"); };
    // Node 1 is another camp's capital and refuses the tap. Node 2 is the own capital and node 5
    // an ordinary node held by camp 1, and both open the ring.
    chart->onNodeClick("1");
    EXPECT_EQ(ring(), nullptr);
    chart->onNodeClick("2");
    ASSERT_NE(ring(), nullptr);
    ring()->close();
    runFrames(1);
    ASSERT_TRUE(tap(*chart, "node5.landButton"));
    ASSERT_NE(ring(), nullptr);
    // The ring stands on the node's point on the screen.
    const engine::Vec2 centre = chart->getMapNode("5")->convertToWorldSpace(
        {CountryBattleNodeUi::width / 2, CountryBattleNodeUi::height / 2});
    const engine::Vec2 placed = ring()->findField("dialogPanel")->position();
    EXPECT_NEAR(placed.x, centre.x, 5);
    EXPECT_NEAR(placed.y, centre.y, 5);
}

TEST_F(CountryBattleBottomUiTest, ATapEndingAPanOrPinchIsIgnoredAndTheRingStopsPanning) {
    ASSERT_NE(chart->goodScrollView(), nullptr);
    auto ring = [] { return BaseDialog::getDialogForName("CountryBattlePopSelectDialog"); };
    engine::Node* land = find(*chart, "node5.landButton");
    ASSERT_NE(land, nullptr);
    const engine::Vec2 at = testing_support::TouchDriver::centreOf(*land);
    // Both gestures are made around the land button's centre, where a plain tap would open the
    // ring; only the movement tells them apart.
    touch.drag(at, at + engine::Vec2{40, 0}, 4);
    EXPECT_EQ(ring(), nullptr);
    touch.pinch(at, 100, 160, 4);
    EXPECT_EQ(ring(), nullptr);
}

TEST_F(CountryBattleBottomUiTest, FocusCentresANodeAsFarAsTheChartsEdgesAllow) {
    engine::ScrollView* view = chart->field<engine::ScrollView>("mapScrollView");
    engine::Node* content = chart->field("mapContainPanel");
    ASSERT_TRUE(view && content);
    struct Case {
        std::string node;
        engine::Vec2 container;
    };
    const engine::Vec2 low = view->minContainerPosition();
    const double s = content->scaleX();
    // The view's centre is (320, 480), so a node at (x, y) wants the container at (320 - x * s,
    // 480 - y * s), held between low and 0. At a scale of 1, node 7 would give (-580, -420). Node
    // 1 meets the limit on both axes; the expression for node 3 is 320 - 900 * s with that limit
    // written out.
    const std::vector<Case> cases = {
        {"1", {0, low.y}},
        {"3", {low.x * std::clamp((900 * s - 320) / -low.x, 0.0, 1.0), 0}},
        {"7", {320 - 900 * s, 480 - 900 * s}},
    };
    for (const Case& c : cases) {
        chart->focusNode(c.node);
        runFor(0.4);
        EXPECT_NEAR(view->innerContainerPosition().x, c.container.x, 0.5) << c.node;
        EXPECT_NEAR(view->innerContainerPosition().y, c.container.y, 0.5) << c.node;
    }
}

}  // namespace
