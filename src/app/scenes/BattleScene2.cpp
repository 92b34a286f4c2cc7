/*
 * A scene with a torpedo the player can drag over a red layer, a battle started from a packaged
 * report, and two visual effects. The constructor builds the layer, the torpedo and the touch
 * listener; the listener works only between `onEnter` and `onExit`, and its moves pass through
 * `onTouch` to `scrollBy`. `startBattle` reads the report and hands it to `enterBattle` like a
 * server's reply. The effects add their own nodes to the scene and share only the sprite sheet and
 * the window size with the rest.
 */
#include "app/scenes/BattleScene2.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <vector>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/BattleEntry.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Log.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Touch.h"
#include "engine/ui/TouchDispatcher.h"

REGISTER_CLASS(engine::Scene, BattleScene2);

namespace {
constexpr const char* kSheet = "battle/battle_resources.plist";
constexpr const char* kSheetTexture = "battle/battle_resources.pvr.ccz";
constexpr double kGasFrameTime = 0.08;
constexpr int kGasFrames = 4;
constexpr int kLittlePlanes = 3;
constexpr double kLittlePlaneGap = 0.05;
constexpr double kLittlePlaneFlight = 0.2;
constexpr double kPlaneAngle = 15.5;
constexpr int kPlaneJitter = 20;
// Offsets from the squadron node's own position, listed from the highest plane to the lowest.
constexpr std::array<engine::Vec2, 6> kBigPlanes{
    {{140, 140}, {-70, 105}, {280, 35}, {0, 0}, {-210, -35}, {70, -105}}};

engine::Vec2 centre() {
    const auto win = engine::Director::instance().winSize();
    return {win.width / 2, win.height / 2};
}

void addSheet() {
    ResourceCache::current().addSpriteFrames(kSheet, kSheetTexture);
}
}  // namespace

BattleScene2::BattleScene2() {
    uiLayer = engine::LayerColor::create({255, 0, 0, 255});
    addChild(uiLayer, 0, kLayerTag);
    bullet = getTorpedoBullet();
    bullet->setPosition(centre());
    uiLayer->addChild(bullet);

    // Made once and kept in a member, because `onExit` must detach the same listener that
    // `onEnter` attached. The handlers hold a bare `this`, so the listener must not be called
    // after the scene is gone.
    listener_ = std::make_shared<engine::TouchListener>();
    listener_->setSwallowTouches(true);
    listener_->onBegan = [this](const engine::Touch& touch) { return onTouch("began", touch); };
    listener_->onMoved = [this](const engine::Touch& touch) { onTouch("moved", touch); };
}

void BattleScene2::onEnter() {
    Scene::onEnter();
    engine::TouchDispatcher::instance().attach(*uiLayer, listener_);
}

void BattleScene2::onExit() {
    engine::TouchDispatcher::instance().detach(*uiLayer, listener_.get());
    Scene::onExit();
}

bool BattleScene2::onTouch(const std::string& phase, const engine::Touch& touch) {
    // True claims the touch, so that its moves are reported here. The value returned for a move is
    // dropped by the `onMoved` handler.
    if (phase == "began") return true;
    if (phase == "moved") {
        const auto delta = touch.delta();
        scrollBy(delta.x, delta.y);
    }
    return false;
}

void BattleScene2::scrollBy(double dx, double dy) {
    if (!bullet) return;
    const auto at = bullet->position();
    // Moves by the touch's step and not to the finger, so the torpedo doesn't jump when the touch
    // begins away from it: from (480, 320) a step of (5, -3) leads to (485, 317). Nothing holds it
    // within the window.
    bullet->setPosition(at.x + dx, at.y + dy);
}

void BattleScene2::startBattle() {
    const auto text = engine::FileUtils::instance().getStringFromFile(kReport);
    if (!text) {
        engine::log("BattleScene2: the packaged report ", kReport, " is missing; no battle starts");
        return;
    }
    // The type and battle id are fixed and must suit the packaged report, which is passed on
    // unread.
    enterBattle(*text, {{"type", "challenge"}, {"bid", "100101"}});
}

