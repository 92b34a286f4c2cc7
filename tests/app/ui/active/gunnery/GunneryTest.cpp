// The gunnery game and its page: waves on the server clock, the tap rules, the price checks, the flight and
// the hits, the reward display, leaving, the report queue, and the page's buttons and header.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "app/core/ui/dialogs/BaseDialog.h"
#include "app/models/Player.h"
#include "app/network/SocketHelper.h"
#include "app/ui/active/ActiveFixture.h"
#include "app/ui/active/ActivityPage.h"
#include "app/ui/active/gunnery/GunnerDialog.h"
#include "app/ui/active/gunnery/GunnerShell.h"
#include "app/ui/active/gunnery/GunnerTank.h"
#include "app/ui/active/gunnery/GunnerUi.h"
#include "app/ui/active/rankings/SecretLabInfoDialog.h"
#include "app/ui/commonDialog/CommonGetRewardDialog.h"
#include "engine/core/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LoadingBar.h"
#include "support/GameServerSide.h"

namespace active_test {
namespace {

using nlohmann::json;

constexpr const char* kReport = "limactive.getgunnerrewards";

// Three ships of the shipped ship table; part 10 and its pieces are of quality 5, part 7 of quality 4.
json shipTable(int hp = 1000) {
    // `rand` is a ship's weight in the draw. The weights add up to 100, so they read as
    // percentages, and `hp` is the same for all three so that a test can reckon damage without
    // knowing which ship was drawn.
    return {{"1",
             {{"1", {{"rand", 50}, {"hp", hp}, {"tankId", "10100"}}},
              {"2", {{"rand", 30}, {"hp", hp}, {"tankId", "10300"}}},
              {"3", {{"rand", 20}, {"hp", hp}, {"tankId", "30400"}}}}}};
}
// The one ship has weight 0 and can never be drawn. This keeps the field empty for tests about
// shells, where a passing ship could otherwise stop a shot early.
const json kNoShips = {{"1", {{"1", {{"rand", 0}, {"hp", 100}, {"tankId", "10100"}}}}}};

class GunneryTest : public ActiveTest {
  protected:
    // The configuration must be in place before a game opens, since the first wave is drawn on the
    // first frame. The 5000 gold exactly covers a shot of type 2, the type selected at opening.
    void SetUp() override {
        ActiveTest::SetUp();
        gunnerConfig({400, 600, 800});
        fill({{"user", {{"gold", 5000}, {"gem", 100}}}});
    }
    // A price of -1 marks the currency a shell type does not use, so types 1 and 2 cost gold and
    // types 3 and 4 cost gems. `speeds` are divisors: a ship moves 750 / divisor in a frame, so a
    // larger number makes a slower ship.
    static void gunnerConfig(const json& speeds) {
        configs({{"gunner",
                  {{"shell",
                    {{"1", {{"gold", 1000}, {"gem", -1}, {"damage", 100}}},
                     {"2", {{"gold", 5000}, {"gem", -1}, {"damage", 200}}},
                     {"3", {{"gold", -1}, {"gem", 10}, {"damage", 400}}},
                     {"4", {{"gold", -1}, {"gem", 50}, {"damage", 800}}}}},
                   {"tankFreshCd", 4000},
                   {"tankSpeed", speeds}}}});
    }
    // The one frame after show() is what brings the first wave, so callers find the ships already
    // on the field.
    std::shared_ptr<GunnerDialog> open(const json& table) {
        auto game = BaseUi::make<GunnerDialog>(table);
        game->show();
        runFrames(1);
        return game;
    }
    // Opened, and past the cool-down that starts at opening.
    std::shared_ptr<GunnerDialog> ready(const json& table = kNoShips) {
        auto game = open(table);
        runFor(0.5);
        return game;
    }
    // `at` is in the field's coordinates but `drift` is added after the conversion, in world
    // units. Without a drift no move event is sent at all, which makes it a plain tap.
    void tapField(GunnerDialog& game, engine::Vec2 at, engine::Vec2 drift = {}) {
        const engine::Vec2 world = game.mainPanel()->convertToWorldSpace(at);
        touch.down(0, world);
        if (drift.x != 0 || drift.y != 0) touch.move(0, world + drift);
        touch.up(0, world + drift);
    }
    // A shell that has ended leaves a null in its slot, so the size of the list tells how many
    // were fired and the entries that are not null tell how many are in flight.
    static int liveShells(const GunnerDialog& game) {
        int live = 0;
        for (const auto& shell : game.shells())
            live += shell != nullptr;
        return live;
    }
    std::vector<json> reports() const { return sent(kReport); }
    // Answers the report that is out with `rewards`.
    void pay(const std::string& rewards) { answer({{"rewards", rewards}}); }
    // Walks the whole tree from `root`, itself included, parents before children. The pointers own
    // nothing, so they must be used before a frame or a close can remove the nodes.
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

TEST_F(GunneryTest, WavesComeOnTheServerClockFillTheFieldUpToSevenAndPlaceEachShipOnItsRoad) {
    auto game = open(shipTable());
    ASSERT_EQ(game->tanks().size(), 6u) << "the first wave comes on the first frame";
    runFrames(3);
    EXPECT_EQ(game->tanks().size(), 6u) << "no wave within tankFreshCd";
    // The clock moves on by 5 s, past the 4 s of tankFreshCd. Running frames alone does not bring
    // a wave, as the check above shows.
    base().setServerTime(kNow + 5);
    runFrames(1);
    EXPECT_EQ(game->tanks().size(), 7u) << "six ships and one more make seven";
    base().setServerTime(kNow + 10);
    runFrames(1);
    EXPECT_EQ(game->tanks().size(), 7u) << "a full field takes none";

    const std::set<double> speeds{750.0 / 400, 750.0 / 600, 750.0 / 800};
    for (const auto& [key, tank] : game->tanks()) {
        // Roads lie 75 apart with road 6 lowest, at y 140: y 515 gives 6 - 375 / 75 = 1. Lower
        // roads have the higher z order, 105 against 100, so the nearer ships are drawn over those
        // behind.
        const double road = 6 - (tank->position().y - 140) / 75;
        EXPECT_TRUE(road >= 1 && road <= 6 && road == std::floor(road)) << tank->position().y;
        EXPECT_EQ(tank->localZOrder(), 99 + static_cast<int>(road));
        // The exact comparison of doubles holds as long as the speed comes from this same single
        // division.
        EXPECT_TRUE(speeds.contains(tank->moveSpeed())) << tank->moveSpeed();
        EXPECT_EQ(game->mainPanel(), tank->parent());
    }
}

TEST_F(GunneryTest, AFieldOfThreeShipsTakesFour) {
    // Divisor 1 sails 750 a frame and is gone within three frames; divisor 100000 stays. The seed gives a
    // first wave of three of each.
    gunnerConfig({1, 100000});
    // Seeded before the game opens because the first wave is drawn during open(). A change in the
    // number or order of random draws would call for another seed.
    engine::Random::current().seed(3);
    auto game = open(shipTable());
    runFrames(3);
    ASSERT_EQ(game->tanks().size(), 3u);
    base().setServerTime(kNow + 5);
    runFrames(1);
    // Three ships stayed, so the wave may add 7 - 3 = 4. The free room limits it here, not the
    // size of a wave.
    EXPECT_EQ(game->tanks().size(), 7u);
    EXPECT_TRUE(reports().empty()) << "ships that sailed off earn nothing and are not reported";
}

TEST_F(GunneryTest, AKeyDrawnTwiceIsStoredUnderTheKeyPlus10086) {
    engine::Random::current().seed(11);
    auto game = open(shipTable());
    ASSERT_EQ(game->tanks().size(), 6u);
    const std::string first = game->tanks().begin()->first;
    std::set<std::string> before;
    for (const auto& [key, tank] : game->tanks())
        before.insert(key);
    // The same draws again at the same server time: the wave's first key is taken already.
    engine::Random::current().seed(11);
    // Called directly because the server time must stay the same for the draws to give the same
    // keys. With six ships on the field there is room for one more, so just the first key is drawn
    // again and has to be moved.
    game->addTanksToBattle();
    ASSERT_EQ(game->tanks().size(), 7u);
    std::string added;
    for (const auto& [key, tank] : game->tanks())
        if (!before.contains(key)) added = key;
    long long firstDrawn = 0;
    // Taking 10086 off the new key must give a key that was there before. Should none match,
    // firstDrawn stays 0 and the check below fails with both keys in its message.
    for (const auto& key : before)
        if (std::stoll(added) - 10086 == std::stoll(key)) firstDrawn = std::stoll(key);
    EXPECT_NE(firstDrawn, 0) << added << " is no taken key plus 10086 (" << first << ")";
}

TEST_F(GunneryTest, TheWeightedChoiceSkipsWeightsNotAboveZeroAndATableOfNoneSailsNoShip) {
    const json table = {{"a", {{"rand", 0}}},
                        {"b", {{"rand", -5}}},
                        {"c", json::object()},
                        {"d", {{"rand", 3}}},
                        {"e", {{"rand", 1}}}};
    // Only d and e have a weight above zero, so d should come up 3 / (3 + 1) = 0.75 of the time.
    // Zero, negative and missing weights must never be chosen.
    int d = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto key = GunnerDialog::getRandKey(table, "rand");
        ASSERT_TRUE(key == "d" || key == "e");
        d += key == "d";
    }
    // Over 4000 draws the share has a standard deviation of about 0.007, so 0.03 leaves more than
    // four of them on either side and a chance failure is very unlikely.
    EXPECT_NEAR(d / 4000.0, 0.75, 0.03);
    EXPECT_EQ(GunnerDialog::getRandKey({{"x", 2}, {"y", 0}}, std::nullopt), "x") << "the values as weights";
    EXPECT_EQ(GunnerDialog::getRandKey({{"x", {{"rand", 0}}}}, "rand"), std::nullopt);

