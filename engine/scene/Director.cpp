/*
 * Owns the running scene, the stack of scenes covered by it, and the frame loop. Scene switches go
 * through request(): outside a frame they are applied at once, while during a frame or another
 * switch they wait in pending_ for applyPendingScene(). A scene that leaves for good gets
 * exitTree() and then cleanupTree(); one that is covered gets just exitTree(). mainLoop() runs
 * actions, scheduler, refresh hooks and poll hooks in that order, applies waiting switches after
 * the scheduler and after each group of hooks, and then draws.
 */
#include "engine/scene/Director.h"

#include <nlohmann/json.hpp>

#include "engine/core/ClassRegistry.h"
#include "engine/core/ExceptionBarrier.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {
std::unique_ptr<Director>& slot() {
    static std::unique_ptr<Director> director;
    return director;
}

// Kept beside the owning pointer so that existing() can answer without creating a director, and
// still finds one whose destructor is running.
Director* current = nullptr;

// Scenes that switch again from their own enter or exit hooks are followed this far, then dropped.
constexpr int kMaxChainedSwitches = 16;
}  // namespace

Director& Director::instance() {
    auto& d = slot();
    if (!d) {
        d = std::make_unique<Director>();
        current = d.get();
    }
    return *d;
}

Director* Director::existing() {
    return current;
}

void Director::reset() {
    auto& d = slot();
    d.reset();
    d = std::make_unique<Director>();
    current = d.get();
}

Director::Director() = default;

Director::~Director() {
    end();
    actions_.removeAll();
    if (current == this) current = nullptr;
}

void Director::end() {
    switching_ = true;
    if (running_) {
        std::shared_ptr<Scene> old = running_;
        old->exitTree();
        old->cleanupTree();
        running_.reset();
    }
    // Covered scenes have left already; their paused actions and timers end here.
    while (!covered_.empty()) {
        std::shared_ptr<Scene> old = std::move(covered_.back());
        covered_.pop_back();
        old->cleanupTree();
    }
    switching_ = false;
    // A switch that the leaving scene asked for has nothing to follow.
    pending_.reset();
    refreshHooks_.clear();
    pollHooks_.clear();
}

void Director::replaceScene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        log("replaceScene without a scene; ignored");
        return;
    }
    request({Switch::Replace, std::move(scene)});
}

void Director::pushScene(std::shared_ptr<Scene> scene) {
    if (!scene) {
        log("pushScene without a scene; ignored");
        return;
    }
    request({Switch::Push, std::move(scene)});
}

void Director::popScene() {
    request({Switch::Pop, nullptr});
}

void Director::popToRootScene(std::shared_ptr<Scene> over) {
    request({Switch::PopToRoot, std::move(over)});
}

void Director::request(Pending pending) {
    if (inFrame_ || switching_) {
        // A pop takes back a push that is still waiting, so neither happens. Otherwise the newest
        // request wins: Replace A followed by Push B leaves just Push B.
        if (pending.kind == Switch::Pop && pending_ && pending_->kind == Switch::Push)
            pending_.reset();
        else
            pending_ = std::move(pending);
        return;
    }
    apply(std::move(pending));
    applyPendingScene();
}

void Director::apply(Pending pending) {
    switch (pending.kind) {
        case Switch::Replace:
            switchTo(std::move(pending.scene));
            break;
        case Switch::Push:
            push(std::move(pending.scene));
            break;
        case Switch::Pop:
            pop();
            break;
        case Switch::PopToRoot:
            popToRoot(std::move(pending.scene));
            break;
    }
}

bool Director::enterScene(const std::string& className) {
    return enterScene(className, nlohmann::json::array());
}

bool Director::enterScene(const std::string& className, const nlohmann::json& args) {
    auto scene = ClassRegistry::instance().create<Scene>(className, args);
    if (!scene) {
        log("scene ", className, " is not registered or could not be made");
        return false;
    }
    scene->setClassName(className);
    replaceScene(std::move(scene));
    return true;
}

std::string Director::runningSceneName() const {
    return running_ ? running_->className() : std::string();
}

// Leaves covered_ alone, so replacing a pushed scene keeps the ones beneath it. The new scene
// becomes the running one before it enters, so its hooks can look it up.
void Director::switchTo(std::shared_ptr<Scene> scene) {
    if (scene == running_) return;
    switching_ = true;
    // The old scene stays the running one while its exit hooks run, since they may look it up.
    std::shared_ptr<Scene> old = running_;
    if (old) {
        old->exitTree();
        old->cleanupTree();
    }
    running_ = std::move(scene);
    old.reset();
    if (running_) running_->enterTree();
    switching_ = false;
}

void Director::push(std::shared_ptr<Scene> scene) {
    if (scene == running_) return;
    switching_ = true;
    if (running_) {
        // There is no cleanupTree() here, since the scene's actions and timers have to survive
        // until it is uncovered.
        running_->exitTree();
        covered_.push_back(running_);
    }
    running_ = std::move(scene);
    running_->enterTree();
    switching_ = false;
}

