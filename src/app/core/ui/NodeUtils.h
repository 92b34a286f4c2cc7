#pragma once
// The drawing helpers that screens, cells and dialogs share: putting a picture on an existing sprite or
// image view, greying a picture out, disabling a button, fitting a link button to its title and finding a
// node by name.
//
// Pictures follow the asset rules: the cached sheet frame of the name when there is one, else the file
// of that path with ".png" or ".jpg" served as ".webp". A missing file shows as the engine's placeholder.
// A null node is left alone, so a field that a layout lacks does no harm.

#include <optional>
#include <string>

#include "app/assets/AssetModule.h"
#include "engine/media/TextureCache.h"

namespace engine {
class Button;
class ImageView;
class Node;
class Sprite;
}  // namespace engine

// Shows what the asset module chose on the sprite; nothing chosen leaves the sprite as it is.
void showAssetPicture(engine::Sprite& sprite, const AssetModule::Picture& picture);

// The sprite shows the picture; its content size is the picture's right after the call. A pixel format
// (portraits pass RGBA4444) is the one a texture made from the file gets; a texture already loaded keeps
// its own.
void loadTextureForSprite(engine::Sprite* sprite, const std::string& path,
                          std::optional<engine::PixelFormat> format = std::nullopt);
void loadTextureForImage(engine::ImageView* image, const std::string& path);

// Gives a quality frame (a sprite or an image view showing its neutral frame) the look of `quality` in a
// frame style: styles 1 (or none), 5 and 7 tint the frame in the quality's frame colour
// (`getQualityBgColor`); style 6, the fleet screen's ship stand, shows the picture `getQualityBg(11,
// quality)` untinted. A quality outside 1 to 6 leaves the frame white.
void setSpriteByQuality(engine::Node* node, int quality, int style = 1);

// Shows or hides `node`; nothing when the layout lacks it.
void setShown(engine::Node* node, bool shown);

// The node's own picture is drawn in grey, or again in its colours; children keep theirs, so callers
// grey each layer.
void greyOn(engine::Node* node);
void greyOff(engine::Node* node);

// With true the button takes no taps and shows its disabled look, greyed; with false it is usable and in
// its colours again.
void setButtonDisable(engine::Button* button, bool disable);

// After the title was set: the button becomes as wide as its title plus the margin, its height unchanged.
// With `keepDesignWidth` it never becomes narrower than it was, so a real button keeps its drawn size for
// short titles and grows for long ones.
void buttonAutoWidth(engine::Button* button, double margin = 10, bool keepDesignWidth = false);

// Draws the eye to a button: kind 1 makes it pulse (10 % larger and back each 0.8 s) for as long as it
// lives. Another kind, or a button that pulses already, is left alone.
void addButtonEffect(engine::Node* button, int kind);
constexpr int kButtonEffectTag = 9101;

// The first descendant of `root` (depth first, children in draw order) with that name; nothing when none.
engine::Node* seekNodeByName(engine::Node* root, const std::string& name);
