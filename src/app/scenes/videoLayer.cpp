/*
 * Plays the intro before the main scene in one of two modes, fixed at construction by a switch: a
 * logo followed by two pages of text lines, or a film with timed captions. Each line or caption
 * schedules the next one through an action on the scene. The end of the text, the end of the film
 * and the skip button all lead to `endIntro`, which runs once and enters the main scene after a
 * short wait. A timer set in `playVideo` opens the main scene directly if the film never reports
 * that it plays.
 */
#include "app/scenes/videoLayer.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <numbers>

#include "app/config/BuildConfig.h"
#include "app/config/GlobalFunctions.h"
#include "app/config/gameConfig/videoplaytimeCfg.h"
#include "app/config/resCfg.h"
#include "app/managers/AudioManger.h"
#include "app/models/SwitchRecord.h"
#include "app/network/StatsHelper.h"
#include "app/network/base.h"
#include "app/platform/PlatformManager.h"
#include "engine/core/ClassRegistry.h"
#include "engine/core/Lifetime.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/Action.h"
#include "engine/scene/Director.h"
#include "engine/scene/InstantActions.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/VideoPlayer.h"

REGISTER_CLASS(engine::Scene, videoLayer);

namespace {

constexpr double kFadeIn = 1.5;
constexpr double kLineHold = 1;
constexpr double kLastLineHold = 1.5;
constexpr double kLastCaptionExtra = 0.5;
constexpr double kPlayDelay = 0.1;
constexpr double kEndDelay = 0.5;
constexpr double kEndWait = 5;
constexpr int kSmokeFrames = 10;
constexpr double kSmokeFrameTime = 0.08;
constexpr int kSkipZOrder = 3;
constexpr int kFilmZOrder = 10;
constexpr int kTextSize = 30;
// A text equal to this counts as absent. That is how the lists of lines and captions end, since no
// count of them is stored.
constexpr const char* kMissing = "**";
constexpr const char* kSkipPicture = "ccs/UiImages/image9/CommonClearBtn.png";

engine::Size screen() {
    return engine::Director::instance().winSize();
}

// Accepts the number 1 and the string "1"; every other value, a JSON `true` included, is off.
bool switchIsOne(const nlohmann::json& value) {
    if (value.is_number()) return value.get<double>() == 1;
    return value.is_string() && value.get<std::string>() == "1";
}

std::string pageKey(int page, int line) {
    return "video" + std::to_string(page) + "Font" + std::to_string(line);
}

std::string captionKey(int caption) {
    return "videoTimeFont" + std::to_string(caption);
}

// A caption needs both its text and its row of times; the first number that lacks either ends the
// sequence.
bool hasCaption(int caption) {
    return getlocal(captionKey(caption)) != kMissing && videoplaytimeCfg::has(std::to_string(caption));
}

// A missing row, a missing field and a value that is no number all give 0, so a gap in the table
// shortens a wait but doesn't stop the intro.
double tableSeconds(const std::string& row, const char* field) {
    const nlohmann::json& entry = videoplaytimeCfg::get(row);
    if (!entry.is_object()) return 0;
    auto it = entry.find(field);
    return it != entry.end() && it->is_number() ? it->get<double>() : 0;
}

// The label starts transparent because its callers fade it in. It is anchored at its top edge, so
// a position gives the top of the text and the lines can be stacked downwards by height.
std::shared_ptr<engine::Label> introLabel(const std::string& text) {
    auto label = engine::Label::create(text, getFont(), kTextSize, {screen().width * 0.6, 0},
                                       engine::TextAlignH::Center);
    label->setAnchorPoint({0.5, 1});
    label->setOpacity(0);
    return label;
}

void startMainScene() {
    base().init();
    base().fastTickInit();
    engine::Director::instance().enterScene("MainScene");
}

}  // namespace

videoLayer::videoLayer() {
    resCfg::instance().addVideoLayerRes();
    // Has to be read before `playerGameAnimation`, which chooses by it whether to show the logo
    // and start the text.
    videoMode_ = switchIsOne(SwitchRecord::instance().get("vedio"));
    base().waitLayer.reset();
    addChild(engine::LayerColor::create({0, 0, 0, 255}, screen()));
    playerGameAnimation();
    StatsHelper::newGuild(1);
}

