// The battle scene's effects that belong to no one ship: the skill cut-in before a special skill's shot
// with the skill's name, the sliding skill banner, the animated sea with its drifting ice, and the weather
// (rain, snow, the storm's smoke and lightning).

#include "app/scenes/battle/BattleScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/paintingCfg.h"
#include "app/config/gameConfig/skillCfg.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/resCfg.h"
#include "app/core/ui/FrameAnimation.h"
#include "app/core/ui/NodeUtils.h"
#include "app/managers/AudioManger.h"
#include "app/models/Tank.h"
#include "app/scenes/MainScene.h"
#include "app/scenes/battle/BattleWeapons.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Timeline.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Label.h"

namespace {

// The cut-in, the skill name and the banners are children of the scene itself, so these orders
// compare directly: the name lies over the cut-in, and both lie over the banners.
constexpr int kCutInZ = 30;
constexpr int kSkillNameZ = 31;
constexpr int kBannerZ = 21;
constexpr int kLightningZ = 2;
constexpr int kIceZ = -1;
// The side number of the defender; the attacker is 2.
constexpr int kDefender = 1;
constexpr double kChargeScale = 1.75;
constexpr double kChargeFrameTime = 1.0 / 12;
constexpr int kCutInLastFrame = 100;
constexpr double kCutInTime = 2;
constexpr double kCutInTimeAtSpeed2 = 2 * 0.7;
constexpr double kSkillNameStart = 9;
constexpr double kSeaFrameTime = 0.125;
constexpr double kSeaMargin = 35;
constexpr double kRainFrameTime = 1.0 / 12;
constexpr double kRainWidth = 750;
constexpr double kRainHeight = 1334;
constexpr std::uint8_t kStormRainOpacity = 178;
constexpr double kSnowRise = 512;
constexpr double kSnowMove = 1.5;
constexpr double kBoltScale = 1.25;
constexpr double kBannerSlide = 0.2;
constexpr double kBannerStay = 1.5;

// The drifting ice: strips of 750 across the sea's slant, crossing in 30 s.
constexpr double kStripWidth = 750;
// How far above and below the screen's centre the two ice bands begin.
constexpr double kShowRange = 410;
constexpr double kCrossing = 30;
constexpr double kIceJitter = 60;
// About 0.277, so a strip 750 wide climbs about 208 from one end to the other.
const double kSlant = std::tan(15.5 * std::numbers::pi / 180);

engine::Vec2 screenCentre() {
    const auto win = engine::Director::instance().winSize();
    return {win.width / 2, win.height / 2};
}

// A sprite looping its numbered frames for as long as it lives.
std::shared_ptr<engine::Sprite> loopingSprite(const std::string& pattern, int frames, double frameTime) {
    // Starts on frame 1, so that callers can read a content size at once and scale by it.
    auto sprite = PlatformManager::instance().createSprite("#" + FrameAnimation::frameName(pattern, 1));
    sprite->runAction(std::make_shared<engine::RepeatForever>(
        std::make_shared<engine::Animate>(FrameAnimation::frameNames(pattern, 1, frames), frameTime)));
    return sprite;
}

}  // namespace

// --- The skill cut-in

