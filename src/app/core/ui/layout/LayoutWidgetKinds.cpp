/*
 * Defines the widget kinds that a layout can name and registers them in addTo. For a kind, parse
 * reads the record into its own props struct, and make and apply later get that struct back from
 * the template through propsAs, so the type named there must be the one parse created. Bad values
 * therefore fail while the layout is parsed, not while nodes are built. Kinds based on widgetKind
 * share a default make and custom-size function, which some of them then clear; label, progress
 * and particle supply their own make because they need the props to create the node.
 */
#include "app/core/ui/layout/LayoutWidgetKinds.h"

#include "app/config/GlobalFunctions.h"
#include "app/core/ui/layout/LayoutBuild.h"
#include "app/core/ui/layout/LayoutKinds.h"
#include "app/core/ui/layout/LayoutReader.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressTimer.h"
#include "engine/ui/ScrollView.h"

namespace {

using engine::Color3B;
using engine::Color4B;

constexpr engine::Vec2 kCorner{0, 0};
constexpr engine::Vec2 kCentre{0.5, 0.5};
// These bounds apply to font sizes read from a layout: label text, button titles, input text and
// placeholders.
constexpr int kLowestFontSize = 1;
constexpr int kHighestFontSize = 512;

// Drops the alpha. Where a kind uses this, a fourth number in the layout's colour is checked but
// has no effect.
Color3B rgb(Color4B c) {
    return {c.r, c.g, c.b};
}

std::string picture(LayoutReader& r, const std::string& key) {
    // An absent key, a null and an empty text all become "", so the kinds need only one test for
    // "no picture".
    return r.resourcePath(key).value_or("");
}

template <class T>
LayoutNodeKind widgetKind(engine::Vec2 anchor) {
    LayoutNodeKind kind;
    kind.defaultAnchor = anchor;
    // The anchor is captured by value because the function is stored in the kind and runs long
    // after this call has returned. The node gets the same anchor as defaultAnchor, so the two
    // agree when a layout gives none.
    kind.make = [anchor](const LayoutNodeTemplate&, LayoutBuild&) {
        auto node = std::make_shared<T>();
        node->setAnchorPoint(anchor);
        return node;
    };
    kind.customSize = [](engine::Node& node, bool customSize) {
        // The cast is unchecked: it holds because make builds a T, so T must derive from
        // engine::Widget. A kind that replaces make with another type must replace this too.
        static_cast<engine::Widget&>(node).ignoreContentAdaptWithSize(customSize);
    };
    return kind;
}

// --- panel

struct PanelProps : LayoutKindProps {
    bool clipping = false;
    std::optional<int> bgOpacity;
    std::optional<Color3B> bgColour;
    // True as soon as the record has a "background", even an empty one; an empty record gives a
    // solid background in the panel's own colour and opacity.
    bool solid = false;
    std::string bgPicture;
    std::optional<engine::Rect> bgInsets;
};

LayoutNodeKind panel() {
    LayoutNodeKind kind = widgetKind<engine::Panel>(kCorner);
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<PanelProps>();
        props->clipping = r.boolean("clipping").value_or(false);
        if (const auto* bg = r.object("background")) {
            // The nested reader adds "background" to the place name, so an error tells this
            // record's "opacity" from one on the node itself.
            LayoutReader b(*bg, r.where() + " background");
            props->solid = true;
            // The range is what lets setBgColor narrow the opacity to a byte without loss.
            props->bgOpacity = b.integer("opacity", 0, 255);
            if (auto c = b.colour("color")) props->bgColour = rgb(*c);
        }
        if (const auto* image = r.object("backgroundImage")) {
            LayoutReader b(*image, r.where() + " backgroundImage");
            props->bgPicture = picture(b, "picture");
            props->bgInsets = b.rect("capInsets");
        }
        return props;
    };
    kind.apply = [](engine::Node& node, const LayoutNodeTemplate& t, LayoutBuild&) {
        auto& panel = static_cast<engine::Panel&>(node);
        const auto& props = t.propsAs<PanelProps>();
        // One opacity, set or animated, shows or hides a whole group.
        panel.setCascadeOpacityEnabled(true);
        panel.setClippingEnabled(props.clipping);
        if (props.solid) LayoutResHelper::setBgColor(panel, 1, props.bgOpacity, props.bgColour);
        // Drawn from separate settings, so a panel may have a solid colour and a picture together.
        if (!props.bgPicture.empty()) LayoutResHelper::setBgImage(panel, props.bgPicture, props.bgInsets);
    };
    return kind;
}

// --- label

struct LabelProps : LayoutKindProps {
    LayoutResHelper::LabelParams params;
};

