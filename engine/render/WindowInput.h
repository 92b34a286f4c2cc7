#pragma once
// Turns the events of a desktop window into the game's input: the mouse becomes touches in design
// coordinates (see MouseTouchMapper), Escape (and a keyboard's back key) becomes the back key. Closing
// the window asks the run to stop. Kept apart from the window so that tests can feed it events.

#include "engine/render/CanvasFit.h"
#include "engine/render/InputSink.h"
#include "engine/render/MouseTouchMapper.h"

union SDL_Event;

namespace engine {

class WindowInput {
  public:
    // `fit` places the canvas in the window, in the window points that mouse events use. `pinchHeld`
    // tells whether the pinch modifier (Ctrl) is down. False when the event asks to close the window.
    bool handle(const SDL_Event& event, const CanvasFit& fit, bool pinchHeld, InputSink* sink);

  private:
    void send(const std::vector<TouchEvent>& events, InputSink* sink);

    MouseTouchMapper mouse_;
};

}  // namespace engine
