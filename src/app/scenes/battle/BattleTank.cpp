/*
 * Shows one ship of a replayed fight: its picture, wakes, name and life bar, its idle drift, its
 * shots and the hits it takes. `init` builds the node tree and puts it into the side's ship layer;
 * ticking has no effect until the scheduler's next pass sets `inBattle`. `setFire` loads a volley
 * that `tick` spends shot by shot, but those shots draw the shooter's side alone. The bullet's
 * flight and the damage come from `beAttacked` on the target, whose bullet calls `hitOutcome` on
 * arrival. Area 1 is the defender and area 2 the attacker, and callbacks that capture the ship are
 * guarded by its lifetime.
 */
#include "app/scenes/battle/BattleTank.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>

#include "app/config/GlobalFunctions.h"
#include "app/config/commonCfg.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/gameConfig/worldSkillCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/managers/AudioManger.h"
#include "app/models/Expendition.h"
#include "app/models/Misc.h"
#include "app/models/Tank.h"
#include "app/platform/PlatformManager.h"
#include "app/scenes/battle/BattleWeapons.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Lifetime.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace {

constexpr const char* kResources = "ccs/UiImages/battleResources/";
// 15.5 degrees in radians. The tangent is about 0.277, so a small plane that crosses a field 640
// wide comes down by about 177.
constexpr double kSlant = 15.5 * std::numbers::pi / 180;
constexpr double kIdleMove = 1;
constexpr double kJoltTime = 1.0 / 30;
constexpr double kTweenTime = 1;
// How far a missing shot lands from the ship's position. `beAttacked` draws the sign of x and y
// separately, so a miss ends at one of four points, such as 40 to the left and 15 above.
constexpr double kMissX = 40;
constexpr double kMissY = 15;
constexpr double kFrameTime = 0.08;
constexpr double kExplosionFrameTime = 1.0 / 12;
constexpr double kTrailDelay = 0.2;
constexpr double kTorpedoFade = 2;
// Three small planes start at 0, 0.075 and 0.15 s; the bomber formation waits for three of these
// gaps, 0.225 s, before it shows.
constexpr double kSmallPlaneGap = 0.075;
constexpr double kSmallPlaneFlight = 0.3;
constexpr double kFormationPause = 0.15;
constexpr double kFormationFlight = 0.6;
// A volley at exactly this many targets brings six bombers instead of four.
constexpr int kFullVolley = 8;
constexpr engine::Color3B kHitTint{255, 0, 0};
constexpr engine::Color3B kWhite{255, 255, 255};

// Home positions in the 640 x 960 design frame by slot: the attacker's, the defender's in most fights,
// in a world-boss fight and in an alliance-boss fight.
constexpr engine::Vec2 kAttackerHomes[] = {{214, 371}, {271, 281}, {459, 290}, {530, 205},
                                           {111, 281}, {173, 202}, {351, 211}, {431, 121}};
constexpr engine::Vec2 kDefenderHomes[] = {{111, 655}, {173, 576}, {351, 585}, {431, 495},
                                           {214, 745}, {271, 655}, {459, 664}, {530, 579}};
// Differs from the usual defender homes in slots 2, 4 and 5.
constexpr engine::Vec2 kWorldBossHomes[] = {{111, 655}, {80, 750},  {351, 585}, {122, 595},
                                            {390, 545}, {271, 655}, {459, 664}, {530, 579}};
// Differs from the world-boss homes in slot 2 alone.
constexpr engine::Vec2 kAllianceBossHomes[] = {{111, 655}, {306, 683}, {351, 585}, {122, 595},
                                               {390, 545}, {271, 655}, {459, 664}, {530, 579}};
// The bomber formation's places, from a 560 x 280 box.
constexpr engine::Vec2 kFormation[] = {{140, 140}, {-70, 105}, {280, 35}, {0, 0}, {-210, -35}, {70, -105}};

std::shared_ptr<engine::Sprite> picture(const std::string& name) {
    return PlatformManager::instance().createSprite(name);
}

// Plays the frames once and removes the node.
std::shared_ptr<engine::Action> playOnce(std::vector<std::string> names, double frameTime,
                                         std::function<void()> atEnd = {}) {
    // The end callback runs before RemoveSelf, so the node is still in its layer when the callback
    // is called.
    engine::FiniteActions steps{std::make_shared<engine::Animate>(std::move(names), frameTime)};
    if (atEnd) steps.push_back(std::make_shared<engine::CallFunc>(std::move(atEnd)));
    steps.push_back(std::make_shared<engine::RemoveSelf>());
    return std::make_shared<engine::Sequence>(std::move(steps));
}

std::shared_ptr<engine::Action> loop(std::vector<std::string> names, double frameTime) {
    return std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(std::move(names), frameTime));
}

// A missing entry reads as 0, which `getTankFireBowPoint` takes to mean that the ship has no bow
// gun point.
double posList(const std::string& id, long long n) {
    return engine::numberOr(tankCfg::listEntry(id, "posList", n), 0);
}

// Point (numbers a, b) of the ship's posList less its pivot (5, 6).
engine::Vec2 offsetOf(const std::string& id, long long a, long long b) {
    // With a point at (180, 140) and a pivot at (150, 150) the result is (30, -10), an offset that
    // can be added to the ship's container position.
    return {posList(id, a) - posList(id, 5), posList(id, b) - posList(id, 6)};
}

bool isBossId(const std::string& id) {
    // The comparison is by text, so the length test matters: "900010" also sorts between "90001"
    // and "90005" and would pass without it.
    return id >= "90001" && id <= "90005" && id.size() == 5;
}

// A bitmap font that the build lacks gives way to the edition's font, so the figure still shows.
std::string figureFont(const std::string& font) {
    return engine::FileUtils::instance().isFileExist(font) ? font : getFont();
}