LayoutNodeKind label() {
    LayoutNodeKind kind;
    kind.defaultAnchor = kCentre;
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<LabelProps>();
        props->params.text = r.text("text").value_or("");
        props->params.size = r.integer("fontSize", kLowestFontSize, kHighestFontSize).value_or(20);
        // 0 is accepted and ends up the same as an absent value, because createLabel tests only
        // for 1 and 2: left here, and top for valign.
        props->params.align = r.integer("align", 0, 2);
        props->params.valign = r.integer("valign", 0, 2);
        props->params.dimensions = r.size("dimensions");
        return props;
    };
    kind.make = [](const LayoutNodeTemplate& t, LayoutBuild&) {
        // A copy, since the template is shared by the nodes built from it and must not change. The
        // font is filled in at this point and not in parse, so a label takes the font in force
        // when it is built.
        LayoutResHelper::LabelParams params = t.propsAs<LabelProps>().params;
        params.font = getFont();
        return LayoutResHelper::createLabel(params);
    };
    // A label shows its colour as the text's; its own tint stays white, or the text would be tinted twice.
    kind.colour = [](engine::Node& node, Color4B colour) {
        // Takes the full colour with its alpha, unlike the plain tint in setValue, which passes on
        // red, green and blue only.
        static_cast<engine::Label&>(node).setTextColor(colour);
    };
    return kind;
}

// --- image

struct ImageProps : LayoutKindProps {
    std::string picture;
    std::optional<engine::Rect> insets;
};

LayoutNodeKind image() {
    LayoutNodeKind kind = widgetKind<engine::ImageView>(kCentre);
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<ImageProps>();
        props->picture = picture(r, "picture");
        props->insets = r.rect("capInsets");
        return props;
    };
    kind.apply = [](engine::Node& node, const LayoutNodeTemplate& t, LayoutBuild&) {
        auto& view = static_cast<engine::ImageView&>(node);
        const auto& props = t.propsAs<ImageProps>();
        // The nine-slice settings are in place before the picture is loaded, and they are applied
        // even when no picture is found.
        if (props.insets) {
            view.setScale9Enabled(true);
            view.setCapInsets(*props.insets);
        }
        auto [name, type] = LayoutResHelper::pictureSource(props.picture);
        // With no picture there is no texture to judge, so the view keeps the size it already has.
        if (name.empty()) return;
        view.loadTexture(name, type);
        // Must follow loadTexture, since it looks at the texture the view now shows.
        LayoutResHelper::sizeMissingPicture(view, view.picture(), t.size);
    };
    return kind;
}

// --- button

struct ButtonProps : LayoutKindProps {
    std::string normal, pressed, disabled;
    // Optional, not defaulted to "": an absent title leaves the button's text alone, while an
    // empty one sets it to empty.
    std::optional<std::string> title;
    std::optional<int> titleSize;
    std::optional<Color3B> titleColour;
    std::optional<engine::Rect> insets;
};

LayoutNodeKind button() {
    LayoutNodeKind kind = widgetKind<engine::Button>(kCentre);
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<ButtonProps>();
        props->normal = picture(r, "normal");
        props->pressed = picture(r, "pressed");
        props->disabled = picture(r, "disabled");
        props->title = r.text("title");
        props->titleSize = r.integer("titleSize", kLowestFontSize, kHighestFontSize);
        if (auto c = r.colour("titleColor")) props->titleColour = rgb(*c);
        props->insets = r.rect("capInsets");
        return props;
    };
    kind.apply = [](engine::Node& node, const LayoutNodeTemplate& t, LayoutBuild& build) {
        auto& b = static_cast<engine::Button&>(node);
        const auto& props = t.propsAs<ButtonProps>();
        if (props.insets) {
            b.setScale9Enabled(true);
            b.setCapInsets(*props.insets);
        }
        // Takes the loader as a member pointer so that the three looks share one rule: a look
        // whose picture is not found is left as it was.
        auto load = [&](const std::string& picture, auto loader) {
            auto [name, type] = LayoutResHelper::pictureSource(picture);
            if (!name.empty()) (b.*loader)(name, type);
        };
        load(props.normal, &engine::Button::loadTextureNormal);
        load(props.pressed, &engine::Button::loadTexturePressed);
        load(props.disabled, &engine::Button::loadTextureDisabled);
        // Only the normal look decides the placeholder size, because that is the picture the
        // button shows at rest.
        if (!props.normal.empty())
            LayoutResHelper::sizeMissingPicture(b, b.picture(engine::Button::Look::Normal), t.size);
        // Font and shadow are set whether or not the layout gives a title.
        b.setTitleFontName(getFont());
        if (props.titleSize) b.setTitleFontSize(*props.titleSize);
        if (props.titleColour) b.setTitleColor(*props.titleColour);
        if (props.title) b.setTitleText(*props.title);
        LayoutResHelper::setShadow(b.titleLabel());
        // Passes the weak handler table of this build and the node's field name; the handler
        // itself need not exist yet, as it is looked up on the tap.
        LayoutResHelper::setClickEvent(build.handlers, b, t.fieldName, build.cellScreen);
    };
    return kind;
}

