/*
 * Applies parsed layout values to engine nodes and wires up their behaviour. For a node, setValue
 * sets the common properties, setTransformExtras the scale, skew and flip ones, and addChildForPre
 * fits the node and attaches it to its parent. The picture functions resolve names through
 * pictureSource, while labels and button titles share one set of shadow constants. Clicks and
 * badges outlive the call that sets them up, so their callbacks hold weak pointers and check them
 * each time they run.
 */
#include "app/core/ui/layout/LayoutResHelper.h"

#include "app/assets/AssetModule.h"
#include "app/assets/ResourceCache.h"
#include "app/core/ui/layout/ClickHandlers.h"
#include "app/core/ui/layout/LayoutName.h"
#include "app/core/ui/layout/LayoutNodeKind.h"
#include "app/core/ui/layout/LayoutNodeTemplate.h"
#include "app/core/ui/layout/ListViewTouchFlags.h"
#include "app/core/ui/layout/RedPointSource.h"
#include "app/managers/AudioManger.h"
#include "engine/core/ExceptionBarrier.h"
#include "engine/media/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"

namespace {
constexpr std::string_view kSheetEnding = ".plist";
constexpr engine::Color4B kShadowColour{0, 0, 0, 255};
constexpr engine::Vec2 kShadowOffset{3, -3};
constexpr int kShadowBlur = 1;

// The badge's hold on its key while it is on the scene. It lives as long as the node's enter and exit
// listener, so a node destroyed while on the scene still lets go of its key.
class RedPointWatch {
  public:
    // Not copyable, since a copy would carry the same subscription id and its destructor would end
    // the subscription of the first.
    explicit RedPointWatch(std::string key) : key_(std::move(key)) {}
    ~RedPointWatch() { stop(); }
    RedPointWatch(const RedPointWatch&) = delete;
    RedPointWatch& operator=(const RedPointWatch&) = delete;

    void start(engine::Node& node) {
        // Ends an earlier subscription first, so starting twice in a row leaves just one in place.
        stop();
        auto source = RedPointSource::current();
        // With no source installed there is nothing to ask, so the badge is hidden and source_
        // stays empty, which makes the later stop() do nothing.
        if (!source) {
            node.setVisible(false);
            return;
        }
        // The present state is applied by hand, so the badge does not have to wait for a change to
        // look right. It also overrides whatever visibility the node had, including a design's
        // hidden flag.
        node.setVisible(source->isSet(key_));
        // The node owns this watch through its listener. A weak pointer in the callback keeps the
        // source from holding the node alive, and a call that comes after the node is gone does
        // nothing.
        std::weak_ptr<engine::Node> weak = node.weak_from_this();
        id_ = source->subscribe(key_, [weak](bool set) {
            if (auto n = weak.lock()) n->setVisible(set);
        });
        source_ = source;
    }

    void stop() {
        // A source that has already been destroyed is skipped. The reset makes a repeated stop()
        // harmless, as id_ is used only while source_ can be locked.
        if (auto source = source_.lock()) source->unsubscribe(id_);
        source_.reset();
    }

  private:
    std::string key_;
    std::weak_ptr<RedPointSource> source_;
    RedPointSource::SubscriptionId id_ = 0;
};
}  // namespace

void LayoutResHelper::loadPlist(const std::vector<std::string>& textures) {
    ResourceCache& cache = ResourceCache::current();
    for (const auto& entry : textures) {
        if (entry.ends_with(kSheetEnding)) {
            // "ui/main.plist" has 13 characters and the ending 6, so base is "ui/main", to which
            // the image type is appended for the sheet's texture.
            const std::string base = entry.substr(0, entry.size() - kSheetEnding.size());
            cache.addSpriteFrames(entry, base + AssetModule::current().imageType());
        } else {
            cache.addImage(AssetModule::current().picNameFix(entry));
        }
    }
}

void LayoutResHelper::setValue(engine::Node& node, const LayoutNodeKind* kind, const std::string& designName,
                               std::optional<int> tag, std::optional<engine::Size> size,
                               std::optional<engine::Vec2> position, std::optional<engine::Vec2> anchor,
                               std::optional<engine::Color4B> colour, std::optional<int> opacity,
                               std::optional<int> /*ninth*/, std::optional<bool> customSize) {
    node.setName(designName);
    // The custom-size flag decides how the node treats sizes, so it is set before the content
    // size; the other way round the switch could replace the size just given.
    if (customSize && kind && kind->customSize) kind->customSize(node, *customSize);
    if (tag) node.setTag(*tag);
    if (size) node.setContentSize(*size);
    if (position) node.setPosition(*position);
    if (anchor) node.setAnchorPoint(*anchor);
    if (colour) {
        // A kind with its own colour function receives the alpha as well; on the plain path the
        // alpha is dropped, and transparency comes from `opacity` alone.
        if (kind && kind->colour)
            kind->colour(node, *colour);
        else
            node.setColor({colour->r, colour->g, colour->b});
    }
    // The cast keeps the low eight bits only, so 256 would become 0. Callers must pass 0 to 255.
    if (opacity) node.setOpacity(static_cast<std::uint8_t>(*opacity));
    // The whole design name, prefix included, serves as the badge's key.
    if (LayoutName::isRedPoint(designName)) bindRedPoint(node, designName);
}