// Gives no colour before the common table is loaded or for a name it lacks; the caller then leaves
// the label's own colour.
std::optional<engine::Color3B> named(const std::string& colour) {
    if (!commonCfg::isLoaded()) return std::nullopt;
    auto rgb = commonCfg::instance().colour(colour);
    if (!rgb) return std::nullopt;
    return engine::Color3B{rgb->r, rgb->g, rgb->b};
}

}  // namespace

// An empty painting list becomes {0}, so `painting.front()` can be read everywhere without a test,
// and 0 means no painting. Nodes are left to `init`, because its guarded callbacks need
// `weak_from_this`, which does not work until a shared_ptr owns the ship.
BattleTank::BattleTank(FleetSlot slot, int pos, int area, bool isSpace, Field* field)
    : id(std::move(slot.id)),
      quality(slot.quality),
      maxLife(slot.hp),
      painting(slot.painting.empty() ? std::vector<long long>{0} : std::move(slot.painting)),
      pos(pos),
      area(area),
      isSpace(isSpace),
      parentScene(field) {
    // Comes to 27 * pos + 260: slot 1 starts at 287 and slot 2 at 314. `randmove` tests this count
    // against its cycle, so the different starts keep the slots from having to drift in step.
    tickIndex = 7LL * pos + 20LL * (pos + 13);
}

BattleTank::~BattleTank() {
    // The director may already be gone when a ship is destroyed, hence the test. The tween is a
    // scheduler entry of its own and has to be taken off here if it is still running.
    if (tween_)
        if (auto* director = engine::Director::existing()) director->scheduler().unschedule(tween_);
}

bool BattleTank::isBoss() const {
    return isBossId(id);
}

// --- Points

engine::Vec2 BattleTank::getTankFirePoint(const std::string& id) {
    return offsetOf(id, 1, 2);
}

engine::Vec2 BattleTank::getTankFireBowPoint(const std::string& id) {
    // Either coordinate being 0 counts as no bow point, and the shot then leaves from the ordinary
    // gun point.
    if (posList(id, 9) == 0 || posList(id, 10) == 0) return getTankFirePoint(id);
    return offsetOf(id, 9, 10);
}

engine::Vec2 BattleTank::getLifePoint(const std::string& id) {
    return offsetOf(id, 3, 4);
}

engine::Vec2 BattleTank::getTankBellowPoint(const std::string& id) {
    return offsetOf(id, 7, 8);
}

engine::Vec2 BattleTank::getTankBellowBowPoint(const std::string& id) {
    return offsetOf(id, 11, 12);
}

std::vector<engine::Vec2> BattleTank::getTankFirePoints(const std::string& id) {
    std::vector<engine::Vec2> points{getTankFirePoint(id)};
    // A two-gun ship without a bow point of its own yields the same point twice, since
    // `getTankFireBowPoint` falls back to the first.
    if (BattleWeapons::guns(getTankType(id)) == 2) points.push_back(getTankFireBowPoint(id));
    return points;
}

int BattleTank::getTankType(const std::string& id) {
    return static_cast<int>(
        engine::wholeOr(engine::member(tankCfg::get(id), "tankType"), 0, "tankCfg tankType"));
}

std::string BattleTank::getTankSpriteById(const std::string& shipId) const {
    // A painting whose row has no fight picture falls through to the ship's ordinary image, so the
    // ship still has a picture to load.
    if (painting.front() > 0) {
        const auto fight = engine::textOr(engine::member(paintingCfg::row(painting.front()), "pic_fight"));
        if (!fight.empty()) return "ccs/BigImages/ship_fight/" + fight;
    }
    return Tank::getTankFImage(shipId);
}

std::string BattleTank::getPaintIconByType(long long paint) {
    return paintingCfg::headIcon(paintingCfg::row(paint));
}

// Maps ids to places in blocks: 10001-10005 to 1-5, 10101-10105 to 6-10, 10201-10205 to 11-15,
// 10111-10115 to 16-20, and two single ids. The result is -1 for other numbers and for text that
// is no number or too large. `stoll` reads leading digits, so "10001x" counts as 10001.
int BattleTank::getTankOrderByTankId(const std::string& shipId) {
    long long number = 0;
    try {
        number = std::stoll(shipId);
    } catch (const std::exception&) {
        return -1;
    }
    if (number >= 10001 && number <= 10005) return static_cast<int>(number - 10000);
    if (number >= 10101 && number <= 10105) return static_cast<int>(number - 10095);
    if (number >= 10111 && number <= 10115) return static_cast<int>(number - 10095);
    if (number >= 10201 && number <= 10205) return static_cast<int>(number - 10190);
    if (number == 10063) return 33;
    if (number == 10073) return 38;
    return -1;
}

engine::Vec2 BattleTank::getHoloPoint() const {
    // Bosses keep the x of their life bar and take a fixed y by id: -20 for 90002 and 90004, -120
    // for 90001, -60 for 90003 and 90005.
    if (isBoss()) {
        const auto life = getLifePoint(id);
        const double y = id == "90002" || id == "90004" ? -20 : id == "90001" ? -120 : -60;
        return {life.x, y};
    }
    engine::Vec2 point{150 - posList(id, 5), 150 - posList(id, 6)};
    // The defender's side is the mirror image: a pivot x of 140 gives 10 for the attacker and -10
    // for the defender.
    if (area == 1) point.x = -point.x;
    return point;
}

double BattleTank::getLvDaiY(bool isRight) const {
    if (isRight) return posList(id, 5) - posList(id, 4) - 10;
    return posList(id, 6) - (posList(id, 5) - posList(id, 4)) - 5;
}

engine::Vec2 BattleTank::getYanChen() const {
    engine::Vec2 point{150 - posList(id, 7), 150 - posList(id, 8)};
    if (area == 1) point.x = -point.x;
    return point;
}

