#pragma once
// The nodes of a built layout by field name, with the layout's root and timeline. Two nodes of one layout
// that share a field name leave the later one in the field. Fields hold their nodes weakly: a node that a
// screen has taken out of its tree and dropped is no longer found.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace engine {
class Node;
class Timeline;
}  // namespace engine

class LayoutFields {
  public:
    void set(const std::string& name, const std::shared_ptr<engine::Node>& node);
    // The node under `name`, or nullptr.
    engine::Node* get(std::string_view name) const;
    std::shared_ptr<engine::Node> lock(std::string_view name) const;
    bool has(std::string_view name) const { return get(name) != nullptr; }
    std::size_t size() const { return fields_.size(); }
    void reserve(std::size_t count) { fields_.reserve(count); }

    // The layout's root: a plain node added to the owner.
    engine::Node* uiRootNode() const { return root_.lock().get(); }
    void setUiRootNode(const std::shared_ptr<engine::Node>& root) { root_ = root; }
    // The layout's timeline, made but not started; nullptr for a layout that built no node.
    const std::shared_ptr<engine::Timeline>& animation() const { return animation_; }
    void setAnimation(std::shared_ptr<engine::Timeline> timeline) { animation_ = std::move(timeline); }
    // How much the canvas (`rootPanel`) grew over its design size to fit the display; zero but for
    // full-screen layouts on a display of another size.
    engine::Vec2 canvasGrowth() const { return canvasGrowth_; }
    void setCanvasGrowth(engine::Vec2 growth) { canvasGrowth_ = growth; }

  private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::weak_ptr<engine::Node>, Hash, std::equal_to<>> fields_;
    std::weak_ptr<engine::Node> root_;
    std::shared_ptr<engine::Timeline> animation_;
    engine::Vec2 canvasGrowth_;
};
