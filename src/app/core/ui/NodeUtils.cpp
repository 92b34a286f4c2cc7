/*
 * Small helpers that change a node in place and keep no state of their own between calls. Picture
 * loading first asks the asset module whether a path means a sheet frame, a file or nothing, then
 * uses the matching call of the sprite or image view. What must be remembered lives on the node
 * itself: the first width of a fitted button in a user field, and a running pulse under its action
 * tag.
 */
#include "app/core/ui/NodeUtils.h"

#include <algorithm>

#include "app/assets/ResourceCache.h"
#include "app/config/gameConfig/Reward.h"
#include "engine/scene/IntervalActions.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"

namespace {

using Kind = AssetModule::Picture::Kind;

// The width a button had before its first fitting.
constexpr const char* kDesignWidthField = "autoWidthDesign";

}  // namespace

void showAssetPicture(engine::Sprite& sprite, const AssetModule::Picture& picture) {
    switch (picture.kind) {
        case Kind::None:
            break;
        case Kind::Frame:
            sprite.showPicture(picture.name);
            break;
        case Kind::File:
            sprite.setTextureFile(picture.name);
            break;
    }
}

void loadTextureForSprite(engine::Sprite* sprite, const std::string& path,
                          std::optional<engine::PixelFormat> format) {
    if (!sprite) return;
    const auto picture = AssetModule::current().imagePicture(path);
    // The format is registered before the picture is shown, because showing it may create the
    // texture. A sheet frame has no texture file of its own to register.
    if (format && picture.kind == Kind::File)
        ResourceCache::current().registerTexturePixelFormat(picture.name, *format);
    showAssetPicture(*sprite, picture);
}

void loadTextureForImage(engine::ImageView* image, const std::string& path) {
    if (!image) return;
    const auto picture = AssetModule::current().imagePicture(path);
    if (picture.kind == Kind::None) return;
    image->loadTexture(picture.name,
                       picture.kind == Kind::Frame ? engine::TextureType::Frame : engine::TextureType::File);
}

void setSpriteByQuality(engine::Node* node, int quality, int style) {
    if (!node) return;
    if (style == 6) {
        const auto frame = getQualityBg(11, quality, true);
        if (auto* sprite = dynamic_cast<engine::Sprite*>(node))
            loadTextureForSprite(sprite, frame);
        else if (auto* image = dynamic_cast<engine::ImageView*>(node))
            loadTextureForImage(image, frame);
        // Clears a tint left by an earlier style, which would otherwise colour the new picture.
        node->setColor({});
        return;
    }
    node->setColor(getQualityBgColor(quality));
}

void setShown(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

void greyOn(engine::Node* node) {
    if (node) node->setGrey(true);
}

void greyOff(engine::Node* node) {
    if (node) node->setGrey(false);
}

void setButtonDisable(engine::Button* button, bool disable) {
    if (!button) return;
    button->setEnabled(!disable);
    button->setBright(!disable);
    button->setGrey(disable);
}

void buttonAutoWidth(engine::Button* button, double margin, bool keepDesignWidth) {
    if (!button) return;
    const engine::Size size = button->contentSize();
    // Stored at the first fitting whatever `keepDesignWidth` says, so later calls compare with the
    // drawn width and not the last fitted one. With a drawn width of 120 and margin 10, a title of
    // 150 gives 160, and a following title of 60 gives 120, not 70.
    if (!button->userField(kDesignWidthField)) button->setUserField(kDesignWidthField, size.width);
    double width = button->titleWidth() + margin;
    if (keepDesignWidth) width = std::max(width, *button->userFieldAs<double>(kDesignWidthField));
    button->ignoreContentAdaptWithSize(false);
    button->setContentSize({std::max(0.0, width), size.height});
}

engine::Node* seekNodeByName(engine::Node* root, const std::string& name) {
    if (!root) return nullptr;
    // An explicit stack: a deep tree from a layout file must not exhaust the call stack.
    std::vector<engine::Node*> pending;
    // Pushed in reverse so that the first child is popped first, and its whole subtree is searched
    // before the next sibling. The root's own name is not compared.
    for (auto it = root->children().rbegin(); it != root->children().rend(); ++it)
        pending.push_back(it->get());
    while (!pending.empty()) {
        engine::Node* node = pending.back();
        pending.pop_back();
        if (node->name() == name) return node;
        for (auto it = node->children().rbegin(); it != node->children().rend(); ++it)
            pending.push_back(it->get());
    }
    return nullptr;
}

void addButtonEffect(engine::Node* button, int kind) {
    // The tag on the running pulse stops a second call from stacking another on top.
    if (!button || kind != 1 || button->getActionByTag(kButtonEffectTag)) return;
    constexpr double kHalfBeat = 0.4;
    constexpr double kSwell = 1.1;
    // The pulse is relative to the current scale: a button at 0.8 swells to 0.88 and returns to
    // 0.8.
    const double scale = button->scaleX();
    auto pulse = std::make_shared<engine::RepeatForever>(
        engine::sequence(std::make_shared<engine::ScaleTo>(kHalfBeat, scale * kSwell),
                         std::make_shared<engine::ScaleTo>(kHalfBeat, scale)));
    pulse->setTag(kButtonEffectTag);
    button->runAction(pulse);
}
