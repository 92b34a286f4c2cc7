#pragma once
// The start-up registry of the client: in thirty slices, one per tick of the start-up loader, it makes
// every game data table, language table and shared service that code reaches by name, so that no single
// frame carries the whole start-up. The work is one ordered list of steps: each game data table of the
// edition (with its channel copies), the language table of the edition, the word filter, the common
// configuration and the resource catalogue, the wiring of the models and the audio manager to them, and the
// central object with the request queue. The steps keep their order and are spread over the slices by
// their work, weighed by the bytes they read: a table or language file of more than kPartBytes is decoded
// over several steps, a share each. After slice 30 every step has run. The classes made by name (scenes,
// screens, dialogs, cells, controllers) are no step: each registers itself in the class registry
// (engine::ClassRegistry) before the program starts.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

class ClassRegistration {
  public:
    static constexpr int kSlices = 30;
    // The most of a file one step decodes.
    static constexpr std::uintmax_t kPartBytes = 96 * 1024;
    // What a step costs besides the bytes it reads, in the same unit.
    static constexpr double kStepBytes = 4096;

    // The registry of the run.
    static ClassRegistration& instance();

    // Loads the registry: fixes the run's list of steps, from the game data tables waiting to be bound.
    static ClassRegistration& load();
    // Runs the steps of slice 1 to 30 (and of any slice skipped before it) that have not run yet. The
    // registry is loaded first when it is not yet.
    static void includeOnceOnFrame(int slice);

    // Whether what code names `name` exists yet: a game data table ("gameCfg"), "getlocal" (the language
    // texts), "shiled" (the word filter), "commonCfg", "resCfg", "AudioManger", "base", or a class of the
    // class registry ("LoginScene"), which exists from the start.
    bool isBound(std::string_view name) const;
    // How many steps the run's list holds (0 before the registry is loaded), and how many have run.
    std::size_t stepCount() const { return steps_.size(); }
    std::size_t stepsDone() const { return next_; }
    // The work of the steps of a slice, in the bytes they weigh (0 before the registry is loaded).
    double workOfSlice(int slice) const;

    // Back to the start of the run: nothing bound, no list of steps.
    void reset();

  private:
    struct Step {
        std::string name;
        std::function<void()> run;
        double weight = kStepBytes;
        // The slice the step runs in.
        double slice = 0;
    };

    ClassRegistration() = default;
    void include(int slice);
    void planSteps();
    // How many steps decode a file of that size.
    static std::size_t partsOf(std::uintmax_t bytes);

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::set<std::string, std::less<>> bound_;
};