void BattleScene::playSkillAnimation(std::function<void()> apply, int side, long long skillId,
                                     ReplayUnit& shooter) {
    // After the battle's end the shot's step is dropped, not applied.
    if (replay_.isBattleEnd) return;
    auto* unit = dynamic_cast<BattleTank*>(&shooter);
    if (!unit || !unit->container) {
        engine::log("battle: a skill shot without its ship on the field; its step applies at once");
        apply();
        return;
    }
    // A cut-in still open applies its own step here. Were `cutInApply_` overwritten first, that
    // earlier step would be lost.
    endCutIn();
    cutInApply_ = std::move(apply);
    // An earlier charge must go as well, or it would end by building a cut-in for a shot already
    // dealt with.
    if (unit->gathering) unit->gathering->removeFromParent();
    const std::string charge = "ccs/UiImages/battleResources/comp_%03d.png";
    auto sprite = PlatformManager::instance().createSprite("#" + FrameAnimation::frameName(charge, 1));
    sprite->setScale(kChargeScale);
    if (unit->sprite) sprite->setPosition(unit->sprite->position());
    // Weak, because the unit holds the sprite and the sprite's action holds this callback; a
    // strong pointer would close the ring. The four charge frames take a third of a second, in
    // which the unit may go or the battle may end, so both are checked again before the cut-in is
    // built.
    std::weak_ptr<BattleTank> owner = unit->weak_from_this();
    // The charge belongs to the unit: the result's `stopSchedu` drops it, and the cut-in never starts.
    sprite->runAction(engine::sequence(
        std::make_shared<engine::Animate>(FrameAnimation::frameNames(charge, 1, 4), kChargeFrameTime),
        std::make_shared<engine::CallFunc>([this, owner, side, skillId] {
            auto tank = owner.lock();
            if (!tank) return;
            if (tank->gathering) tank->gathering->removeFromParent();
            tank->gathering.reset();
            if (!replay_.isBattleEnd) buildCutIn(side, skillId, *tank);
        })));
    // Just above the ship's picture, or 1 when the unit has none.
    const int shipZ = unit->sprite ? unit->sprite->localZOrder() + 1 : 1;
    unit->container->addChild(sprite, shipZ);
    unit->gathering = sprite;
}

