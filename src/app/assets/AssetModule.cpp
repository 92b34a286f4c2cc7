/*
 * Puts one name check in front of whichever asset module is installed. The public calls pass their
 * names through `ResourcePath::accept` and only then reach the module's own protected rules, so a
 * module need not repeat the check. The module itself is held in a single process-wide slot that
 * `install` fills and a reset empties.
 */
#include "app/assets/AssetModule.h"

#include <stdexcept>

#include "app/assets/ResourcePath.h"
#include "engine/core/ResetRegistry.h"

namespace {
std::shared_ptr<AssetModule>& installed() {
    // A local static, so it is ready even when other static initialisers reach it first.
    static std::shared_ptr<AssetModule> module;
    return module;
}
const engine::ResetRegistry::Entry kReset{"AssetModule", engine::ResetRegistry::Layer::Devices,
                                          [] { AssetModule::install(nullptr); }};
}  // namespace

// The reference is only good while the module stays installed; do not keep it across an `install`.
AssetModule& AssetModule::current() {
    if (!installed()) throw std::logic_error("no asset module is installed");
    return *installed();
}

void AssetModule::install(std::shared_ptr<AssetModule> module) {
    installed() = std::move(module);
}

namespace {
bool accepted(const std::optional<std::string>& name, std::string_view use) {
    // An absent name passes, since there is nothing to check; the module decides what it means.
    return !name || ResourcePath::accept(*name, use);
}
}  // namespace

AssetModule::Picture AssetModule::spritePicture(const std::optional<std::string>& name) const {
    return accepted(name, "picture") ? pictureOfSprite(name) : Picture{};
}

AssetModule::Picture AssetModule::imagePicture(const std::optional<std::string>& name) const {
    return accepted(name, "picture") ? pictureOfImage(name) : Picture{};
}

std::optional<std::string> AssetModule::spriteMaskFile(const std::string& name,
                                                       const std::optional<std::string>& maskFile) const {
    if (!accepted(name, "picture") || !accepted(maskFile, "mask")) return std::nullopt;
    // The module may work out a mask name of its own, so its answer is checked as well as the
    // caller's. An answer of no mask passes and is returned as it is.
    auto file = maskOfSprite(name, maskFile);
    return accepted(file, "mask") ? file : std::nullopt;
}

std::optional<std::string> AssetModule::imageMaskFile(const std::string& name,
                                                      const std::optional<std::string>& maskFile) const {
    if (!accepted(name, "picture") || !accepted(maskFile, "mask")) return std::nullopt;
    auto file = maskOfImage(name, maskFile);
    return accepted(file, "mask") ? file : std::nullopt;
}

void AssetModule::addSpriteFrames(const std::string& key, const std::optional<std::string>& texturePath) {
    if (accepted(key, "sheet") && accepted(texturePath, "texture")) loadSpriteFrames(key, texturePath);
}
