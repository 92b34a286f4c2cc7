/*
 * Fetches addresses over HTTP without blocking the frame loop, by driving one libcurl multi handle
 * shared by the client's requests. `get` pairs an easy handle with its Transfer and returns at
 * once; `poll` moves the transfers on, settles those that ended or passed their deadline, and then
 * runs the callbacks. `finish` turns a result into a response and frees the handle.
 * `waitForAnswer` settles transfers too but parks the results in `early` for the next `poll`.
 * `cancelAll` raises a generation number, by which a `poll` under way notices that its remaining
 * callbacks are void.
 */
#include "engine/net/CurlHttpClient.h"

#include "engine/core/Clock.h"
#include "engine/core/ExceptionBarrier.h"
#include "engine/core/Log.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// libcurl holds raw pointers to this object and to `errorText` while the request runs, so it must
// neither move nor die before its easy handle is cleaned up.
struct Transfer {
    HttpCallback done;
    std::string body;
    bool tooLarge = false;
    double deadline = 0;
    std::string where;  // the address without its query, which may carry account data
    char errorText[CURL_ERROR_SIZE] = {};
};

std::size_t collectBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    std::size_t bytes = size * count;
    if (transfer->body.size() + bytes > CurlHttpClient::kMaxBodyBytes) {
        // libcurl reports the abort as a plain write error; this flag lets `finish` name the real
        // cause.
        transfer->tooLarge = true;
        return 0;  // makes libcurl abort the transfer
    }
    transfer->body.append(data, bytes);
    return bytes;
}

void initialiseCurl() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

using Finished = std::vector<std::pair<HttpCallback, HttpResponse>>;

}  // namespace

struct CurlHttpClient::Impl {
    CURLM* multi = nullptr;
    std::string trustedFile;
    double timeout = kDefaultTimeout;
    // Keyed by the easy handle that libcurl names in its messages. The Transfer lives on the heap,
    // so the pointers given to libcurl stay good when the unique_ptr moves into the map.
    std::map<CURL*, std::unique_ptr<Transfer>> transfers;
    // Requests that failed before they could start or ended while the caller waited, reported at the next
    // poll.
    Finished early;
    unsigned generation = 0;

    // Settles one ended transfer into `finished` without calling its callback. A handle no longer
    // in the map is ignored. The causes are tested from the most specific down: the size flag, the
    // time-out, other libcurl errors, and last a status outside 200 to 299.
    void finish(CURL* easy, CURLcode code, Finished& finished) {
        auto found = transfers.find(easy);
        if (found == transfers.end()) return;
        Transfer& transfer = *found->second;
        HttpResponse response;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
        if (transfer.tooLarge) {
            response.error = "answer over the size limit";
        } else if (code == CURLE_OPERATION_TIMEDOUT) {
            response.error = "timed out";
        } else if (code != CURLE_OK) {
            // The buffer starts zeroed, so an empty first character means libcurl wrote no detail
            // and its general text for the code serves instead.
            response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
        } else if (response.status < 200 || response.status > 299) {
            response.error = "HTTP status " + std::to_string(response.status);
        }
        response.ok = response.error.empty();
        // The body is handed over on other failures too, so a 404 keeps the text the server sent
        // with it.
        if (!transfer.tooLarge) response.body = std::move(transfer.body);
        if (!response.ok) log("http: ", transfer.where, ": ", response.error);
        finished.emplace_back(std::move(transfer.done), std::move(response));
        remove(found);
    }

    // The order matters: the handle leaves the multi handle before it is cleaned up, and the
    // Transfer it points into is freed last.
    void remove(std::map<CURL*, std::unique_ptr<Transfer>>::iterator it) {
        curl_multi_remove_handle(multi, it->first);
        curl_easy_cleanup(it->first);
        transfers.erase(it);
    }
};

CurlHttpClient::CurlHttpClient() : impl_(std::make_unique<Impl>()) {
    initialiseCurl();
    impl_->multi = curl_multi_init();
}

CurlHttpClient::~CurlHttpClient() {
    // The easy handles must be gone before the multi handle is cleaned up. Callbacks still waiting
    // are dropped uncalled.
    cancelAll();
    curl_multi_cleanup(impl_->multi);
}

