#include "app/platform/PlatformManager.h"

#include <algorithm>

#include "app/config/PlatCfg.h"
#include "app/platform/android/AndroidAssetsHelper.h"
#include "engine/media/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressTimer.h"

namespace {

std::unique_ptr<PlatformManager>& slot() {
    static std::unique_ptr<PlatformManager> manager;
    return manager;
}

constexpr const char* kLoadingFont = "Arial";
constexpr int kTitleSize = 48;
constexpr int kPercentSize = 34;
constexpr double kTitleHeight = 0.15;
constexpr double kBarHeight = 0.1;

std::shared_ptr<engine::Label> loadingLabel(const std::string& text, int size, engine::Vec2 at,
                                            double scale) {
    auto label = engine::Label::create(text, kLoadingFont, size);
    label->setPosition(at);
    label->enableShadow({0, 0, 0, 255}, {1, -1}, 2);
    label->setScale(scale);
    return label;
}

bool targetHasAssetsHelper(engine::TargetPlatform target) {
    switch (target) {
        case engine::TargetPlatform::Linux:
        case engine::TargetPlatform::MacOS:
        case engine::TargetPlatform::Android:
        case engine::TargetPlatform::IPhone:
        case engine::TargetPlatform::IPad:
            return true;
    }
    return false;
}

// The language of the running edition's row; "cn" when it names none.
std::string loadingLanguage() {
    std::string language = platCfg().running().text("language");
    return language.empty() ? "cn" : language;
}

}  // namespace

PlatformManager& PlatformManager::instance() {
    if (!slot()) reload();
    return *slot();
}

PlatformManager& PlatformManager::reload(engine::TargetPlatform target) {
    slot() = std::make_unique<PlatformManager>();
    slot()->init(target);
    return *slot();
}

void PlatformManager::init(engine::TargetPlatform target) {
    target_ = target;
    hasAssetsHelper_ = targetHasAssetsHelper(target);
}

std::shared_ptr<engine::Sprite> PlatformManager::createSprite(const std::optional<std::string>& name) const {
    auto sprite = std::make_shared<engine::Sprite>();
    if (!hasAssetsHelper_) return sprite;
    auto picture = AndroidAssetsHelper::spritePicture(name);
    switch (picture.kind) {
        case AndroidAssetsHelper::Picture::Kind::Frame:
            sprite->setSpriteFrame(engine::SpriteFrameCache::instance().find(picture.name));
            break;
        case AndroidAssetsHelper::Picture::Kind::File:
            sprite->setTextureFile(picture.name);
            break;
        case AndroidAssetsHelper::Picture::Kind::None:
            break;
    }
    return sprite;
}

LoadingUi PlatformManager::CreateLoadingUi(engine::Node& node, const std::optional<std::string>& background,
                                           const std::optional<std::string>& barBackground,
                                           const std::optional<std::string>& bar) const {
    LoadingUi ui;
    auto win = engine::Director::instance().winSize();
    double scale = 1;
    if (background) {
        // The given path only says that a background is wanted; the picture is the edition's own.
        ui.bgSprite = engine::Sprite::create("languageRes/" + loadingLanguage() + "/loadingBg.jpg");
        auto size = ui.bgSprite->contentSize();
        // A picture that is missing has no size, and is then shown unscaled.
        if (size.width > 0 && size.height > 0)
            scale = std::max(win.width / size.width, win.height / size.height);
        ui.bgSprite->setPosition(win.width / 2, win.height / 2);
        ui.bgSprite->setScale(scale);
        node.addChild(ui.bgSprite, 0);
    }
    if (barBackground) {
        ui.progressTitle = loadingLabel("", kTitleSize, {win.width / 2, win.height * kTitleHeight}, scale);
        node.addChild(ui.progressTitle, 2);
        ui.progressLabel = loadingLabel("0%", kPercentSize, {win.width / 2, win.height * kBarHeight}, scale);
        node.addChild(ui.progressLabel, 2);

        auto under = createSprite(*barBackground);
        under->setPosition(win.width / 2, win.height * kBarHeight);
        under->setScale(scale);
        node.addChild(under, 1);

        ui.progressBar = engine::ProgressTimer::create(createSprite(bar));
        ui.progressBar->setType(engine::ProgressTimer::Type::Bar);
        ui.progressBar->setMidpoint({0, 0});
        ui.progressBar->setBarChangeRate({1, 0});
        ui.progressBar->setPercentage(0);
        auto size = under->contentSize();
        ui.progressBar->setPosition(size.width / 2, size.height / 2);
        under->addChild(ui.progressBar, 1);
    }
    return ui;
}
