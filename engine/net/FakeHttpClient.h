#pragma once
// An HTTP client without a network, for tests of the code above it: it records every address asked for,
// and the test answers; an answer reaches its callback in the next `poll`.

#include "engine/net/HttpClient.h"

#include <deque>
#include <string>
#include <vector>

namespace engine {

class FakeHttpClient : public HttpClient {
  public:
    void get(const std::string& url, HttpCallback done) override;
    void poll() override;
    void cancelAll() override;

    // Every address asked for, in order, answered or not.
    const std::vector<std::string>& requestedUrls() const { return urls_; }
    std::size_t waiting() const { return waiting_.size(); }
    // Answers the oldest waiting request whose address contains `urlPart`; false when none does.
    bool answer(const std::string& urlPart, HttpResponse response);
    // A 200 answer with `body`.
    bool answer(const std::string& urlPart, const std::string& body);

  private:
    struct Waiting {
        std::string url;
        HttpCallback done;
    };
    std::vector<std::string> urls_;
    std::deque<Waiting> waiting_;
    std::deque<std::pair<HttpCallback, HttpResponse>> answered_;
};

}  // namespace engine