void LayoutResHelper::setTransformExtras(engine::Node& node, const LayoutNodeTemplate& design) {
    // The common scale goes first so that a separate one can override it on its axis: scale 2 with
    // scaleX 3 ends as 3 across and 2 down.
    if (design.scale) node.setScale(*design.scale);
    if (design.scaleX) node.setScaleX(*design.scaleX);
    if (design.scaleY) node.setScaleY(*design.scaleY);
    if (design.skewX) node.setRotationSkewX(*design.skewX);
    if (design.skewY) node.setRotationSkewY(*design.skewY);
    // These flags only switch something on; a false one leaves the node as it is.
    if (design.flipX) node.setFlippedX(true);
    if (design.flipY) node.setFlippedY(true);
    if (design.hidden) node.setVisible(false);
}

engine::Vec2 LayoutResHelper::addChildForPre(engine::Node& parent, const std::shared_ptr<engine::Node>& child,
                                             engine::Vec2 parentGrowth, engine::Vec2 ownGrowth) {
    // Reads the code from the child's current name, so the name must be set before this call, as
    // setValue does.
    return addChildForPre(parent, child, parentGrowth, ownGrowth,
                          LayoutAdaptation::fromDesignName(child->name()));
}

engine::Vec2 LayoutResHelper::addChildForPre(engine::Node& parent, const std::shared_ptr<engine::Node>& child,
                                             engine::Vec2 parentGrowth, engine::Vec2 ownGrowth,
                                             const LayoutAdaptation& adaptation) {
    // The fit is done before the child is attached, which is why the parent's growth is passed in
    // and not looked up from the node.
    engine::Vec2 growth = adaptation.fit(*child, parentGrowth, ownGrowth);
    parent.addChild(child);
    return growth;
}

std::shared_ptr<engine::Label> LayoutResHelper::createLabel(const LabelParams& params) {
    // An absent align compares unequal to any number, so it falls through to Left just as 0 does;
    // valign falls through to Top in the same way.
    const engine::TextAlignH alignH = params.align == 1   ? engine::TextAlignH::Center
                                      : params.align == 2 ? engine::TextAlignH::Right
                                                          : engine::TextAlignH::Left;
    const engine::TextAlignV alignV = params.valign == 1   ? engine::TextAlignV::Center
                                      : params.valign == 2 ? engine::TextAlignV::Bottom
                                                           : engine::TextAlignV::Top;
    return engine::Label::create(params.text, params.font, params.size,
                                 params.dimensions.value_or(engine::Size{}), alignH, alignV,
                                 engine::LabelShadow{kShadowColour, kShadowOffset, kShadowBlur});
}

void LayoutResHelper::setShadow(engine::Label& label) {
    label.enableShadow(kShadowColour, kShadowOffset, kShadowBlur);
}

void LayoutResHelper::setClickEvent(const std::weak_ptr<ClickHandlers>& owner, engine::Button& button,
                                    const std::string& fieldName, bool cellScreen) {
    if (cellScreen) button.setSwallowTouches(false);
    // For the field "btnOk" the name is "btnOkClick". It is built once here, but the handler is
    // looked up on each tap, so a handler registered or replaced after the build is still found.
    button.addClickEventListener([owner, name = fieldName + "Click"](engine::Widget&) {
        if (buttonGlobalDisable) return;
        auto handlers = owner.lock();
        if (!handlers) return;
        if (handlers->isListViewCell && !listViewGlobalTouchBegin) return;
        ClickHandlers::Handler handler = handlers->find(name);
        if (!handler) return;
        // Holds the owner until the callback ends, so a handler that drops the last other
        // reference to it, for instance by closing its own screen, does not destroy it while it is
        // still running.
        auto keep = handlers->owner.lock();
        engine::ExceptionBarrier::run(name, handler);
        AudioManger::instance().playSound("click");
    });
}

