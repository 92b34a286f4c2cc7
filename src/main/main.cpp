// The client's entry point: reads the command line, sets up the services, runs the first scene and the
// frame loop.
//
// With --seconds the client runs that much game time in fixed 1/60 s frames as fast as it can, on a
// virtual clock that each frame moves on, and exits; before each frame it waits, in real time, for the
// answers of the servers that are on their way (each for at most its own time-out), so that the run sees
// them when a run in real time would. Otherwise it runs in real time until it is stopped.
// With a display and without --headless the frames are shown in a window, and closing it stops the run.
// The development driver's options (DevOptions) play their steps on the frames of either kind of run.
// With --fast-start the start-up loader runs all its steps at once instead of one each 0.1 s.

#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <thread>

#include "DevOptions.h"
#include "app/app/ClientStart.h"
#include "app/core/ui/dialogs/AppExit.h"
#include "app/models/ModelCenter.h"
#include "app/network/SocketHelper.h"
#include "engine/core/Clock.h"
#include "engine/core/MemoryPolicy.h"
#include "engine/net/LoopbackHost.h"
#include "engine/net/NetworkPoll.h"
#include "engine/render/DesktopWindow.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneDump.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/KeyValueStore.h"

namespace {

struct Options {
    bool headless = false;
    std::optional<double> seconds;
    bool dumpScene = false;
    bool fastStart = false;
    std::string dataDir;
    std::string resDir;
    std::string platId;
    std::string gate;
    std::string screenshot;
    std::optional<double> windowScale;
    std::optional<engine::Size> windowSize;
};

constexpr double kFixedFrame = 1.0 / 60;
// The largest display side, in design units, that --window-size takes.
constexpr double kMostDisplaySide = 8192;
// Longer runs are no test; the bound keeps the frame count in range.
constexpr double kMaxSeconds = 1e7;

volatile std::sig_atomic_t stopRequested = 0;

void onStopSignal(int) {
    stopRequested = 1;
}

bool hasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

// Why a gate address given on the command line is refused; empty when it is taken. The gate receives the
// account's password, so it is asked over plain http only on this machine.
std::string gateProblem(const std::string& value) {
    if (value.rfind("https://", 0) == 0) return {};
    if (value.rfind("http://", 0) != 0)
        return "the gate must be an http:// or https:// address, not " + value;
    const std::string host = engine::urlHost(value);
    if (engine::isLoopbackHost(host)) return {};
    return "a plain http:// gate is taken only on this machine (127.0.0.0/8, ::1, localhost), since the "
           "password would travel unencrypted; use https:// for " +
           (host.empty() ? value : host);
}

// A display size "WIDTHxHEIGHT" in design units; nothing when the text is not one.
std::optional<engine::Size> displaySize(const std::string& value) {
    double width = 0, height = 0;
    char by = 0, rest = 0;
    if (std::sscanf(value.c_str(), "%lf%c%lf%c", &width, &by, &height, &rest) != 3 ||
        (by != 'x' && by != 'X'))
        return std::nullopt;
    if (!(width >= 1 && width <= kMostDisplaySide && height >= 1 && height <= kMostDisplaySide))
        return std::nullopt;
    return engine::Size{width, height};
}

// Nothing to go on; otherwise the code to exit with: 0 after help, 2 for a bad flag or value.
std::optional<int> parseCommandLine(int argc, char** argv, Options& options, DevOptions& dev) {
    CLI::App cli{"fleet: the client of the naval strategy game"};
    cli.add_flag("--headless", options.headless,
                 "Run without a window (the default when there is no display)");
    cli.add_option("--seconds", options.seconds,
                   "Run this many seconds of game time in fixed 1/60 s frames, then exit")
        ->check(CLI::Number)
        ->check(CLI::Range(0.0, kMaxSeconds));
    cli.add_flag("--dump-scene", options.dumpScene, "At exit, print the running scene and its node tree");
    cli.add_flag("--fast-start", options.fastStart,
                 "Development: run the start-up loader's steps at once, without its 0.1 s pacing");
    cli.add_option("--screenshot", options.screenshot, "At exit, write the last frame to this PNG file");
    cli.add_option("--window-scale", options.windowScale,
                   "Window points per design unit (default: as large as the screen allows, up to 1)")
        ->check(CLI::Range(0.1, 8.0));
    cli.add_option_function<std::string>(
           "--window-size", [&options](const std::string& value) { options.windowSize = displaySize(value); },
           "The display's size in design units, WIDTHxHEIGHT (default 640x960, the phone's portrait "
           "display); "
           "a landscape size such as 1125x750 shows the screens as in a landscape window")
        ->check(CLI::Validator(
            [](const std::string& value) {
                return displaySize(value) ? std::string()
                                          : "the window size must be WIDTHxHEIGHT, each from 1 to 8192";
            },
            "WxH"));
    cli.add_option("--data-dir", options.dataDir, "The writable folder (settings, downloads)");
    cli.add_option("--res-dir", options.resDir, "The packaged resource folder")
        ->check(CLI::ExistingDirectory);
    cli.add_option("--platid", options.platId, "The edition's platform id")
        ->check(CLI::Validator(
            [](const std::string& value) {
                return value.empty() ? std::string("the platform id must not be empty") : std::string();
            },
            "TEXT"));
    cli.add_option("--gate", options.gate,
                   "The server gate's address: https://, or http:// for this machine (127.0.0.0/8, ::1, "
                   "localhost)")
        ->check(CLI::Validator([](const std::string& value) { return gateProblem(value); }, "URL"));
    dev.addTo(cli);
    try {
        cli.parse(argc, argv);
        dev.takeOrder(cli);
    } catch (const CLI::ParseError& e) {
        int code = cli.exit(e);
        return code == 0 ? 0 : 2;
    }
    return std::nullopt;
}

// The resources of the command line, else those of the tree the build runs from, else the built-in folder.
ClientStart clientStart(const Options& options) {
    ClientStart start;
    if (!options.resDir.empty())
        start.resources = options.resDir;
    else
        start.resources = std::filesystem::is_directory("res") ? std::filesystem::path("res")
                                                               : std::filesystem::path(FLEET_DEFAULT_RES_DIR);
    start.writable = options.dataDir.empty() ? engine::FileUtils::defaultWritablePath()
                                             : std::filesystem::path(options.dataDir);
    start.platId = options.platId;
    start.gate = options.gate;
    // A run without a window stays silent.
    start.sound = !options.headless;
    start.fastStart = options.fastStart;
    return start;
}

// The window's events, once a frame; false when the window was closed.
bool pollWindow(engine::DesktopWindow* window) {
    return !window || window->pollEvents();
}

// The running scene drawn in software at the design size, so that it needs no display.
bool writeScreenshot(const std::string& file) {
    auto& director = engine::Director::instance();
    engine::SoftwareRenderer renderer(director.winSize());
    if (auto scene = director.runningScene()) renderer.render(*scene);
    std::string error;
    if (renderer.ready() && renderer.savePng(file, &error)) return true;
    std::cerr << "fleet: cannot write the screenshot " << file << ": " << error << "\n";
    return false;
}

void runFixedFrames(double seconds, engine::VirtualClock& clock, engine::DesktopWindow* window) {
    auto& director = engine::Director::instance();
    auto frames = static_cast<std::uint64_t>(std::llround(seconds / kFixedFrame));
    for (std::uint64_t i = 0; i < frames && pollWindow(window); ++i) {
        engine::awaitNetworkAnswers(SocketHelper::kTimeout);
        clock.advance(kFixedFrame);
        director.mainLoop(kFixedFrame);
    }
}

void runRealTime(engine::DesktopWindow* window) {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
    auto& director = engine::Director::instance();
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    while (!stopRequested && pollWindow(window)) {
        auto now = clock::now();
        director.mainLoop(std::chrono::duration<double>(now - last).count());
        last = now;
        std::this_thread::sleep_until(now + std::chrono::duration<double>(director.animationInterval()));
    }
}

}  // namespace

