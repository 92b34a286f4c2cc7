/*
 * Builds the loading screen and then drives the start-up work from a repeating timer of the global
 * scheduler. Each `tick` moves the count on, runs the one piece of work that belongs to it,
 * redraws the bar and, at 100, ends the timer and asks for the login scene. `ticks_` is the whole
 * number of ticks and picks the early stages; `tickIndex_` is the count derived from it, which the
 * preload and the bar use. The preload sits behind a replaceable object shared by the whole
 * process, looked up anew on each tick.
 */
#include "app/app/MainLoadingScene.h"

#include <cmath>
#include <vector>

#include "app/app/ClassRegistration.h"
#include "app/app/MyApp.h"
#include "app/assets/ResourceCache.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/PlatCfg.h"
#include "app/config/resCfg.h"
#include "engine/core/ClassRegistry.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

// `MyApp::run` enters this scene by its registered name, so that name and `kName` must stay the
// same.
REGISTER_CLASS(engine::Scene, MainLoadingScene);

namespace {

constexpr const char* kBarBackground = "ccs/BigImages/sprites/login_bar_01.webp";
constexpr const char* kBar = "ccs/BigImages/sprites/login_bar_02.webp";
constexpr const char* kGlowFramePrefix = "loadingEffect_dutiao00";
constexpr int kGlowFrames = 5;
constexpr double kGlowFrameTime = 0.2;
constexpr double kGlowHeight = 5;
constexpr const char* kTipPlate = "ccs/BigImages/sprites/login_ditiao.webp";
constexpr double kTipHeight = 0.05;
constexpr const char* kTipFont = "Arial";
constexpr int kTipSize = 22;
// A step of 67 / entries times the entries can fall a hair beside 67; the count is taken as 100 that close.
constexpr double kCountTolerance = 1e-9;

// Never holds null: it starts with the default preload and `installPreload` swaps null for a new
// default, which lets `doStage` dereference it unchecked.
std::shared_ptr<MainLoadingScene::Preload>& installedPreload() {
    static std::shared_ptr<MainLoadingScene::Preload> preload = std::make_shared<MainLoadingScene::Preload>();
    return preload;
}

std::string glowFrame(int n) {
    return kGlowFramePrefix + std::to_string(n) + ".png";
}

}  // namespace

LoadingUi CreateLoadingUi(engine::Node& node, const std::optional<std::string>& background,
                          const std::optional<std::string>& barBackground,
                          const std::optional<std::string>& bar) {
    return PlatformManager::instance().CreateLoadingUi(node, background, barBackground, bar);
}

void MainLoadingScene::Preload::addBattleRes() {
    resCfg::instance().addBattleRes();
}

double MainLoadingScene::Preload::getFrameCount(double count) {
    return resCfg::instance().getFrameCount(count);
}

void MainLoadingScene::Preload::loadAtFrame(double count) {
    resCfg::instance().loadAtFrame(count);
}

void MainLoadingScene::installPreload(std::shared_ptr<Preload> preload) {
    installedPreload() = preload ? std::move(preload) : std::make_shared<Preload>();
}

MainLoadingScene::MainLoadingScene() {
    // The store SDK names the edition before anything reads the edition's row.
    PlatformManager::reload().initSdk();

    // An edition without a language falls back to "cn", which gives
    // "languageRes/cn/loadingBg.jpg".
    auto language = platCfg().running().text("language");
    mUI = CreateLoadingUi(*this, "languageRes/" + (language.empty() ? "cn" : language) + "/loadingBg.jpg",
                          kBarBackground, kBar);

    // The sheet has to be in the cache before the sprite and the animation below ask for its
    // frames by name.
    ResourceCache::current().addSpriteFrames(resCfg::kLoadingGlowSheet, resCfg::kLoadingGlowTexture);
    efLoading = engine::Sprite::create(glowFrame(1));
    std::vector<std::shared_ptr<const engine::SpriteFrame>> frames;
    for (int n = 1; n <= kGlowFrames; ++n)
        if (auto frame = engine::SpriteFrameCache::instance().find(glowFrame(n)))
            frames.push_back(std::move(frame));
    // Frames missing from the cache were skipped above; with none found the glow stays a still
    // sprite, as there is nothing to animate.
    if (!frames.empty())
        efLoading->runAction(std::make_shared<engine::RepeatForever>(
            std::make_shared<engine::Animate>(std::move(frames), kGlowFrameTime)));
    // The glow is a child of the bar, so its position is in the bar's own coordinates. It starts
    // half its width left of the bar's edge until the first tick moves it.
    efLoading->setPosition(-efLoading->contentSize().width / 2, kGlowHeight);
    mUI.progressBar->addChild(efLoading, 1);

    auto win = engine::Director::instance().winSize();
    engine::Vec2 tipAt{win.width / 2, win.height * kTipHeight};
    auto plate = PlatformManager::instance().createSprite(std::string(kTipPlate));
    plate->setPosition(tipAt);
    addChild(plate, 2);

    loadingTipLabel = engine::Label::create("", kTipFont, kTipSize);
    loadingTipLabel->setTextColor({255, 255, 255, 255});
    loadingTipLabel->enableShadow({0, 0, 0, 255}, {1, -1}, 2);
    loadingTipLabel->setPosition(tipAt);
    addChild(loadingTipLabel, 2);

    // A global timer, since the scene does not run yet; the destructor ends it when the scene goes early.
    scheIndex = engine::Director::instance().scheduler().schedule([this](double) { tick(); }, kTickInterval);
}