engine::Vec2 BattleTank::getUPLvDai() const {
    engine::Vec2 point{150 - posList(id, 9), 150 - posList(id, 10)};
    if (area == 1) point.x = -point.x;
    return point;
}

engine::Vec2 BattleTank::getDOWNLvDai() const {
    // The extra 10 comes off before the mirroring. With entry 11 at 120, x is 20 for the attacker
    // and -20 for the defender.
    engine::Vec2 point{150 - posList(id, 11) - 10, 150 - posList(id, 12)};
    if (area == 1) point.x = -point.x;
    return point;
}

// Blinks twice in 0.6 s and leaves the node hidden, so a caller that wants to use the node again
// has to show it first.
void BattleTank::feadAnmitoin(engine::Node& node) {
    node.runAction(
        engine::sequence(std::make_shared<engine::FadeIn>(0.1), std::make_shared<engine::FadeOut>(0.2),
                         std::make_shared<engine::FadeIn>(0.1), std::make_shared<engine::FadeOut>(0.2),
                         std::make_shared<engine::Hide>()));
}

// Forgets the volley's targets and nothing else; the node stays in its layer.
void BattleTank::dispose() {
    targets.clear();
}

// --- Building

engine::Vec2 BattleTank::homePosition() const {
    // A slot outside 1 to 8 is clamped, so the tables are never read out of bounds.
    const auto index = static_cast<std::size_t>(std::clamp(pos, 1, 8) - 1);
    engine::Vec2 design = kAttackerHomes[index];
    if (area == 1) {
        // Without a scene the type is empty and the usual defender homes apply.
        const std::string type = parentScene ? parentScene->getBattleType() : "";
        design = type == "worldnpc"       ? kWorldBossHomes[index]
                 : type == "allianceBoss" ? kAllianceBossHomes[index]
                                          : kDefenderHomes[index];
    }
    const auto win = engine::Director::instance().winSize();
    // The design position is kept as an offset from the window's centre and is not scaled.
    // Attacker slot 1 at (214, 371) in a 640 x 1136 window lands at (214, 459), because 568 + (371
    // - 480) = 459.
    return {win.width / 2 + (design.x - 320), win.height / 2 + (design.y - 480)};
}

int BattleTank::zOrder() const {
    // Slots 1 to 8 of the defender get 8, 9, 6, 7, 4, 5, 2, 3. The ships higher on the screen are
    // drawn behind the nearer ones: slot 5 at y 745 has 4, slot 1 at y 655 has 8. The attacker's
    // slots simply get 2 to 9.
    if (area == 1) return 10 - 2 * ((pos + 1) / 2) + (pos + 1) % 2;
    return pos + 1;
}

// Call it once, on a ship that a shared_ptr already owns. The order matters: the type is set
// before `addBuffArrow` uses it, and the name label has to exist before the arrow is placed beside
// it.
void BattleTank::init() {
    container = std::make_shared<engine::Node>();
    container->setName("tank" + std::to_string(area) + "_" + std::to_string(pos));
    // An empty slot still gets its whole node tree, just hidden, so the other methods need no test
    // for a missing container.
    if (isSpace) container->setVisible(false);

    tankModelId = id;
    tankType = getTankType(id);
    fireQuantity = BattleWeapons::guns(tankType);
    fireType = BattleWeapons::fireType(tankType);

    auto stern = engine::ParticleSystem::create("ccs/Particle/chuan.plist");
    stern->setPosition(getTankBellowPoint(id));
    stern->setScaleX(0.48);
    stern->setRotation(-70);
    container->addChild(stern, kWakeZ, kWakeTag);

    sprite = std::make_shared<engine::Sprite>();
    sprite->setTextureFile(getTankSpriteById(id));
    Tank::setTankFImagePos(*sprite, id);
    container->addChild(sprite, kShipZ);
    if (painting.front() > 0) {
        auto badge = std::make_shared<engine::Sprite>();
        badge->setTextureFile(getPaintIconByType(painting.front()));
        badge->setScale(0.3);
        badge->setPosition(-80, 39);
        container->addChild(badge, kShipZ);
    }

    auto bow = engine::ParticleSystem::create("ccs/Particle/chuan_1.plist");
    bow->setPosition(getTankBellowBowPoint(id));
    bow->setScaleX(0.81);
    bow->setRotation(-74.36);
    container->addChild(bow, kWakeZ, kWakeTag);

    addName();
    addBuffArrow();
    addLifeBar();
    addBossParticles();

    tankPosition = homePosition();
    // `randPosition` equal to `tankPosition` means that no idle step is pending, which is what
    // `randmove` and `arrived` compare.
    randPosition = tankPosition;
    container->setPosition(tankPosition);
    // Without a scene or a layer the node is held by this ship alone and does not appear.
    if (auto* layer = parentScene ? parentScene->getTankLayer(area == 1 ? "r" : "l") : nullptr)
        layer->addChild(container, zOrder());
    // `tick` does nothing before this has run. Actions started on the container in the meantime
    // are stopped, so the ship enters the fight at rest.
    const auto settle = engine::Lifetime::of(weak_from_this()).guard([this](double) {
        container->stopAllActions();
        inBattle = true;
    });
    container->scheduleOnce(settle, 0);
}

void BattleTank::addName() {
    std::string name = getlocal("tank" + id);
    // The suffix covers 1 to 5 alone; quality 6 shows through the colour instead. With table
    // quality 5, a ship of quality 3 gets " +3" in colorQuality5, and one of quality 6 gets no
    // suffix in colorQuality6. With table quality 4, quality 6 changes nothing.
    if (quality > 0 && quality <= 5) name += " +" + std::to_string(quality);
    const long long tableQuality = tankCfg::quality(id).value_or(1);
    const std::string colour =
        tableQuality == 5 && quality == 6 ? "colorQuality6" : "colorQuality" + std::to_string(tableQuality);
    tankNamelabel =
        engine::Label::create(name, getFont(), 20, {}, engine::TextAlignH::Center, engine::TextAlignV::Center,
                              engine::LabelShadow{{0, 0, 0, 255}, {1, -1}, 2});
    if (auto rgb = named(colour)) tankNamelabel->setTextColor({rgb->r, rgb->g, rgb->b, 255});
    const auto life = getLifePoint(id);
    tankNamelabel->setPosition(life.x, life.y + 16);
    tankNamelabel->setVisible(Misc::instance().getNameVisible());
    container->addChild(tankNamelabel, kNameZ);
}

