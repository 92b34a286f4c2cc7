#pragma once
// The socket service on Asio, polled from the frame loop: I/O runs inside `poll` without blocking, and the
// connect time-out is measured on the injected clock, so tests step it. Waiting for an answer is bounded in
// real time by the same time-out, and ends as soon as something arrives.

#include "engine/net/SocketService.h"

#include <memory>
#include <string>

namespace engine {

class AsioSocketService : public SocketService {
  public:
    static constexpr double kDefaultConnectTimeout = 10;

    AsioSocketService();
    ~AsioSocketService() override;
    AsioSocketService(const AsioSocketService&) = delete;
    AsioSocketService& operator=(const AsioSocketService&) = delete;

    // A PEM file of certificates trusted for TLS connections besides the system's own.
    void setTrustedCertificateFile(const std::string& path);
    // Seconds a connect (TLS handshake included) may take before it is given up.
    void setConnectTimeout(double seconds);

    void registerCheckNetHandler(NetHandler handler) override;
    void connectServer(const std::string& host, int port, SocketCallback onConnect,
                       Transport transport = Transport::Plain) override;
    void connectChatServer(const std::string& host, int port,
                           Transport transport = Transport::Plain) override;
    void setChatHandlers(ChatConnectedHandler onConnected, ChatMessageHandler onMessage) override;
    void sendRequest(OutgoingRequest request, ReplyCallback callback) override;
    void sendChatRequest(const std::string& message) override;
    bool chatConnected() const override;
    void getData() override;
    void disConnect() override;
    void poll() override;
    bool awaitsAnswer(double replyTimeout) const override;
    void waitForAnswer(double seconds) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
