#pragma once
// The one app object of the process. The program's start-up makes it and calls `run`, which starts the
// request queue's reply pump (once, for the whole run) and shows the start-up loader; the platform calls
// `onEnterBackground` when the app leaves the screen and `onEnterForeground` when it comes back. Its own
// scene switches go through `enterScene`; scenes and platform modules below it switch through the
// director, by the same registered names.
//
// Leaving: the local reminders are worked out (and scheduled through the phone on iOS only), the churn
// report is sent and the time of leaving is noted. Coming back: the reminders are cancelled (iOS), a
// player who has not created the character yet is sent to the main scene again after 1 s, and after more
// than 600 s away the wait layer and the request queue are dropped and "user.login" is sent again,
// after connecting the game socket again when it went down meanwhile.

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/device/DeviceService.h"

class MyApp {
  public:
    // The longest absence that needs no new login.
    static constexpr double kMaxAwaySeconds = 600;
    static constexpr double kNewPlayerReturnDelay = 1;

    explicit MyApp(engine::TargetPlatform target = engine::DeviceService::targetPlatform());

    // The process's app object; made for the build's target on first use.
    static MyApp& instance();
    // Makes a fresh app object for `target` the process's one.
    static MyApp& create(engine::TargetPlatform target);

    engine::TargetPlatform target() const { return target_; }
    bool isIos() const;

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
    // "user.login" again, over a new connection when the game socket is down.
    void loginAgain(const nlohmann::json& uid);

    engine::TargetPlatform target_;
};

// The running app object: `app().enterScene(...)`.
inline MyApp& app() {
    return MyApp::instance();
}