    auto game = open(kNoShips);
    base().setServerTime(kNow + 5);
    runFrames(1);
    EXPECT_TRUE(game->tanks().empty());
    int lines = 0;
    for (const auto& line : logged)
        lines += line.find("no ship sails") != std::string::npos;
    // Two waves fall due, at opening and after the 5 s, but the message must appear once and not
    // with each wave.
    EXPECT_EQ(lines, 1);
}

TEST_F(GunneryTest, ATapFiresOnlyWhenItStayedATapAboveTheStripAndPastTheSpacingAndCoolDown) {
    struct Case {
        const char* what;
        engine::Vec2 at;
        engine::Vec2 drift;
        bool fires;
    };
    // Drifts are in display units; the field is drawn at 640 / 1334 of its size.
    const Case cases[] = {
        {"a tap", {667, 400}, {}, true},
        {"a drift of 9 in x", {667, 400}, {9, 0}, true},
        {"a move of 11 in x", {667, 400}, {11, 0}, false},
        {"a move of 11 in y", {667, 400}, {0, -11}, false},
        {"a tap at y 130", {667, 130}, {}, false},
        {"a tap just above the strip", {667, 131}, {}, true},
    };
    for (const auto& c : cases) {
        // A new game for each case, so that the cool-down from the last shot cannot be the reason
        // a tap does not fire.
        auto game = ready();
        tapField(*game, c.at, c.drift);
        EXPECT_EQ(liveShells(*game), c.fires ? 1 : 0) << c.what;
        game->close();
    }

    auto game = ready();
    // The point is about 750 units from the gun, a flight of some 0.7 s. The first shell is
    // therefore still in the air when the second is fired at 0.35 s, and both are counted.
    tapField(*game, {300, 700});
    ASSERT_EQ(liveShells(*game), 1);
    runFor(0.25);
    tapField(*game, {300, 700});
    EXPECT_EQ(liveShells(*game), 1) << "0.25 s after a shot";
    // A tap refused by the cool-down is silent, unlike one refused for its price.
    EXPECT_TRUE(toasts().empty());
    runFor(0.1);
    tapField(*game, {300, 700});
    // Both shots cost 5000 and the player was given 5000 once: firing checks the gold held but
    // does not take it from the player's model.
    EXPECT_EQ(liveShells(*game), 2) << "0.35 s after it";
}

TEST_F(GunneryTest, AShotIsPaidByItsTypesCurrencyAndARefusalLeavesTheCoolDownAsItWas) {
    // One short of both cheapest prices, 1000 gold and 10 gems.
    fill({{"user", {{"gold", 999}, {"gem", 9}}}});
    auto game = ready();
    game->ShellButton1Click();
    game->FireToTank({667, 600});
    EXPECT_EQ(liveShells(*game), 0);
    EXPECT_EQ(newestToast(), getlocal("gold") + getlocal("not_enough"));
    fill({{"user", {{"gold", 1000}}}});
    // No time passes between the refusal and this shot, so it could not fire if the refused one
    // had started the cool-down.
    game->FireToTank({667, 600});
    EXPECT_EQ(liveShells(*game), 1) << "the refusal did not restart the cool-down";
    EXPECT_NE(audio->calls.back().find("fire1"), std::string::npos) << "80600 and 80800 sound \"fire1\"";

    for (const int type : {3, 4}) {
        // The last shot started a cool-down, so the game is opened anew before the next type is
        // tried.
        game->close();
        game = ready();
        fill({{"user", {{"gem", type == 3 ? 9 : 49}}}});
        (type == 3 ? game->ShellButton3Click() : game->ShellButton4Click());
        game->FireToTank({667, 600});
        EXPECT_EQ(liveShells(*game), 0) << type;
        EXPECT_EQ(newestToast(), getlocal("gem") + getlocal("not_enough"));
        fill({{"user", {{"gem", type == 3 ? 10 : 50}}}});
        game->FireToTank({667, 600});
        EXPECT_EQ(liveShells(*game), 1) << type;
    }
}

TEST_F(GunneryTest, ThePriceRowShowsEachTypesPriceInRedWhileThePlayerIsShortOfIt) {
    fill({{"user", {{"gold", 3000}, {"gem", 20}}}});
    auto game = ready();
    // With 3000 gold and 20 gems the player can pay 1000 and 10 but not 5000 and 50. The rows are
    // judged against their own currency, not against one shared sum.
    const std::pair<const char*, bool> rows[] = {
        {"1000", false}, {"5000", true}, {"10", false}, {"50", true}};
    for (int n = 1; n <= 4; ++n) {
        auto* label = game->field<engine::Label>("priceLab" + std::to_string(n));
        EXPECT_EQ(label->string(), rows[n - 1].first);
        const engine::Color4B colour = label->textColor();
        // The green channel is enough to tell the colours apart: 35 in the red of a price out of
        // reach, 255 otherwise.
        EXPECT_EQ(colour.g, rows[n - 1].second ? 35 : 255) << n;
        EXPECT_EQ(game->findField("priceImage" + std::to_string(n))->isVisible(), n == 2);
    }
    game->ShellButton3Click();
    EXPECT_EQ(game->shellType(), 3);
    EXPECT_TRUE(game->findField("priceImage3")->isVisible());
    EXPECT_FALSE(game->findField("priceImage2")->isVisible());
    EXPECT_EQ(named(*game->findField("effectPanel3"), "selectionGlow").size(), 1u);
    EXPECT_TRUE(named(*game->findField("effectPanel2"), "selectionGlow").empty());
    // The frame and the glow move with the click itself, while the number in the header is read
    // after one more frame.
    runFrames(1);
    EXPECT_EQ(text(*game, "mainShellLevelLab"), "3");
    EXPECT_EQ(text(*game, "goldNumLab"), "3000");
    EXPECT_TRUE(sent(kReport).empty()) << "selecting sends nothing";
}

TEST_F(GunneryTest, TheGunTurnsToTheTargetAndTheShellArrivesAtDistanceOver1067Point2) {
    struct Case {
        engine::Vec2 target;
        double angle;
    };
    // The gun stands at (667, 45). A target at (967, 345) is 300 across and 300 up, which gives 45
    // degrees; a target to the left gives the negative angle, and straight up is 0.
    for (const Case& c : {Case{{967, 345}, 45}, Case{{367, 345}, -45}, Case{{667, 500}, 0}}) {
        auto game = ready();
        game->FireToTank(c.target);
        EXPECT_NEAR(game->findField("gunnerSprite")->rotation(), c.angle, 1e-9) << c.target.x;
        game->close();
    }

    auto game = ready();
    game->FireToTank({667, 45 + 533.9});  // 533 units after rounding down: 0.4994 s
    ASSERT_EQ(game->shells().size(), 1u);
    // After 29 frames 0.483 s have passed, just short of the 0.4994 s of the flight. Two more make
    // 0.517 s, so the arrival is pinned to within two frames.
    runFor(29 / 60.0);
    EXPECT_EQ(liveShells(*game), 1);
    EXPECT_TRUE(reports().empty());
    runFrames(2);
    EXPECT_EQ(liveShells(*game), 0);
    ASSERT_EQ(game->shells().size(), 1u) << "the ended shell's slot stays";
    ASSERT_EQ(reports().size(), 1u);
    const json params = reports()[0]["params"];
    EXPECT_EQ(params["shellType"], 2);
    // A miss is reported as well: the key is false instead of a text, and the ship list is an
    // empty object because the field is empty.
    EXPECT_EQ(params["tankKey"], false);
    EXPECT_EQ(params["allTanks"], json::object());
    const auto blasts = named(*game->mainPanel(), "shellBlast");
    ASSERT_EQ(blasts.size(), 1u);
    // The rounding down shortens the flight time alone; the blast stands at the exact point aimed
    // at.
    EXPECT_NEAR(blasts[0]->position().y, 45 + 533.9, 1e-6);
    EXPECT_TRUE(blasts[0]->isFlippedX());
    EXPECT_EQ(blasts[0]->localZOrder(), 999);
}

TEST_F(GunneryTest, AShellHitsTheFirstShipItCrossesThereAndOnlyThatShip) {
    gunnerConfig({1000000});  // ships that do not move in the test's time
    auto game = ready(shipTable(1000));
    ASSERT_EQ(game->tanks().size(), 6u);
    // Aim past a ship that is on the field: on the line from the gun through its centre, above every road.
    const engine::Vec2 ship = game->tanks().begin()->second->position();
    // Stretches the line from the gun to the ship until it reaches y 740. For a ship at y 515 the
    // factor is 695 / 470, about 1.48, and x is stretched by the same factor, so the line still
    // passes through the ship.
    const double reach = (740 - GunnerDialog::kGun.y) / (ship.y - GunnerDialog::kGun.y);
    const engine::Vec2 target{GunnerDialog::kGun.x + (ship.x - GunnerDialog::kGun.x) * reach, 740};
    std::map<std::string, double> life;
    for (const auto& [k, tank] : game->tanks())
        life[k] = tank->life();
    game->FireToTank(target);
    // Runs until the report goes out, for at most 120 frames, so a shell that never ends fails the
    // test instead of hanging it.
    for (int frame = 0; frame < 120 && reports().empty(); ++frame)
        runFrames(1);

    ASSERT_EQ(reports().size(), 1u);
    const json params = reports()[0]["params"];
    ASSERT_TRUE(params["tankKey"].is_string()) << "crossing a ship's box is a hit";
    // Another ship may lie on the line before the one aimed at, so the test takes the key of the
    // ship hit from the report and does not assume it.
    const std::string hit = params["tankKey"];
    EXPECT_EQ(params["allTanks"].size(), 6u);
    EXPECT_EQ(params["allTanks"][hit], game->tanks().at(hit)->tankKey());
    // Summing the loss over the whole field shows that no second ship was damaged: type 2 deals
    // 200, and one ship of 1000 falls to 800.
    double lost = 0;
    for (const auto& [k, tank] : game->tanks())
        lost += life[k] - tank->life();
    EXPECT_EQ(lost, 200) << "one ship takes the one shell's damage";
    EXPECT_EQ(game->tanks().at(hit)->life(), 800);
    const auto blasts = named(*game->mainPanel(), "shellBlast");
    ASSERT_EQ(blasts.size(), 1u);
    EXPECT_LT(blasts[0]->position().y, 740) << "it explodes on the ship, not at the tapped point";
    const engine::Rect box = game->tanks().at(hit)->boundingBox();
    EXPECT_LE(std::fabs(blasts[0]->position().y - (box.minY() + box.size.height / 2)), 60);
}

// beAttack returns true when the life is used up. 99 damage on 100 leaves 1 and the ship lives;
// one more brings it to exactly 0, which already counts as dead.
TEST_F(GunneryTest, AShipDiesWhenTheDamageReachesItsLifeAndCarriesItsBarOnItsSide) {
    auto field = engine::Panel::create({1334, 750});
    scene->addChild(field);
    auto tank = GunnerTank::create(3, {{"hp", 100}, {"tankId", "10100"}}, "2", field);
    field->addChild(tank);
    EXPECT_FALSE(tank->beAttack(99));
    EXPECT_EQ(tank->life(), 1);
    runFrames(1);
    EXPECT_DOUBLE_EQ(tank->lifeBar()->percent(), 1);
    EXPECT_TRUE(tank->beAttack(1));
    EXPECT_EQ(tank->life(), 0);
    const auto deaths = named(*field, "tankDeath");
    ASSERT_EQ(deaths.size(), 1u);
    EXPECT_EQ(deaths[0]->parent(), field.get()) << "the death outlives the ship on the field";
    EXPECT_EQ(deaths[0]->scaleX(), 1.6);

    // 10100's posList puts the bar at (89, 62) from the centre; a ship without a row at (70, 30).
    std::set<int> seen;
    // The side a ship comes from is random, so ships are made until both directions have been
    // seen, with 100 tries as the limit.
    for (int i = 0; i < 100 && seen.size() < 2; ++i) {
        auto ship = GunnerTank::create(1, {{"hp", 5}, {"tankId", "10100"}}, "1", field);
        const bool right = ship->direction() > 0;
        seen.insert(ship->direction());
        const engine::Vec2 centre{ship->contentSize().width / 2, ship->contentSize().height / 2};
        // The bar's offset in x is mirrored with the sailing direction, while its height stays the
        // same on both sides.
        EXPECT_EQ(ship->lifeBar()->position().x - centre.x, right ? 89 : -89);
        EXPECT_EQ(ship->lifeBar()->position().y - centre.y, 62);
        EXPECT_EQ(named(*ship, "tankPicture")[0]->isFlippedX(), right);
        // Ships start 100 units outside the field, which is 1334 wide: at -100 when sailing right
        // and at 1334 + 100 = 1434 when sailing left.
        EXPECT_EQ(ship->position().x, right ? -100 : 1434);
        EXPECT_EQ(ship->position().y, 515);
    }
    EXPECT_EQ(seen.size(), 2u);
    // A divisor of 0 would make the speed 750 / 0; treated as 1 it gives 750 a frame. The life of
    // 0 is raised to 1 in the same way.
    gunnerConfig({0});
    auto stranger = GunnerTank::create(6, {{"hp", 0}, {"tankId", "99999"}}, "9", field);
    EXPECT_EQ(stranger->lifeMax(), 1) << "a life below 1 counts as 1";
    EXPECT_EQ(stranger->moveSpeed(), 750) << "a divisor below 1 counts as 1";
    EXPECT_EQ(std::fabs(stranger->lifeBar()->position().x - stranger->contentSize().width / 2), 70);
    EXPECT_EQ(stranger->position().y, 140);
}

TEST_F(GunneryTest, ARewardFloatsOnlyForHitsOfGemsOrQualityFivePartsAndAlwaysToasts) {
    struct Case {
        const char* rewards;
        bool hit;
        bool floats;
        std::string toast;
    };
    const Case cases[] = {
        {"4_20", true, true, "Gemsx20"}, {"4_20", false, false, "Gemsx20"}, {"2_1_10", true, true, ""},
        {"2_1_7", true, false, ""},      {"10_3_101001", true, true, ""},   {"10_3_100701", true, false, ""},
        {"3_5000", true, false, ""},
    };
    for (const auto& c : cases) {
        auto game = ready();
        auto shell = GunnerShell::create(3, json::object());
        // The report is made directly, without a flight. A hit carries both the point and the
        // ship's key, and a miss carries neither, which is why the same 4_20 floats in the first
        // case and not in the second.
        game->sendAndGetReward(*shell, c.hit ? std::optional<engine::Vec2>({400, 300}) : std::nullopt,
                               c.hit ? std::optional<std::string>("77") : std::nullopt);
        pay(c.rewards);
        const RewardRecord reward = parseReward(c.rewards).front();
        // Type 10 is a piece of a part and gets an extra word between its title and its count, in
        // the toast and in the floating text alike.
        const bool piece = reward.rewardType == 10;
        EXPECT_EQ(newestToast(), getlocal("gunnerGet") + reward.title + (piece ? getlocal("piece") : "") +
                                     "x" + std::to_string(*reward.count))
            << c.rewards;
        // The gem cases are compared with fixed text too, since the expectation above is built
        // with parseReward and would follow any error made there.
        if (!c.toast.empty()) {
            EXPECT_EQ(newestToast(), getlocal("gunnerGet") + c.toast);
        }
        const auto icons = named(*game->mainPanel(), "floatingReward");
        EXPECT_EQ(icons.size(), c.floats ? 1u : 0u) << c.rewards << (c.hit ? " hit" : " miss");
        if (c.floats) {
            EXPECT_EQ(icons[0]->tag(), 1000);
            // The z order of 1001 keeps the reward above the blasts, which are drawn at 999.
            EXPECT_EQ(icons[0]->localZOrder(), 1001);
            const auto* label = dynamic_cast<engine::Label*>(named(*icons[0], "floatingRewardText")[0]);
            EXPECT_EQ(label->string(),
                      reward.title + (piece ? getlocal("piece") : "") + "x" + std::to_string(*reward.count));
            runFor(1.3);
            EXPECT_TRUE(named(*game->mainPanel(), "floatingReward").empty()) << "risen and gone";
        }
        EXPECT_EQ(game->rewards(), c.rewards);
        game->close();
    }
}

TEST_F(GunneryTest, AnEmptyRewardChangesNothingAndLeavingShowsEveryRewardJoined) {
    auto game = ready();
    game->closeButtonClick();
    EXPECT_EQ(BaseDialog::getDialogForName("GunnerDialog"), nullptr) << "no rewards: it closes at once";

    game = ready();
    auto shell = GunnerShell::create(1, json::object());
    game->sendAndGetReward(*shell, std::nullopt, std::nullopt);
    // An empty reward must not be joined on: it would leave a stray "|" at the front of the list
    // checked below.
    pay("");
    EXPECT_EQ(game->rewards(), "");
    EXPECT_TRUE(toasts().empty());
    for (const char* reward : {"4_20", "3_5000"}) {
        game->sendAndGetReward(*shell, std::nullopt, std::nullopt);
        pay(reward);
    }
    EXPECT_EQ(game->rewards(), "4_20|3_5000");
    // With rewards collected, leaving first opens the reward dialog with the whole list. The game
    // closes after that dialog's button is pressed.
    game->closeButtonClick();
    auto shown = std::dynamic_pointer_cast<CommonGetRewardDialog>(
        BaseDialog::getDialogForName("CommonGetRewardDialog"));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->rewards(), "4_20|3_5000");
    EXPECT_NE(BaseDialog::getDialogForName("GunnerDialog"), nullptr)
        << "open until the reward dialog's button";
    runFor(0.5);
    ASSERT_TRUE(tap(*shown, "okButton"));
    runFrames(2);
    EXPECT_EQ(BaseDialog::getDialogForName("GunnerDialog"), nullptr);
}

TEST_F(GunneryTest, ReportsOfShellsEndingTogetherAllReachTheServerInOrderAndALateReplyTouchesNothing) {
    auto game = ready();
    game->FireToTank({667, 700});  // 655 units: 0.61 s
    // Long enough for the cool-down to end while the first shell, with 0.61 s to fly, is still in
    // the air. The second ends at about 0.35 + 0.15 = 0.50 s and so overtakes it.
    runFor(0.35);
    game->ShellButton1Click();
    game->FireToTank({667, 200});  // 155 units: 0.15 s
    runFor(0.4);
    ASSERT_EQ(liveShells(*game), 0);
    ASSERT_EQ(reports().size(), 1u) << "one in flight at a time";
    // Reports go in the order in which shells end, so the later shot comes first. The first shell
    // still reports type 2, because a shell keeps the type it was fired with when the selection
    // changes.
    EXPECT_EQ(reports()[0]["params"]["shellType"], 1);
    pay("4_20");
    ASSERT_EQ(reports().size(), 2u) << "the second waited its turn instead of being dropped";
    EXPECT_EQ(reports()[1]["params"]["shellType"], 2);

    game->close();
    // Drops the test's own reference as well, so the second report's reply comes in after the game
    // has been closed and let go.
    game.reset();
    const auto shown = toasts().size();
    answer({{"rewards", "4_20"}, {"user", {{"gem", 321}}}});
    EXPECT_EQ(Player::instance().get("gem"), 321) << "the late reply still fills the models";
    EXPECT_EQ(toasts().size(), shown) << "and shows nothing";
}

TEST_F(GunneryTest, WithoutTheGunneryConfigurationTheFieldShowsAndNothingFiresOrSails) {
    // The null replaces the configuration made in SetUp. Opening, running frames and tapping must
    // all get by without it, even though the ship table itself is filled.
    configs({{"gunner", nullptr}});
    auto game = ready(shipTable());
    EXPECT_TRUE(game->tanks().empty());
    tapField(*game, {667, 400});
    EXPECT_EQ(liveShells(*game), 0);
    EXPECT_NE(game->mainPanel(), nullptr);
}

// Takes over the game's fixture unchanged; the separate name groups the tests of the page apart
// from those of the game.
class GunnerPageTest : public GunneryTest {};

TEST_F(GunnerPageTest, TheGameButtonOpensTheGameOnlyWithTheShipTableOfTheReply) {
    auto first = page("GunnerUi");
    auto& ui = static_cast<GunnerUi&>(*first);
    // Opening the page sends the request for the ship table by itself. Until the reply is in, the
    // game button must do nothing.
    ASSERT_EQ(sent("limactive.getgunnercfg").size(), 1u);
    EXPECT_EQ(sent("limactive.getgunnercfg")[0]["params"], json({{"mtype", 1}}));
    ui.gotoParadeClick();
    EXPECT_EQ(BaseDialog::getDialogForName("GunnerDialog"), nullptr) << "before the reply";
    answer({{"activeCfg", shipTable()}});
    ui.gotoParadeClick();
    runFrames(1);
    auto game = std::dynamic_pointer_cast<GunnerDialog>(BaseDialog::getDialogForName("GunnerDialog"));
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->tanks().size(), 6u);
    game->close();