// --- check box

struct CheckBoxProps : LayoutKindProps {
    std::string box, boxSelected, boxDisabled, tick, tickDisabled;
    bool selected = false;
    bool disabled = false;
};

LayoutNodeKind checkBox() {
    LayoutNodeKind kind = widgetKind<engine::CheckBox>(kCentre);
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<CheckBoxProps>();
        props->box = picture(r, "box");
        props->boxSelected = picture(r, "boxSelected");
        props->boxDisabled = picture(r, "boxDisabled");
        props->tick = picture(r, "tick");
        props->tickDisabled = picture(r, "tickDisabled");
        props->selected = r.boolean("selected").value_or(false);
        props->disabled = r.boolean("disabled").value_or(false);
        return props;
    };
    kind.apply = [](engine::Node& node, const LayoutNodeTemplate& t, LayoutBuild&) {
        auto& box = static_cast<engine::CheckBox&>(node);
        const auto& props = t.propsAs<CheckBoxProps>();
        // The box picture decides where all five come from: a sheet's frames or single files.
        const engine::TextureType type = LayoutResHelper::pictureSource(props.box).second;
        // Keeps the name and drops the type, as a single type is passed for all five pictures. A
        // picture that is not given or not found goes in as "".
        auto name = [](const std::string& picture) { return LayoutResHelper::pictureSource(picture).first; };
        // The order differs from that of the props: the tick comes before the disabled box. All
        // five are strings, so the compiler would not notice a swap.
        box.loadTextures(name(props.box), name(props.boxSelected), name(props.tick), name(props.boxDisabled),
                         name(props.tickDisabled), type);
        box.setSelected(props.selected);
        // Only disabling is applied; otherwise the box keeps the enabled state it was made with.
        if (props.disabled) box.setEnabled(false);
    };
    return kind;
}

// --- text input box

struct InputProps : LayoutKindProps {
    std::string text, placeholder;
    // Both sizes start at the engine's default and parse falls back to these very values, so the
    // default is written in one place only.
    int fontSize = engine::Label::kDefaultFontSize;
    int placeholderSize = engine::Label::kDefaultFontSize;
    std::optional<Color4B> textColour;
    bool password = false;
    bool privateText = false;
    int maxLength = 0;
};

LayoutNodeKind input() {
    LayoutNodeKind kind = widgetKind<engine::EditBox>(kCentre);
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<InputProps>();
        props->text = r.text("text").value_or("");
        props->placeholder = r.text("placeholder").value_or("");
        props->fontSize = r.integer("fontSize", kLowestFontSize, kHighestFontSize).value_or(props->fontSize);
        props->placeholderSize =
            r.integer("placeholderSize", kLowestFontSize, kHighestFontSize).value_or(props->placeholderSize);
        props->textColour = r.colour("textColor");
        props->password = r.boolean("password").value_or(false);
        props->privateText = r.boolean("private").value_or(false);
        // The upper bound stops a mistyped length at parse time; an absent key gives 0, the same
        // as writing 0.
        props->maxLength = r.integer("maxLength", 0, 100000).value_or(0);
        return props;
    };
    // Clears the function that widgetKind installed, so setValue skips the custom-size flag for
    // input boxes.
    kind.customSize = nullptr;
    kind.apply = [](engine::Node& node, const LayoutNodeTemplate& t, LayoutBuild&) {
        auto& box = static_cast<engine::EditBox&>(node);
        const auto& props = t.propsAs<InputProps>();
        box.setFont(getFont(), props.fontSize);
        box.setPlaceholderFont(getFont(), props.placeholderSize);
        if (props.textColour) box.setFontColor(*props.textColour);
        box.setReturnType(engine::EditBox::ReturnType::Done);
        box.setInputMode(engine::EditBox::InputMode::SingleLine);
        box.setPasswordEnabled(props.password);
        box.setPrivateText(props.privateText);
        box.setMaxLength(props.maxLength);
        box.setPlaceHolder(props.placeholder);
        // The text goes in last, once the font, the password flag and the length limit are set, so
        // it is not shown or taken under the box's earlier settings.
        box.setText(props.text);
    };
    return kind;
}

// --- progress bar

struct ProgressProps : LayoutKindProps {
    std::string picture;
    double percent = 100;
};

