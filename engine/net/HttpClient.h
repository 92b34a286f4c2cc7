#pragma once
// Asynchronous HTTP GET, polled from the frame loop: `get` starts a request and returns at once; its
// callback runs inside a later `poll`, exactly once, unless `cancelAll` dropped it first.

#include <functional>
#include <memory>
#include <string>

namespace engine {

struct HttpResponse {
    // True when an answer with a 2xx status arrived whole; a body may still be empty.
    bool ok = false;
    long status = 0;  // 0 when no answer arrived
    std::string body;
    std::string error;  // why the request failed, empty when ok
};

using HttpCallback = std::function<void(const HttpResponse& response)>;

class HttpClient {
  public:
    virtual ~HttpClient() = default;

    virtual void get(const std::string& url, HttpCallback done) = 0;
    // Runs the transfers a step and calls the callbacks of those that ended.
    virtual void poll() = 0;
    // Drops every request in flight; none of their callbacks runs.
    virtual void cancelAll() = 0;

    // --- For runs on a virtual clock, which outrun any peer. Whether an answer is on its way: a request
    // under way that has not reached its time-out in real time. A client that answers within its own poll
    // awaits nothing.
    virtual bool awaitsAnswer() const { return false; }
    // Moves the transfers for at most `seconds` of real time and keeps those that ended for the next
    // poll; calls no callback.
    virtual void waitForAnswer(double seconds) {}

    // The client in force; a libcurl one until another is installed.
    static HttpClient& current();
    // nullptr restores a fresh libcurl client.
    static void install(std::shared_ptr<HttpClient> client);
};

}  // namespace engine
