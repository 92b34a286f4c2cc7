#include "engine/net/NetworkPoll.h"

#include "engine/net/HttpClient.h"
#include "engine/net/SocketService.h"

namespace engine {

void pollNetwork() {
    SocketService::current().poll();
    HttpClient::current().poll();
}

}  // namespace engine