videoLayer::~videoLayer() = default;

// The film waits for this moment because its callbacks hold the scene weakly, which isn't possible
// during construction; the text mode is started by the logo's action instead.
void videoLayer::onEnter() {
    Scene::onEnter();
    if (videoMode_) playerGameVideo();
}

void videoLayer::onExit() {
    stopAllActions();
    resCfg::instance().removeVideoLayerRes();
    // `playVideo` stopped the music for the film, so it is started again here; the text mode
    // doesn't stop it.
    if (videoMode_) AudioManger::instance().justPlayMusic("login_bg", true);
    Scene::onExit();
}

// The logo is for the text mode only, the drifting smoke for both.
void videoLayer::playerGameAnimation() {
    const engine::Size size = screen();
    if (!videoMode_) {
        auto logo = PlatformManager::instance().createSprite("languageRes/" + getPlatLanguage() + "/battle/" +
                                                             kLogoFile);
        // Made during construction, when the scene has no owner to refer to weakly yet; the action ends
        // with the logo, which the scene owns, so it never outlives the scene.
        auto next = std::make_shared<engine::CallFunc>([this] { playerGameVideo(); });
        // Fade and hold take 1.5 + 1 = 2.5 s before the first text line.
        auto show = engine::sequence(std::make_shared<engine::FadeIn>(kFadeIn),
                                     std::make_shared<engine::DelayTime>(kLineHold), next);
        if (logo) {
            logo->setPosition(size.width / 2 - 11, size.height * 0.65);
            logo->setOpacity(0);
            addChild(logo);
            logo->runAction(show);
        } else {
            // Without a logo the scene runs the same sequence, so the text still starts, and after
            // the same time.
            runAction(show);
        }
    }

    std::vector<std::shared_ptr<const engine::SpriteFrame>> frames;
    // The number is put after a fixed "yan0", so the names run from yan01 to yan010. Frames not in
    // the cache are left out, and with none at all the still picture remains.
    for (int i = 1; i <= kSmokeFrames; ++i)
        if (auto frame = engine::SpriteFrameCache::instance().find("ccs/UiImages/videoLayer2/yan0" +
                                                                   std::to_string(i) + ".png"))
            frames.push_back(frame);
    auto smoke = engine::Sprite::create("ccs/UiImages/videoLayer2/yan01.png");
    smoke->setAnchorPoint({0.5, 0});
    // Turned by 20 degrees about its bottom centre, the picture's lower edge climbs by half the
    // width times tan 20° towards one side of the screen. Lowering it by that much, about 116 for
    // a width of 640, keeps the raised edge near the bottom of the screen.
    smoke->setPosition(size.width / 2 - 40, -(size.width * std::tan(20 * std::numbers::pi / 180)) / 2);
    smoke->setScale(2);
    smoke->setRotation(20);
    smoke->setOpacity(178);
    addChild(smoke);
    if (!frames.empty())
        smoke->runAction(std::make_shared<engine::RepeatForever>(
            std::make_shared<engine::Animate>(std::move(frames), kSmokeFrameTime)));
}

// In text mode it is called from the logo's sequence and starts the chain of lines; in film mode
// it is called from `onEnter` and only prepares the player, which starts 0.1 s later.
void videoLayer::playerGameVideo() {
    if (!videoMode_) {
        playOrNo = false;
        addSkipButton();
        clickNum = 1;
        showTextLine(1, 1);
        return;
    }
    const engine::Size size = screen();
    videoPlayer = engine::VideoPlayer::create({640, 750});
    videoPlayer->setKeepAspectRatioEnabled(true);
    videoPlayer->setAnchorPoint({0.5, 1});
    videoPlayer->setPosition(size.width / 2, size.height - 50);
    videoPlayer->setTouchEnabled(false);
    addChild(videoPlayer, kFilmZOrder);
    const auto alive = engine::Lifetime::of(weak_from_this());
    videoPlayer->addEventListener(
        alive.guard([this, alive](engine::VideoPlayer&, engine::VideoPlayer::EventType type) {
            switch (type) {
                case engine::VideoPlayer::EventType::Playing: {
                    // Turns off the fallback timer of `playVideo`, which acts only while this is
                    // set.
                    playOrNo = false;
                    // A film that resumes reports playing again; the button and the captions come once.
                    if (filmReportedPlaying_) return;
                    filmReportedPlaying_ = true;
                    addSkipButton();
                    // Row "0" of the table holds no caption of its own here, only the lead time
                    // before caption 1.
                    runAction(engine::sequence(
                        std::make_shared<engine::DelayTime>(tableSeconds("0", "timestart")),
                        std::make_shared<engine::CallFunc>(alive.guard([this] { showCaption(1); }))));
                    return;
                }
                case engine::VideoPlayer::EventType::Paused:
                    return;
                // `skip` stops the film and relies on this event to end the intro, so a skipped
                // film and a finished one take the same path.
                case engine::VideoPlayer::EventType::Stopped:
                case engine::VideoPlayer::EventType::Completed:
                    endIntro();
                    return;
            }
        }));
    runAction(engine::sequence(std::make_shared<engine::DelayTime>(kPlayDelay),
                               std::make_shared<engine::CallFunc>(alive.guard([this] { playVideo(); }))));
}

