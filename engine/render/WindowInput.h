#pragma once
// Turns the events of a desktop window into the game's input, through the touch and key dispatchers'
// entries: the mouse becomes touches in design coordinates (see MouseTouchMapper); Escape (and a
// keyboard's back key) is the back key, on release; Enter and Backspace, and typed text, go to the text
// box being edited. Closing the window asks the run to stop. Kept apart from the window so that tests can
// feed it events.

#include "engine/render/CanvasFit.h"
#include "engine/render/MouseTouchMapper.h"

union SDL_Event;

namespace engine {

class WindowInput {
  public:
    // `fit` places the canvas in the window, in the window points that mouse events use. `pinchHeld`
    // tells whether the pinch modifier (Ctrl) is down. False when the event asks to close the window.
    bool handle(const SDL_Event& event, const CanvasFit& fit, bool pinchHeld);

  private:
    static void send(const std::vector<TouchEvent>& events);

    MouseTouchMapper mouse_;
};

}  // namespace engine