LayoutNodeKind progress() {
    LayoutNodeKind kind;
    kind.defaultAnchor = kCentre;
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<ProgressProps>();
        props->picture = picture(r, "picture");
        props->percent = r.number("percent").value_or(100);
        // number() checks only that the value is finite, so the range is tested here: 0 and 100
        // pass, 100.5 throws with the record's name. The default of 100 passes as well.
        if (props->percent < 0 || props->percent > 100) r.fail("percent", "must be from 0 to 100");
        return props;
    };
    kind.make = [](const LayoutNodeTemplate& t, LayoutBuild&) {
        // The picture is loaded here and not in apply because the timer is created around a
        // finished sprite. With no picture the timer still gets an empty sprite, so the node
        // exists and can be given a picture later.
        auto sprite = std::make_shared<engine::Sprite>();
        auto [name, type] = LayoutResHelper::pictureSource(t.propsAs<ProgressProps>().picture);
        if (!name.empty()) {
            engine::loadPicture(*sprite, name, type);
            // The sprite is both the node to size and the picture to judge; it gets the layout's
            // size before the timer is created from it.
            LayoutResHelper::sizeMissingPicture(*sprite, *sprite, t.size);
        }
        auto timer = engine::ProgressTimer::create(sprite);
        timer->setAnchorPoint(kCentre);
        return timer;
    };
    kind.apply = [](engine::Node& node, const LayoutNodeTemplate& t, LayoutBuild&) {
        auto& timer = static_cast<engine::ProgressTimer&>(node);
        timer.setType(engine::ProgressTimer::Type::Bar);
        timer.setMidpoint({0, 0});
        // The change is 1 along x and 0 along y, so the percentage alters the bar's width and
        // leaves its height whole.
        timer.setBarChangeRate({1, 0});
        timer.setPercentage(t.propsAs<ProgressProps>().percent);
    };
    return kind;
}

// --- scroll view

struct ScrollProps : LayoutKindProps {
    std::optional<engine::Size> innerSize;
    engine::ScrollView::Direction direction = engine::ScrollView::Direction::Vertical;
    bool clipping = true;
};

LayoutNodeKind scroll() {
    LayoutNodeKind kind = widgetKind<engine::ScrollView>(kCorner);
    // As with the input box, the custom-size flag of a layout has no effect on a scroll view.
    kind.customSize = nullptr;
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<ScrollProps>();
        props->innerSize = r.size("innerSize");
        // The numbers in a layout are the enumerators' own values, so the bounds 1 to 3 must stay
        // in step with engine::ScrollView::Direction for the cast below to be valid. An absent key
        // keeps Vertical from the props.
        if (auto d = r.integer("direction", 1, 3))
            props->direction = static_cast<engine::ScrollView::Direction>(*d);
        // Clips unless told otherwise, the opposite of a panel, which clips only on request.
        props->clipping = r.boolean("clipping").value_or(true);
        return props;
    };
    kind.apply = [](engine::Node& node, const LayoutNodeTemplate& t, LayoutBuild&) {
        auto& view = static_cast<engine::ScrollView&>(node);
        const auto& props = t.propsAs<ScrollProps>();
        view.setDirection(props.direction);
        view.setClippingEnabled(props.clipping);
        // Without an inner size the container keeps the one the view gave it.
        if (props.innerSize) view.setInnerContainerSize(*props.innerSize);
    };
    // Children of a scroll view belong in its inner container, the part that moves; attached to
    // the view itself they would stay put while the rest scrolls.
    kind.childParent = [](engine::Node& node) -> engine::Node& {
        return static_cast<engine::ScrollView&>(node).innerContainer();
    };
    return kind;
}

// --- particle system

struct ParticleProps : LayoutKindProps {
    std::string file;
};

LayoutNodeKind particle() {
    LayoutNodeKind kind;
    kind.defaultAnchor = kCentre;
    kind.fixedAnchor = true;
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<ParticleProps>();
        props->file = r.resourcePath("file").value_or("");
        return props;
    };
    kind.make = [](const LayoutNodeTemplate& t, LayoutBuild&) -> std::shared_ptr<engine::Node> {
        const std::string& file = t.propsAs<ParticleProps>().file;
        // A layout without a file still gets a system, an unconfigured one, so code that looks the
        // node up finds it.
        auto system =
            file.empty() ? std::make_shared<engine::ParticleSystem>() : engine::ParticleSystem::create(file);
        // Set here to match defaultAnchor, which this kind also marks as fixed.
        system->setAnchorPoint(kCentre);
        return system;
    };
    return kind;
}

}  // namespace

// The strings are the names under which the kinds are registered, so renaming one also means
// changing whatever asks for that kind by name.
void LayoutWidgetKinds::addTo(LayoutKinds& kinds) {
    kinds.add("panel", panel());
    kinds.add("label", label());
    kinds.add("image", image());
    kinds.add("button", button());
    kinds.add("checkbox", checkBox());
    kinds.add("input", input());
    kinds.add("progress", progress());
    kinds.add("scroll", scroll());
    kinds.add("particle", particle());
}