// Builds the layout for the shooter's weapon type, fills in ship and portrait, places it for the
// side, adds the skill's name and arranges the start on the next tick. The step kept in
// `cutInApply_` is not touched here; `endCutIn` applies it.
void BattleScene::buildCutIn(int side, long long skillId, BattleTank& shooter) {
    const int type = BattleWeapons::fireType(shooter.tankType);
    const auto win = engine::Director::instance().winSize();
    // Only the layout's own pictures get the 16-bit format. The ship and portrait pictures below
    // are loaded after the normal format is back.
    useTexturePixelFormat("444");
    auto cutIn = BaseUi::make<BaseUi>(BaseUi::uiPath("skill", "SkillEffect" + std::to_string(type) + "Ui"));
    useTexturePixelFormat("8888");

    // Only the first painting counts. No painting, a 0, or an id whose row is not an object all
    // fall back to the ship's standard picture and hide the portrait.
    const long long paint = shooter.painting.empty() ? 0 : shooter.painting.front();
    const auto& scheme = paint > 0 ? paintingCfg::row(paint) : nlohmann::json();
    const bool painted = paint > 0 && scheme.is_object();
    auto* ship = cutIn->findField("shipSprite");
    if (auto* picture = dynamic_cast<engine::Sprite*>(ship))
        loadTextureForSprite(
            picture, painted ? "ccs/BigImages/ship_show/" + engine::textOr(engine::member(scheme, "pic"))
                             : Tank::getTankXImage(shooter.id));
    if (ship && type != BattleWeapons::Plane) {
        // The configured point is measured from the picture's corner, the nodes' places from its
        // middle, so half the size is taken off: 200 on a picture 300 wide becomes 50. A missing
        // entry counts as 0. The ship's size is read after its picture was set above, so this
        // block must stay below it.
        const engine::Vec2 firePoint{engine::numberOr(tankCfg::listEntry(shooter.id, "posList_1", 3), 0) -
                                         ship->contentSize().width / 2,
                                     engine::numberOr(tankCfg::listEntry(shooter.id, "posList_1", 4), 0) -
                                         ship->contentSize().height / 2};
        for (const char* name : {"fireSprite", "yuleiPanel", "yuleiPanel2"})
            if (auto* node = cutIn->findField(name)) node->setPosition(firePoint);
    }
    if (auto* portrait = cutIn->findField("paintPicPanel")) {
        portrait->setVisible(painted);
        if (painted)
            loadTextureForSprite(
                cutIn->field<engine::Sprite>("paintPicSprite"),
                "ccs/BigImages/userHead/" + engine::textOr(engine::member(scheme, "piccorner")));
    }

    // The backdrop is stretched to the window and its band centred in it; the action panel is then
    // centred in the band, which must have its new size by then.
    if (auto* backdrop = dynamic_cast<BaseUi*>(cutIn->findField("SkillEffectBg"))) {
        auto* root = backdrop->findField("rootPanel");
        auto* band = backdrop->findField("tankPanel");
        auto* action = backdrop->findField("actionPanel");
        if (root) root->setContentSize(win);
        if (band) {
            band->setContentSize(win);
            band->setPosition(win.width / 2, win.height / 2);
        }
        if (band && action)
            action->setPosition(band->contentSize().width / 2, band->contentSize().height / 2);
    }
    // The screen's centre is converted while the cut-in is still unplaced and unmirrored, so the
    // result is in the layout's plain coordinates. After the mirroring below the conversion would
    // give another point.
    if (auto* panel = cutIn->findField("tankPanel"))
        if (panel->parent()) panel->setPosition(panel->parent()->convertToNodeSpace(screenCentre()));

    if (side == kDefender) {
        cutIn->setPosition(0, 0);
    } else {
        // For the attacker the layout is mirrored about its left edge and moved to the right one,
        // so a point at x is drawn at the window's width minus x: in a window 640 wide, 100 lands
        // at 540.
        cutIn->setPosition(win.width, 0);
        cutIn->setScaleX(-1);
    }
    skillEffect = cutIn;
    addChild(cutIn, kCutInZ);

    // A name from the previous skill may still be fading; without this the two would overlap.
    if (skill_text) skill_text->removeFromParent();
    // The language's bitmap font is used when its file exists, else the ordinary font.
    const std::string bitmap = "languageRes/" + getPlatLanguage() + "/skillFont.fnt";
    const auto& skill = skillCfg::get(std::to_string(skillId));
    auto name =
        engine::Label::create(getlocal("skill_" + engine::valueText(engine::member(skill, "baseSkill"))),
                              engine::FileUtils::instance().isFileExist(bitmap) ? bitmap : getFont(), 40);
    // At 30% of the width for the defender and 70% for the attacker: 192 or 448 in a window 640
    // wide. The name is a child of the scene and not of the cut-in, so the mirroring does not
    // reverse its letters.
    name->setPosition(win.width * (side == kDefender ? 0.3 : 0.7), win.height * 0.6);
    name->setScale(kSkillNameStart);
    name->setOpacity(0);
    // The name shrinks from 9 to 1.5 while it fades in, swells to 1.8 and settles at 1.5, in 0.42
    // s altogether. It then fades for 1 s and removes itself.
    name->runAction(
        engine::sequence(engine::spawn(std::make_shared<engine::FadeIn>(0.25),
                                       engine::sequence(std::make_shared<engine::ScaleTo>(0.25, 1.5),
                                                        std::make_shared<engine::ScaleTo>(0.05, 1.8),
                                                        std::make_shared<engine::ScaleTo>(0.12, 1.5))),
                         std::make_shared<engine::FadeOut>(1), std::make_shared<engine::RemoveSelf>()));
    skill_text = name;
    addChild(name, kSkillNameZ);
    AudioManger::instance().playSound("SkilFont");

    const double time = speed_ == 2 ? kCutInTimeAtSpeed2 : kCutInTime;
    // Copied out, as are type and time, because the callbacks below run later and must not refer
    // to the shooter, which may be gone by then.
    const int fireType = shooter.fireType;
    // The cut-in's own timers: they go with it, when it closes or the result removes it.
    cutIn->scheduleOnce(
        [this, type, time, fireType](double) {
            // The cast relies on `skillEffect` holding nothing but the BaseUi that this method
            // stored.
            auto* cut = static_cast<BaseUi*>(skillEffect.get());
            if (!cut) return;
            if (auto* timeline = cut->animation()) {
                // The division by 60 takes the timeline's normal pace as 60 frames a second. For 2
                // s the speed is 100 / 120, about 0.83; for 1.4 s it is 100 / 84, about 1.19.
                timeline->setTimeSpeed(kCutInLastFrame / (time * 60));
                timeline->play(0, kCutInLastFrame, false);
                const std::string closing = "skillDone_" + std::to_string(type);
                // The play starts at frame 0, whose key the listener joins too late to hear.
                timeline->setFrameEventCallback([this, closing, fireType](const engine::FrameEvent& event) {
                    if (event.name == "Fire1" && event.frame > 0)
                        AudioManger::instance().playSound("19_" + std::to_string(fireType));
                    // The layout ends itself through a key named after its type, such as
                    // "skillDone_3" for type 3.
                    if (event.name == closing) endCutIn();
                });
            }
            // Covers a layout without a timeline or without its closing key: the shot's step must
            // still be applied, or it would wait for ever. A cut-in that closed on time takes this
            // timer with it.
            cut->scheduleOnce(
                [this](double) {
                    if (!cutInApply_) return;
                    engine::log("battle: the skill cut-in did not close on time; its step applies now");
                    endCutIn();
                },
                time + kCutInFallback);
        },
        0);
}

