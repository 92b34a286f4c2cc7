#pragma once
// The design node kinds that need no widget: "node" (a plain node for grouping and effects), "sprite" (a
// picture by frame name or file) and "nested" (a screen of another class, which builds its own layout).
//
// A nested screen is made by the class registered under its name (base type BaseUi), constructed without
// arguments; when no such class is registered it is a plain BaseUi built from the nested layout's path,
// ccs/ui/<folder>/<class>, whose buttons find no handlers.

#include <optional>
#include <string>

class LayoutKinds;
struct LayoutNodeTemplate;

class LayoutBasicKinds {
  public:
    static void addTo(LayoutKinds& kinds);

    // The folder and class of a "nested" design node; nothing for a node of another kind.
    struct NestedScreen {
        std::string folder;
        std::string className;
    };
    static std::optional<NestedScreen> nestedScreen(const LayoutNodeTemplate& node);
};
