/*
 * Stands in for a network client by holding requests in `waiting_` until `answer` moves one, with
 * its response, to `answered_`, from where `poll` delivers it.
 */
#include "engine/net/FakeHttpClient.h"

#include <algorithm>

namespace engine {

// The address is stored twice because `urls_` is a lasting record that `cancelAll` leaves alone.
void FakeHttpClient::get(const std::string& url, HttpCallback done) {
    urls_.push_back(url);
    waiting_.push_back({url, std::move(done)});
}

bool FakeHttpClient::answer(const std::string& urlPart, HttpResponse response) {
    auto found = std::find_if(waiting_.begin(), waiting_.end(),
                              [&](const Waiting& w) { return w.url.find(urlPart) != std::string::npos; });
    if (found == waiting_.end()) return false;
    answered_.emplace_back(std::move(found->done), std::move(response));
    waiting_.erase(found);
    return true;
}

bool FakeHttpClient::answer(const std::string& urlPart, const std::string& body) {
    return answer(urlPart, HttpResponse{true, 200, body, {}});
}

void FakeHttpClient::poll() {
    while (!answered_.empty()) {
        auto [done, response] = std::move(answered_.front());
        // Taken off the queue before the call, so the callback may cancel or queue more answers;
        // those queued here are delivered in this same `poll`.
        answered_.pop_front();
        if (done) done(response);
    }
}

void FakeHttpClient::cancelAll() {
    waiting_.clear();
    answered_.clear();
}

}  // namespace engine
