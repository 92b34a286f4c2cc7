/*
 * Carries native answers from any thread to the frame loop. Posting only appends an entry under
 * the mutex; `poll` later takes the whole queue and looks up each handle or name at that moment. A
 * callback is used up by its first answer, while a global stays until replaced. Handles and queue
 * belong to one bridge object, so an answer must be posted to the bridge that gave out the handle.
 */
#include "engine/device/PhoneBridge.h"

#include "engine/core/ExceptionBarrier.h"
#include "engine/core/Log.h"
#include "engine/core/ResetRegistry.h"
#include "engine/device/DesktopPhoneBridge.h"

#include <deque>
#include <map>
#include <mutex>

namespace engine {
namespace {
std::shared_ptr<PhoneBridge>& installed() {
    static std::shared_ptr<PhoneBridge> bridge;
    return bridge;
}

// One queued answer: with `global` set, `name` and `args` count, otherwise `handle` and `result`
// do.
struct Posted {
    bool global = false;
    int handle = 0;
    std::string name;
    std::string result;
    nlohmann::json args;
};
const ResetRegistry::Entry kReset{"PhoneBridge", ResetRegistry::Layer::Devices,
                                  [] { PhoneBridge::install(nullptr); }};
}  // namespace

struct PhoneBridge::State {
    // The frame loop owns the callbacks and globals; only the queue is shared with native threads.
    int lastHandle = 0;
    std::map<int, Callback> callbacks;
    std::map<std::string, Global> globals;
    std::mutex mutex;
    std::deque<Posted> posted;
};

PhoneBridge::PhoneBridge() : state_(std::make_unique<State>()) {}

PhoneBridge::~PhoneBridge() = default;

int PhoneBridge::registerCallback(Callback callback) {
    // Incremented before use, so the first handle is 1 and the next 2; a number is not given out
    // again once its callback has run.
    int handle = ++state_->lastHandle;
    state_->callbacks[handle] = std::move(callback);
    return handle;
}

void PhoneBridge::setGlobal(const std::string& name, Global function) {
    state_->globals[name] = std::move(function);
}

void PhoneBridge::postCallback(int handle, const std::string& result) {
    std::lock_guard lock(state_->mutex);
    state_->posted.push_back({false, handle, {}, result, nullptr});
}

void PhoneBridge::postGlobal(const std::string& name, const nlohmann::json& args) {
    std::lock_guard lock(state_->mutex);
    state_->posted.push_back({true, 0, name, {}, args});
}

void PhoneBridge::poll() {
    // Swapping the queue out keeps the lock short and lets handlers post while they run: such an
    // answer lands in the emptied queue and waits for the next `poll`.
    std::deque<Posted> posted;
    {
        std::lock_guard lock(state_->mutex);
        posted.swap(state_->posted);
    }
    for (auto& call : posted) {
        if (call.global) {
            auto found = state_->globals.find(call.name);
            if (found == state_->globals.end()) {
                log("phone bridge: the native side called ", call.name, ", which nothing answers");
                continue;
            }
            // A copy, because the function may call `setGlobal` for its own name and so replace
            // the entry it came from.
            auto function = found->second;
            if (function) ExceptionBarrier::run("the native call " + call.name, [&] { function(call.args); });
        } else {
            auto found = state_->callbacks.find(call.handle);
            if (found == state_->callbacks.end()) {
                log("phone bridge: the native side called callback ", call.handle, ", which is gone");
                continue;
            }
            // Moved out and erased before it runs, so the callback may register others, and a
            // second answer to the same handle finds nothing and is only logged.
            auto callback = std::move(found->second);
            state_->callbacks.erase(found);
            if (callback) ExceptionBarrier::run("a native callback", [&] { callback(call.result); });
        }
    }
}

PhoneBridge& PhoneBridge::current() {
    // Made at first use, so that a process or test that installs its own never makes it.
    if (!installed()) installed() = std::make_shared<DesktopPhoneBridge>();
    return *installed();
}

void PhoneBridge::install(std::shared_ptr<PhoneBridge> bridge) {
    installed() = std::move(bridge);
}

}  // namespace engine
