#pragma once
// One client connection that speaks the frame protocol over plain TCP or TLS. It only moves bytes: what
// happens (connected, a frame, closed, failed) is queued for its owner to take on the frame loop.
// Included only by the socket service's sources.

#include "engine/net/AsioStream.h"
#include "engine/net/Frame.h"

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FrameConnection : public std::enable_shared_from_this<FrameConnection> {
  public:
    struct Incoming {
        enum class Kind { Connected, Frame, Closed, Failed };
        Kind kind;
        std::string text;  // the payload of a frame, or why the connection ended
    };

    // Plain when `tls` is null; a TLS connection verifies the peer's certificate and host name.
    FrameConnection(asio::io_context& io, std::shared_ptr<asio::ssl::context> tls);

    void start(const std::string& host, int port);
    // Queues a whole frame; bytes sent before the connection is up wait for it.
    void send(std::string frame);
    // Ends the connection silently: nothing more is queued.
    void close();
    // Ends the connection and queues one Failed entry with `reason`.
    void fail(const std::string& reason);

    bool connecting() const { return state_ == State::Connecting; }
    bool open() const { return state_ != State::Closed; }
    bool hasIncoming() const { return !incoming_.empty(); }
    std::vector<Incoming> take() { return std::exchange(incoming_, {}); }

  private:
    enum class State { Connecting, Connected, Closed };

    void onResolved(const asio::error_code& error, const asio::ip::tcp::resolver::results_type& results);
    void onConnected(const asio::error_code& error);
    void onHandshake(const asio::error_code& error);
    void readMore();
    void writeNext();
    void end(Incoming::Kind kind, const std::string& reason);

    asio::ip::tcp::resolver resolver_;
    AsioStream stream_;
    std::string host_;
    State state_ = State::Connecting;
    std::array<char, 64 * 1024> readBuffer_{};
    FrameDecoder decoder_;
    std::deque<std::string> outgoing_;
    bool writing_ = false;
    std::vector<Incoming> incoming_;
};

}  // namespace engine
