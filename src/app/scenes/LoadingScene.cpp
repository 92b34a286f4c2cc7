/*
 * Fills the time between a fight's reply and its battle: the constructor builds the whole screen
 * and starts a timer, and tick drives everything after that. Each loading tick asks addSprite for
 * sheets and moves the bar; loaded_ keeps a sheet number from being loaded twice by the same
 * scene. The last tick calls handOver, which stops the timer and has the class registry make the
 * battle from data_ and param_. Without a loaded resource table the ticks and the bar run on just
 * the same, with no sheet loaded.
 */
#include "app/scenes/LoadingScene.h"

#include <algorithm>
#include <vector>

#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/gameConfig/GameTable.h"
#include "app/config/gameConfig/Reward.h"
#include "app/config/gameConfig/tankCfg.h"
#include "app/config/resCfg.h"
#include "app/managers/AudioManger.h"
#include "app/models/Tank.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace {
constexpr const char* kBackground = "ccs/BigImages/sprites/login_bg_load.jpg";
constexpr double kBackgroundScale = 5.5;
constexpr const char* kBarBackground = "ccs/BigImages/sprites/login_bar_01.webp";
constexpr const char* kBar = "ccs/BigImages/sprites/login_bar_02.webp";
constexpr double kBarY = 100;
constexpr double kBarBackgroundScaleX = 2;
// The bar's width in widths of the unscaled bar background. With the background drawn at scale 2,
// the filled bar ends a little inside it.
constexpr double kBarWidthOfBackground = 1.95;
constexpr double kLogoMargin = 20;
constexpr double kLogoScale = 0.7;
constexpr double kShipScale = 1.4;
constexpr double kShipAbove = 100;
constexpr double kNameBelow = 130;
constexpr int kNameSize = 26;
constexpr const char* kTextFont = "Arial";
constexpr int kTipSize = 24;
constexpr double kTipY = 150;
constexpr int kProgressSize = 22;
constexpr int kProgressZ = 3;
}  // namespace

LoadingScene::LoadingScene(std::string data, nlohmann::json param, bool isBattle)
    : data_(std::move(data)), param_(std::move(param)), isBattle_(isBattle) {
    // The screen must be built before the timer starts, since tick uses progressBar and
    // progressLabel without checking them.
    buildScreen();
    scheIndex_ = schedule([this](double) { tick(); }, kTickInterval);
}

namespace {
// The ship ids of the ship table, in its key order; the table's notes are no ships.
std::vector<std::string> shipIds() {
    std::vector<std::string> ids;
    const auto& rows = tankCfg::table().data();
    if (!rows.is_object()) return ids;
    // shipCount and shipForDraw both rest on this walk, so a number from 1 to the count names the
    // same ship in both.
    for (auto it = rows.begin(); it != rows.end(); ++it)
        if (it.value().is_object() && isPlainId(it.key())) ids.push_back(it.key());
    return ids;
}
}  // namespace

std::string LoadingScene::shipForDraw(long long n) {
    const auto ids = shipIds();
    // This check must come before the clamp, whose upper bound would otherwise be 0 and lie below
    // its lower bound of 1.
    if (ids.empty()) return {};
    // Numbers out of range are pulled to the nearest end: with three ships, 0 gives the first and
    // 5 the third.
    const auto& id =
        ids[static_cast<std::size_t>(std::clamp<long long>(n, 1, static_cast<long long>(ids.size())) - 1)];
    const auto number = engine::numberOrTextOf(nlohmann::json(id));
    return number && *number >= static_cast<double>(kBossShipFrom) ? kBossStandIn : id;
}

long long LoadingScene::shipCount() {
    return static_cast<long long>(shipIds().size());
}

// Layers from back to front: the background at 0; the logo, ship, ship name and bar background at
// 1; the bar at 2; both texts at 3, so that the percentage stays readable over the bar.
void LoadingScene::buildScreen() {
    const auto win = engine::Director::instance().winSize();
    const engine::Vec2 centre{win.width / 2, win.height / 2};
    auto& platform = PlatformManager::instance();

    auto background = platform.createSprite(std::string(kBackground));
    background->setPosition(centre);
    background->setScale(kBackgroundScale);
    addChild(background);

    auto logo =
        platform.createSprite("languageRes/" + getPlatLanguage() + "/" + platCfg().running().text("logo"));
    // Anchored at its top left corner, so the margin holds whatever the size of the logo's
    // picture.
    logo->setAnchorPoint({0, 1});
    logo->setPosition(kLogoMargin, win.height - kLogoMargin);
    logo->setScale(kLogoScale);
    addChild(logo, 1);

    showShip();

    auto under = platform.createSprite(std::string(kBarBackground));
    under->setPosition(centre.x, kBarY);
    under->setScaleX(kBarBackgroundScaleX);
    addChild(under, 1);
    progressBar = engine::ProgressTimer::create(platform.createSprite(std::string(kBar)));
    progressBar->setType(engine::ProgressTimer::Type::Bar);
    // These two settings make the bar grow from the left edge in width only, at full height.
    progressBar->setMidpoint({0, 0});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPercentage(0);
    progressBar->setPosition(centre.x, kBarY);
    // Fits the bar to the background whatever the pictures' widths: for a background 300 wide and
    // a bar 260 wide the scale is 1.95 * 300 / 260 = 2.25, which draws 585 inside 600. A bar
    // without width is left unscaled to avoid a division by zero.
    if (const double barWidth = progressBar->contentSize().width; barWidth > 0)
        progressBar->setScaleX(kBarWidthOfBackground * under->contentSize().width / barWidth);
    addChild(progressBar, 2);

    tipId_ = static_cast<int>(getRandomInt(1, kTips));
    loadingTipLabel =
        engine::Label::create(getlocal("loadingTip" + std::to_string(tipId_)), kTextFont, kTipSize);
    loadingTipLabel->setName("loadingTipLabel");
    loadingTipLabel->setTextColor({255, 255, 255, 255});
    loadingTipLabel->enableShadow({0, 0, 0, 255}, {1, -1}, 2);
    loadingTipLabel->setPosition(centre.x, kTipY);
    addChild(loadingTipLabel, kProgressZ);

    progressLabel = engine::Label::create("Loading...", kTextFont, kProgressSize);
    progressLabel->setName("progressLabel");
    progressLabel->setPosition(centre.x, kBarY);
    addChild(progressLabel, kProgressZ);
}

