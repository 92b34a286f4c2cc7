// The battle's effects: the skill cut-ins with their timing, placing and pictures, the skill's name, the
// damage figures, the shake, the sea with its drifting ice, and the weather.

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BattleFixture.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/WzCfg.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/models/Setting.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/ui/Label.h"
#include "support/FreshProcess.h"

using nlohmann::json;

namespace battle_test {
namespace {

json param(const std::string& type, const json& bid) {
    return {{"type", type}, {"bid", bid}};
}

// Adds one known skill, 900, to the battle fixture and plays its cut-in by hand. The callback
// handed to playSkillAnimation raises applied, so a test can tell whether the skill's step was
// carried out and how often.
class BattleEffectsTest : public BattleTest {
  protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameConfigStore::instance().set("skillCfg", "900", {{"actionRate", 5000}, {"baseSkill", 900}});
        wzCfg().set(getPlatLanguage(), {{"skill_900", "Broadside"}});
    }

    // A fight of one ship a side whose shots hit nothing, started; the cut-ins are played by hand.
    std::shared_ptr<BattleScene> fight(const json& attacker, const json& defender, int speed = 1) {
        Setting::instance().update({{"info", {{"battlespd", speed}}}});
        auto scene = enter(reply(battle(json::array({attacker}), json::array({defender}), quietReport())),
                           param("arena", 1));
        untilStarted();
        return scene;
    }

    // Plays the skill of the side's ship 1 and runs until its cut-in is on screen and playing.
    BaseUi& cutIn(BattleScene& scene, int side) {
        auto& shooter = *scene.tank(side, 1);
        scene.playSkillAnimation([this] { ++applied; }, side, 900, shooter);
        EXPECT_TRUE(shooter.gathering) << "the charge plays first";
        // Goes frame by frame and stops as soon as the cut-in appears, for 60 frames at most, so a
        // charge that never ends cannot hang the test. The extra frame afterwards gets the
        // timeline moving.
        for (int i = 0; i < 60 && !scene.skillEffect; ++i)
            step(1);
        EXPECT_TRUE(scene.skillEffect);
        EXPECT_FALSE(shooter.gathering);
        step(1);
        return static_cast<BaseUi&>(*scene.skillEffect);
    }

    // Plays of the sound file whose path holds `name`.
    int sounds(const std::string& name) const {
        int count = 0;
        for (const auto& call : audio->calls)
            count += call.find(name) != std::string::npos;
        return count;
    }

