/*
 * Serves HTTP or HTTPS GET requests: account calls are answered from the shared accounts, other
 * paths from fixture pages, and the rest with a 404. Each request is turned into a status and
 * body, logged, and only then changed or held back by a fault. `bind` must come before `start`,
 * which runs the server on its own thread. The `stopping_` flag belongs to the owner and cuts
 * short the waits that faults cause.
 */
#include "GateServer.h"

#include "engine/core/Base64.h"
#include "engine/core/JsonText.h"
#include "engine/core/UrlEncoding.h"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <random>

namespace testserver {
namespace {

bool endsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The body is judged before the path, so JSON served from an .html path is still labelled as JSON.
std::string contentTypeOf(const std::string& path, const std::string& body) {
    if (!body.empty() && (body.front() == '{' || body.front() == '[')) return "application/json";
    if (endsWith(path, ".html") || endsWith(path, ".htm")) return "text/html; charset=utf-8";
    return "text/plain; charset=utf-8";
}

// The account query of a token request: its `pm` value is the Base64 of the query with the Base64 of a
// time stamp cut in after the second character, five characters of it. The query's values are
// URL-encoded.
std::optional<nlohmann::json> accountQuery(const std::string& pm) {
    // Two characters kept and five cut out make seven the shortest usable value; "abTTTTTcd" is
    // decoded as "abcd".
    if (pm.size() < 7) return std::nullopt;
    auto query = engine::base64Decode(pm.substr(0, 2) + pm.substr(7));
    if (!query) return std::nullopt;
    nlohmann::json pairs = nlohmann::json::object();
    std::size_t start = 0;
    // The last pair has no '&' after it, so its end is set to the size and `start` then passes the
    // size, which ends the loop. Pieces without an equals sign are skipped.
    while (start <= query->size()) {
        std::size_t end = query->find('&', start);
        if (end == std::string::npos) end = query->size();
        std::string pair = query->substr(start, end - start);
        // Split before decoding, so an encoded '&' or '=' stays part of its value. A repeated key
        // keeps its last value.
        std::size_t equals = pair.find('=');
        if (equals != std::string::npos)
            pairs[engine::urlDecode(pair.substr(0, equals))] = engine::urlDecode(pair.substr(equals + 1));
        start = end + 1;
    }
    return pairs;
}

// Gives 32 hexadecimal digits from two 64-bit numbers, zero-padded so the length is fixed. The
// generator is shared and httplib runs handlers on several threads, hence the lock.
std::string randomToken() {
    static std::mutex mutex;
    static std::mt19937_64 source{std::random_device{}()};
    std::lock_guard lock(mutex);
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(source()),
                  static_cast<unsigned long long>(source()));
    return text;
}

long long now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Text without a leading number, or one out of range, gives 0; "12ab" gives 12, as stoll stops at
// the first other character.
long long number(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

GateServer::GateServer(const Fixtures& fixtures, RequestLog& log, Faults& faults, Accounts& accounts,
                       const std::atomic<bool>& stopping)
    : fixtures_(fixtures), log_(log), faults_(faults), accounts_(accounts), stopping_(stopping) {}

GateServer::~GateServer() {
    stop();
}

// A null `tls` means plain HTTP. Throws when the port cannot be had, and returns the actual number
// when 0 was asked for.
int GateServer::bind(int port, const CertificateFiles* tls) {
    if (tls)
        server_ = std::make_unique<httplib::SSLServer>(tls->certificate.c_str(), tls->key.c_str());
    else
        server_ = std::make_unique<httplib::Server>();
    server_->Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        handle(request, response);
    });
    int bound = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                          : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (bound <= 0) throw std::runtime_error("cannot bind the HTTP port");
    return bound;
}

void GateServer::start() {
    thread_ = std::thread([this] { server_->listen_after_bind(); });
}

// The owner should set `stopping_` first: a handler still inside `pause` holds a worker thread,
// and the join waits for it.
void GateServer::stop() {
    if (!thread_.joinable()) return;
    server_->stop();
    thread_.join();
}