int main(int argc, char** argv) {
    engine::keepFreedMemory();
    Options options;
    DevOptions dev;
    if (auto code = parseCommandLine(argc, argv, options, dev)) return *code;
    if (auto problem = ModelCenter::instance().problem(); !problem.empty()) {
        std::cerr << "fleet: cannot start: " << problem << "\n";
        return 1;
    }
    if (!options.headless && !hasDisplay()) options.headless = true;

    std::shared_ptr<engine::VirtualClock> virtualClock;
    if (options.seconds) {
        virtualClock = std::make_shared<engine::VirtualClock>(engine::SystemClock().now());
        engine::Clock::install(virtualClock);
    }

    if (options.windowSize) engine::Director::instance().setWinSize(*options.windowSize);
    startClient(clientStart(options));
    if (auto code = dev.start()) return *code;
    setAppExitHandler([] { stopRequested = 1; });
    auto& director = engine::Director::instance();

    std::shared_ptr<engine::DesktopWindow> window;
    if (!options.headless)
        window = engine::DesktopWindow::open(director.winSize(), options.windowScale.value_or(0), "fleet");
    director.setRenderer(window);

    if (options.seconds)
        runFixedFrames(*options.seconds, *virtualClock, window.get());
    else
        runRealTime(window.get());

    int exitCode = dev.finish();
    if (!options.screenshot.empty() && !writeScreenshot(options.screenshot)) exitCode = 1;

    if (options.dumpScene)
        if (auto scene = director.runningScene()) std::cout << engine::dumpScene(*scene) << std::flush;
    director.end();
    director.setRenderer(nullptr);
    window.reset();
    engine::KeyValueStore::current().flush();
    return exitCode;
}
