#pragma once
// The one object through which the client reaches the phone and makes its sprites. For now it knows the
// target it runs on, makes sprites through the asset module (frames of the loaded sheets first, files as
// WebP) and builds the loading screen of start-up; the store, login and payment operations come with the
// login road.

#include <memory>
#include <optional>
#include <string>

#include "engine/device/DeviceService.h"

namespace engine {
class Label;
class Node;
class ProgressTimer;
class Sprite;
}  // namespace engine

// What CreateLoadingUi built; each part only when it was asked for.
struct LoadingUi {
    std::shared_ptr<engine::Sprite> bgSprite;
    std::shared_ptr<engine::Label> progressTitle;
    std::shared_ptr<engine::Label> progressLabel;
    // Fills from the left edge to its percentage.
    std::shared_ptr<engine::ProgressTimer> progressBar;
};

class PlatformManager {
  public:
    // The manager of the run.
    static PlatformManager& instance();
    // Drops the manager and makes a fresh one, initialised for `target`: start-up does this once.
    static PlatformManager& reload(engine::TargetPlatform target = engine::DeviceService::targetPlatform());

    // Chooses the modules for `target`: every target the client builds for has the asset module.
    void init(engine::TargetPlatform target);
    engine::TargetPlatform target() const { return target_; }
    bool hasAssetsHelper() const { return hasAssetsHelper_; }

    // A sprite of the named picture: a leading "#" is dropped, then the cached frame of that name, else
    // the file of that name in its WebP form; no name, or no asset module, gives an empty sprite.
    std::shared_ptr<engine::Sprite> createSprite(const std::optional<std::string>& name) const;

    // Builds the loading screen on `node`: with a background, the edition's loading picture scaled to
    // cover the window; with a bar background, the title and percentage labels, the bar background and
    // the bar over it at 0 %.
    LoadingUi CreateLoadingUi(engine::Node& node, const std::optional<std::string>& background,
                              const std::optional<std::string>& barBackground,
                              const std::optional<std::string>& bar) const;

  private:
    engine::TargetPlatform target_ = engine::DeviceService::targetPlatform();
    bool hasAssetsHelper_ = false;
};