// On Android a film in the writable folder, under the package version or under "inner/", goes
// before the relative path used otherwise. Platforms other than Android, iPhone and iPad get an
// empty path.
std::string videoLayer::filmPath() {
    const std::string language = getPlatLanguage();
    const std::string rest = "/res/languageRes/" + language + "/video.mp4";
    switch (PlatformManager::instance().target()) {
        case engine::TargetPlatform::Android: {
            const std::filesystem::path writable = engine::FileUtils::instance().writablePath();
            for (const std::string& candidate : {packageVersion + rest, "inner/" + packageVersion + rest}) {
                // With an error code `exists` reports a failure as false and doesn't throw, so an
                // unreadable folder just moves the search on.
                std::error_code error;
                std::filesystem::path full = writable / candidate;
                if (!writable.empty() && std::filesystem::exists(full, error)) return full.string();
            }
            return "languageRes/" + language + "/video.mp4";
        }
        case engine::TargetPlatform::IPhone:
        case engine::TargetPlatform::IPad:
            return "languageRes/" + language + "/video.mp4";
        default:
            return "";
    }
}

void videoLayer::playVideo() {
    // `endIntro` moves the player out of this member, so it can be empty by the time the delayed
    // call comes.
    if (!videoPlayer) return;
    const std::string path = filmPath();
    // With an empty path no file is set; if the player then never reports playing, the fallback
    // below leads on to the main scene.
    if (!path.empty()) videoPlayer->setFileName(path);
    AudioManger::instance().stopMusic();
    videoPlayer->play();
    // A global timer, so that it also fires when the film's node is gone; it holds the scene weakly.
    engine::Director::instance().scheduler().scheduleOnce(
        engine::Lifetime::of(weak_from_this()).guard([this](double) {
            if (playOrNo) startMainScene();
        }),
        kFallbackDelay);
}

void videoLayer::addSkipButton() {
    // Keeps a repeated call from stacking a second button over the first.
    if (skipButton_) return;
    const engine::Size size = screen();
    skipButton_ =
        engine::Button::create(kSkipPicture, kSkipPicture, kSkipPicture, engine::TextureType::Frame);
    skipButton_->setScale9Enabled(true);
    skipButton_->setCapInsets({0, 0, 10, 10});
    skipButton_->setContentSize({100, 50});
    skipButton_->setTitleText(getlocal("skip"));
    skipButton_->setTitleFontSize(kTextSize);
    skipButton_->setAnchorPoint({1, 1});
    skipButton_->setPosition(size.width - 20, size.height);
    skipButton_->addTouchEventListener(
        engine::Lifetime::of(weak_from_this()).guard([this](engine::Widget&, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Ended) skip();
        }));
    addChild(skipButton_, kSkipZOrder);
}

// Works once and needs the button to exist, as it greys it out. Text mode ends the intro here,
// while film mode only stops the player and leaves the rest to its Stopped event.
void videoLayer::skip() {
    if (skipped_) return;
    skipped_ = true;
    StatsHelper::newGuild(2);
    skipButton_->setEnabled(false);
    skipButton_->setBright(false);
    if (videoMode_) {
        if (videoPlayer && clickNum == 0) videoPlayer->stop();
    } else {
        endIntro();
    }
}

