#include "engine/net/HttpClient.h"

#include "engine/core/ResetRegistry.h"
#include "engine/net/CurlHttpClient.h"

namespace engine {
namespace {
std::shared_ptr<HttpClient>& installed() {
    static std::shared_ptr<HttpClient> client;
    return client;
}
const ResetRegistry::Entry kReset{"HttpClient", ResetRegistry::Layer::Devices,
                                  [] { HttpClient::install(nullptr); }};
}  // namespace

HttpClient& HttpClient::current() {
    // Made at first use, so that a process or test that installs its own never makes it.
    if (!installed()) installed() = std::make_shared<CurlHttpClient>();
    return *installed();
}

void HttpClient::install(std::shared_ptr<HttpClient> client) {
    installed() = std::move(client);
}

}  // namespace engine