void BattleTank::addBuffArrow() {
    // The arrow is for the attacker's ships in a world-boss fight. It also stays away when no buff
    // is recorded or the buff has no effect on this ship type.
    if (area != 2 || !parentScene || parentScene->getBattleType() != "worldnpc") return;
    const auto skill =
        engine::wholeOf(engine::member(Expendition::instance().getWorldNpcData(), "buff"), "buff");
    if (!skill) return;
    const auto effect = worldSkillCfg::effectOn(*skill, tankType);
    if (!effect) return;
    auto arrow = picture(*effect > 0 ? "#ccs/UiImages/common/common_img_jiantou.png"
                                     : "#ccs/UiImages/common/common_img_jiantou02.png");
    // Anchored at its right edge and placed at the name's left edge, so the arrow ends where the
    // name begins, whatever its length.
    arrow->setAnchorPoint({1, 0.5});
    arrow->setPosition(tankNamelabel->position().x - tankNamelabel->contentSize().width / 2,
                       tankNamelabel->position().y);
    container->addChild(arrow, 0);
}

void BattleTank::addLifeBar() {
    const auto life = getLifePoint(id);
    auto plate = picture(std::string("#") + kResources + "tank_blood_plate.png");
    plate->setPosition(life);
    container->addChild(plate, kLifePlateZ);
    lifeProgress = engine::ProgressTimer::create(
        picture(std::string("#") + kResources + (isBoss() ? "tank_boss_blood.png" : "tank_blood.png")));
    lifeProgress->setType(engine::ProgressTimer::Type::Bar);
    // The left edge stays fixed and only the width changes, so the bar drains towards the left.
    lifeProgress->setMidpoint({0, 0.5});
    lifeProgress->setBarChangeRate({1, 0});
    lifeProgress->setPercentage(100);
    lifeProgress->setPosition(life);
    container->addChild(lifeProgress, kLifeBarZ);
    if (!isBoss()) return;
    // Without the boss's full hit points the bar is measured against the slot's own, so it starts full.
    const double full = parentScene ? parentScene->getBossBlood() : 0;
    if (full <= 0) return;
    // The share has to be taken before `maxLife` is replaced, or it would come out as 100. A boss
    // entering with 300 of 1000 starts at 30 percent; `maxLife` is then 1000, so a later hit that
    // leaves 250 shows 25 percent.
    lifeProgress->setPercentage(std::clamp(maxLife / full * 100, 0.0, 100.0));
    maxLife = full;
}

// Bosses 90004 and 90005 have no particles here, nor do ordinary ships. All the emitters made here
// carry the same tag as the wakes.
void BattleTank::addBossParticles() {
    std::shared_ptr<engine::ParticleSystem> particles;
    if (id == "90001") {
        particles = engine::ParticleSystem::create("ccs/Particle/mo.plist");
        particles->setScaleX(3);
        particles->setRotation(15.5);
    } else if (id == "90002") {
        particles = engine::ParticleSystem::create("ccs/Particle/psm_1.plist");
        particles->setPosition(98, -40);
        particles->setRotation(8.15);
        particles->setScaleX(1.2);
        particles->setScaleY(0.85);
    } else if (id == "90003") {
        // The boss's own mist, made here rather than read from a description.
        engine::ParticleDescription mist;
        // At 20 particles a second and about 2 seconds of life the mist settles near 40, which is
        // also its cap.
        mist.maxParticles = 40;
        mist.emissionRate = 20;
        mist.lifespan = {2, 0.5};
        mist.angle = {90, 30};
        mist.startSize = {60, 10};
        mist.finishSize = {120, 20};
        mist.speed = {20, 5};
        mist.startColor = {0.3, 0.1, 0.4, 0.6};
        mist.finishColor = {0.2, 0.05, 0.3, 0};
        particles = engine::ParticleSystem::create(mist);
        particles->setPosition(98, 0);
        particles->setScaleX(1.5);
        particles->setRotation(12);
        auto second = engine::ParticleSystem::create("ccs/Particle/mo2.plist");
        second->setPosition(238, -50);
        // Added directly, because `particles` holds a single emitter and the shared line at the
        // end adds that one.
        container->addChild(second, kSmokeZ, kWakeTag);
    }
    if (particles) container->addChild(particles, kSmokeZ, kWakeTag);
}

// --- Ticking

