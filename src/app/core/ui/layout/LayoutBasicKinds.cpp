/*
 * Describes three node kinds as records of callbacks and registers them by name. Where a kind has
 * its own properties, parse reads them into a props object, and make or apply later reads them
 * back from the node template. The props are cast back by type, so a callback must ask for the
 * type that its own kind's parse stored.
 */
#include "app/core/ui/layout/LayoutBasicKinds.h"

#include "app/assets/AssetModule.h"
#include "app/core/ui/layout/LayoutKinds.h"
#include "app/core/ui/layout/LayoutNesting.h"
#include "app/core/ui/layout/LayoutPath.h"
#include "app/core/ui/layout/LayoutReader.h"
#include "app/core/ui/layout/LayoutResHelper.h"
#include "app/core/ui/layout/NestedScreens.h"
#include "engine/scene/Sprite.h"

namespace {

struct PictureProps : LayoutKindProps {
    std::string picture;
};

struct NestedProps : LayoutKindProps {
    std::string folder;
    std::string className;
};

// Accepts ASCII letters, digits and "_" only. Folder and class names become parts of a resource
// path, so separators and dots are refused, as is an empty name.
bool isPlainName(const std::string& name) {
    if (name.empty()) return false;
    for (char c : name)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
            return false;
    return true;
}

// Counts on fail() not returning, since an absent name would be dereferenced on the next line.
std::string plainName(LayoutReader& r, const std::string& key) {
    auto name = r.text(key);
    if (!name) r.fail(key, "is missing");
    if (!isPlainName(*name)) r.fail(key, "must be a plain name (letters, digits and \"_\")");
    return *name;
}

LayoutNodeKind plainNode() {
    LayoutNodeKind kind;
    kind.defaultAnchor = {0, 0};
    kind.make = [](const LayoutNodeTemplate&, LayoutBuild&) { return std::make_shared<engine::Node>(); };
    return kind;
}

LayoutNodeKind sprite() {
    LayoutNodeKind kind;
    kind.defaultAnchor = {0.5, 0.5};
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<PictureProps>();
        props->picture = r.resourcePath("picture").value_or("");
        return props;
    };
    kind.make = [](const LayoutNodeTemplate&, LayoutBuild&) {
        auto s = std::make_shared<engine::Sprite>();
        s->setAnchorPoint({0.5, 0.5});
        return s;
    };
    kind.apply = [](engine::Node& node, const LayoutNodeTemplate& t, LayoutBuild&) {
        auto picture = AssetModule::current().imagePicture(t.propsAs<PictureProps>().picture);
        if (picture.kind == AssetModule::Picture::Kind::None) return;
        node.showPicture(picture.name);
        // The cast holds because this kind's make creates a Sprite; apply must not be handed a
        // node of another kind.
        LayoutResHelper::sizeMissingPicture(node, static_cast<engine::Sprite&>(node), t.size);
    };
    return kind;
}

LayoutNodeKind nested() {
    LayoutNodeKind kind;
    kind.defaultAnchor = {0, 0};
    kind.parse = [](LayoutReader& r) {
        auto props = std::make_shared<NestedProps>();
        props->folder = plainName(r, "folder");
        props->className = plainName(r, "class");
        return props;
    };
    kind.make = [](const LayoutNodeTemplate& t, LayoutBuild&) -> std::shared_ptr<engine::Node> {
        const auto& props = t.propsAs<NestedProps>();
        const std::string path = LayoutPath::uiPath(props.folder, props.className);
        // A refused screen leaves an empty node in its place.
        if (!LayoutNesting::mayNest(path)) return std::make_shared<engine::Node>();
        // A registered class wins over the plain screen, which is built from the path alone.
        std::shared_ptr<engine::Node> screen = NestedScreens::byClass(props.className);
        if (!screen) screen = NestedScreens::plain(path);
        screen->setAnchorPoint({0, 0});
        return screen;
    };
    kind.ownGrowth = [](engine::Node& node) { return NestedScreens::growth(node); };
    return kind;
}

}  // namespace

// The kind name is checked before the props are read as NestedProps, because the props of other
// kinds have other types.
std::optional<LayoutBasicKinds::NestedScreen> LayoutBasicKinds::nestedScreen(const LayoutNodeTemplate& node) {
    if (node.kindName != "nested" || !node.props) return std::nullopt;
    const auto& props = node.propsAs<NestedProps>();
    return NestedScreen{props.folder, props.className};
}

void LayoutBasicKinds::addTo(LayoutKinds& kinds) {
    kinds.add("node", plainNode());
    kinds.add("sprite", sprite());
    // This name must stay equal to the one nestedScreen compares with, or exported trees would no
    // longer recognise nested designs.
    kinds.add("nested", nested());
}
