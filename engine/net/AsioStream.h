#pragma once
// A TCP stream that is either plain or wrapped in TLS, so the connection code is written once for both.
// Included only by the sources that drive Asio.

#include <asio.hpp>
#include <asio/ssl.hpp>

#include <memory>
#include <optional>
#include <utility>

namespace engine {

class AsioStream {
  public:
    // Plain when `tls` is null; the TLS context must outlive the stream, so the stream shares it.
    AsioStream(asio::io_context& io, std::shared_ptr<asio::ssl::context> tls)
        : tls_(std::move(tls)), plain_(io) {
        if (tls_) secure_.emplace(io, *tls_);
    }

    bool isTls() const { return secure_.has_value(); }
    asio::ip::tcp::socket& socket() { return secure_ ? secure_->next_layer() : plain_; }
    asio::ssl::stream<asio::ip::tcp::socket>& secure() { return *secure_; }

    template <class Handler>
    void readSome(asio::mutable_buffer buffer, Handler&& handler) {
        if (secure_)
            secure_->async_read_some(buffer, std::forward<Handler>(handler));
        else
            plain_.async_read_some(buffer, std::forward<Handler>(handler));
    }

    // Writes what a plain connection takes at once, without waiting, and returns the bytes written; the
    // rest, and all of a TLS connection's, goes by `write`. Saves a frame's write its completion handler
    // and a pass of the reactor.
    std::size_t writeNow(asio::const_buffer buffer) {
        if (secure_) return 0;
        asio::error_code error;
        if (!plain_.non_blocking()) plain_.non_blocking(true, error);
        if (error) return 0;
        // A failure shows in the `write` that follows.
        return plain_.write_some(buffer, error);
    }

    template <class Handler>
    void write(asio::const_buffer buffer, Handler&& handler) {
        if (secure_)
            asio::async_write(*secure_, buffer, std::forward<Handler>(handler));
        else
            asio::async_write(plain_, buffer, std::forward<Handler>(handler));
    }

    void close() {
        asio::error_code ignored;
        socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
        socket().close(ignored);
    }

  private:
    std::shared_ptr<asio::ssl::context> tls_;
    asio::ip::tcp::socket plain_;
    std::optional<asio::ssl::stream<asio::ip::tcp::socket>> secure_;
};

}  // namespace engine