void BattleTank::tick(double dt) {
    // A dead ship stops firing and drifting at once, even if shots of its volley are left.
    if (!inBattle || bdead) return;
    ++tickIndex;
    // The clock also runs between volleys and `setFire` does not reset it, so the first shot of a
    // volley can come at any moment up to about one `kShotClock` after it was loaded.
    timer += dt;
    if (needShock) showShock();
    if (timer >= kShotClock) {
        if (fireNum > 0) {
            // Raised before the shot is fired, so shots count from 1; `shootbullet` relies on that
            // to recognise the first one.
            ++curFireNum;
            const auto count = static_cast<int>(targets.size());
            // No target results when the shot number exceeds the list, when the entry was no
            // BattleTank or when that ship has since been destroyed; the shot is still played.
            auto target =
                curFireNum <= count ? targets[static_cast<std::size_t>(curFireNum - 1)].lock() : nullptr;
            // A two-gun ship with a single target fires both guns in the same tick.
            if (fireQuantity == 2 && count == 1) {
                fire(true, 0, true, target.get(), is_skill);
                fire(false, 0, true, target.get(), is_skill);
            } else {
                // With several targets the first half goes to the main gun and the rest to the bow
                // gun. Of 4 targets, shots 1 and 2 (0.25, 0.5) use the main gun and shots 3 and 4
                // the bow gun; of 3 targets, only shot 1 uses the main gun.
                const bool second =
                    fireQuantity == 2 && count > 0 && static_cast<double>(curFireNum) / count > 0.5;
                fire(second, 0, true, target.get(), is_skill);
            }
            --fireNum;
        } else {
            // Reached one clock period after the last shot, so the targets and the skill flag stay
            // readable until then.
            targets.clear();
            curFireNum = 0;
            is_skill = false;
        }
        // The excess over `kShotClock` is dropped, so the gap between shots is the clock rounded
        // up to whole ticks.
        timer = 0;
    }
    randmove();
}

void BattleTank::showShock() {
    // One jolt at a time. If `randmove` stops a jolt midway, its callback is lost and `needShock`
    // stays set, so a later tick starts another.
    if (container->getActionByTag(kJoltTag)) return;
    // The push weakens with the distance from home: 3 at home, 2 when 4 away, 0 from 12 on.
    // Repeated jolts therefore do not keep driving the ship off. Nothing here moves it back; the
    // MoveTo of the idle drift does that.
    const double offset = std::max(0.0, (12 - std::abs(tankPosition.y - container->position().y)) / 4);
    auto jolt = engine::sequence(
        std::make_shared<engine::MoveBy>(kJoltTime, engine::Vec2{0, area == 1 ? offset : -offset}),
        std::make_shared<engine::CallFunc>(
            engine::Lifetime::of(weak_from_this()).guard([this] { needShock = false; })));
    jolt->setTag(kJoltTag);
    container->runAction(jolt);
}

void BattleTank::randmove() {
    if (randMove || tickIndex % kIdleCycleFrames != 0) return;
    randMove = true;
    // Also ends a running jolt, so the drift starts from wherever the ship is now.
    container->stopAllActions();
    // One cycle in three goes left and down by (5, 2), the other two right and up.
    randMoveDirect = (tickIndex / kIdleCycleFrames) % 3 == 0 ? -1 : 1;
    if (randPosition != tankPosition) {
        moveHome();
        return;
    }
    engine::Vec2 aim{tankPosition.x + 5 * randMoveDirect, tankPosition.y + 2 * randMoveDirect};
    // These bosses hold their place: the move goes home, which undoes any jolt, and `randPosition`
    // is left alone, so `arrived` ends the cycle after this one leg.
    if (id == "90001" || id == "90003" || id == "90005")
        aim = tankPosition;
    else
        randPosition = aim;
    container->runAction(
        engine::sequence(std::make_shared<engine::MoveTo>(kIdleMove, aim),
                         std::make_shared<engine::CallFunc>(
                             engine::Lifetime::of(weak_from_this()).guard([this] { arrived(); }))));
}

void BattleTank::moveHome() {
    container->runAction(
        engine::sequence(std::make_shared<engine::MoveTo>(kIdleMove, tankPosition),
                         std::make_shared<engine::CallFunc>(
                             engine::Lifetime::of(weak_from_this()).guard([this] { arrived(); }))));
}

// Runs at the end of each leg. After the outward leg the positions differ, so it records home and
// sends the ship back; after the way back they agree, and clearing `randMove` allows the next
// cycle.
void BattleTank::arrived() {
    container->stopAllActions();
    if (randPosition != tankPosition) {
        randPosition = tankPosition;
        moveHome();
        return;
    }
    randMove = false;
}

// --- Volleys and shots

void BattleTank::setFire(double, int num, const std::vector<ReplayUnit*>& volley, bool skill) {
    targets.clear();
    for (auto* unit : volley) {
        auto* tank = dynamic_cast<BattleTank*>(unit);
        // A unit that is no BattleTank still takes a place as an empty pointer, so shot n keeps
        // matching entry n. The pointers are weak and keep no target alive.
        targets.push_back(tank ? tank->weak_from_this() : std::weak_ptr<BattleTank>());
    }
    is_skill = skill;
    // The number of shots is independent of the number of targets. A volley still running is
    // replaced, and `tick` picks this one up at its next clock.
    fireNum = num;
    curFireNum = 0;
}

void BattleTank::fire(bool second, int, bool, BattleTank* target, bool skill) {
    shootbullet(target, second, skill);
}

// Draws and sounds the shooter's part only. Names come up for both ships whatever the player's
// setting; the target's goes back through `restoreName` when its impact has played or it dies.
void BattleTank::shootbullet(BattleTank* target, bool second, bool skill) {
    showTankName(true);
    if (target) target->showTankName(true);
    if (fireType == BattleWeapons::Plane) {
        // Planes attack as one raid, so the first shot of the volley plays it and the others add
        // nothing. Neither jolts the ship.
        if (curFireNum == 1) playPlaneBombingEffect();
        return;
    }
    auto& audio = AudioManger::instance();
    needShock = true;
    if (fireType == BattleWeapons::Torpedo) {
        audio.playSound("fire2");
        return;
    }
    audio.playSound("fire1");
    auto* layer = parentScene ? parentScene->shellLayer(area) : nullptr;
    if (!layer) return;
    const std::string prefix = std::string(kResources) + "kaihuo_" + (skill ? "1" : "0") + "_";
    auto flash = picture("#" + prefix + "001.png");
    const auto gun = second ? getTankFireBowPoint(id) : getTankFirePoint(id);
    flash->setPosition(container->position() + gun);
    // Without a target the flash keeps a plain quarter turn.
    flash->setRotation(
        target ? 90 - BattleWeapons::directionAngle(container->position(), target->container->position())
               : 90);
    layer->addChild(flash);
    flash->runAction(playOnce(FrameAnimation::frameNames(prefix + "%03d.png", 1, 10), kFrameTime));
}

