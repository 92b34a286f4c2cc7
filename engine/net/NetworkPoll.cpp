#include "engine/net/NetworkPoll.h"

#include "engine/net/HttpClient.h"
#include "engine/net/SocketService.h"

namespace engine {
namespace {
// Each service waits this long at a time, so that neither keeps the other waiting.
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
        if (socketAnswer) sockets.waitForAnswer(kWaitSlice);
        if (httpAnswer) http.waitForAnswer(kWaitSlice);
    }
}

}  // namespace engine