    // A reply has come this time but its table is empty, which must count the same as having no
    // reply.
    auto second = page("GunnerUi");
    answer({{"activeCfg", json::object()}});
    static_cast<GunnerUi&>(*second).gotoParadeClick();
    EXPECT_EQ(BaseDialog::getDialogForName("GunnerDialog"), nullptr) << "an empty table";
}

TEST_F(GunnerPageTest, TheOtherButtonsOpenThePrizesTheRankingTheRulesAndTheRechargeScreen) {
    json rankingArgs;
    // The creator records the arguments and still returns a dialog of that name, so the button's
    // normal way of opening it can run to its end.
    engine::ClassRegistry::instance().add<BaseUi>("LimtankLankingDialog", [&](const json& args) {
        rankingArgs = args;
        return BaseUi::make<testing_support::NamedDialog>("LimtankLankingDialog");
    });
    auto ui = page("GunnerUi");
    answer({{"activeCfg", shipTable()}});
    ASSERT_TRUE(tap(*ui, "rankingButton"));
    EXPECT_EQ(rankingArgs, json::array({3}));
    ASSERT_TRUE(tap(*ui, "rewardInfoButton"));
    auto prizes =
        std::dynamic_pointer_cast<SecretLabInfoDialog>(BaseDialog::getDialogForName("SecretLabInfoDialog"));
    ASSERT_NE(prizes, nullptr);
    EXPECT_EQ(prizes->variant(), 2);
    // Closing the dialogs between presses makes sure that the next lookup finds what its own
    // button opened.
    BaseDialog::closeAllDialog();
    ASSERT_TRUE(tap(*ui, "gunnerInfoButton"));
    EXPECT_NE(BaseDialog::getDialogForName("CommonMsgBoxDialog"), nullptr);
    BaseDialog::closeAllDialog();
    ASSERT_TRUE(tap(*ui, "FigntlingButton"));
    EXPECT_NE(BaseDialog::getDialogForName("ChargeDialog"), nullptr);
    EXPECT_EQ(title(*ui, "gotoParade"), getlocal("gunnerFire"));
}

