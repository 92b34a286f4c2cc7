#pragma once
// One design node of a parsed layout, ready to be built any number of times: its kind, names, adaptation,
// the common properties that `setValue` gives every node (each optional: an absent one leaves the kind's
// default), the transform extras, and the kind's own properties as the kind parsed them.

#include <memory>
#include <optional>
#include <string>

#include "app/core/ui/layout/LayoutAdaptation.h"
#include "engine/core/Geometry.h"

struct LayoutNodeKind;

// The kind's own properties of one node, as its kind's parser made them.
class LayoutKindProps {
  public:
    virtual ~LayoutKindProps() = default;
};

struct LayoutNodeTemplate {
    std::string kindName;
    std::shared_ptr<const LayoutNodeKind> kind;
    std::string designName;
    std::string fieldName;
    // The node's key, unique in its file, by which a track names it where nodes share a name; empty for
    // none.
    std::string key;
    // The design parent's place in the layout's node list; -1 for the root.
    int parent = -1;
    LayoutAdaptation adaptation;

    std::optional<int> tag;
    std::optional<engine::Size> size;
    std::optional<engine::Vec2> position;
    std::optional<engine::Vec2> anchor;
    std::optional<engine::Color4B> colour;
    std::optional<int> opacity;
    std::optional<int> ninth;
    std::optional<bool> customSize;

    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> skewX;
    std::optional<double> skewY;
    bool flipX = false;
    bool flipY = false;
    bool hidden = false;

    std::shared_ptr<const LayoutKindProps> props;

    template <class Props>
    const Props& propsAs() const {
        return static_cast<const Props&>(*props);
    }
};
