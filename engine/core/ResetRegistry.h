#pragma once
// How the process-wide state goes back to what a fresh process finds. Every singleton, installed service
// and table of registrations registers its reset here once, in its own source, so that a test starts as a
// new process would with one call and no list of resets to keep up to date.
//
// The resets run in three layers: the engine's first, so that the scene graph goes while the game's
// objects its nodes reach as they go are still whole; then the game's objects; then the installed devices
// and the log, which both may still reach while they let go. Within a layer an entry runs after the
// entries it names, otherwise in the order of the names. A reset drops state and leaves rebuilding to the
// next use, so that it reads no files or devices left in place by the test before.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ResetRegistry {
  public:
    enum class Layer { Engine, Game, Devices };
    using Reset = std::function<void()>;

    // A registration held by a namespace-scope object of the owner's source.
    class Entry {
      public:
        Entry(std::string name, Layer layer, Reset reset, std::vector<std::string> after = {});
    };

    // A name registered twice, an entry that follows a name of no entry or of another layer, and a cycle
    // are faults of the program: `resetAll` throws std::logic_error naming them.
    static void add(std::string name, Layer layer, Reset reset, std::vector<std::string> after = {});

    static void resetAll();
    // The names, in the order `resetAll` runs them.
    static std::vector<std::string> order();
};

}  // namespace engine