// Closes the cut-in and applies the waiting step. The step is moved out and the fields are cleared
// before it runs, so a step that starts another cut-in finds them empty and does not have its own
// step wiped. With nothing waiting and nothing shown the call does nothing, and after the battle's
// end the step is dropped.
void BattleScene::endCutIn() {
    auto apply = std::move(cutInApply_);
    cutInApply_ = nullptr;
    if (skillEffect) {
        skillEffect->stopAllActions();
        skillEffect->removeFromParent();
    }
    skillEffect.reset();
    if (apply && !replay_.isBattleEnd) apply();
}

void BattleScene::showSkillBanner(int side, int kind) {
    // The side becomes an index into an array below, so other values must stop here.
    if (side < 1 || side > 2) return;
    const auto win = engine::Director::instance().winSize();
    auto& shown = skillBanners[static_cast<std::size_t>(side - 1)];
    // Banners remove themselves when they have slid out; only those still on screen may count for
    // the next one's row.
    std::erase_if(shown, [](const auto& banner) {
        auto node = banner.lock();
        return !node || !node->parent();
    });
    auto banner = PlatformManager::instance().createSprite("#ccs/UiImages/skill/skill_" +
                                                           std::to_string(kind) + ".png");
    const auto size = banner->contentSize();
    // Rows stack downwards from the top edge by the number shown: with banners 60 high the first
    // is centred 30 below the edge and the second 90 below it.
    const double y = win.height - size.height * (static_cast<double>(shown.size()) + 0.5);
    // The defender's banners come in from the right edge, the attacker's from the left.
    const bool right = side == kDefender;
    // The anchor is the edge nearest the screen, so the banner begins just outside and a move by
    // its own width brings it fully into view. It slides for 0.2 s, stays 1.5 s and slides back
    // for 0.2 s.
    banner->setAnchorPoint({right ? 0.0 : 1.0, 0.5});
    banner->setPosition(right ? win.width : 0, y);
    const double by = right ? -size.width : size.width;
    banner->runAction(engine::sequence(std::make_shared<engine::MoveBy>(kBannerSlide, engine::Vec2{by, 0}),
                                       std::make_shared<engine::DelayTime>(kBannerStay),
                                       std::make_shared<engine::MoveBy>(kBannerSlide, engine::Vec2{-by, 0}),
                                       std::make_shared<engine::RemoveSelf>()));
    shown.push_back(banner);
    addChild(banner, kBannerZ);
}

// --- The sea

