#pragma once
// The development driver: plays what a developer asked for on the command line (wait for the main scene,
// open a screen, tap a field path) as a list of steps, one after another on the frame loop. A step is asked
// once a frame, with the frame's game time, until it is done; the next one starts in the same frame. The
// first step that fails ends the run of steps. Each finished step writes one line to the console.
//
// A new command-line form is a function that adds its steps (see src/main/DevOptions.cpp).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Director.h"

class DevDriver {
  public:
    enum class Progress { Running, Done, Failed };
    // A failing step puts its reason in `error`.
    using Step = std::function<Progress(double dt, std::string& error)>;
    static constexpr const char* kLinePrefix = "development driver: ";

    DevDriver() = default;
    ~DevDriver();
    DevDriver(const DevDriver&) = delete;
    DevDriver& operator=(const DevDriver&) = delete;

    // `what` names the step in the console lines.
    void add(std::string what, Step step);
    bool empty() const { return steps_.empty(); }
    // Hooks the steps into the director's frames.
    void start();
    void frame(double dt);

    bool finished() const { return next_ == steps_.size(); }
    // The game time of the frames the steps have run on so far.
    double elapsed() const { return elapsed_; }
    bool failed() const { return failed_; }
    // Why the run of steps failed, or the step it still waits on; empty when all are done.
    std::string status() const;

    // Done once the running scene is of that class.
    static Step waitForScene(std::string className);
    // Done once that much game time has passed.
    static Step wait(double seconds);

  private:
    struct Entry {
        std::string what;
        Step step;
    };

    std::vector<Entry> steps_;
    std::size_t next_ = 0;
    bool failed_ = false;
    double elapsed_ = 0;
    std::string error_;
    engine::Director::HookId hook_ = 0;
};
