#pragma once
// The desktop build's window. It is the director's renderer: each frame it draws the scene with the
// software renderer at the design size and shows that canvas scaled to fit the window, centred, with
// black bars where the shapes differ. Its events reach the game through the touch and key dispatchers
// (see WindowInput).

#include <memory>
#include <string>

#include "engine/render/CanvasFit.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/WindowInput.h"
#include "engine/scene/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DesktopWindow : public Renderer {
  public:
    // `scale` is window points per design unit; 0 makes the window as large as the screen allows, up to
    // the design size. Nothing, after a log line, when no window can be opened.
    static std::shared_ptr<DesktopWindow> open(Size canvas, double scale, const std::string& title);
    ~DesktopWindow() override;
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // Draws the scene on the canvas of the director's design size, and shows it.
    void render(const Scene& scene) override;
    // Handles the waiting events. False once the user has closed the window.
    bool pollEvents();
    const SoftwareRenderer& canvas() const { return canvas_; }

  private:
    DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, Size canvas, double scale);
    void present();
    CanvasFit fitInWindow() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* shown_ = nullptr;
    double scale_;
    SoftwareRenderer canvas_;
    WindowInput input_;
    bool closed_ = false;
};

}  // namespace engine