void Director::pop() {
    if (covered_.empty()) {
        log("popScene with no covered scene; ", runningSceneName(), " keeps running");
        return;
    }
    switching_ = true;
    std::shared_ptr<Scene> old = running_;
    if (old) {
        old->exitTree();
        old->cleanupTree();
    }
    running_ = std::move(covered_.back());
    covered_.pop_back();
    old.reset();
    running_->enterTree();
    switching_ = false;
}

// With A and B covered and C running, a null argument leaves A running and nothing covered, while
// passing D leaves D running over A. With nothing covered, D is simply pushed over the running
// scene.
void Director::popToRoot(std::shared_ptr<Scene> over) {
    if (covered_.empty()) {
        if (over) push(std::move(over));
        return;
    }
    if (over == running_) return;
    switching_ = true;
    std::shared_ptr<Scene> old = running_;
    if (old) {
        old->exitTree();
        old->cleanupTree();
    }
    // The scenes between have left already; their paused actions and timers end here.
    while (covered_.size() > 1) {
        std::shared_ptr<Scene> between = std::move(covered_.back());
        covered_.pop_back();
        between->cleanupTree();
    }
    if (over) {
        running_ = std::move(over);
    } else {
        running_ = std::move(covered_.back());
        covered_.pop_back();
    }
    old.reset();
    running_->enterTree();
    switching_ = false;
}

void Director::applyPendingScene() {
    for (int i = 0; pending_ && i < kMaxChainedSwitches; ++i) {
        // Taken out before it is applied, since the hooks that run then may store the next request
        // in pending_.
        Pending next = std::move(*pending_);
        pending_.reset();
        apply(std::move(next));
    }
    if (pending_) {
        log("scene switches keep asking for more switches; stopped at ", runningSceneName());
        pending_.reset();
    }
}

void Director::setAnimationInterval(double seconds) {
    if (seconds > 0) interval_ = seconds;
}

void Director::setTimeScale(double scale) {
    // A negative or NaN scale becomes 0, which stops game time.
    scheduler_.setTimeScale(scale > 0 ? scale : 0);
}

Director::HookId Director::addRefreshHook(Hook hook) {
    HookId id = nextHookId_++;
    refreshHooks_.push_back({id, std::move(hook)});
    return id;
}

Director::HookId Director::addPollHook(Hook hook) {
    HookId id = nextHookId_++;
    pollHooks_.push_back({id, std::move(hook)});
    return id;
}

void Director::removeHook(HookId id) {
    for (auto* hooks : {&refreshHooks_, &pollHooks_})
        for (auto& entry : *hooks)
            if (entry.id == id) entry.removed = true;
    // Inside a frame the entry is just marked, because runHooks() may be walking the list by
    // index; it erases marked entries when it is done.
    if (!inFrame_) {
        std::erase_if(refreshHooks_, [](const HookEntry& e) { return e.removed; });
        std::erase_if(pollHooks_, [](const HookEntry& e) { return e.removed; });
    }
}

void Director::runHooks(std::vector<HookEntry>& hooks, double dt) {
    std::size_t count = hooks.size();
    // Hooks added to this list while it runs wait for the next frame. The second test covers
    // end(), which empties the list and may be called from a hook.
    for (std::size_t i = 0; i < count && i < hooks.size(); ++i) {
        if (hooks[i].removed) continue;
        // A copy, so that the callable outlives changes made to the list while it runs.
        Hook hook = hooks[i].hook;
        ExceptionBarrier::run("a frame hook", [&] { hook(dt); });
    }
    std::erase_if(hooks, [](const HookEntry& e) { return e.removed; });
}

void Director::mainLoop(double dt) {
    if (inFrame_) return;
    // Written this way round so that NaN becomes 0 as well as negative times.
    if (!(dt >= 0)) dt = 0;
    inFrame_ = true;
    ++frames_;
    // Read once, so a scale changed during the frame does not alter this value. At scale 0.5 a
    // 0.016 s frame gives actions and refresh hooks 0.008 s, while poll hooks get the full 0.016
    // s.
    double gameDt = dt * scheduler_.timeScale();
    actions_.update(gameDt);
    scheduler_.update(dt);
    applyPendingScene();
    runHooks(refreshHooks_, gameDt);
    applyPendingScene();
    runHooks(pollHooks_, dt);
    applyPendingScene();
    inFrame_ = false;
    if (renderer_ && running_) renderer_->render(*running_);
}

namespace {
// Constructed during static initialisation, but no director is made by that: the call sits in a
// lambda that runs when the registry uses it.
const ResetRegistry::Entry kReset{"Director", ResetRegistry::Layer::Engine, [] { Director::reset(); }};
}  // namespace

}  // namespace engine
