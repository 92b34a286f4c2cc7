// Request-reply round trips over loopback through the game socket service (framing, JSON check, reply
// matching, frame-loop polling), against a raw blocking TCP client sending the same frames to the same
// echo server. The ratio of the two rates is the service's cost.

#include "engine/core/JsonText.h"
#include "engine/net/AsioSocketService.h"
#include "engine/net/Frame.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

// Sends every byte back as it came, so a request frame returns as a reply with its own cmd and rnum.
class EchoServer {
  public:
    EchoServer() {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener_, 8);
        ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        acceptor_ = std::thread([this] {
            while (true) {
                int peer = ::accept(listener_, nullptr, nullptr);
                if (peer < 0) return;
                peers_.emplace_back([peer] {
                    int on = 1;
                    ::setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
                    char buffer[65536];
                    for (ssize_t n; (n = ::read(peer, buffer, sizeof buffer)) > 0;)
                        for (ssize_t sent = 0; sent < n;) {
                            ssize_t w = ::write(peer, buffer + sent, static_cast<std::size_t>(n - sent));
                            if (w <= 0) break;
                            sent += w;
                        }
                    ::close(peer);
                });
            }
        });
    }
    ~EchoServer() {
        ::shutdown(listener_, SHUT_RDWR);
        ::close(listener_);
        acceptor_.join();
        for (auto& peer : peers_)
            peer.join();
    }
    int port() const { return port_; }

  private:
    int listener_ = -1;
    int port_ = 0;
    std::thread acceptor_;
    std::vector<std::thread> peers_;
};

std::string requestText(long long rnum) {
    return engine::encodeJson({{"cmd", "bench.echo"},
                               {"params", {{"taskId", "t1001"}, {"count", 3}}},
                               {"uid", 1000123},
                               {"ts", 1700000000},
                               {"rnum", rnum},
                               {"zoneid", 1},
                               {"client_ip", "127.0.0.1"},
                               {"access_token", "0123456789abcdef0123456789abcdef"},
                               {"logints", 1700000000},
                               {"version", "1.0.0"},
                               {"pname", "bench"}});
}

void socketServiceRoundTrip(benchmark::State& state) {
    EchoServer echo;
    engine::AsioSocketService socket;
    bool up = false;
    socket.connectServer("127.0.0.1", echo.port(),
                         [&](const std::string&, const std::string& r) { up = r == "success"; });
    for (long spins = 0; !up && spins < 10'000'000; ++spins)
        socket.poll();
    if (!up) return state.SkipWithError("no connection to the echo server");
    long long rnum = 0;
    for (auto _ : state) {
        bool answered = false;
        socket.sendRequest(
            requestText(++rnum), [&](const std::string&, const std::string&) { answered = true; },
            "bench.echo");
        for (long spins = 0; !answered && spins < 10'000'000; ++spins) {
            socket.poll();
            socket.getData();
        }
        if (!answered) return state.SkipWithError("a reply did not come");
    }
    state.SetItemsProcessed(state.iterations());
}

void rawTcpRoundTrip(benchmark::State& state) {
    EchoServer echo;
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<unsigned short>(echo.port()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return state.SkipWithError("no connection to the echo server");
    }
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    long long rnum = 0;
    std::string back;
    for (auto _ : state) {
        std::string frame = *engine::encodeFrame(requestText(++rnum));
        if (::write(fd, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size()))
            return state.SkipWithError("write failed");
        back.resize(frame.size());
        for (std::size_t got = 0; got < frame.size();) {
            ssize_t n = ::read(fd, back.data() + got, frame.size() - got);
            if (n <= 0) return state.SkipWithError("read failed");
            got += static_cast<std::size_t>(n);
        }
        benchmark::DoNotOptimize(back.data());
    }
    ::close(fd);
    state.SetItemsProcessed(state.iterations());
}

}  // namespace

BENCHMARK(socketServiceRoundTrip)->Name("SocketServiceRoundTrip")->UseRealTime();
BENCHMARK(rawTcpRoundTrip)->Name("RawTcpEchoRoundTrip")->UseRealTime();

BENCHMARK_MAIN();
