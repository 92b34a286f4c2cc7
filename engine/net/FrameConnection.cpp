/*
 * Carries a connection through resolving, connecting and an optional TLS handshake, then keeps one
 * read going and writes queued frames one at a time. Each step starts the next from its completion
 * handler, and each handler holds a shared pointer so the object outlives the operation. Results
 * gather in `incoming_` until the owner takes them. `Closed` is final: handlers that complete
 * after it return without effect, which is why they test the state first.
 */
#include "engine/net/FrameConnection.h"

#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

namespace engine {

FrameConnection::FrameConnection(asio::io_context& io, std::shared_ptr<asio::ssl::context> tls)
    : resolver_(io), stream_(io, std::move(tls)) {}

// The object must already be owned by a shared_ptr, or `shared_from_this` throws.
void FrameConnection::start(const std::string& host, int port) {
    host_ = host;
    if (stream_.isTls()) {
        SSL* ssl = stream_.secure().native_handle();
        asio::error_code notAddress;
        asio::ip::make_address(host, notAddress);
        // A host name is sent in the handshake (SNI) and compared with the names in the
        // certificate. SNI does not allow literal IP addresses, so one of those is only set as the
        // address the certificate must contain.
        if (notAddress) {
            SSL_set_tlsext_host_name(ssl, host.c_str());
            SSL_set1_host(ssl, host.c_str());
        } else {
            X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str());
        }
        stream_.secure().set_verify_mode(asio::ssl::verify_peer);
    }
    resolver_.async_resolve(host, std::to_string(port),
                            [self = shared_from_this()](const asio::error_code& error, const auto& results) {
                                self->onResolved(error, results);
                            });
}

void FrameConnection::onResolved(const asio::error_code& error,
                                 const asio::ip::tcp::resolver::results_type& results) {
    // Cancelling does not recall a handler that is already queued, so it can still arrive here
    // after `close`, even with success.
    if (state_ == State::Closed) return;
    if (error) return end(Incoming::Kind::Failed, "cannot resolve " + host_ + ": " + error.message());
    asio::async_connect(
        stream_.socket(), results,
        [self = shared_from_this()](const asio::error_code& e, const asio::ip::tcp::endpoint&) {
            self->onConnected(e);
        });
}

void FrameConnection::onConnected(const asio::error_code& error) {
    if (state_ == State::Closed) return;
    if (error) return end(Incoming::Kind::Failed, "cannot connect: " + error.message());
    asio::error_code ignored;
    // Sends small frames at once instead of letting TCP gather them. A failure costs only speed,
    // so it is ignored.
    stream_.socket().set_option(asio::ip::tcp::no_delay(true), ignored);
    // A plain connection goes straight to the shared last step with no error, so the TLS calls in
    // the error branch are not reached for it.
    if (!stream_.isTls()) return onHandshake({});
    stream_.secure().async_handshake(
        asio::ssl::stream_base::client,
        [self = shared_from_this()](const asio::error_code& e) { self->onHandshake(e); });
}

void FrameConnection::onHandshake(const asio::error_code& error) {
    if (state_ == State::Closed) return;
    if (error) {
        // Separates a refused certificate from other handshake failures, so the reason can say
        // which it was.
        long verdict = SSL_get_verify_result(stream_.secure().native_handle());
        if (verdict != X509_V_OK)
            return end(Incoming::Kind::Failed,
                       std::string("certificate rejected: ") + X509_verify_cert_error_string(verdict));
        return end(Incoming::Kind::Failed, "TLS handshake failed: " + error.message());
    }
    state_ = State::Connected;
    // Queued before reading starts, so the owner sees Connected ahead of the first frame.
    incoming_.push_back({Incoming::Kind::Connected, {}});
    readMore();
    writeNext();
}

void FrameConnection::send(std::string frame) {
    if (state_ == State::Closed) return;
    // Writing directly is allowed only when nothing is queued or being written, or this frame
    // would overtake or split an earlier one. If 60 of 100 bytes go out, the other 40 are queued
    // and follow first.
    if (state_ == State::Connected && !writing_ && outgoing_.empty()) {
        const std::size_t written = stream_.writeNow(asio::buffer(frame));
        if (written == frame.size()) return;
        frame.erase(0, written);
    }
    outgoing_.push_back(std::move(frame));
    if (state_ == State::Connected) writeNext();
}

void FrameConnection::writeNext() {
    if (writing_ || outgoing_.empty() || state_ != State::Connected) return;
    writing_ = true;
    // The buffer points into the front string, which therefore stays in the queue until the
    // handler runs; adding to the back of a deque does not move it.
    stream_.write(asio::buffer(outgoing_.front()),
                  [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                      self->writing_ = false;
                      if (self->state_ == State::Closed) return;
                      if (error) return self->end(Incoming::Kind::Failed, "cannot send: " + error.message());
                      self->outgoing_.pop_front();
                      self->writeNext();
                  });
}

void FrameConnection::readMore() {
    stream_.readSome(asio::buffer(readBuffer_), [self = shared_from_this()](const asio::error_code& error,
                                                                            std::size_t count) {
        if (self->state_ == State::Closed) return;
        // Bytes are decoded before the error is examined, so frames that arrive together with the
        // end of the stream are still delivered.
        self->decoder_.feed(self->readBuffer_.data(), count);
        while (auto payload = self->decoder_.next())
            self->incoming_.push_back({Incoming::Kind::Frame, std::move(*payload)});
        if (self->decoder_.failed()) return self->end(Incoming::Kind::Failed, "frame over the size limit");
        // A peer that drops TCP without the TLS closing message counts as an ordinary close,
        // unless `midFrame` shows that a frame was cut short.
        if (error == asio::error::eof || error == asio::ssl::error::stream_truncated) {
            if (self->decoder_.midFrame())
                return self->end(Incoming::Kind::Failed, "connection closed in the middle of a frame");
            return self->end(Incoming::Kind::Closed, "closed by the server");
        }
        if (error) return self->end(Incoming::Kind::Failed, "connection lost: " + error.message());
        self->readMore();
    });
}

// Queues at most one final entry, since later calls find the state closed. Entries already in
// `incoming_` stay for the owner.
void FrameConnection::end(Incoming::Kind kind, const std::string& reason) {
    if (state_ == State::Closed) return;
    close();
    incoming_.push_back({kind, reason});
}

void FrameConnection::fail(const std::string& reason) {
    end(Incoming::Kind::Failed, reason);
}

// Frames not yet written are not sent. Pending operations end through their handlers, which see
// the state and stop.
void FrameConnection::close() {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    resolver_.cancel();
    stream_.close();
}

}  // namespace engine
