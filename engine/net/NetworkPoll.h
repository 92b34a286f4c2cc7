#pragma once
// The frame loop's network step: moves the sockets' and the HTTP client's bytes and runs the callbacks
// that are due. The socket replies themselves wait for the game's own `getData`.

namespace engine {

void pollNetwork();

// For runs on a virtual clock, whose frames outrun any peer: waits in real time, calling nothing of the
// game's, until every answer on its way has arrived for the next poll to hand on, or has had its own
// time-out (a connect's and an HTTP call's their own; a request's reply `replyTimeout` seconds). The
// frames then see an answer when a run in real time would, whatever the machine's speed.
void awaitNetworkAnswers(double replyTimeout);

}  // namespace engine
