/*
 * Drives battle units through real frames of a battle scene and checks what the player would see:
 * projectiles, bars, tints, smoke, damage figures, names and arrows. A test builds the two fleets
 * as JSON, enters the fight and waits for its start, then calls beAttacked or setFire on units, or
 * lets a replayed shot play out, and steps a fixed number of frames before looking at nodes in the
 * scene's layers. Attackers sit in allT2 and defenders in allT1, both keyed from 1. Times are in
 * seconds and convert at 60 frames each, so the step counts depend on the delays passed in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BattleFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Expendition.h"
#include "app/models/Misc.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

using nlohmann::json;

namespace battle_test {
namespace {

constexpr const char* kShell = "10100";    // class 1: shells from two guns
constexpr const char* kPlane = "30100";    // class 3: planes
constexpr const char* kTorpedo = "80100";  // class 8: torpedoes

// Tests that loop over cases call field once per case and look their units up again in the scene
// it returns, instead of keeping references from the previous fight.
class BattleTankTest : public BattleTest {
  protected:
    // A fight of the fleets given that fires nothing by itself, begun.
    BattleScene& field(const json& attinfo, const json& definfo, const std::string& type = "arena",
                       const json& extras = json::object()) {
        // The fight carries no shots, so whatever flies later comes from the test's own calls.
        // Extras are merged over the top-level keys and replace those of the same name.
        json fight = battle(attinfo, definfo);
        fight.update(extras);
        enter(reply(fight), {{"type", type}, {"bid", 1}});
        untilStarted();
        return *battleScene;
    }

    // Frames until `done` holds, at most `limit`; the count, or -1.
    template <class Done>
    int framesUntil(Done done, int limit = 600) {
        // The condition is tested before the first step, so 0 means it already held. A result of n
        // means exactly n frames were stepped.
        for (int frames = 0; frames <= limit; ++frames) {
            if (done()) return frames;
            step(1);
        }
        return -1;
    }

    // A percentage from 0 to 100, not hit points: 800 left of 1000 reads as 80.
    static double bar(const BattleTank& unit) { return unit.lifeProgress->percentage(); }
};

TEST_F(BattleTankTest, EachWeaponsFirstHitArrivesWhenItsTimingSays) {
    struct Case {
        const char* shooter;
        double delay, arrival;
        bool projectileShown;
    };
    // Shells and torpedoes land 0.30 s after the delay passed in (0.22 to 0.52, 0.72 to 1.02),
    // while a plane's hit lands at the delay itself, 0.82, with its projectile never visible.
    const std::vector<Case> cases = {{kShell, 0.1 + 0.12, 0.52, true},
                                     {kPlane, 0.7 + 0.12, 0.82, false},
                                     {kTorpedo, 0.6 + 0.12, 1.02, true}};
    for (const auto& c : cases) {
        auto& scene = field(json::array({slot(c.shooter, 1000)}), json::array({slot(kShell, 1000)}));
        auto& shooter = *scene.allT2.at(1);
        auto& target = *scene.allT1.at(1);
        // In the braces the second value is the damage, the third the fatal flag and the fourth
        // the hit points left; the bar is expected at 800 of 1000, which is 80.
        target.beAttacked(c.delay, shooter, {1, 200, 0, 800}, false, false);
        // This compares pointers, not text. It works because the table stores the constant
        // kTorpedo itself; a separately written "80100" need not match.
        const bool torpedo = c.shooter == kTorpedo;
        auto* layer = torpedo ? scene.torpedo_Layer.get() : scene.r_shellLayer.get();
        ASSERT_EQ(layer->childCount(), 1u) << c.shooter;
        // Copying the child's smart pointer keeps the projectile alive for the visibility check
        // even after its layer drops it.
        auto projectile = layer->children().front();
        bool everShown = false;
        const int frames = framesUntil([&] {
            // Visibility is sampled before the bar is checked, so the arrival frame counts too and
            // a projectile shown for a single frame is still noticed.
            everShown = everShown || projectile->isVisible();
            return bar(target) < 100;
        });
        // An arrival between two frames shows on the later one: 0.52 s is 31.2 frames, so 32; 0.82
        // s gives 50 and 1.02 s gives 62. Subtracting 1e-6 keeps rounding noise from pushing an
        // exact product up by one frame.
        EXPECT_EQ(frames, static_cast<int>(std::ceil(c.arrival * 60 - 1e-6))) << c.shooter;
        EXPECT_EQ(bar(target), 80) << c.shooter;
        EXPECT_EQ(everShown, c.projectileShown) << c.shooter;
    }
}

TEST_F(BattleTankTest, AMissSplashesBesideTheShipAndLeavesItsBarTintAndSmokeAlone) {
    auto& scene = field(json::array({slot(kShell, 1000)}), json::array({slot(kShell, 1000)}));
    auto& shooter = *scene.allT2.at(1);
    auto& target = *scene.allT1.at(1);
    // Taken before the launch because the container may move while the shell flies. The splash is
    // measured from this point, the miss sprite from the container's position at the end.
    const auto aimedAt = target.container->position();
    // Zero damage is what makes this a miss; the hit points left stay at 1000.
    target.beAttacked(0.22, shooter, {1, 0, 0, 1000}, false, false);
    // 32 frames is the first step past the shell's arrival at 0.52 s.
    step(32);
    EXPECT_EQ(bar(target), 100);
    EXPECT_EQ(target.sprite->color(), (engine::Color3B{255, 255, 255}));
    EXPECT_FALSE(target.hasSmoke);
    ASSERT_EQ(scene.r_bombLayer->childCount(), 1u);
    const auto splash = scene.r_bombLayer->children().front()->position() - aimedAt;
    // The splash may fall on either side, so the offsets are compared without their signs.
    EXPECT_EQ(std::abs(splash.x), 40);
    EXPECT_EQ(std::abs(splash.y), 15);
    ASSERT_EQ(scene.topLayer->childCount(), 1u);
    const auto miss = scene.topLayer->children().front()->position() - target.container->position();
    EXPECT_LT(std::hypot(miss.x, miss.y), 1);
    EXPECT_EQ(scene.r_bombStopLayer->childCount(), 0u);
    step(20 * 5);  // the splash's 20 frames and the miss sprite's rise are over
    EXPECT_EQ(scene.r_bombLayer->childCount(), 0u);
    EXPECT_EQ(scene.topLayer->childCount(), 0u);
}

TEST_F(BattleTankTest, DamageTintsTheShipUpdatesItsBarAndAttachesTheSmokeOnceBelowHalf) {
    auto& scene = field(json::array({slot(kShell, 1000)}), json::array({slot(kShell, 1000)}));
    auto& shooter = *scene.allT2.at(1);
    auto& target = *scene.allT1.at(1);
    struct Hit {
        double left;
        double bar;
        bool smoke;
    };
    // The bar follows the hit points left, not the damage: damage stays at 100 while the remainder
    // goes 1000, 600, 400, 300. Smoke starts at 40 percent, and the third hit is there to show
    // that no second smoke is added.
    for (const auto& h : std::vector<Hit>{{600, 60, false}, {400, 40, true}, {300, 30, true}}) {
        target.beAttacked(0.22, shooter, {1, 100, 0, h.left}, false, false);
        step(32);
        EXPECT_EQ(bar(target), h.bar);
        // Red at the arrival, on its way back to white.
        EXPECT_EQ(target.sprite->color().r, 255);
        // Frame 32 falls slightly after the arrival, so the fade back to white may have begun; a
        // small green value is allowed instead of exactly 0.
        EXPECT_LT(target.sprite->color().g, 20);
        EXPECT_EQ(target.hasSmoke, h.smoke);
        step(60);
        EXPECT_EQ(target.sprite->color(), (engine::Color3B{255, 255, 255}));
    }
    // hasSmoke can't tell one smoke node from two, so the children with that name are counted.
    int smokes = 0;
    for (const auto& child : target.container->children())
        smokes += child->name() == "smoke";
    EXPECT_EQ(smokes, 1);
}

TEST_F(BattleTankTest, AFatalHitStopsTheShipAtLaunchAndSinksItOnArrivalWithoutBarOrImpact) {
    auto& scene = field(json::array({slot(kShell, 1000)}), json::array({slot(kShell, 1000)}));
    auto& shooter = *scene.allT2.at(1);
    auto& target = *scene.allT1.at(1);
    // Gives the doomed ship two shots of its own, so that the halt can be seen: fireNum must still
    // be 2 after 31 frames.
    target.setFire(0.02, 2, {&shooter, &shooter}, false);
    target.beAttacked(0.22, shooter, {1, 1000, 1, 0}, false, false);
    // The ship counts as dead as soon as the fatal hit is launched, before any frame is stepped,
    // though it stays visible until the shell arrives.
    EXPECT_TRUE(target.bdead);
    const auto ticks = target.tickIndex;
    // Stops one frame short of the arrival on frame 32; the next single step is the one that sinks
    // the ship.
    step(31);
    EXPECT_EQ(target.tickIndex, ticks);
    EXPECT_EQ(target.fireNum, 2);
    EXPECT_TRUE(target.container->isVisible());
    step(1);
    EXPECT_FALSE(target.container->isVisible());
    EXPECT_TRUE(target.isSpace);
    // The bar keeps its old value on a fatal hit, so a full bar here doesn't mean the ship
    // survived.
    EXPECT_EQ(bar(target), 100);
    EXPECT_EQ(scene.r_bombLayer->childCount(), 1u);
    EXPECT_EQ(scene.r_bombStopLayer->childCount(), 0u);
    EXPECT_GT(scene.shotReplay().r_ShakeStTime, 0);
    ASSERT_EQ(scene.topLayer->childCount(), 1u);
    auto* figure = dynamic_cast<engine::Label*>(scene.topLayer->children().front().get());
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->string(), "-1000");
    EXPECT_EQ(figure->scaleX(), 0);  // growing from nothing to 3 times its scale of 1
    step(6);
    EXPECT_NEAR(figure->scaleX(), 3, 0.01);
}

TEST_F(BattleTankTest, ATwoGunShipWithOneTargetFiresTwiceAndOneProjectileShowsNoFigure) {
    // Built without field because the fight needs a shot in its replay: 250 damage to the defender
    // in slot 1, leaving 750.
    json fight = battle(json::array({slot(kShell, 1000)}), json::array({slot(kShell, 1000)}),
                        json::array({shot(1, 1, {{1, 250, 0, 750}})}));
    enter(reply(fight), {{"type", "arena"}, {"bid", 1}});
    untilStarted();
    auto& scene = *battleScene;
    step(18);  // the first shot's counted tick
    EXPECT_EQ(scene.r_shellLayer->childCount(), 2u);
    step(12);
    EXPECT_EQ(scene.l_shellLayer->childCount(), 2u);  // a flash from each gun
    step(20);
    // Both projectiles leave a node on topLayer, but one of them is not a label and is listed as
    // "empty". Sorting makes the check independent of child order.
    std::vector<std::string> figures;
    for (const auto& child : scene.topLayer->children()) {
        auto* label = dynamic_cast<engine::Label*>(child.get());
        figures.push_back(label ? label->string() : "empty");
    }
    std::sort(figures.begin(), figures.end());
    EXPECT_EQ(figures, (std::vector<std::string>{"-250", "empty"}));
    // Two projectiles, one loss: 750 of 1000 is 75, so the damage isn't applied per gun.
    EXPECT_EQ(bar(*scene.allT1.at(1)), 75);
}

TEST_F(BattleTankTest, APlaneVolleySendsItsBombersOnceSixOfThemForEightTargets) {
    for (int targets : {3, 8}) {
        json defenders = json::array();
        // Eight defenders stand in both cases; what varies is how many of them are handed to the
        // volley, so the plane count follows the targets and not the fleet size.
        for (int k = 0; k < 8; ++k)
            defenders.push_back(slot(kShell, 1000));
        auto& scene = field(json::array({slot(kPlane, 1000)}), defenders);
        auto& shooter = *scene.allT2.at(1);
        std::vector<ReplayUnit*> volley;
        for (int k = 1; k <= targets; ++k)
            volley.push_back(scene.allT1.at(k).get());
        shooter.setFire(0.02, targets, volley, false);
        std::set<engine::Node*> groups;
        std::size_t planes = 0;
        for (int frame = 0; frame < 150; ++frame) {
            step(1);
            // Nodes are remembered by address, so a group that stays for many frames counts once,
            // and its planes are counted when it is first seen. Three targets give 4 planes, eight
            // give 6.
            for (const auto& child : scene.topLayer->children())
                if (child->name() == "bombers" && groups.insert(child.get()).second)
                    planes = child->childCount();
        }
        EXPECT_EQ(groups.size(), 1u) << targets;
        EXPECT_EQ(planes, targets == 8 ? 6u : 4u) << targets;
        EXPECT_EQ(shooter.fireNum, 0) << targets;
    }
}

TEST_F(BattleTankTest, AShipIsNamedWithItsGradeAndColouredByItsQuality) {
    auto colour = [](const char* name) {
        auto rgb = commonCfg::instance().colour(name);
        return engine::Color4B{rgb->r, rgb->g, rgb->b, 255};
    };
    struct Case {
        const char* type;
        int grade;
        std::string suffix;
        const char* colour;
    };
    // Grades 1 to 5 add " +n", while 0 and 6 add nothing. At grade 6 the first ship's colour moves
    // from quality 5 to quality 6, but "11300" keeps quality 3 at either grade.
    const std::vector<Case> cases = {
        {kShell, 0, "", "colorQuality5"},    {kShell, 3, " +3", "colorQuality5"},
        {kShell, 5, " +5", "colorQuality5"}, {kShell, 6, "", "colorQuality6"},
        {"11300", 6, "", "colorQuality3"},   {"11300", 1, " +1", "colorQuality3"},
    };
    json attackers = json::array();
    for (const auto& c : cases)
        attackers.push_back(slot(c.type, 100, c.grade));
    auto& scene = field(attackers, json::array());
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const auto& unit = *scene.allT2.at(static_cast<int>(n) + 1);
        EXPECT_EQ(unit.tankNamelabel->string(),
                  getlocal(std::string("tank") + cases[n].type) + cases[n].suffix)
            << n;
        EXPECT_EQ(unit.tankNamelabel->textColor(), colour(cases[n].colour)) << n;
    }
}

TEST_F(BattleTankTest, ClassesDecideWeaponAndGunsAndAnUnknownShipIsAOneGunShellShip) {
    // Registers a ship of class 9, a class with no special weapon here, to tell a known ship of
    // another class apart from "99999", which is not registered in this test and reports class 0.
    GameConfigStore::instance().set("tankCfg", "77777", {{"tankType", 9}, {"quality", 2}});
    struct Case {
        const char* type;
        int shipClass, weapon, guns;
    };
    const std::vector<Case> cases = {
        {kShell, 1, 1, 2}, {kPlane, 3, 2, 1}, {kTorpedo, 8, 3, 1}, {"77777", 9, 1, 1}, {"99999", 0, 1, 1}};
    json attackers = json::array();
    for (const auto& c : cases)
        attackers.push_back(slot(c.type, 100));
    auto& scene = field(attackers, json::array({slot(kShell, 100)}));
    for (std::size_t n = 0; n < cases.size(); ++n) {
        auto& unit = *scene.allT2.at(static_cast<int>(n) + 1);
        EXPECT_EQ(unit.tankType, cases[n].shipClass) << cases[n].type;
        EXPECT_EQ(unit.fireType, cases[n].weapon) << cases[n].type;
        EXPECT_EQ(unit.fireQuantity, cases[n].guns) << cases[n].type;
    }
    // The unknown ship must also be able to shoot: its shell lands within 40 frames and leaves 90
    // of 100.
    auto& unknown = *scene.allT2.at(5);
    scene.allT1.at(1)->beAttacked(0.22, unknown, {1, 10, 0, 90}, false, false);
    step(40);
    EXPECT_EQ(bar(*scene.allT1.at(1)), 90);
}

TEST_F(BattleTankTest, IdleCyclesStaggerBySlotAndOnlyDriftingShipsLeaveHome) {
    json attackers = json::array();
    for (int k = 0; k < 8; ++k)
        attackers.push_back(slot(kShell, 100));
    auto& scene = field(attackers, json::array());
    std::vector<long long> firstMove(8, -1);
    for (int frame = 0; frame < 70; ++frame) {
        for (int k = 1; k <= 8; ++k) {
            const auto& unit = *scene.allT2.at(k);
            // Stores only the first move of each slot, as ticks past 27 * k + 260. Slot 1 is
            // measured from 287 and slot 8 from 476.
            if (firstMove[k - 1] < 0 && unit.randMove) firstMove[k - 1] = unit.tickIndex - (27LL * k + 260);
        }
        step(1);
    }
    // These waits bring tickIndex to a multiple of 60: 287 + 13 = 300, 314 + 46 = 360, 341 + 19 =
    // 360, up to 476 + 4 = 480. Changing the stagger or the cycle length changes the whole list.
    EXPECT_EQ(firstMove, (std::vector<long long>{13, 46, 19, 52, 25, 58, 31, 4}));

    auto& bosses = field(json::array({slot(kShell, 100)}),
                         json::array({slot("90001", 500), slot("90002", 500), slot("90003", 500)}),
                         "worldnpc", {{"maxWorldHp", 1000}});
    // Tracks the greatest distance from tankPosition over 240 frames, or 4 s, since a drifting
    // ship may be back home on the last frame.
    std::vector<double> farthest(3, 0);
    for (int frame = 0; frame < 240; ++frame) {
        step(1);
        for (int k = 1; k <= 3; ++k) {
            const auto& unit = *bosses.allT1.at(k);
            const auto away = unit.container->position() - unit.tankPosition;
            farthest[k - 1] = std::max(farthest[k - 1], std::hypot(away.x, away.y));
        }
    }
    EXPECT_EQ(farthest[0], 0);
    // The middle boss alone drifts, by at most 5 across and 2 up or down, about 5.39 in a straight
    // line.
    EXPECT_NEAR(farthest[1], std::hypot(5, 2), 1e-9);
    EXPECT_EQ(farthest[2], 0);
    EXPECT_EQ(bosses.allT1.at(2)->tankPosition, (engine::Vec2{80, 750}));
}

TEST_F(BattleTankTest, ABossBarStartsAtItsShareOfTheFullHitPointsAndIsMeasuredAgainstThem) {
    struct Case {
        double slotHp;
        json maxWorldHp;
        double start, afterHit, maxLife;
    };
    // The bar is the slot's hit points over maxWorldHp, capped at 100: 500 of 1000 is 50, and 1500
    // of 1000 is 100. With a maximum of 0 or none, the slot's own 500 becomes the full value, so
    // 250 left reads 50 instead of 25.
    const std::vector<Case> cases = {{500, 1000, 50, 25, 1000},
                                     {1500, 1000, 100, 25, 1000},
                                     {500, 0, 100, 50, 500},
                                     {500, nullptr, 100, 50, 500}};
    for (const auto& c : cases) {
        json extras = json::object();
        // A null case leaves the key out altogether, which is tested apart from an explicit 0.
        if (!c.maxWorldHp.is_null()) extras["maxWorldHp"] = c.maxWorldHp;
        auto& scene = field(json::array({slot(kShell, 100)}), json::array({slot("90001", c.slotHp)}),
                            "worldnpc", extras);
        auto& boss = *scene.allT1.at(1);
        EXPECT_EQ(bar(boss), c.start) << c.slotHp << " " << c.maxWorldHp;
        EXPECT_EQ(boss.maxLife, c.maxLife);
        boss.beAttacked(0.22, *scene.allT2.at(1), {1, 10, 0, 250}, false, false);
        step(32);
        EXPECT_EQ(bar(boss), c.afterHit) << c.slotHp << " " << c.maxWorldHp;
    }
}

TEST_F(BattleTankTest, InAWorldBossFightTheAttackersShowTheBossSkillsArrow) {
    // The buff is set before the fight is entered, so it is in place while the scene is being
    // built.
    Expendition::instance().update({{"info", {{"worldnpc", {{"buff", 1}}}}}});
    auto& scene =
        field(json::array({slot(kShell, 100), slot(kPlane, 100), slot("40500", 100), slot(kTorpedo, 100)}),
              json::array({slot("90001", 100)}), "worldnpc");
    // The declared std::string return makes EXPECT_EQ compare text; returning the literals
    // directly would compare pointers. A picture name with "jiantou02" means down, other "jiantou"
    // names mean up.
    auto arrowOf = [](const BattleTank& unit) -> std::string {
        for (const auto& child : unit.container->children())
            if (auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
                sprite && sprite->pictureName().find("jiantou") != std::string::npos)
                return sprite->pictureName().find("jiantou02") != std::string::npos ? "down" : "up";
        return "none";
    };
    // Skill 1 strengthens classes 8 and 4 and weakens class 1.
    EXPECT_EQ(arrowOf(*scene.allT2.at(1)), "down");
    EXPECT_EQ(arrowOf(*scene.allT2.at(2)), "none");
    EXPECT_EQ(arrowOf(*scene.allT2.at(3)), "up");
    EXPECT_EQ(arrowOf(*scene.allT2.at(4)), "up");
    EXPECT_EQ(arrowOf(*scene.allT1.at(1)), "none");
}

TEST_F(BattleTankTest, WithNamesOffTheShootersAndTargetsNamesShowDuringTheShotOnly) {
    // Switched off before the scene is entered, so the labels start hidden and whatever shows them
    // later is the shot.
    Misc::instance().setNameVisible(false);
    auto& scene = field(json::array({slot(kShell, 1000)}), json::array({slot(kShell, 1000)}));
    auto& shooter = *scene.allT2.at(1);
    auto& target = *scene.allT1.at(1);
    EXPECT_FALSE(target.tankNamelabel->isVisible());
    shooter.setFire(0.02, 1, {&target}, false);
    target.beAttacked(0.22, shooter, {1, 100, 0, 900}, false, false);
    // 13 frames is just under the 0.22 s delay, so both names are already showing before the shell
    // is due to leave.
    step(13);
    EXPECT_TRUE(shooter.tankNamelabel->isVisible());
    EXPECT_TRUE(target.tankNamelabel->isVisible());
    // 13 + 19 reaches the arrival on frame 32. The impact's 1.52 s is 91.2 frames, so it is still
    // there after 91 more and gone two frames later, together with the target's name.
    step(19 + 91);  // the arrival and the 1.52 s of the impact
    EXPECT_EQ(scene.r_bombStopLayer->childCount(), 1u);
    step(2);
    EXPECT_EQ(scene.r_bombStopLayer->childCount(), 0u);
    EXPECT_FALSE(target.tankNamelabel->isVisible());
}

}  // namespace
}  // namespace battle_test
