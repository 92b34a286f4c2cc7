#pragma once
// The process's one director: it runs the current scene and drives a frame.
//
// A frame (mainLoop) runs, in this order: the running actions, then the scheduler's timers (so an action
// started by a timer first moves in the next frame), then the game's per-frame hooks, then the poll hooks
// of sockets and HTTP, then the renderer when there is one. Actions, timers and per-frame hooks get game
// time, the frame time times the time scale; poll hooks get the frame time.
//
// Switching scenes: the old scene leaves (its exit hooks run), is cleaned up (its nodes' actions and
// timers end) and is destroyed; then the new scene enters. A switch asked for during a frame takes effect
// when the current stage of the frame ends, so the code that asked for it may still use its own nodes; a
// later request of the same stage takes the place of one not yet made, and a pop cancels a push not yet
// made. Global timers (scheduled without an owner) survive a switch.
//
// A pushed scene runs over the one it covers: the covered scene leaves (its exit hooks run, its actions
// and timers pause) but keeps its nodes, and enters again, as it was, when the pushed scene is popped.
// A return to the lowest scene ends every scene above it at once; the scenes between never enter again.

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/scene/ActionManager.h"

namespace engine {

class Renderer;
class Scene;

class Director {
  public:
    using Hook = std::function<void(double dt)>;
    using HookId = std::uint64_t;

    static Director& instance();
    // The director when one exists; for code that may run while the process shuts down.
    static Director* existing();
    // Ends the running scene and starts a fresh director: for tests.
    static void reset();

    Director();
    ~Director();
    Director(const Director&) = delete;
    Director& operator=(const Director&) = delete;

    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actionManager() { return actions_; }

    // --- Scenes
    // Replaces the running scene (or runs the first one).
    void replaceScene(std::shared_ptr<Scene> scene);
    // Makes the scene registered under `className` (base type Scene) with the argument list `args` (a JSON
    // array) and switches to it. False, with a log line, when no such scene can be made; the running scene
    // then stays.
    bool enterScene(const std::string& className);
    bool enterScene(const std::string& className, const nlohmann::json& args);
    // Runs `scene` over the running one, which is kept until popScene.
    void pushScene(std::shared_ptr<Scene> scene);
    // Ends the running scene as a switch does and brings back the scene it covered; with none covered,
    // a log line and nothing else.
    void popScene();
    // Ends the running scene and every covered one above the lowest, which enters again; with `over`, that
    // scene runs over the lowest instead, which stays covered without entering. With nothing covered, a
    // plain `over` is pushed and no `over` changes nothing.
    void popToRootScene(std::shared_ptr<Scene> over = nullptr);
    // The scenes covered by pushed ones, the lowest first.
    std::size_t coveredSceneCount() const { return covered_.size(); }
    std::shared_ptr<Scene> runningScene() const { return running_; }
    // The running scene's class name; empty when none runs.
    std::string runningSceneName() const;
    // Leaves and destroys the running scene and drops every hook.
    void end();

    // --- Time
    // The wanted time between frames in seconds (the pace of a windowed run).
    double animationInterval() const { return interval_; }
    void setAnimationInterval(double seconds);
    double timeScale() const { return scheduler_.timeScale(); }
    void setTimeScale(double scale);
    std::uint64_t frameCount() const { return frames_; }

    // The design canvas that scenes are sized to.
    Size winSize() const { return winSize_; }
    void setWinSize(Size size) { winSize_ = size; }

    // --- Frame hooks, in the order they were added; one removed during a frame does not run again. What a
    // hook throws is logged and dropped: the frame's other hooks run, and the hook runs again next frame.
    HookId addRefreshHook(Hook hook);
    HookId addPollHook(Hook hook);
    void removeHook(HookId id);

    void setRenderer(std::shared_ptr<Renderer> renderer) { renderer_ = std::move(renderer); }
    Renderer* renderer() const { return renderer_.get(); }

    // One frame of `dt` seconds.
    void mainLoop(double dt);

  private:
    struct HookEntry {
        HookId id;
        Hook hook;
        bool removed = false;
    };

    enum class Switch { Replace, Push, Pop, PopToRoot };
    struct Pending {
        Switch kind;
        std::shared_ptr<Scene> scene;
    };

    void request(Pending pending);
    void apply(Pending pending);
    void switchTo(std::shared_ptr<Scene> scene);
    void push(std::shared_ptr<Scene> scene);
    void pop();
    void popToRoot(std::shared_ptr<Scene> over);
    void applyPendingScene();
    void runHooks(std::vector<HookEntry>& hooks, double dt);

    Scheduler scheduler_;
    ActionManager actions_;
    std::shared_ptr<Scene> running_;
    std::vector<std::shared_ptr<Scene>> covered_;
    std::optional<Pending> pending_;
    bool inFrame_ = false;
    bool switching_ = false;
    double interval_ = 1.0 / 60;
    Size winSize_{640, 960};
    std::uint64_t frames_ = 0;
    std::vector<HookEntry> refreshHooks_;
    std::vector<HookEntry> pollHooks_;
    HookId nextHookId_ = 1;
    std::shared_ptr<Renderer> renderer_;
};

}  // namespace engine