void LayoutResHelper::setBgColor(engine::Panel& panel, int colourType, std::optional<int> opacity,
                                 std::optional<engine::Color3B> colour) {
    // Other colour types leave the panel untouched, opacity and colour included.
    if (colourType != 1) return;
    panel.setBackgroundColorType(engine::Panel::BackgroundColorType::Solid);
    if (opacity) panel.setBackgroundColorOpacity(static_cast<std::uint8_t>(*opacity));
    if (colour) panel.setBackgroundColor(*colour);
}

void LayoutResHelper::setBgImage(engine::Panel& panel, const std::string& imagePath,
                                 std::optional<engine::Rect> capInsets) {
    // Set in both cases, so a panel that was a nine-slice before goes back to a plain picture when
    // no insets are given.
    panel.setBackgroundImageScale9Enabled(capInsets.has_value());
    if (capInsets) panel.setBackgroundImageCapInsets(*capInsets);
    auto [picture, type] = pictureSource(imagePath);
    panel.setBackgroundImage(picture, type);
}

std::pair<std::string, engine::TextureType> LayoutResHelper::pictureSource(const std::string& name) {
    auto picture = AssetModule::current().imagePicture(name);
    switch (picture.kind) {
        case AssetModule::Picture::Kind::Frame:
            return {picture.name, engine::TextureType::Frame};
        case AssetModule::Picture::Kind::File:
            return {picture.name, engine::TextureType::File};
        case AssetModule::Picture::Kind::None:
            break;
    }
    // An empty name is the sign that there is no picture. Callers test the name, not the type,
    // which is File here merely to fill the pair.
    return {"", engine::TextureType::File};
}

void LayoutResHelper::sizeMissingPicture(engine::Node& node, const engine::Sprite& shown,
                                         std::optional<engine::Size> size) {
    // The picture must already have been loaded into `shown`, because the decision rests on its
    // texture. A picture that did load keeps its own size.
    if (!size || !shown.texture() || !shown.texture()->missing()) return;
    // A widget has to stop following its content's size, or the size set next would not hold. For
    // a plain sprite the cast gives null and the size alone is enough.
    if (auto* widget = dynamic_cast<engine::Widget*>(&node)) widget->ignoreContentAdaptWithSize(false);
    node.setContentSize(*size);
}

void LayoutResHelper::bindRedPoint(engine::Node& node, const std::string& key) {
    // The listener's capture is the only lasting owner of the watch, so the watch ends with the
    // listener.
    auto watch = std::make_shared<RedPointWatch>(key);
    node.addEnterExitListener([watch](engine::Node& n, bool entered) {
        if (entered)
            watch->start(n);
        else
            watch->stop();
    });
    // A node already on the scene has had its enter event, so the watch is started by hand.
    if (node.isRunning()) watch->start(node);
}

engine::KeyFrame LayoutResHelper::CreatePositionFrame(int frame, bool tween, double x, double y) {
    return engine::KeyFrame::position(frame, tween, {x, y});
}

engine::KeyFrame LayoutResHelper::CreateScaleFrame(int frame, bool tween, double scaleX, double scaleY) {
    return engine::KeyFrame::scale(frame, tween, scaleX, scaleY);
}

engine::KeyFrame LayoutResHelper::CreateRotationSkewFrame(int frame, bool tween, double skewX, double skewY) {
    return engine::KeyFrame::rotationSkew(frame, tween, skewX, skewY);
}

engine::KeyFrame LayoutResHelper::CreateColorFrame(int frame, bool tween, engine::Color3B colour,
                                                   std::uint8_t opacity) {
    // Colour and opacity travel as one value, with the opacity in the alpha place: {10, 20, 30} at
    // 128 becomes {10, 20, 30, 128}.
    return engine::KeyFrame::colour(frame, tween, {colour.r, colour.g, colour.b, opacity});
}

engine::KeyFrame LayoutResHelper::CreateTextureFrame(int frame, bool tween, const std::string& picture) {
    engine::KeyFrame key = engine::KeyFrame::texture(frame, picture);
    // The factory takes no tween argument, so the flag is set on the finished key; the visible and
    // event frames below do the same.
    key.tween = tween;
    return key;
}

engine::KeyFrame LayoutResHelper::CreateVisibleFrame(int frame, bool tween, bool visible) {
    engine::KeyFrame key = engine::KeyFrame::visibility(frame, visible);
    key.tween = tween;
    return key;
}

engine::KeyFrame LayoutResHelper::CreateEventFrame(int frame, bool tween, const std::string& name) {
    engine::KeyFrame key = engine::KeyFrame::event(frame, name);
    key.tween = tween;
    return key;
}
