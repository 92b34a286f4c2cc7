#pragma once
// The layout-building functions that every layout build calls: loading a layout's pictures, the common
// properties of a node, adding a node to its parent with its adaptation, the label factory, click
// binding, panel backgrounds and the key-frame builders of the timeline.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/core/ui/layout/LayoutAdaptation.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Timeline.h"

class ClickHandlers;
struct LayoutNodeKind;
struct LayoutNodeTemplate;
namespace engine {
class Sprite;
class Button;
class Label;
class Node;
class Panel;
enum class TextureType;
}  // namespace engine

class LayoutResHelper {
  public:
    // Loads every listed sheet (".plist", with the ".webp" texture of the same name) so that its frames can
    // be found by name, and every listed single picture, in the pixel format in force. A ".png" or ".jpg"
    // entry loads the ".webp" file that nodes show under that name. A picture that cannot be loaded does
    // not stop the build.
    static void loadPlist(const std::vector<std::string>& textures);

    // The properties every node gets right after it is made. Every argument after the design name may be
    // absent, and an absent one leaves the node's default. A "REDPOINT_" name makes the node a badge of
    // that key. `kind` says how the kind takes a colour and the custom-size flag (nullptr: as a plain
    // node). The ninth value carries no meaning for any kind and is accepted as it comes.
    static void setValue(engine::Node& node, const LayoutNodeKind* kind, const std::string& designName,
                         std::optional<int> tag, std::optional<engine::Size> size,
                         std::optional<engine::Vec2> position, std::optional<engine::Vec2> anchor,
                         std::optional<engine::Color4B> colour, std::optional<int> opacity,
                         std::optional<int> ninth, std::optional<bool> customSize);
    // Scale, separate scales, rotation skews, mirroring and the hidden flag of a node's design.
    static void setTransformExtras(engine::Node& node, const LayoutNodeTemplate& design);

    // Adds `child` to `parent` after its earlier children, so that a later sibling is drawn over an earlier
    // one, and fits it for a parent that has grown by `parentGrowth` over its design size, by `adaptation`
    // (by default the code of the child's name). Returns the child's own growth, which its children fit
    // against.
    static engine::Vec2 addChildForPre(engine::Node& parent, const std::shared_ptr<engine::Node>& child,
                                       engine::Vec2 parentGrowth = {}, engine::Vec2 ownGrowth = {});
    static engine::Vec2 addChildForPre(engine::Node& parent, const std::shared_ptr<engine::Node>& child,
                                       engine::Vec2 parentGrowth, engine::Vec2 ownGrowth,
                                       const LayoutAdaptation& adaptation);

    struct LabelParams {
        std::string text;
        std::string font;
        int size = 20;
        // 1 centred, 2 right; absent: left.
        std::optional<int> align;
        // 1 centred, 2 bottom; absent: top.
        std::optional<int> valign;
        // A box in which the text wraps; absent: the label takes its text's size.
        std::optional<engine::Size> dimensions;
    };
    // A label of the params with the black drop shadow that every layout label has.
    static std::shared_ptr<engine::Label> createLabel(const LabelParams& params);
    // The black drop shadow, offset (3, -3) with a blur of 1, of layout labels and button titles.
    static void setShadow(engine::Label& label);

    // Makes a tap on `button` call the handler named `fieldName` + "Click" of `owner`, looked up at the
    // moment of the tap, then play the sound "click". Nothing happens (and no sound plays) while a list is
    // being dragged (`buttonGlobalDisable`), on a list cell's button when the touch did not begin on a list
    // (`listViewGlobalTouchBegin`), when the owner is gone, or when it has no such handler. The buttons of a
    // cell screen let touches pass on to the list beneath them.
    static void setClickEvent(const std::weak_ptr<ClickHandlers>& owner, engine::Button& button,
                              const std::string& fieldName, bool cellScreen);

    // A solid background (colour type 1) of the colour and opacity given; absent ones leave the panel's.
    static void setBgColor(engine::Panel& panel, int colourType, std::optional<int> opacity,
                           std::optional<engine::Color3B> colour);
    // A background picture over the panel's size: a nine-slice when cap insets are given.
    static void setBgImage(engine::Panel& panel, const std::string& imagePath,
                           std::optional<engine::Rect> capInsets);

    // Where a picture name comes from: the loaded frame of that name, else the ".webp" file of that path.
    static std::pair<std::string, engine::TextureType> pictureSource(const std::string& name);
    // A node whose picture is missing takes the size its layout gives, ahead of the size table's for the
    // picture, so that the design's placeholders stand where its art will. `shown` is the node's picture.
    static void sizeMissingPicture(engine::Node& node, const engine::Sprite& shown,
                                   std::optional<engine::Size> size);

    // Makes `node` a badge of `key`: from entering the scene until leaving it, it shows exactly while the
    // key is set in the installed red-point source.
    static void bindRedPoint(engine::Node& node, const std::string& key);

    // Key frames of the timeline; the easing is always even movement.
    static engine::KeyFrame CreatePositionFrame(int frame, bool tween, double x, double y);
    static engine::KeyFrame CreateScaleFrame(int frame, bool tween, double scaleX, double scaleY);
    static engine::KeyFrame CreateRotationSkewFrame(int frame, bool tween, double skewX, double skewY);
    static engine::KeyFrame CreateColorFrame(int frame, bool tween, engine::Color3B colour,
                                             std::uint8_t opacity);
    // From this frame on the node shows the named picture.
    static engine::KeyFrame CreateTextureFrame(int frame, bool tween, const std::string& picture);
    static engine::KeyFrame CreateVisibleFrame(int frame, bool tween, bool visible);
    static engine::KeyFrame CreateEventFrame(int frame, bool tween, const std::string& name);
};
