#include "engine/net/HttpClient.h"

#include "engine/net/CurlHttpClient.h"

namespace engine {
namespace {
std::shared_ptr<HttpClient>& installed() {
    static std::shared_ptr<HttpClient> client = std::make_shared<CurlHttpClient>();
    return client;
}
}  // namespace

HttpClient& HttpClient::current() {
    return *installed();
}

void HttpClient::install(std::shared_ptr<HttpClient> client) {
    installed() = client ? std::move(client) : std::make_shared<CurlHttpClient>();
}

}  // namespace engine