void BattleScene::addBackGround(int weatherKind) {
    // The random pick stands unless the weather settles the sea: kind 3 forces the icy sea 2, and
    // kind 2 the ice-free sea 1.
    seaType = static_cast<int>(getRandomInt(1, 2));
    if (weatherKind == 3) seaType = 2;
    if (weatherKind == 2) seaType = 1;
    const std::string pattern =
        std::string("ccs/UiImages/battleBgRes/") + (seaType == 2 ? "snow" : "sunny") + "_weather_%03d.png";
    auto sea = loopingSprite(pattern, 8, kSeaFrameTime);
    const auto win = engine::Director::instance().winSize();
    // The larger ratio is used so that the picture covers both directions, with the margin to
    // spare. A 600 by 1000 picture in a 640 by 960 window is too narrow: the ratios are 0.995 for
    // the height and 1.125 for the width, and 1.125 is taken.
    const auto size = sea->contentSize();
    // A picture of no size is left unscaled.
    if (size.width > 0 && size.height > 0 && (size.width < win.width || size.height < win.height))
        sea->setScale(
            std::max((win.height + kSeaMargin) / size.height, (win.width + kSeaMargin) / size.width));
    sea->setPosition(screenCentre());
    r_grossLayer->addChild(sea);
    moveMap(seaType);
}

void BattleScene::moveMap(int sea) {
    seaType = sea;
    // Strips from an earlier call are taken out first, and with them the drifts they were running,
    // so calling again restarts the ice with the new sea.
    for (auto& strip : iceStrips) {
        if (strip) strip->removeFromParent();
        strip = std::make_shared<engine::Node>();
        r_traceLayer->addChild(strip, kIceZ);
    }
    // Both strips move at 50 a second to the left, and up along the slant. The first covers one
    // width in 15 s from the origin; the second starts one width to the right and covers two in 30
    // s. When the first is sent back to the right after 15 s, the second has just reached the
    // origin, so ice follows ice without a gap.
    const double rise = kStripWidth * kSlant;
    fillIceStrip(*iceStrips[0]);
    driftIceStrip(*iceStrips[0], kCrossing / 2, {-kStripWidth, rise});
    fillIceStrip(*iceStrips[1]);
    iceStrips[1]->setPosition(kStripWidth, -rise);
    driftIceStrip(*iceStrips[1], kCrossing, {-2 * kStripWidth, 2 * rise});
}

// Moves the strip once, then refills it, puts it one width to the right and calls itself for the
// next crossing, without end. The reference to the strip is good for as long as the callback can
// run, because the strip itself runs the action.
void BattleScene::driftIceStrip(engine::Node& strip, double time, engine::Vec2 by) {
    const double rise = kStripWidth * kSlant;
    strip.runAction(engine::sequence(std::make_shared<engine::MoveBy>(time, by),
                                     std::make_shared<engine::CallFunc>([this, &strip, rise] {
                                         // The ice is changed when the strip lies a full width to
                                         // the left, so the pieces are not seen to swap. Without
                                         // removing the old ones, each round would add more.
                                         strip.removeAllChildren();
                                         fillIceStrip(strip);
                                         strip.setPosition(kStripWidth, -rise);
                                         driftIceStrip(strip, kCrossing, {-2 * kStripWidth, 2 * rise});
                                     })));
}

