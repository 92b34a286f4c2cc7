#pragma once
// Draws the running scene at the end of a frame. Headless runs have none.

namespace engine {

class Scene;

class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void render(const Scene& scene) = 0;
};

}  // namespace engine
