#pragma once
// The one app object of the process. The program's start-up makes it and calls `run`, which shows the
// start-up loader; the platform calls `onEnterBackground` when the app leaves the screen and
// `onEnterForeground` when it comes back. Every scene switch of the client goes through `enterScene`.
//
// Leaving: the local reminders are worked out (and scheduled through the phone on iOS only), the churn
// report is sent and the time of leaving is noted. Coming back: the reminders are cancelled (iOS), a
// player who has not created the character yet is sent to the main scene again after 1 s, and after more
// than 600 s away the waits and the request queue are dropped and the login is sent again.

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/device/DeviceService.h"

class MyApp {
  public:
    // The longest absence that needs no new login.
    static constexpr double kMaxAwaySeconds = 600;
    static constexpr double kNewPlayerReturnDelay = 1;

    // What the app calls on the central object, the request queue and the statistics, which start-up
    // makes later. An unset function is a service not there yet, and the step that needs it is skipped.
    struct Services {
        std::function<void()> userLossStat;        // the churn report
        std::function<double()> serverTime;        // the central object's server clock
        std::function<void()> startBase;           // init, then fastTickInit, of the central object
        std::function<void()> cancleWait;          // removes the wait layer
        std::function<void()> cancleAllWaitQueue;  // empties the request queue; its callbacks never run
        // Sends "user.login" for the uid under the wait layer and hands the reply to the reply check.
        std::function<void(const nlohmann::json& uid)> userLogin;
    };

    explicit MyApp(engine::TargetPlatform target = engine::DeviceService::targetPlatform());

    // The process's app object; made for the build's target on first use.
    static MyApp& instance();
    // Makes a fresh app object for `target` the process's one.
    static MyApp& create(engine::TargetPlatform target);

    engine::TargetPlatform target() const { return target_; }
    bool isIos() const;

    Services& services() { return services_; }

    void run();
    void onEnterBackground();
    void onEnterForeground();

    // Makes the scene registered under `name` with the constructor arguments `args` (a JSON array) and
    // replaces the running scene with it; the running scene stays, with a log line, when there is no
    // such scene.
    void enterScene(const std::string& name);
    void enterScene(const std::string& name, const nlohmann::json& args);

  private:
    void removeAllPushes();

    engine::TargetPlatform target_;
    Services services_;
};

// The running app object: `app().enterScene(...)`.
inline MyApp& app() {
    return MyApp::instance();
}