void BattleScene::fillIceStrip(engine::Node& strip) {
    // On the other sea the strips keep drifting but stay empty.
    if (seaType != 2) return;
    const double c = screenCentre().y;
    // The depth between a band's start and the edge of the screen: at a height of 1334 the centre
    // is 667, so the range is 257 and the bands start at 1077 and 257.
    const double range = c - kShowRange;
    const double topBase = c + kShowRange;
    const double bottomBase = c - kShowRange;
    for (int row = 1; row <= 2; ++row) {
        // Six candidate places for each row: x at 250, 375 and 500, each with two heights a third
        // and two thirds of the way to the edge.
        std::vector<engine::Vec2> spots;
        for (double x : {kStripWidth / 3, kStripWidth / 2, kStripWidth * 2 / 3})
            for (double part : {1.0, 2.0})
                spots.push_back({x, row == 1 ? topBase + range * part / 3 : bottomBase - range * part / 3});
        const auto count = getRandomInt(3, 4);
        for (long long n = 0; n < count && !spots.empty(); ++n) {
            const auto pick =
                static_cast<std::size_t>(getRandomInt(0, static_cast<double>(spots.size() - 1)));
            engine::Vec2 spot = spots[pick];
            // A used place is taken out, so no two pieces of a row start from the same one. The 3
            // or 4 pieces drawn never use up all six.
            spots.erase(spots.begin() + static_cast<std::ptrdiff_t>(pick));
            spot.x += static_cast<double>(getRandomInt(-kIceJitter, kIceJitter));
            if (row == 1) {
                spot.y = topBase;
            } else {
                // Turns a unit value from 0 to 1 into a shift of up to a quarter of the range
                // either way, about 64 at a range of 257. The next line lowers the piece along the
                // slant, by about 104 at x = 375.
                spot.y += (engine::Random::current().unit() * 2 - 1) * range / 4;
                spot.y -= spot.x * kSlant;
            }
            // Each row has its own six pictures: row 2 with piece 4 is "ice_2_04.png".
            const auto piece = getRandomInt(1, 6);
            auto ice = PlatformManager::instance().createSprite("#ccs/UiImages/battleResources/ice_" +
                                                                std::to_string(row) + "_0" +
                                                                std::to_string(piece) + ".png");
            ice->setPosition(spot);
            strip.addChild(ice);
        }
    }
}

// --- The weather

void BattleScene::addWeather() {
    const auto win = engine::Director::instance().winSize();
    const auto centre = screenCentre();
    // Kinds 2 and 4 both rain, and 4 adds smoke and lightning; 3 snows. Any other kind adds
    // nothing.
    if (weather == 2 || weather == 4) {
        if (resCfg::isLoaded()) {
            // Must come before the smoke is created further down, since a format applies only to
            // textures made after it is set.
            ResourceCache::current().registerTexturePixelFormat(
                resCfg::pngOrJpg2Webp("ccs/Particle/yanwu01.png"), engine::PixelFormat::RGBA4444);
            resCfg::instance().addSpritesPlist("RES_BattleRain");
        }
        auto rain = loopingSprite("ccs/UiImages/battleRain/yu%03d.png", 6, kRainFrameTime);
        const auto size = rain->contentSize();
        // Stretches the rain to a fixed 750 by 1334, each direction on its own. The test keeps a
        // picture of no size from causing a division by zero.
        if (size.width > 0 && size.height > 0) {
            rain->setScaleX(kRainWidth / size.width);
            rain->setScaleY(kRainHeight / size.height);
        }
        rain->setPosition(weatherLayer->contentSize().width / 2, weatherLayer->contentSize().height / 2);
        weatherLayer->addChild(rain);
        if (weather == 4) {
            // 178 of 255, about 70%.
            rain->setOpacity(kStormRainOpacity);
            auto smoke = engine::ParticleSystem::create("ccs/Particle/yanwu01.plist");
            smoke->setScale(2);
            // Half a window beyond the right edge and a quarter of the way up: at 640 by 960 that
            // is (960, 240).
            smoke->setPosition(centre.x + win.width, centre.y / 2);
            weatherLayer->addChild(smoke);
            addLightning();
        }
    } else if (weather == 3) {
        // The holder makes the move while the snow keeps its own place inside it: in a window 960
        // high it rises from 0 to 448 in 1.5 s.
        auto holder = std::make_shared<engine::Node>();
        auto snow = engine::ParticleSystem::create("ccs/Particle/xuehua_2.plist");
        snow->setScale(1.5);
        holder->addChild(snow);
        holder->runAction(
            std::make_shared<engine::MoveTo>(kSnowMove, engine::Vec2{0, win.height - kSnowRise}));
        weatherLayer->addChild(holder);
    }
}