TEST_F(GunnerPageTest, TheHeaderShowsTheWindowToTheDayBeforeAMidnightEndAndTurnsRedOnTheLastDay) {
    auto ui = page("GunnerUi");
    EXPECT_FALSE(ui->findField("activityDescLabel")->isVisible());
    EXPECT_EQ(named(*ui, "gunnerDes").size(), 1u);
    // No activity record exists yet, so the text remembered here is the layout's own, and a frame
    // must not overwrite it.
    const std::string kept = text(*ui, "active_time");
    runFrames(1);
    EXPECT_EQ(text(*ui, "active_time"), kept) << "without the state the layout's text stays";

    const json lastDayAhead = {{"st", kNow - 86400}, {"et", kNow + 86401}};
    activity({{"gunner", lastDayAhead}});
    runFrames(1);
    EXPECT_NE(ui->field<engine::Label>("alltimeLable")->textColor().g, 50) << "86401 s left";
    EXPECT_EQ(text(*ui, "active_time"), activityPage::windowText(lastDayAhead));
    // One second later exactly 86400 s are left, and that already counts as the last day. The
    // green channel of 50 identifies the red.
    base().setServerTime(kNow + 1);
    runFrames(1);
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor().g, 50) << "86400 s left";
    // This is one second past the end. The time left is no longer a day or less in the usual
    // sense, and the colour must not fall back.
    base().setServerTime(kNow + 86402);
    runFrames(1);
    EXPECT_EQ(ui->field<engine::Label>("alltimeLable")->textColor().g, 50) << "red for good";
}

TEST_F(GunnerPageTest, AnActivityEndingAtLocalMidnightShowsTheDayBeforeAsItsLastDay) {
    const json state = {{"st", kNow - 86400}, {"et", kMidnight}};
    activity({{"gunner", state}});
    auto ui = page("GunnerUi");
    runFrames(1);
    json later = state;
    // An end one second after midnight belongs to the new day, so its text must differ. An end at
    // midnight itself is shown as the day of the second before, the 15th.
    later["et"] = kMidnight + 1;
    EXPECT_EQ(text(*ui, "active_time"), activityPage::windowText(state));
    EXPECT_NE(activityPage::windowText(state), activityPage::windowText(later));
    EXPECT_EQ(activityPage::localMonthDay(static_cast<double>(kMidnight) - 1).day, 15);
}

}  // namespace
}  // namespace active_test
