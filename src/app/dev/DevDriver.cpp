/*
 * Runs a list of named steps in order, driven by a refresh hook on the director. Steps are added
 * first, start sets the hook, and frame then calls the current step until it reports done or
 * failed. The first failure stops the run for good and its message is kept for status. The
 * ready-made steps wait for a scene or for an amount of time.
 */
#include "app/dev/DevDriver.h"

#include <exception>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

DevDriver::~DevDriver() {
    if (hook_ == 0) return;
    if (auto* director = engine::Director::existing()) director->removeHook(hook_);
}

void DevDriver::add(std::string what, Step step) {
    steps_.push_back({std::move(what), std::move(step)});
}

void DevDriver::start() {
    // A hook id of 0 means not started. A second start does nothing, and a start without steps
    // leaves the driver free to start later.
    if (hook_ != 0 || steps_.empty()) return;
    hook_ = engine::Director::instance().addRefreshHook([this](double dt) { frame(dt); });
}

void DevDriver::frame(double dt) {
    elapsed_ += dt;
    // Several steps can finish in one frame; the loop leaves as soon as one is still running, and
    // that step is called again next frame.
    while (!failed_ && next_ < steps_.size()) {
        Entry& entry = steps_[next_];
        // Failed until the step returns, so a step that throws counts as failed.
        Progress progress = Progress::Failed;
        std::string error;
        // A developer's step must not take the client down with it.
        try {
            progress = entry.step(dt, error);
        } catch (const std::exception& e) {
            error = e.what();
        }
        if (progress == Progress::Running) return;
        if (progress == Progress::Failed) {
            failed_ = true;
            error_ = entry.what + " failed: " + (error.empty() ? "no reason given" : error);
            engine::log(kLinePrefix, error_);
            return;
        }
        engine::log(kLinePrefix, "done: ", entry.what);
        ++next_;
        // The steps that follow in this frame have seen none of its time.
        dt = 0;
    }
}

std::string DevDriver::status() const {
    if (failed_) return error_;
    if (finished()) return {};
    return "the run ended before this step was done: " + steps_[next_].what;
}

DevDriver::Step DevDriver::waitForScene(std::string className) {
    return [className = std::move(className)](double, std::string&) {
        auto scene = engine::Director::instance().runningScene();
        bool entered =
            scene && scene->isRunning() && engine::Director::instance().runningSceneName() == className;
        return entered ? Progress::Done : Progress::Running;
    };
}

DevDriver::Step DevDriver::wait(double seconds) {
    // Held by pointer because the lambda's own captures are constant when it is called; copies of
    // the step therefore share one count.
    auto passed = std::make_shared<double>(0);
    return [passed, seconds](double dt, std::string&) {
        *passed += dt;
        // Frame times do not add up exactly: sixty frames of 1/60 s are a second.
        return *passed >= seconds - 1e-9 ? Progress::Done : Progress::Running;
    };
}
