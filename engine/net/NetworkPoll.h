#pragma once
// The frame loop's network step: moves the sockets' and the HTTP client's bytes and runs the callbacks
// that are due. The socket replies themselves wait for the game's own `getData`.

namespace engine {

void pollNetwork();

}  // namespace engine
