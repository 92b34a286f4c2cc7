#pragma once
// A parsed layout file: the pictures it loads, its design nodes in tree order and its timeline. It is
// read once (LayoutCache) and built any number of times; each build makes fresh nodes.
//
// `create` builds in this order: the listed pictures and sheets are loaded; the root, a plain node, is
// added to the owner and stored as `uiRootNode` and under its field name; then every other node, a parent
// before its children and siblings in drawing order, is made by its kind, stored under its field name,
// given the common properties (`setValue`), the transform extras and the kind's own properties, bound to
// its handler when it is a button, and added to its design parent, placed for the display by its
// adaptation code; last the timeline is made, each track bound to the node its field holds by then, and
// left unstarted.
//
// A full-screen layout is one whose canvas (`rootPanel`) has the design's size or the landscape size
// kLandscapeCanvas, or a landscape canvas that says `fitWidth`: its canvas covers the display whatever its
// code, and the canvas's growth over its own size is what its nodes fit against; where the display cannot
// hold it, the layout is first scaled whole to fit (LayoutCanvasFit). Other canvases (cells, pop-ups) keep
// their size.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "app/core/ui/layout/LayoutCanvasFit.h"
#include "app/core/ui/layout/LayoutNodeTemplate.h"
#include "engine/scene/Timeline.h"

class ClickHandlers;
class LayoutFields;
namespace engine {
class Node;
}

class LayoutModule {
  public:
    // The canvas of the wide layouts.
    static constexpr engine::Size kLandscapeCanvas{1125, 750};

    struct Track {
        int node;  // the last node of the track's field name
        engine::TrackProperty property;
        std::vector<engine::KeyFrame> keys;
    };

    // Reads a layout file's record. Throws LayoutFormatError naming the record and key at fault; keys
    // that nothing reads are logged.
    static std::shared_ptr<const LayoutModule> parse(const std::string& path, const nlohmann::json& file);

    const std::string& path() const { return path_; }
    const std::string& version() const { return version_; }
    const std::vector<std::string>& textures() const { return textures_; }
    // Empty for a layout that only loads its pictures.
    const std::vector<LayoutNodeTemplate>& nodes() const { return nodes_; }
    // The canvas: the root's child stored as `rootPanel`; -1 when there is none.
    int rootPanelIndex() const { return rootPanel_; }
    int duration() const { return duration_; }
    using FitWidth = LayoutCanvasFit::FitWidth;
    FitWidth fitWidth() const { return fitWidth_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    // Builds into `owner`, storing the named nodes, the root and the timeline in `fields`. Buttons call
    // the handlers of `handlers` (none: taps do nothing); a cell screen's buttons let touches pass on.
    // Returns the owner, or nullptr for a layout without nodes.
    engine::Node* create(engine::Node& owner, LayoutFields& fields,
                         std::weak_ptr<ClickHandlers> handlers = {}, bool cellScreen = false) const;
    // Builds into a new plain node and returns it (nullptr for a layout without nodes).
    std::shared_ptr<engine::Node> create(LayoutFields& fields) const;

  private:
    std::string path_;
    std::string version_;
    std::vector<std::string> textures_;
    std::vector<LayoutNodeTemplate> nodes_;
    int rootPanel_ = -1;
    int duration_ = 0;
    FitWidth fitWidth_ = FitWidth::None;
    std::vector<Track> tracks_;
};