void BattleTank::playPlaneBombingEffect() {
    if (!parentScene) return;
    auto* shells = parentScene->shellLayer(area);
    auto* top = parentScene->fieldTopLayer();
    if (!shells || !top) return;
    const auto win = engine::Director::instance().winSize();
    const double w = win.width;
    const double h = win.height;
    for (int n = 0; n < 3; ++n) {
        auto plane = picture(std::string("#") + kResources + "plane_little.png");
        plane->setPosition(container->position().x,
                           container->position().y + static_cast<double>(getRandomInt(-20, 20)));
        plane->setVisible(false);
        shells->addChild(plane);
        // The gap grows with n, and each plane stays hidden until its turn, then flies one window
        // width to the right while descending.
        plane->runAction(engine::sequence(
            std::make_shared<engine::DelayTime>(n * kSmallPlaneGap), std::make_shared<engine::Show>(),
            std::make_shared<engine::MoveBy>(kSmallPlaneFlight, engine::Vec2{w, -w * std::tan(kSlant)}),
            std::make_shared<engine::RemoveSelf>()));
    }
    auto group = std::make_shared<engine::Node>();
    group->setName("bombers");
    // The formation uses the first four or all six places of `kFormation`, so the order of that
    // table decides which places stay empty.
    const int planes = targets.size() == kFullVolley ? 6 : 4;
    const std::string image = std::string("#") + kResources + (area == 1 ? "plane_1.png" : "plane_2.png");
    for (int n = 0; n < planes; ++n) {
        auto plane = picture(image);
        plane->setPosition(kFormation[n]);
        group->addChild(plane);
    }
    // Start and end lie outside the window. At 640 x 960 the defender's group flies from (1030,
    // 720) to (-320, -240), the attacker's from (-370, 240) to (960, 1200).
    const engine::Vec2 from =
        area == 1 ? engine::Vec2{1.5 * w + 70, 0.75 * h} : engine::Vec2{-0.5 * w - 50, 0.25 * h};
    const engine::Vec2 to = area == 1 ? engine::Vec2{-0.5 * w, -0.25 * h} : engine::Vec2{1.5 * w, 1.25 * h};
    group->setPosition(from);
    group->setVisible(false);
    top->addChild(group);
    // The group shows at 0.225 s with its sound, starts at 0.375 s and is gone at 0.975 s.
    group->runAction(engine::sequence(
        std::make_shared<engine::DelayTime>(3 * kSmallPlaneGap), std::make_shared<engine::Show>(),
        std::make_shared<engine::CallFunc>([] { AudioManger::instance().playSound("fire3"); }),
        std::make_shared<engine::DelayTime>(kFormationPause),
        std::make_shared<engine::MoveTo>(kFormationFlight, to), std::make_shared<engine::RemoveSelf>()));
}

std::shared_ptr<engine::Node> BattleTank::getBulletByType(int weapon) const {
    if (weapon == BattleWeapons::Torpedo) return getTorpedoBullet();
    auto bullet = std::make_shared<engine::Node>();
    // A plane's bullet is an empty node: it has nothing to show, yet its flight in `beAttacked`
    // still times the hit.
    if (weapon == BattleWeapons::Plane) return bullet;
    // Two shells lie on opposite sides of the centre. For a 20 x 12 picture they sit at (-5, -8)
    // and (5, 8).
    for (int n : {-1, 1}) {
        auto shell = picture(std::string("#") + kResources + "bullet.png");
        const auto size = shell->contentSize();
        shell->setPosition(n * size.width / 4, n * (size.height / 4 + 5));
        bullet->addChild(shell);
    }
    if (getRandomInt(1, 2) == 1) bullet->setFlippedX(true);
    return bullet;
}

std::shared_ptr<engine::Node> BattleTank::getTorpedoBullet() const {
    auto bullet = std::make_shared<engine::Node>();
    // Lets the FadeOut that `beAttacked` runs on the parent reach the body and the trail.
    bullet->setCascadeOpacityEnabled(true);
    auto body = picture(std::string("#") + kResources + "torpedo.png");
    bullet->addChild(body, 2, "torpedo");
    auto trail = engine::ParticleSystem::create("ccs/Particle/tuowei.plist");
    trail->setPosition(0, -body->contentSize().height / 2);
    trail->setScaleX(0.2);
    trail->setScaleY(1.5);
    // The trail starts silent; `beAttacked` finds it by the name "trail" and restarts it shortly
    // after launch, as it finds the body by "torpedo".
    trail->stopSystem();
    bullet->addChild(trail, 0, "trail");
    return bullet;
}

// --- Being hit

