#pragma once
// The HTTP side, plain or TLS: the server gate (server list pages and static pages), the access token,
// the account service and the statistics endpoints. Pages come from the fixtures under "http/", by path;
// the token and account pages are answered by the account service.

#include "Accounts.h"
#include "Certificate.h"
#include "Faults.h"
#include "Fixtures.h"
#include "RequestLog.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace testserver {

class GateServer {
  public:
    GateServer(const Fixtures& fixtures, RequestLog& log, Faults& faults, Accounts& accounts,
               const std::atomic<bool>& stopping);
    ~GateServer();
    GateServer(const GateServer&) = delete;
    GateServer& operator=(const GateServer&) = delete;

    // Binds 127.0.0.1:`port`, a free one when 0, serving https when `tls` is given; returns the port.
    int bind(int port, const CertificateFiles* tls);
    void start();
    void stop();

  private:
    void handle(const httplib::Request& request, httplib::Response& response);
    std::string tokenReply(const httplib::Request& request, nlohmann::json& logged);
    // Waits up to `ms`, or until the server stops.
    void pause(long long ms) const;

    const Fixtures& fixtures_;
    RequestLog& log_;
    Faults& faults_;
    Accounts& accounts_;
    const std::atomic<bool>& stopping_;
    std::unique_ptr<httplib::Server> server_;
    std::thread thread_;
};

}  // namespace testserver
