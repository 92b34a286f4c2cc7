#include "engine/render/WindowInput.h"

#include <SDL2/SDL.h>

namespace engine {

void WindowInput::send(const std::vector<TouchEvent>& events, InputSink* sink) {
    if (!sink) return;
    for (const TouchEvent& e : events)
        sink->onTouches(e);
}

bool WindowInput::handle(const SDL_Event& event, const CanvasFit& fit, bool pinchHeld, InputSink* sink) {
    MouseEvent mouse;
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                send(mouse_.cancel(), sink);
            return true;
        case SDL_KEYDOWN:
            if (event.key.repeat == 0 && sink &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                sink->onKey(InputKey::Back);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            mouse.kind =
                event.type == SDL_MOUSEBUTTONDOWN ? MouseEvent::Kind::Press : MouseEvent::Kind::Release;
            mouse.window = {double(event.button.x), double(event.button.y)};
            mouse.button = event.button.button == SDL_BUTTON_LEFT ? 1 : 0;
            break;
        case SDL_MOUSEMOTION:
            mouse.kind = MouseEvent::Kind::Motion;
            mouse.window = {double(event.motion.x), double(event.motion.y)};
            break;
        case SDL_MOUSEWHEEL:
            mouse.kind = MouseEvent::Kind::Wheel;
            mouse.window = {double(event.wheel.mouseX), double(event.wheel.mouseY)};
            mouse.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                          : event.wheel.preciseY;
            mouse.pinchModifier = pinchHeld;
            break;
        default:
            return true;
    }
    send(mouse_.map(mouse, fit), sink);
    return true;
}

}  // namespace engine