void BattleTank::beAttacked(double delay, ReplayUnit& firetank, const BattleHit& data, bool second,
                            bool isVirtual) {
    auto* shooter = dynamic_cast<BattleTank*>(&firetank);
    if (!shooter || !parentScene) return;
    const int weapon = shooter->fireType;
    auto bullet = getBulletByType(weapon);
    bullet->setVisible(false);
    bullet->setAnchorPoint({0.5, 0.5});
    auto* layer =
        weapon == BattleWeapons::Torpedo ? parentScene->torpedoLayer() : parentScene->shellLayer(area);
    if (!layer) return;
    layer->addChild(bullet);

    // Ship positions are used as they stand in the bullet's layer, without conversion, so the
    // ship, shell and torpedo layers of both sides need a common origin.
    const auto start = shooter->container->position() +
                       (second ? getTankFireBowPoint(shooter->id) : getTankFirePoint(shooter->id));
    auto aim = container->position();
    BattleHit hit = data;
    // Keeps the remaining life within what the bar can show; for a boss `maxLife` is the full
    // value set by `addLifeBar`.
    hit.left = std::clamp(hit.left, 0.0, maxLife);
    // Zero damage is a miss, so the shot is aimed beside the ship.
    if (hit.damage == 0) {
        aim.x += getRandomInt(1, 2) == 1 ? -kMissX : kMissX;
        aim.y += getRandomInt(1, 2) == 1 ? -kMissY : kMissY;
    }
    // Marked dead at launch, not at impact: the ship stops firing and drifting while the fatal
    // shot is under way, and stays visible until `playDieAnim`.
    if (hit.left == 0) bdead = true;
    const double angle = BattleWeapons::directionAngle(start, aim);
    bullet->setPosition(start);
    // The two pictures point differently at rest: for an angle of 90 the torpedo is not turned at
    // all, a shell by -90.
    bullet->setRotation(weapon == BattleWeapons::Torpedo ? 90 - angle : -angle);

    // Held weakly because the bullet owns these actions; a strong pointer inside them would keep
    // the bullet alive through itself.
    std::weak_ptr<engine::Node> shot = bullet;
    engine::FiniteActions steps{
        std::make_shared<engine::DelayTime>(BattleWeapons::waitBeforeFlight(weapon, delay)),
        std::make_shared<engine::CallFunc>([shot, weapon] {
            auto node = shot.lock();
            if (!node || weapon == BattleWeapons::Plane) return;
            node->setVisible(true);
            if (weapon != BattleWeapons::Torpedo) return;
            // The plain pointer is enough here, since the delayed step runs on the trail itself
            // and ends with it.
            if (auto* trail = node->getChildByName("trail"))
                trail->runAction(
                    engine::sequence(std::make_shared<engine::DelayTime>(kTrailDelay),
                                     std::make_shared<engine::CallFunc>([trail] {
                                         static_cast<engine::ParticleSystem*>(trail)->resetSystem();
                                     })));
        }),
        std::make_shared<engine::MoveTo>(BattleWeapons::flightTime(weapon), aim),
        std::make_shared<engine::CallFunc>(
            engine::Lifetime::of(weak_from_this()).guard([this, hit, weapon, aim, isVirtual] {
                hitOutcome(hit, weapon, aim, isVirtual);
            })),
    };
    // A torpedo's body vanishes on impact while its wake stops emitting and fades for 2 s before
    // the node goes. Other bullets are removed as soon as they arrive.
    if (weapon == BattleWeapons::Torpedo) {
        steps.push_back(std::make_shared<engine::CallFunc>([shot] {
            auto node = shot.lock();
            if (!node) return;
            if (auto* body = node->getChildByName("torpedo")) body->setVisible(false);
            if (auto* trail = node->getChildByName("trail"))
                static_cast<engine::ParticleSystem*>(trail)->stopSystem();
        }));
        steps.push_back(std::make_shared<engine::FadeOut>(kTorpedoFade));
    }
    steps.push_back(std::make_shared<engine::RemoveSelf>());
    bullet->runAction(std::make_shared<engine::Sequence>(std::move(steps)));
}

void BattleTank::hitOutcome(const BattleHit& hit, int weapon, engine::Vec2 aim, bool isVirtual) {
    if (!parentScene) return;
    needShock = true;
    // The explosion comes first and hides the ship; the damage figure is still placed afterwards,
    // because the hidden container keeps its position.
    if (hit.left == 0) {
        AudioManger::instance().playSound("tank_dead");
        playDieAnim();
    }
    if (hit.damage == 0) {
        parentScene->addMissEffect(area, aim, 1, this);
        parentScene->addMissSprite(area, container->position(),
                                   picture(std::string("#") + kResources + "battle_miss.png"));
    } else {
        // The red has to be set before the tween starts, since `startEffect` reads its starting
        // colour from the sprite.
        sprite->setColor(kHitTint);
        startEffect(*sprite, kWhite, kTweenTime);
        std::shared_ptr<engine::Node> figure;
        if (isVirtual) {
            // A virtual hit passes an empty sprite, so the scene still gets its damage call with
            // the critical value but no figure shows.
            figure = std::make_shared<engine::Sprite>();
        } else {
            const std::string text = "-" + engine::numberText(hit.damage);
            const bool critical = hit.baoji == 1;
            auto label = engine::Label::create(
                text, figureFont(critical ? "font/battle_number_putong.fnt" : "font/battle_number_baoji.fnt"),
                30);
            label->setScale(critical ? 1 : 0.7);
            figure = label;
        }
        parentScene->addDamageSprite(area, container->position(), figure, hit.baoji);
    }
    if (hit.left == 0) {
        // From here on the slot counts as empty.
        isSpace = true;
        restoreName();
    } else if (hit.damage > 0) {
        showbeAttackeffect(weapon);
        lifeProgress->setPercentage(maxLife > 0 ? hit.left / maxLife * 100 : 0);
        // With 1000 full, 400 left sets the bar to 40 percent and starts the smoke; exactly 500
        // left does not.
        if (hit.left < maxLife / 2) addSmoke();
    }
}

void BattleTank::showbeAttackeffect(int weapon) {
    if (isSpace && (parentScene ? parentScene->maptype(area) : 0) == 2) return;
    auto* layer = parentScene ? parentScene->bombStopLayer(area) : nullptr;
    if (!layer) return;
    AudioManger::instance().playTankHit(std::strtoll(id.c_str(), nullptr, 10));
    const bool plane = weapon == BattleWeapons::Plane;
    const std::string prefix = std::string(kResources) + (plane ? "feijibeiji" : "beiji");
    auto impact = picture("#" + prefix + "001.png");
    impact->setPosition(container->position());
    layer->addChild(impact);
    // The plane impact has 28 frames and lasts 2.24 s, the other 19 frames and 1.52 s. When it
    // ends the name returns to the player's setting.
    impact->runAction(playOnce(FrameAnimation::frameNames(prefix + "%03d.png", 1, plane ? 28 : 19),
                               kFrameTime,
                               engine::Lifetime::of(weak_from_this()).guard([this] { restoreName(); })));
}

