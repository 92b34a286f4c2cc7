#pragma once
// The root of a tree shown on its own; the director runs one scene at a time. A scene made by class name
// through the registry carries that name, which code uses to tell scenes apart.

#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Scene : public Node {
  public:
    // Sized to the director's design canvas.
    Scene();

    std::string kind() const override { return "Scene"; }
    // The name the scene was made under; "Scene" for one made directly.
    const std::string& className() const { return className_; }
    void setClassName(std::string name) { className_ = std::move(name); }

  private:
    std::string className_ = "Scene";
};

}  // namespace engine