// Sleeps in steps of 10 ms so that `stopping_` is noticed soon. The steady clock keeps changes of
// the system time from altering the wait.
void GateServer::pause(long long ms) const {
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!stopping_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Replaces the raw `pm` in the caller's log entry with the decoded, redacted query. A `pm` that
// cannot be decoded gives `ret` -1 without asking the accounts.
std::string GateServer::tokenReply(const httplib::Request& request, nlohmann::json& logged) {
    auto query = accountQuery(request.get_param_value("pm"));
    nlohmann::json reply;
    if (!query) {
        reply = {{"ret", -1}, {"uid", 0}, {"client_ip", request.remote_addr}, {"server_msg", ""}};
    } else {
        logged["query"]["pm"] = RequestLog::redact(*query);
        auto login = accounts_.login(query->value("username", ""), query->value("password", ""));
        reply = {
            {"ret", login.ret}, {"uid", login.uid}, {"client_ip", request.remote_addr}, {"server_msg", ""}};
        if (login.ret == 0) {
            reply["access_token"] = randomToken();
            reply["logints"] = now();
        }
    }
    if (auto fixture = fixtures_.json("http/getaccess_token.php"); fixture && fixture->is_object())
        reply.merge_patch(*fixture);
    // The session is the one whose token the client got.
    const nlohmann::json uid = reply.value("uid", nlohmann::json());
    const nlohmann::json token = reply.value("access_token", nlohmann::json());
    // Checked on the merged reply, because the fixture may have changed any of the three: one that
    // sets `ret` to 5 opens no session even after a good login.
    if (reply.value("ret", nlohmann::json()) == 0 && uid.is_number_integer() && token.is_string())
        accounts_.openSession(uid.get<long long>(), token.get<std::string>());
    return engine::encodeJson(reply);
}

void GateServer::handle(const httplib::Request& request, httplib::Response& response) {
    const std::string& path = request.path;
    nlohmann::json query = nlohmann::json::object();
    // A repeated parameter keeps its last value in the log entry.
    for (const auto& [key, value] : request.params)
        query[key] = value;
    nlohmann::json logged = {{"channel", "http"},
                             {"method", request.method},
                             {"path", path},
                             {"query", RequestLog::redact(query)}};
    auto param = [&](const char* key) { return request.get_param_value(key); };

    std::string body;
    int status = 200;
    // Matches under any directory, whereas the other account calls need their exact path.
    if (endsWith(path, "/getaccess_token.php")) {
        body = tokenReply(request, logged);
    } else if (path == "/gucenter/updatepwd.php") {
        int ret = accounts_.changePassword(param("username"), param("oldpassword"), param("newpassword"));
        body = engine::encodeJson(nlohmann::json{{"ret", ret}});
    } else if (path == "/gucenter/updatepid.php") {
        body = accounts_.bind(number(param("uid")), param("new_pid"), param("access_token"));
    } else if (path == "/gucenter/getname.php") {
        body = accounts_.nameOf(number(param("uid")));
    } else if (auto page = fixtures_.text("http" + path)) {
        body = std::move(*page);
    } else {
        status = 404;
        body = "no such page";
    }
    log_.write(std::move(logged));

    // The body has been made by now, so a password change or an opened session stands even when
    // the fault drops or replaces the answer.
    if (auto fault = faults_.take("http", path)) {
        if (fault->kind == "delay") {
            pause(fault->ms);
        } else if (fault->kind == "drop") {
            pause(24LL * 3600 * 1000);  // never answers; ends when the server stops
            return;
        } else if (fault->kind == "status") {
            status = fault->status;
        } else if (fault->kind == "empty") {
            body.clear();
        } else if (fault->kind == "big") {
            body.assign(static_cast<std::size_t>(fault->bytes), 'x');
        } else if (fault->kind == "invalid_json") {
            body = "{\"ret\":0,";
        } else if (fault->kind == "not_object") {
            body = "[1,2,3]";
        } else if (fault->kind == "reply") {
            body = engine::encodeJson(fault->reply);
        }
    }
    // A wait cut short by the shutdown ends here, leaving the response unfilled.
    if (stopping_) return;
    response.status = status;
    // The type is taken from the final body, so a fault's JSON is labelled by what is really sent.
    response.set_content(body, contentTypeOf(path, body).c_str());
}

}  // namespace testserver