void BattleTank::playDieAnim() {
    if (!parentScene) return;
    parentScene->mapShake(area);
    bdead = true;
    const std::string prefix = std::string(kResources) + "siwang";
    auto explosion = picture("#" + prefix + "001.png");
    explosion->runAction(
        playOnce(FrameAnimation::frameNames(prefix + "%03d.png", 1, 28), kExplosionFrameTime));
    // The explosion goes to the scene rather than into the container, which is hidden on the next
    // line and would hide it too.
    parentScene->addDie(area, container->position(), explosion);
    container->setVisible(false);
}

void BattleTank::addSmoke() {
    // The smoke loops for as long as the ship's node lives, so one is enough however many hits
    // follow.
    if (hasSmoke) return;
    hasSmoke = true;
    const std::string prefix = std::string(kResources) + "hurt_";
    auto smoke = picture("#" + prefix + "001.png");
    smoke->setFlippedX(true);
    smoke->setScale(0.6);
    smoke->setAnchorPoint({0.5, 0.46});
    const double rise = tankType == 3 || tankType == 4 ? 5 : 0;
    // The height is about 5.5 from the slant, and 10.5 for ship types 3 and 4.
    smoke->setPosition(-20, 20 * std::tan(kSlant) + rise);
    smoke->runAction(loop(FrameAnimation::frameNames(prefix + "%03d.png", 1, 19), kFrameTime));
    container->addChild(smoke, kSmokeZ, "smoke");
}

void BattleTank::showTankName(bool isShow) {
    if (tankNamelabel) tankNamelabel->setVisible(isShow);
}

void BattleTank::restoreName() {
    showTankName(Misc::instance().getNameVisible());
}

void BattleTank::stopSchedu() {
    // The parent holds the node as well, so it has to be taken out there before the pointer is
    // dropped.
    if (gathering) gathering->removeFromParent();
    gathering.reset();
}

// --- Colour tween

void BattleTank::startEffect(engine::Node& node, engine::Color3B endColor, double seconds) {
    params = Params{};
    params.duration = seconds;
    params.beforeColor = node.color();
    params.endColor = endColor;
    // Signed differences: from red to white, red changes by 0 and green and blue by 255.
    params.changeR = endColor.r - params.beforeColor.r;
    params.changeG = endColor.g - params.beforeColor.g;
    params.changeB = endColor.b - params.beforeColor.b;
    if (!tween_) {
        tween_ = container->scheduleUpdate(
            engine::Lifetime::of(weak_from_this()).guard([this](double dt) { update(dt); }));
    }
}

void BattleTank::update(double dt) {
    if (sprite && customMoveToUpdate(*sprite, params, dt)) stopEffect();
}

bool BattleTank::customMoveToUpdate(engine::Node& node, Params& state, double dt) {
    state.passTime += dt;
    // Sets the exact end colour, free of rounding, and reports the end. It also catches a duration
    // of 0 before the division below.
    if (state.passTime >= state.duration) {
        node.setColor(state.endColor);
        return true;
    }
    const double t = state.passTime / state.duration;
    auto channel = [t](std::uint8_t before, double change) {
        // Half a second into the 1 s hit tint, green is 0 + 255 * 0.5 = 127.5, rounded to 128.
        return static_cast<std::uint8_t>(std::clamp(std::lround(before + change * t), 0L, 255L));
    };
    node.setColor({channel(state.beforeColor.r, state.changeR), channel(state.beforeColor.g, state.changeG),
                   channel(state.beforeColor.b, state.changeB)});
    return false;
}

void BattleTank::stopEffect() {
    if (tween_ && container) container->unschedule(tween_);
    // 0 means that no tween is scheduled, which `startEffect` tests before it schedules one.
    tween_ = 0;
}

// --- Effects nothing shows yet

void BattleTank::fireMissile(double scale) {
    auto* layer = parentScene ? parentScene->shellLayer(area) : nullptr;
    if (!layer) return;
    auto names = FrameAnimation::frameNames("ship_missile%d.png", 0, 11);
    auto missile = picture("ship_missile0.png");
    // Anchored at the middle of its lower edge, so the missile turns about that point and the
    // offsets below place it.
    missile->setAnchorPoint({0.5, 0});
    missile->setScale(scale);
    missile->setRotation(area == 1 ? -75 : 45);
    missile->setPosition(container->position() + (area == 1 ? engine::Vec2{-33, -2} : engine::Vec2{50, 45}));
    layer->addChild(missile);
    missile->runAction(playOnce(std::move(names), 0.05));
}

void BattleTank::showShellEffect() {
    if (!parentScene) return;
    auto names = FrameAnimation::frameNames("tank_shell_%d.png", 1, 76);
    // The first name is read before the list is moved into the action. The 76 frames run for 2.28
    // s, then the node removes itself.
    auto burst = picture(names.front());
    burst->setFlippedX(area == 2);
    burst->runAction(playOnce(std::move(names), 0.03));
    parentScene->addShellEffect(
        area, container->position() + (area == 1 ? engine::Vec2{70, 50} : engine::Vec2{-70, 70}), burst);
}

void BattleTank::showDustEffect() {
    if (!parentScene) return;
    auto names = FrameAnimation::frameNames("smoke_bottom_%d.png", 1, 12);
    auto dust = picture(names.front());
    dust->setScale(1.5);
    // Twelve frames at 0.05 s, so the dust is gone after 0.6 s.
    dust->runAction(playOnce(std::move(names), 0.05));
    parentScene->addDustEffect(area, container->position() + engine::Vec2{0, -20}, dust);
}
