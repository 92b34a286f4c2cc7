/*
 * Keeps one replaceable transport in a function-local static and sends each GET through it;
 * without one, the caller gets the empty text before `DefaultHttpRequest` returns.
 */
#include "app/platform/DefaultHttpRequest.h"

#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"

namespace {
HttpGetter& getter() {
    static HttpGetter value;
    return value;
}

// The address without its query or fragment, safe to write to the log.
std::string withoutQuery(const std::string& url) {
    return url.substr(0, url.find_first_of("?#"));
}
}  // namespace

void setHttpGetter(HttpGetter value) {
    getter() = std::move(value);
}

void DefaultHttpRequest(const std::string& url, std::function<void(const std::string& answer)> done) {
    if (!getter()) {
        engine::log("http: no transport for GET ", withoutQuery(url));
        if (done) done(std::string());
        return;
    }
    // The answer may come after this call has returned, so the closure keeps its own copy of the
    // address and takes `done` over instead of referring to the parameters.
    getter()(url, [url, done = std::move(done)](bool ok, const std::string& body) {
        if (!ok) engine::log("http: GET ", withoutQuery(url), " failed");
        if (done) done(ok ? body : std::string());
    });
}

namespace {
const engine::ResetRegistry::Entry kReset{"DefaultHttpRequest", engine::ResetRegistry::Layer::Game,
                                          [] { setHttpGetter({}); }};
}  // namespace