void CurlHttpClient::setTrustedCertificateFile(const std::string& path) {
    impl_->trustedFile = path;
}

// Applies to later `get` calls; a request under way keeps the deadline it was given.
void CurlHttpClient::setTimeout(double seconds) {
    impl_->timeout = seconds;
}

// Never calls `done` itself, even when the request cannot start: that failure goes into `early`,
// so the caller always sees `get` return before its callback runs.
void CurlHttpClient::get(const std::string& url, HttpCallback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->done = std::move(done);
    transfer->where = url.substr(0, url.find('?'));
    // With the clock at 5 and a time-out of 10 the deadline is 15, and a `poll` at exactly 15
    // already ends the request.
    transfer->deadline = Clock::current().now() + impl_->timeout;
    CURL* easy = curl_easy_init();
    if (!easy || !impl_->multi) {
        if (easy) curl_easy_cleanup(easy);
        impl_->early.emplace_back(std::move(transfer->done),
                                  HttpResponse{false, 0, {}, "cannot start a request"});
        return;
    }
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for its time-outs, which would disturb a process with
    // several threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!impl_->trustedFile.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, impl_->trustedFile.c_str());
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(impl_->timeout * 1000));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, collectBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
    if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
        // The multi handle did not take the easy handle, so it is freed directly rather than
        // through `remove`.
        curl_easy_cleanup(easy);
        impl_->early.emplace_back(std::move(transfer->done),
                                  HttpResponse{false, 0, {}, "cannot start a request"});
        return;
    }
    impl_->transfers.emplace(easy, std::move(transfer));
}

void CurlHttpClient::poll() {
    Finished finished;
    // Callbacks run from this local list, so one that calls `get` may add to `early` or
    // `transfers` without disturbing the loop below; a failure queued that way waits for the next
    // `poll`.
    finished.swap(impl_->early);
    if (!impl_->transfers.empty()) {
        int running = 0;
        curl_multi_perform(impl_->multi, &running);
        int left = 0;
        // `finish` removes the handle, which invalidates the message, so its result is passed by
        // value and the message is not read again. Reading these messages before checking
        // deadlines lets an answer that is complete now win over a deadline that passes in the
        // same step.
        while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left)) {
            if (message->msg == CURLMSG_DONE)
                impl_->finish(message->easy_handle, message->data.result, finished);
        }
        double now = Clock::current().now();
        // Collected first, because `finish` erases from the map being walked.
        std::vector<CURL*> late;
        for (auto& [easy, transfer] : impl_->transfers)
            if (now >= transfer->deadline) late.push_back(easy);
        for (CURL* easy : late)
            impl_->finish(easy, CURLE_OPERATION_TIMEDOUT, finished);
    }
    unsigned generation = impl_->generation;
    for (auto& [done, response] : finished) {
        // A callback may have called `cancelAll`; the answers left in the local list then count as
        // dropped too.
        if (generation != impl_->generation) return;
        if (done) ExceptionBarrier::run("the callback of an HTTP answer", [&] { done(response); });
    }
}

// Results parked in `early` do not count, since they need no more network time.
bool CurlHttpClient::awaitsAnswer() const {
    return !impl_->transfers.empty();
}

void CurlHttpClient::waitForAnswer(double seconds) {
    // Without transfers `curl_multi_poll` would just sleep out the whole time.
    if (impl_->transfers.empty()) return;
    // Returns sooner when a socket has activity. Seconds become whole milliseconds, so 0.25 waits
    // at most 250, and a negative value does not wait.
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::max(0.0, seconds) * 1000), nullptr);
    int running = 0;
    curl_multi_perform(impl_->multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->multi, &left))
        if (message->msg == CURLMSG_DONE)
            impl_->finish(message->easy_handle, message->data.result, impl_->early);
}

void CurlHttpClient::cancelAll() {
    while (!impl_->transfers.empty())
        impl_->remove(impl_->transfers.begin());
    impl_->early.clear();
    ++impl_->generation;
}

}  // namespace engine
