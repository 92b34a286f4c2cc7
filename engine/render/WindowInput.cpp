/*
 * Sorts SDL events into two paths. Key and typed-text events go straight to the key dispatcher,
 * while mouse events are copied into a MouseEvent, turned into touches by the mapper for the given
 * canvas fit, and sent to the touch dispatcher. The mapper is kept from one event to the next, so
 * a single WindowInput should see the whole event stream of its window. Events of no interest here
 * return true, so the run goes on.
 */
#include "engine/render/WindowInput.h"

#include <SDL2/SDL.h>

#include "engine/ui/KeyDispatcher.h"
#include "engine/ui/TouchDispatcher.h"

namespace engine {

void WindowInput::send(const std::vector<TouchEvent>& events) {
    for (const TouchEvent& e : events)
        dispatchTouches(e, TouchDispatcher::instance());
}

bool WindowInput::handle(const SDL_Event& event, const CanvasFit& fit, bool pinchHeld) {
    MouseEvent mouse;
    switch (event.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) return false;
            // The release of a button may not arrive once the window has lost focus or is hidden,
            // so touches in progress are cancelled now rather than left down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                event.window.event == SDL_WINDOWEVENT_HIDDEN)
                send(mouse_.cancel());
            return true;
        case SDL_KEYDOWN:
            // Held down, Backspace goes on deleting.
            if (event.key.keysym.sym == SDLK_BACKSPACE)
                KeyDispatcher::instance().keyPressed(KeyCode::Backspace);
            // Unlike Backspace, Enter ignores key repeat, so holding it down counts as one press.
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER))
                KeyDispatcher::instance().keyPressed(KeyCode::Enter);
            return true;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
                KeyDispatcher::instance().keyReleased(KeyCode::Back);
            return true;
        case SDL_TEXTINPUT:
            KeyDispatcher::instance().textInput(event.text.text);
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
            // A flipped wheel reports the opposite sign, so it is negated back: -1.5 becomes 1.5.
            // The precise value keeps fractions of a notch.
            mouse.wheel = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                          : event.wheel.preciseY;
            mouse.pinchModifier = pinchHeld;
            break;
        default:
            return true;
    }
    send(mouse_.map(mouse, fit));
    return true;
}

}  // namespace engine
