#pragma once
// The app's native code on a phone: static methods of Android classes, called with a JNI type signature
// and a positional argument list, and class methods of iOS classes, called with one keyed record. Every
// call gives back a success flag and the method's result. The native side answers later through a
// callback it was handed (Android) or through a process-wide function named by the game (both); such
// answers may come from any thread, are queued, and run on the frame loop inside `poll`.

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <string>

namespace engine {

class PhoneBridge {
  public:
    using Callback = std::function<void(const std::string& result)>;
    using Global = std::function<void(const nlohmann::json& args)>;

    PhoneBridge();
    virtual ~PhoneBridge();
    PhoneBridge(const PhoneBridge&) = delete;
    PhoneBridge& operator=(const PhoneBridge&) = delete;

    // A static method of an Android class. `args` is a JSON array in the method's order; a callback is
    // passed as the handle that `registerCallback` gave. On success `result` holds the method's result.
    virtual bool callStaticMethod(const std::string& className, const std::string& method,
                                  const std::string& signature, const nlohmann::json& args,
                                  nlohmann::json& result) = 0;
    // A class method of an iOS class with one keyed record (an object, or null for none).
    virtual bool callClassMethod(const std::string& className, const std::string& method,
                                 const nlohmann::json& record, nlohmann::json& result) = 0;

    // Keeps a callback for the native side, which calls it once; the handle goes into an argument list.
    int registerCallback(Callback callback);
    // The function the native side reaches by `name`, replacing any earlier one.
    void setGlobal(const std::string& name, Global function);

    // For the native side, from any thread.
    void postCallback(int handle, const std::string& result);
    void postGlobal(const std::string& name, const nlohmann::json& args);

    // Runs the queued native answers, in the order they came.
    void poll();

    // The bridge in force; the desktop one until another is installed.
    static PhoneBridge& current();
    // nullptr restores the desktop bridge.
    static void install(std::shared_ptr<PhoneBridge> bridge);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
