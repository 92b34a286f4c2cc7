// One game request round trip through the request queue (`SocketHelper`: the record built with its
// envelope, written, framed, matched to its reply, the reply parsed and handed to its callback, the wait
// layer raised and dropped) against a raw blocking TCP client writing the same bytes to the same loopback
// echo server and reading them back. The echo returns each request as its own reply, with its `cmd` and
// `rnum`. The request path waits as the frame loop does on a virtual clock (`awaitNetworkAnswers`) and
// then runs one frame's network step and reply pump; the raw client blocks in `read`. The last line
// prints the ratio of the two against the goal.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "app/app/LayerWiring.h"
#include "app/models/Player.h"
#include "app/network/GameRequests.h"
#include "app/network/SocketHelper.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/net/AsioSocketService.h"
#include "engine/net/Frame.h"
#include "engine/net/NetworkPoll.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

constexpr double kGoal = 1.2;

// Sends every byte back as it came.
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

// The median seconds of one round trip of each kind, from the last run of the benchmark: medians, so
// that a moment in which the machine's other work takes the processor away counts for little.
double requestSeconds = 0;
double rawSeconds = 0;

// A client in session, its request queue on a real socket connected to `echo`, a scene for the wait layer.
bool startSession(const EchoServer& echo) {
    engine::Log::setSink([](const std::string&) {});
    connectLayers();
    engine::SocketService::install(std::make_shared<engine::AsioSocketService>());
    engine::Director::instance().replaceScene(std::make_shared<engine::Scene>());
    Player::instance().update({{"uid", 1000123}, {"nickname", "bench"}});
    base().setServerTime(1'700'000'000);
    base().curZoneID = 1;
    base().client_ip = "127.0.0.1";
    base().access_token = "0123456789abcdef0123456789abcdef";
    base().logints = 1'700'000'000;
    base().platusername = "bench";
    bool up = false;
    SocketHelper::instance().socketConnect(
        "127.0.0.1", echo.port(), [&](const std::string&, const std::string& r) { up = r == "success"; });
    for (int frames = 0; !up && frames < 1000; ++frames) {
        engine::awaitNetworkAnswers(SocketHelper::kTimeout);
        engine::pollNetwork();
    }
    return up;
}

double median(std::vector<double>& values) {
    if (values.empty()) return 0;
    auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// A blocking client of `echo`, or -1.
int rawClient(const EchoServer& echo) {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<unsigned short>(echo.port()));
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    int on = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    return fd;
}

bool rawRoundTrip(int fd, const std::string& frame, std::string& back) {
    if (::write(fd, frame.data(), frame.size()) != static_cast<ssize_t>(frame.size())) return false;
    for (std::size_t got = 0; got < frame.size();) {
        ssize_t n = ::read(fd, back.data() + got, frame.size() - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

// Each iteration is one round trip of each kind, one after the other, so that both see the same load of
// the machine; the time of the iteration is the request's, the raw echo's is a counter beside it.
void requestAgainstRawEcho(benchmark::State& state) {
    EchoServer echo;
    if (!startSession(echo)) return state.SkipWithError("no connection to the echo server");
    auto requests = GameRequests::unguarded();
    long long answered = 0;
    std::string requestBytes;
    auto ask = [&] {
        const long long before = answered;
        requests.getTasksReward("t1001", [&](const engine::Reply& reply) {
            if (requestBytes.empty()) requestBytes = reply.text;
            ++answered;
        });
        for (int frames = 0; answered == before && frames < 1000; ++frames) {
            engine::awaitNetworkAnswers(SocketHelper::kTimeout);
            engine::pollNetwork();
            SocketHelper::instance().tick();
        }
        return answered > before;
    };
    // The first reply gives the bytes the raw client sends.
    if (!ask()) return state.SkipWithError("a reply did not come");
    const int fd = rawClient(echo);
    if (fd < 0) return state.SkipWithError("no raw connection to the echo server");
    const std::string frame = *engine::encodeFrame(requestBytes);
    std::string back(frame.size(), '\0');
    using Clock = std::chrono::steady_clock;
    std::vector<double> requestTimes, rawTimes;
    requestTimes.reserve(1 << 20);
    rawTimes.reserve(1 << 20);
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!ask()) return state.SkipWithError("a reply did not come");
        const auto middle = Clock::now();
        if (!rawRoundTrip(fd, frame, back)) return state.SkipWithError("the raw echo failed");
        const auto end = Clock::now();
        requestTimes.push_back(std::chrono::duration<double>(middle - start).count());
        rawTimes.push_back(std::chrono::duration<double>(end - middle).count());
        state.SetIterationTime(requestTimes.back());
    }
    ::close(fd);
    SocketHelper::instance().disConnect();
    engine::SocketService::install(nullptr);
    requestSeconds = median(requestTimes);
    rawSeconds = median(rawTimes);
    state.counters["median_us"] = requestSeconds * 1e6;
    state.counters["raw_echo_median_us"] = rawSeconds * 1e6;
    state.counters["ratio"] = requestSeconds / rawSeconds;
    state.counters["bytes"] = static_cast<double>(frame.size());
}

}  // namespace

BENCHMARK(requestAgainstRawEcho)
    ->Name("RequestRoundTripAgainstRawEcho")
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (requestSeconds > 0 && rawSeconds > 0)
        std::printf(
            "median request round trip %.1f us, raw echo %.1f us: %.2f x the raw echo (goal <= %.1f x)\n",
            requestSeconds * 1e6, rawSeconds * 1e6, requestSeconds / rawSeconds, kGoal);
    return 0;
}