MainLoadingScene::~MainLoadingScene() {
    // The timer's callback holds a bare `this`, so it must not outlive the scene. Without a
    // director there is no scheduler left to ask.
    if (auto* director = engine::Director::existing()) director->scheduler().unschedule(scheIndex);
}

double MainLoadingScene::percent() const {
    return std::min(tickIndex_, kFull);
}

// The order matters: the stage reads the count just made, the texts can appear on the very tick
// whose stage binds them, and the scene switch comes last.
void MainLoadingScene::tick() {
    countOn();
    doStage();
    showProgress();
    if (percent() >= kFull) finish();
}

void MainLoadingScene::countOn() {
    ++ticks_;
    if (ticks_ <= kStepCount) {
        tickIndex_ = ticks_;
        return;
    }
    // Derived from the ticks rather than summed, so that a step below 1 lands on 100 exactly.
    tickIndex_ = kStepCount + (ticks_ - kStepCount) * addVal_;
    // A hair below 100 would cost one more tick before the finish; a hair above would fail the `<=
    // kFull` test in `doStage` and leave out the last load.
    if (std::abs(tickIndex_ - kFull) < kCountTolerance) tickIndex_ = kFull;
}

// The branches are tried in order, so tick 1 must be tested before the slice range, which would
// also take it. Slices are numbered from 1: tick 2 runs slice 1 and tick 31 runs slice 30.
void MainLoadingScene::doStage() {
    auto& preload = *installedPreload();
    if (ticks_ == kRegistryCount) {
        ClassRegistration::load();
    } else if (ticks_ <= ClassRegistration::kSlices + kRegistryCount) {
        ClassRegistration::includeOnceOnFrame(ticks_ - kRegistryCount);
    } else if (ticks_ == kBattleResCount) {
        preload.addBattleRes();
    } else if (ticks_ == kStepCount) {
        // `countOn` has already run for this tick, so the new step first counts on tick 34.
        addVal_ = preload.getFrameCount(tickIndex_);
    } else if (tickIndex_ <= kFull) {
        preload.loadAtFrame(tickIndex_);
    }
}

void MainLoadingScene::showProgress() {
    double shown = percent();
    // The texts come through `getlocal`, which is not there until the class registration has bound
    // it; until then both labels are left as they are.
    bool texts = ClassRegistration::instance().isBound("getlocal");
    if (texts) mUI.progressTitle->setString(getlocal("game_loading"));
    // Rounded down, so 99.5 shows as "99%" and "100%" appears only at the end, while the bar and
    // the glow take the unrounded value.
    mUI.progressLabel->setString(std::to_string(static_cast<long long>(std::floor(shown))) + "%");
    efLoading->setPosition(mUI.progressBar->contentSize().width * shown / kFull, efLoading->position().y);
    mUI.progressBar->setPercentage(shown);
    if (texts) loadingTipLabel->setString(getlocal("loadingTip"));
}

void MainLoadingScene::finish() {
    // Ended before the switch, so that no later tick can call `finish` and enter the login scene a
    // second time.
    engine::Director::instance().scheduler().unschedule(scheIndex);
    app().enterScene("LoginScene");
}