void BattleScene::addLightning() {
    const auto win = engine::Director::instance().winSize();
    const std::string folder = "#ccs/UiImages/battleResources/";
    // Additive blending only brightens what lies behind, so the dark parts of a picture vanish.
    // The sprites are made once and stay hidden until `flashLightning` shows them.
    auto additive = [&](const std::string& name) {
        auto sprite = PlatformManager::instance().createSprite(folder + name + ".png");
        sprite->setAdditiveBlend(true);
        sprite->setVisible(false);
        container->addChild(sprite, kLightningZ);
        return sprite;
    };
    lightningGlow = additive("lightning3");
    const auto glow = lightningGlow->contentSize();
    if (glow.width > 0 && glow.height > 0) {
        lightningGlow->setScaleX(win.width / glow.width);
        lightningGlow->setScaleY(win.height / glow.height);
    }
    lightningGlow->setPosition(screenCentre());
    struct Bolt {
        const char* picture;
        bool right;
        bool mirrored;
    };
    // The order fixes the bolt numbers of `flashLightning`: 1 and 2 hang from the top left corner,
    // 3 and 4 from the top right.
    const std::array<Bolt, 4> bolts{{{"lightning2", false, false},
                                     {"lightning1", false, true},
                                     {"lightning2", true, true},
                                     {"lightning1", true, false}}};
    for (std::size_t k = 0; k < bolts.size(); ++k) {
        auto bolt = additive(bolts[k].picture);
        bolt->setScale(kBoltScale);
        bolt->setFlippedX(bolts[k].mirrored);
        bolt->setAnchorPoint({bolts[k].right ? 1.0 : 0.0, 1});
        bolt->setPosition(bolts[k].right ? win.width : 0, win.height);
        lightningBolts[k] = bolt;
    }
    // The field's own timer: it goes with the field, so no flash comes once it was cleared or the scene left.
    container->scheduleOnce([this](double) { flashLightning(static_cast<int>(getRandomInt(1, 4))); },
                            static_cast<double>(getRandomInt(2, 5)));
}

void BattleScene::flashLightning(int bolt) {
    // The glow stands for the whole set: `addLightning` makes the four bolts along with it, so
    // they are used below without a test of their own.
    if (!lightningGlow || !container) return;
    // On for 0.1 s, off for 0.1 s, on for 0.3 s, then hidden. Each call makes a new sequence,
    // because the bolt and the glow each run one at the same time.
    auto flicker = [] {
        return engine::sequence(std::make_shared<engine::Show>(), std::make_shared<engine::DelayTime>(0.1),
                                std::make_shared<engine::Hide>(), std::make_shared<engine::DelayTime>(0.1),
                                std::make_shared<engine::Show>(), std::make_shared<engine::DelayTime>(0.3),
                                std::make_shared<engine::Hide>());
    };
    for (std::size_t k = 0; k < lightningBolts.size(); ++k) {
        auto& sprite = *lightningBolts[k];
        // Every bolt is stopped and hidden, not just the chosen one, so a flicker that was cut
        // short cannot leave its bolt showing.
        sprite.stopAllActions();
        sprite.setVisible(false);
        // Bolts are numbered from 1 and the array from 0, so bolt 3 is entry 2.
        if (static_cast<int>(k) + 1 == bolt) sprite.runAction(flicker());
    }
    lightningGlow->stopAllActions();
    lightningGlow->runAction(flicker());
    // Each flash sets up the next, 5 to 10 s later, with a newly drawn bolt; only the first, set
    // by `addLightning`, comes after 2 to 5 s.
    container->scheduleOnce([this](double) { flashLightning(static_cast<int>(getRandomInt(1, 4))); },
                            static_cast<double>(getRandomInt(5, 10)));
}