void LoadingScene::showShip() {
    const auto win = engine::Director::instance().winSize();
    const long long count = shipCount();
    if (count == 0) {
        engine::log("loading screen: the ship table is empty; no ship is shown");
        return;
    }
    // With 250 ships only the first 100 of the table can appear; with 40, all of them can.
    shipId_ = shipForDraw(getRandomInt(1, static_cast<double>(std::min<long long>(kShipDraw, count))));
    auto ship = PlatformManager::instance().createSprite(Tank::getTankXImage(shipId_));
    ship->setName("ship");
    ship->setScale(kShipScale);
    ship->setPosition(win.width / 2, win.height / 2 + kShipAbove);
    addChild(ship, 1);

    auto name = engine::Label::create(getlocal("tank" + shipId_), getFont(), kNameSize);
    name->setName("shipName");
    // A ship without a quality takes the colour of quality 1.
    const auto colour = getQualityColor(static_cast<int>(tankCfg::quality(shipId_).value_or(1)));
    name->setTextColor({colour.r, colour.g, colour.b, 255});
    name->setPosition(win.width / 2, win.height / 2 - kNameBelow);
    addChild(name, 1);
}

void LoadingScene::addSprite(int i, int j) {
    if (!resCfg::isLoaded()) return;
    auto& res = resCfg::instance();
    const auto& keys = res.BATTLE_RESOURCES();
    // The range is cut to the list at both ends: for 7 entries, 5 to 8 loads 5 to 7, and 9 to 10
    // loads nothing.
    const int last = std::min(j, static_cast<int>(keys.size()));
    for (int k = std::max(i, 1); k <= last; ++k) {
        // The number is noted before the sheet is loaded, so each entry is asked for once,
        // whatever comes of it.
        if (!loaded_.insert(k).second) continue;
        res.addSpritesPlist(keys[static_cast<std::size_t>(k - 1)], PixelFormat::RGBA4444);
    }
}

void LoadingScene::tick() {
    // Counting comes first, so the first call is tick 1 and kHandOverTick is reached after ten
    // loading ticks.
    ++tickIndex_;
    if (tickIndex_ == kHandOverTick) {
        handOver();
        return;
    }
    if (tickIndex_ > kLoadTicks) return;
    // Read again on each tick, as the resource table may become available while the screen is up.
    // A size of 0 makes both addSprite calls do nothing.
    const int listSize =
        resCfg::isLoaded() ? static_cast<int>(resCfg::instance().BATTLE_RESOURCES().size()) : 0;
    if (tickIndex_ < kLoadTicks)
        addSprite(2 * tickIndex_ - 1, 2 * tickIndex_);
    else
        addSprite(2 * kLoadTicks - 1, listSize);
    // The factor 10 fits kLoadTicks = 10, so tick 3 shows 30 %. Another number of loading ticks
    // needs another factor for the bar to end at 100.
    const int progress = 10 * tickIndex_;
    progressBar->setPercentage(progress);
    progressLabel->setString("Loading...(" + std::to_string(progress) + "%)");
    // If the table is ready at tick 1, this call loads all remaining sheets at once, and later
    // ticks only find their numbers in loaded_.
    addSprite(1, listSize);
}

void LoadingScene::handOver() {
    // Stopped before the battle is made, so a failure is logged once and not tried again. The
    // loading screen then stays up.
    unschedule(scheIndex_);
    // The array holds the constructor arguments of the battle scene in order: the reply text, then
    // the parameters.
    auto battle = engine::ClassRegistry::instance().create<engine::Scene>(
        "BattleScene", nlohmann::json::array({data_, param_}));
    if (!battle) {
        engine::log("loading screen: the battle scene could not be made; the battle ", param_.dump(),
                    " is not shown");
        return;
    }
    battle->setClassName("BattleScene");
    engine::Director::instance().pushScene(battle);
    AudioManger::instance().playBgmByTarget(engine::textOr(engine::member(param_, "type")), "BattleScene");
}

void LoadingScene::onEnter() {
    Scene::onEnter();
}

void LoadingScene::onExit() {
    // Needed when the scene is left before the hand-over: the timer's callback holds a bare
    // pointer to this scene.
    unschedule(scheIndex_);
    Scene::onExit();
}