void videoLayer::endIntro() {
    // Several ways lead here, such as a skip during the last line or a stop followed by another
    // event; the flag lets only the first one schedule the main scene.
    if (ending_) return;
    ending_ = true;
    if (videoMode_ && videoPlayer) {
        // This can run inside the player's own event listener. Holding the player in a second
        // member keeps it alive after its parent lets go, so it isn't destroyed in the middle of
        // its own call.
        removedPlayer_ = std::move(videoPlayer);
        removedPlayer_->removeFromParent();
    }
    base().setWait();
    base().setNetWait(kEndWait);
    // Runs on the scene, so leaving the scene within the half second cancels it through
    // `stopAllActions`.
    runAction(engine::sequence(std::make_shared<engine::DelayTime>(kEndDelay),
                               std::make_shared<engine::CallFunc>(startMainScene)));
}

// Shows one line and schedules the next. A missing line on page 1 clears that page and opens page
// 2; a missing line on page 2 ends the intro. A page without any lines is therefore passed over at
// once.
void videoLayer::showTextLine(int page, int line) {
    // A step scheduled before a skip can still arrive during the closing wait, and must not add a
    // line then.
    if (ending_) return;
    const std::string text = getlocal(pageKey(page, line));
    const engine::Size size = screen();
    if (text == kMissing) {
        if (page == 2) {
            endIntro();
            return;
        }
        for (const auto& weak : pageLines_)
            if (auto label = weak.lock()) label->removeFromParent();
        pageLines_.clear();
        showTextLine(2, 1);
        return;
    }
    auto label = introLabel(text);
    label->setTag(line);
    // Each line hangs below the one before it, with a gap of 2.5% of the screen height. On page 1
    // with a height of 1000, the first line's top is at 600; if it is 40 high, the next top is at
    // 600 - 40 - 25 = 535.
    const double top = line == 1 ? size.height * (page == 1 ? 0.6 : 0.7)
                                 : lastLineTop_ - lastLineHeight_ - size.height * 0.025;
    label->setPosition(page == 1 ? size.width / 2 : size.width * 0.2, top);
    addChild(label);
    lastLineTop_ = top;
    lastLineHeight_ = label->contentSize().height;
    // Only page 1 is remembered, since page 2 stays on screen until the scene changes.
    if (page == 1) pageLines_.push_back(label);

    // Looks one line ahead so that a page's last line stays longer: 1.5 + 1.5 = 3 s in place of
    // 1.5 + 1 = 2.5 s.
    const bool more = getlocal(pageKey(page, line + 1)) != kMissing;
    label->runAction(std::make_shared<engine::FadeIn>(kFadeIn));
    // The next step runs on the scene: it may remove this very line.
    runAction(engine::sequence(
        std::make_shared<engine::DelayTime>(kFadeIn + (more ? kLineHold : kLastLineHold)),
        std::make_shared<engine::CallFunc>(engine::Lifetime::of(weak_from_this()).guard([this, page, line] {
            showTextLine(page, line + 1);
        }))));
}

void videoLayer::showCaption(int caption) {
    // Comes before the check below, so the last caption is also taken away when its time is up and
    // no other follows.
    removeChildByTag(kCaptionTag);
    if (ending_ || !hasCaption(caption)) return;
    const engine::Size size = screen();
    auto label = introLabel(getlocal(captionKey(caption)));
    label->setTag(kCaptionTag);
    label->setPosition(size.width / 2, size.height - 850);
    addChild(label);
    // The table's time includes the fade-in: a `timeend` of 4 gives a hold of 2.5 s and 4 s in
    // all, or 4.5 s for the last caption. A time shorter than the fade gives a negative hold,
    // which is cut to 0 below.
    double hold = tableSeconds(std::to_string(caption), "timeend") - kFadeIn;
    if (!hasCaption(caption + 1)) hold += kLastCaptionExtra;
    label->runAction(std::make_shared<engine::FadeIn>(kFadeIn));
    runAction(engine::sequence(
        std::make_shared<engine::DelayTime>(kFadeIn + std::max(0.0, hold)),
        std::make_shared<engine::CallFunc>(
            engine::Lifetime::of(weak_from_this()).guard([this, caption] { showCaption(caption + 1); }))));
}