    int applied = 0;
};

// Speed 2 cuts the length to 84/120 = 0.7 of that at speed 1: the first shot moves from 0.64 s to
// 0.448 s and the close from 2 s to 1.4 s.
TEST_F(BattleEffectsTest, ACutInLastsTwoSecondsAtSpeedOneAndOnePointFourAtSpeedTwo) {
    struct Case {
        int speed;
        double timeSpeed, fire1, closing;
    };
    for (const auto& c : {Case{1, 100.0 / 120, 0.64, 2}, Case{2, 100.0 / 84, 0.448, 1.4}}) {
        audio->calls.clear();
        applied = 0;
        auto scene = fight(slot("10100", 900), slot("10100", 900), c.speed);
        auto& ui = cutIn(*scene, 2);
        // ui is a reference into the scene's cut-in and must not be used after the close; this
        // weak pointer can be, and shows that nothing kept the node.
        const std::weak_ptr<engine::Node> held = scene->skillEffect;
        auto* timeline = ui.animation();
        ASSERT_TRUE(timeline);
        ASSERT_TRUE(cache->textures.count("ccs/plist/skillEffect1.webp"));
        EXPECT_EQ(cache->textures.at("ccs/plist/skillEffect1.webp"), engine::PixelFormat::RGBA4444);
        EXPECT_EQ(cache->defaultFormat, engine::PixelFormat::RGBA8888) << "back to 32 bits after the build";
        EXPECT_NEAR(timeline->timeSpeed(), c.timeSpeed, 1e-9) << c.speed;
        EXPECT_FALSE(timeline->isLooping());
        EXPECT_EQ(sounds("skilFontAudio"), 1);
        // The shot and the close are checked 0.05 s before and after they are due. At speed 1 the
        // runs end at 0.59, 0.69, 1.95 and 2.05 s, around the shot at 0.64 s and the close at 2 s.
        runGame(c.fire1 - 0.05);
        EXPECT_EQ(sounds("skill/19_1"), 0) << "the key at frame 0 passes unheard";
        runGame(0.1);
        EXPECT_EQ(sounds("skill/19_1"), 1) << c.speed;
        runGame(c.closing - c.fire1 - 0.1);
        EXPECT_EQ(applied, 0) << "Fire2 does nothing";
        EXPECT_TRUE(scene->skillEffect);
        runGame(0.1);
        EXPECT_EQ(applied, 1) << c.speed;
        EXPECT_FALSE(scene->skillEffect);
        EXPECT_TRUE(held.expired()) << "removed and dropped";
        EXPECT_EQ(sounds("skill/19_1"), 1);
    }
}

TEST_F(BattleEffectsTest,
       TheAttackersCutInIsMirroredFromTheRightEdgeWithItsFlashOnTheFirePointAndItsNameUpright) {
    auto scene = fight(slot("10100", 900), slot("10100", 900));
    // Side 2 is the attacker. Its cut-in sits at x 640 with scale -1, so what is drawn to the
    // right of the origin runs left from the right edge.
    for (int side : {2, 1}) {
        auto& ui = cutIn(*scene, side);
        EXPECT_EQ(ui.position(), (engine::Vec2{side == 2 ? 640.0 : 0.0, 0}));
        EXPECT_EQ(ui.scaleX(), side == 2 ? -1 : 1);
        auto* ship = ui.findField("shipSprite");
        auto* flash = ui.findField("fireSprite");
        ASSERT_TRUE(ship && flash);
        EXPECT_EQ(static_cast<engine::Sprite&>(*ship).pictureName(),
                  "ccs/BigImages/ship_show/ship_show_10100.webp");
        // posList_1 of ship 10100 puts its muzzle at (128, 161) of its show picture.
        EXPECT_EQ(flash->position(),
                  (engine::Vec2{128 - ship->contentSize().width / 2, 161 - ship->contentSize().height / 2}));
        EXPECT_EQ(flash->parent(), ship->parent()) << "the flash moves and mirrors with the ship";
        EXPECT_FALSE(ui.findField("paintPicPanel")->isVisible()) << "no paint scheme, no portrait";
        ASSERT_TRUE(scene->skill_text);
        auto& name = static_cast<engine::Label&>(*scene->skill_text);
        EXPECT_EQ(name.string(), "Broadside");
        // The two places mirror each other: 448 is 192 from the right edge of the 640 wide screen.
        // The name itself is not flipped, or it would read backwards.
        EXPECT_EQ(name.position(), (engine::Vec2{side == 2 ? 448.0 : 192.0, 576}));
        EXPECT_GT(name.scaleX(), 0) << "not mirrored";
        EXPECT_GT(name.localZOrder(), ui.localZOrder());
        // The backdrop spans the screen with its band centred on it.
        auto& backdrop = static_cast<BaseUi&>(*ui.findField("SkillEffectBg"));
        EXPECT_EQ(backdrop.findField("rootPanel")->contentSize(), (engine::Size{640, 960}));
        auto* band = backdrop.findField("actionPanel");
        EXPECT_EQ(band->contentSize(), (engine::Size{750, 714}));
        EXPECT_EQ(band->parent()->convertToWorldSpace(band->position()), (engine::Vec2{320, 480}));
        // Runs past the close at 2 s. cutIn stops waiting as soon as it sees a cut-in, so one left
        // open would be taken for the next side's.
        runGame(2.1);
    }
    EXPECT_EQ(applied, 2);
}

TEST_F(BattleEffectsTest,
       APaintedShipShowsItsSchemesPictureAndPortraitAndATorpedoShipItsWakesAtTheFirePoint) {
    auto scene = fight(json::array({"80100", 0, 900, json::array({1})}), slot("10100", 900));
    auto& ui = cutIn(*scene, 2);
    EXPECT_EQ(ui.findField("subsPanel")->parent(), ui.findField("paintPicPanel")->parent());
    auto* ship = ui.findField("shipSprite");
    EXPECT_EQ(static_cast<engine::Sprite&>(*ship).pictureName(),
              "ccs/BigImages/ship_show/4_rb_zl_fsec_ka.webp");
    EXPECT_TRUE(ui.findField("paintPicPanel")->isVisible());
    EXPECT_EQ(static_cast<engine::Sprite&>(*ui.findField("paintPicSprite")).pictureName(),
              "ccs/BigImages/userHead/userHead_img_meizi01.webp");
    // The fire point is measured from the picture's lower left corner, while these parts are
    // placed from its centre, so half the size is taken off. In a picture 400 wide, x would be 128
    // - 200 = -72.
    const engine::Vec2 firePoint{128 - ship->contentSize().width / 2, 161 - ship->contentSize().height / 2};
    EXPECT_EQ(ui.findField("yuleiPanel")->position(), firePoint);
    EXPECT_EQ(ui.findField("yuleiPanel2")->position(), firePoint);
    runGame(2.1);
    EXPECT_EQ(sounds("skill/19_3"), 1);
    EXPECT_EQ(applied, 1);
}

TEST_F(BattleEffectsTest, ACutInThatNeverClosesWithItsOwnNumberAppliesItsStepOnceAfterTheFallback) {
    // A plane cut-in whose layout closes with the guns' number only.
    addResourceFolder(FLEET_SOURCE_DIR "/tests/app/scenes/battle/fixtures");
    auto scene = fight(slot("30100", 900), slot("10100", 900));
    auto& ui = cutIn(*scene, 2);
    EXPECT_FALSE(ui.findField("fireSprite"));
    // The fallback counts from the end the cut-in should have had, 2 s, so the step is still open
    // just before 2 s plus kCutInFallback and applied just after.
    runGame(2 + BattleScene::kCutInFallback - 0.05);
    EXPECT_EQ(applied, 0) << "skillDone_1 is not this cut-in's";
    runGame(0.1);
    EXPECT_EQ(applied, 1);
    EXPECT_FALSE(scene->skillEffect);
    EXPECT_TRUE(loggedLineWith("did not close on time"));
    runGame(2);
    EXPECT_EQ(applied, 1);
}

TEST_F(BattleEffectsTest, ASkipDuringTheChargeOrTheCutInOpensTheResultAndNeverAppliesTheStep) {
    // 0.1 s falls into the charge and 1 s into the cut-in. playSkillAnimation is called directly
    // because cutIn would wait the charge out.
    for (double wait : {0.1, 1.0}) {
        made.clear();
        applied = 0;
        auto scene = fight(slot("10100", 900), slot("10100", 900));
        auto& shooter = *scene->tank(2, 1);
        scene->playSkillAnimation([this] { ++applied; }, 2, 900, shooter);
        runGame(wait);
        EXPECT_EQ(bool(scene->skillEffect), wait > 0.5) << wait;
        scene->skipButtonClick();
        EXPECT_EQ(made.size(), 1u) << wait;
        EXPECT_FALSE(scene->skillEffect);
        EXPECT_FALSE(scene->skill_text);
        EXPECT_FALSE(shooter.gathering);
        // Longer than what is left of the charge and the 2 s cut-in together, so a callback that
        // survived the skip would have fired by now.
        runGame(3);
        EXPECT_EQ(applied, 0) << wait;
        EXPECT_FALSE(scene->skillEffect) << "no cut-in starts after the end";
    }
}

TEST_F(BattleEffectsTest, SkillBannersStackPerSideFromTheTopSlideInByTheirWidthAndLeave) {
    auto scene = fight(slot("10100", 900), slot("10100", 900));
    scene->showSkillBanner(1, 1);
    scene->showSkillBanner(1, 2);
    scene->showSkillBanner(2, 1);
    // The scene keeps its banners weakly, in skillBanners by side less one, and these references
    // are good only while the banner is on screen; first is not touched again once it has left.
    const auto& first = *scene->skillBanners[0][0].lock();
    const auto& second = *scene->skillBanners[0][1].lock();
    const auto& left = *scene->skillBanners[1][0].lock();
    const auto size = first.contentSize();
    // Side 1 comes in from the right edge and side 2 from the left. A banner stands directly below
    // the one before it: with a height of 40, the first two would be centred at 940 and 900.
    EXPECT_EQ(first.position(), (engine::Vec2{640, 960 - size.height / 2}));
    EXPECT_EQ(second.position().y, 960 - size.height * 1.5);
    EXPECT_EQ(left.position(), (engine::Vec2{0, 960 - size.height / 2}));
    runGame(0.25);
    EXPECT_EQ(first.position().x, 640 - size.width);
    EXPECT_EQ(left.position().x, size.width);
    runGame(1.5);
    EXPECT_TRUE(first.parent());
    runGame(0.2);
    EXPECT_FALSE(scene->skillBanners[0][0].lock()) << "gone after its stay and slide out";
    scene->showSkillBanner(1, 1);
    EXPECT_EQ(scene->skillBanners[0].back().lock()->position().y, 960 - size.height / 2)
        << "the top is free again";
}

TEST_F(BattleEffectsTest, ADamageFigurePeaksAtThreeTimesItsScaleWhenCriticalElseTwoAndAHalf) {
    auto scene = fight(slot("10100", 900), slot("10100", 900));
    for (auto [critical, peak] : {std::pair{1, 3.0}, std::pair{0, 2.5}}) {
        auto figure = std::make_shared<engine::Node>();
        // The peaks multiply the figure's own scale: 3 x 0.8 = 2.4 for a critical hit and 2.5 x
        // 0.8 = 2 otherwise, and both settle at 1.5 x 0.8 = 1.2. The figure is held here, so its
        // missing parent can still be read after it was taken off.
        figure->setScale(0.8);
        scene->addDamageSprite(1, {100, 100}, figure, critical);
        EXPECT_EQ(figure->scaleX(), 0);
        step(6);
        EXPECT_NEAR(figure->scaleX(), peak * 0.8, 0.05) << critical;
        step(6);
        EXPECT_NEAR(figure->scaleX(), 1.5 * 0.8, 0.05);
        step(31);
        EXPECT_FALSE(figure->parent());
    }
}

TEST_F(BattleEffectsTest, SinkingsOnBothSidesShakeTheFieldFromBothWindowsAndItComesBackToTheCentre) {
    auto scene = fight(slot("10100", 900), slot("10100", 900));
    testing_support::fakes().random->seed(3);
    scene->mapShake(1);
    // The second side starts 12 frames later, so the two windows overlap and the second runs on
    // alone. A shake cut off with the first window would leave few different heights in the set.
    step(12);
    scene->mapShake(2);
    std::set<double> heights;
    for (int frame = 0; frame < 22; ++frame) {
        step(1);
        heights.insert(scene->container->position().y);
        EXPECT_LE(std::abs(scene->container->position().y - 480), 15);
    }
    EXPECT_GT(heights.size(), 3u) << "the attacker's window goes on after the defender's";
    step(4);
    EXPECT_EQ(scene->container->position(), (engine::Vec2{320, 480}));
    EXPECT_EQ(scene->shotReplay().l_ShakeStTime, 0);
    EXPECT_EQ(scene->shotReplay().r_ShakeStTime, 0);
}

// The pieces of ice on both strips.
std::vector<std::string> icePieces(const BattleScene& scene) {
    std::vector<std::string> pieces;
    for (const auto& strip : scene.iceStrips)
        for (const auto& piece : strip->children())
            pieces.push_back(static_cast<engine::Sprite&>(*piece).pictureName());
    return pieces;
}

TEST_F(BattleEffectsTest, SnowBringsTheIceSeaWithItsIceAndRainTheOpenSeaWithout) {
    GameConfigStore::instance().set("challengeCfg", "100102", {{"weather", {2}}, {"land", 1}});
    struct Case {
        const char* bid;
        std::set<int> seas;
        const char* picture;
    };
    for (const auto& c : {Case{"100103", {2}, "snow_weather"}, Case{"100102", {1}, "sunny_weather"},
                          Case{"100101", {1, 2}, nullptr}}) {
        std::set<int> seen;
        // 100101 can give either sea, so many fights are entered for both to turn up; for the
        // other two the same runs show that the sea does not change. The counter hides the
        // fixture's fight(), which is not needed here.
        for (int fight = 0; fight < 20; ++fight) {
            auto scene = enter(reply(battle({}, {})), param("challenge", c.bid));
            seen.insert(scene->seaType);
            const auto pieces = icePieces(*scene);
            if (scene->seaType == 1) {
                EXPECT_TRUE(pieces.empty()) << c.bid;
            } else {
                EXPECT_GE(pieces.size(), 6u) << c.bid;
                EXPECT_LE(pieces.size(), 16u) << c.bid;
                for (const auto& piece : pieces)
                    EXPECT_EQ(piece.rfind("ccs/UiImages/battleResources/ice_", 0), 0u) << piece;
            }
            ASSERT_EQ(scene->r_grossLayer->childCount(), 1u);
            const auto& sea = static_cast<engine::Sprite&>(*scene->r_grossLayer->children().front());
            if (c.picture) {
                EXPECT_NE(sea.pictureName().find(c.picture), std::string::npos) << sea.pictureName();
            }
        }
        EXPECT_EQ(seen, c.seas) << c.bid;
    }
}

TEST_F(BattleEffectsTest, TheIceDriftsUpTheSlantAndEachStripStartsAgainFromTheRightWhenItsMoveEnds) {
    auto scene = enter(reply(battle({}, {})), param("challenge", "100103"));
    // The height a strip gains while it moves its own width of 750 up a slope of 15.5 degrees,
    // about 208. acos(-1) is pi.
    const double rise = 750 * std::tan(15.5 * std::acos(-1.0) / 180);
    EXPECT_EQ(scene->iceStrips[0]->position(), (engine::Vec2{0, 0}));
    EXPECT_EQ(scene->iceStrips[1]->position(), (engine::Vec2{750, -rise}));
    // A strip takes 15 s for its 750, so half of that time moves both 375 to the left.
    runGame(7.5);
    EXPECT_NEAR(scene->iceStrips[0]->position().x, -375, 1);
    EXPECT_NEAR(scene->iceStrips[1]->position().x, 375, 1);
    // One frame more lets the move end and start again. At 50 a second a frame shifts a strip by
    // 0.83, which the tolerance of 1 covers.
    runGame(7.5 + 1.0 / 60);
    EXPECT_NEAR(scene->iceStrips[0]->position().x, 750, 1) << "strip 1 starts again from the right";
    EXPECT_NEAR(scene->iceStrips[0]->position().y, -rise, 1);
    EXPECT_FALSE(scene->iceStrips[0]->children().empty()) << "filled anew";
    EXPECT_NEAR(scene->iceStrips[1]->position().x, 0, 1);
}

TEST_F(BattleEffectsTest, ASeaPictureOfNoSizeIsLeftUnscaled) {
    // A frame registered under the name of a snow picture but given no size. Scaling the sea to
    // the screen would divide by that size, so a size of 0 has to be left alone.
    auto frame = std::make_shared<engine::SpriteFrame>();
    frame->name = "ccs/UiImages/battleBgRes/snow_weather_001.png";
    engine::SpriteFrameCache::instance().addSpriteFrame(frame, frame->name);
    cache->frames[frame->name] = "";
    auto scene = enter(reply(battle({}, {})), param("challenge", "100103"));
    const auto& sea = *scene->r_grossLayer->children().front();
    EXPECT_EQ(sea.scaleX(), 1);
    EXPECT_EQ(sea.position(), (engine::Vec2{320, 480}));
}

TEST_F(BattleEffectsTest, TheStormFlashesOneBoltWithTheGlowAfterTwoToFiveSecondsThenEveryFiveToTen) {
    testing_support::fakes().random->seed(5);
    auto scene = enter(reply(battle({}, {})), param("challenge", "100104"));
    ASSERT_TRUE(scene->lightningGlow);
    EXPECT_EQ(scene->weatherLayer->childCount(), 2u) << "the rain and the smoke";
    EXPECT_EQ(static_cast<engine::Sprite&>(*scene->weatherLayer->children().front()).opacity(), 178);
    // The glow's state with the number of bolts in sight, so {true, 1} means the glow and exactly
    // one bolt.
    auto shown = [&] {
        int bolts = 0;
        for (const auto& bolt : scene->lightningBolts)
            bolts += bolt->isVisible();
        return std::pair{scene->lightningGlow->isVisible(), bolts};
    };
    EXPECT_TRUE(scene->lightningGlow->additiveBlend());
    for (const auto& bolt : scene->lightningBolts)
        EXPECT_TRUE(bolt->additiveBlend());
    // Frames of 1/60 s until the first flash: between 2 and 5 s.
    int frames = 0;
    // Stops at 400 frames, past the 300 of the longest wait of 5 s, so a storm that never flashes
    // fails the check instead of hanging.
    while (frames < 400 && !shown().first) {
        step(1);
        ++frames;
    }
    EXPECT_GE(frames, 119);
    EXPECT_LE(frames, 301);
    EXPECT_EQ(shown(), (std::pair{true, 1}));
    step(7);
    EXPECT_EQ(shown(), (std::pair{false, 0})) << "hidden after 0.1 s";
    step(6);
    EXPECT_EQ(shown(), (std::pair{true, 1})) << "shown again 0.1 s later";
    step(19);
    EXPECT_EQ(shown(), (std::pair{false, 0})) << "hidden 0.3 s after that";
    // Counted from the first flash, since which 7 + 6 + 19 = 32 frames have already passed.
    int gap = 32;
    while (gap < 800 && !shown().first) {
        step(1);
        ++gap;
    }
    EXPECT_GE(gap, 299);
    EXPECT_LE(gap, 601);

    scene->clear();
    const auto left = shown();
    // 660 frames are 11 s, more than the longest gap of 10 s, so a storm still going would have to
    // flash within them.
    for (int frame = 0; frame < 660; ++frame) {
        step(1);
        ASSERT_EQ(shown(), left) << "no flash once the field was cleared";
    }
    EXPECT_FALSE(scene->lightningGlow->isRunning());
}

}  // namespace
}  // namespace battle_test
