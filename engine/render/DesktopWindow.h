#pragma once
// The desktop build's window. It is the director's renderer: each frame it draws the scene at the design
// size and shows that canvas scaled to fit the window, centred, with black bars where the shapes differ.
// It draws on the GPU with the window's accelerated renderer, in step with the screen's refresh, where
// there is a GPU, and with the software renderer where there is none (a software OpenGL, a virtual X
// server); a log line says which. Its events reach the game through the touch and key dispatchers (see
// WindowInput).

#include <memory>
#include <string>

#include "engine/render/AcceleratedRenderer.h"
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

  private:
    DesktopWindow(SDL_Window* window, SDL_Renderer* renderer, Size canvas, double scale, bool onGpu);
    Size canvasSize() const;
    void setCanvasSize(Size canvas);
    // The frame drawn, as a texture of the window's renderer.
    SDL_Texture* frame();
    void present();
    CanvasFit fitInWindow() const;

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    SDL_Texture* shown_ = nullptr;
    double scale_;
    // One of the two draws.
    std::unique_ptr<AcceleratedRenderer> gpu_;
    std::unique_ptr<SoftwareRenderer> software_;
    WindowInput input_;
    bool closed_ = false;
};

}  // namespace engine