void BattleScene2::onStartButtonClick(engine::Node*, int eventType) {
    // Other touch events of the button are ignored, so the battle starts on release and not on the
    // first contact.
    if (eventType == kTouchEnded) startBattle();
}

std::shared_ptr<engine::Node> BattleScene2::getTorpedoBullet() {
    // The sheet is added before the sprites are made. The constructor calls this method too, so it
    // can't count on anything done in `onEnter`.
    addSheet();
    auto& platform = PlatformManager::instance();
    auto group = std::make_shared<engine::Node>();
    group->setName("torpedo");
    auto torpedo = platform.createSprite(std::string("battle/yulei.png"));
    group->addChild(torpedo, 2);
    auto trail = engine::ParticleSystem::create("battle/particle/tuowei.plist");
    // Half the torpedo's height below the group's origin, at its tail: a height of 60 gives y =
    // -30. The trails are children of the group, so they follow when the torpedo is dragged.
    trail->setPosition(0, -torpedo->contentSize().height / 2);
    trail->setScaleX(0.2);
    trail->setScaleY(1.5);
    group->addChild(trail);
    const std::array<std::pair<engine::Vec2, double>, 2> sides{{{{-5, 12}, 12}, {{5, 12}, -20}}};
    for (const auto& [at, angle] : sides) {
        auto side = engine::ParticleSystem::create("battle/particle/tuowei1.plist");
        side->setPosition(at);
        side->setScaleX(0.2);
        side->setScaleY(0.8);
        side->setRotation(angle);
        group->addChild(side);
    }
    return group;
}

void BattleScene2::playGasGathering() {
    addSheet();
    auto gas = PlatformManager::instance().createSprite(std::string("comp_001.png"));
    gas->setPosition(centre());
    std::vector<std::string> frames;
    for (int n = 1; n <= kGasFrames; ++n)
        frames.push_back("comp_00" + std::to_string(n) + ".png");
    // Runs through comp_001.png to comp_004.png in 4 * 0.08 = 0.32 seconds and starts again
    // without end, so the sprite stays until something else removes it.
    gas->runAction(
        std::make_shared<engine::RepeatForever>(std::make_shared<engine::Animate>(frames, kGasFrameTime)));
    addChild(gas);
}

void BattleScene2::playPlaneBombingEffect() {
    const auto win = engine::Director::instance().winSize();
    // One window width to the right and down at 15.5 degrees: for a width of 960 that is (960,
    // -266). The angle is turned into radians for `std::tan`.
    const engine::Vec2 flight{win.width, -win.width * std::tan(kPlaneAngle * std::numbers::pi / 180)};
    for (int i = 0; i < kLittlePlanes; ++i) {
        // The starts are staggered by 0, 0.05 and 0.1 seconds; with a flight of 0.2 seconds the
        // last plane is done about 0.3 seconds after the call. Each plane is made, and its random
        // height drawn, only when its turn comes.
        scheduleOnce(
            [this, flight](double) {
                auto plane =
                    PlatformManager::instance().createSprite(std::string("battle/plane/plane_little.png"));
                const auto at = centre();
                plane->setPosition(at.x,
                                   at.y + static_cast<double>(getRandomInt(-kPlaneJitter, kPlaneJitter)));
                // From the centre a full width to the right ends at 1.5 widths, past the edge, and
                // only then does the plane remove itself.
                plane->runAction(
                    engine::sequence(std::make_shared<engine::MoveBy>(kLittlePlaneFlight, flight),
                                     std::make_shared<engine::RemoveSelf>()));
                addChild(plane);
            },
            i * kLittlePlaneGap);
    }
    auto squadron = std::make_shared<engine::Node>();
    for (const auto& at : kBigPlanes) {
        auto plane = PlatformManager::instance().createSprite(std::string("battle/plane/plane_big.png"));
        plane->setPosition(at);
        squadron->addChild(plane);
    }
    squadron->setPosition(1.5 * win.width, 0.75 * win.height);
    addChild(squadron);
}
