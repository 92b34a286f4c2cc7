#pragma once
// A fuzz target: one parser of outside data fed arbitrary bytes, with the properties the parser keeps for
// every input beyond not crashing. Each target registers itself from its own source with its seeds (files
// under the source tree that hold realistic input); a libFuzzer program runs one target, and the corpus
// replay test runs every target over its seeds and its own corpus folder, fuzz/corpus/<name>/.
//
// A target checks its properties with `require`; a property that fails is a finding: under libFuzzer the
// process aborts (the input is saved as a crash), in the replay test the failure is reported.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

struct Target {
    std::string name;
    // Globs under the source tree, relative to its top (res/testserver/**/game/*.json); `**` spans folders.
    std::vector<std::string> seeds;
    std::function<void(std::string_view input)> run;
};

class Targets {
  public:
    struct Registration {
        explicit Registration(Target target);
    };
    static const std::vector<Target>& all();
    static const Target* find(std::string_view name);
};

// What a failed property does: aborts by default; the replay test reports it instead.
using FailureHandler = std::function<void(const std::string& what)>;
void setFailureHandler(FailureHandler handler);
void require(bool holds, std::string_view what);

// Starts the client as the fuzz programs run it: fresh, headless, resources from the source tree, game
// tables loaded, logs dropped.
void setUpClient();

// The seed files of a target, sorted: its globs' matches and the files of fuzz/corpus/<name>/.
std::vector<std::string> seedFiles(const Target& target);

// The text of a test-server fixture with its times (`${now}`, `${now+N}`, `${now-N}`, which the server
// fills) set to the clock's start, so that it decodes as the client would get it.
std::string withTimes(std::string_view text);

// A folder of the process's own for files a target writes (emptied at the first call), and a file there
// holding `bytes`.
const std::string& scratchFolder();
std::string writeScratch(const std::string& name, std::string_view bytes);

}  // namespace fuzz
