#include "engine/net/NetworkPoll.h"

#include "engine/net/HttpClient.h"
#include "engine/net/SocketService.h"

namespace engine {
namespace {
// While both services await an answer each waits this long at a time, so that neither keeps the other
// waiting.
constexpr double kWaitSlice = 0.001;
}  // namespace

void pollNetwork() {
    SocketService::current().poll();
    HttpClient::current().poll();
}

void awaitNetworkAnswers(double replyTimeout) {
    auto& sockets = SocketService::current();
    auto& http = HttpClient::current();
    for (;;) {
        const bool socketAnswer = sockets.awaitsAnswer(replyTimeout);
        const bool httpAnswer = http.awaitsAnswer();
        if (!socketAnswer && !httpAnswer) return;
        // The sockets' wait ends with the first thing that arrives. Alone they wait in one piece: a short
        // time limit on every wait costs the system a timer set and cancelled each time.
        if (socketAnswer) sockets.waitForAnswer(httpAnswer ? kWaitSlice : replyTimeout);
        if (httpAnswer) http.waitForAnswer(kWaitSlice);
    }
}

}  // namespace engine
