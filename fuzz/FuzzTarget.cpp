/*
 * Keeps the registry of fuzz targets and the helpers they share. Targets add themselves while
 * static objects are initialised; a program then looks one up, calls setUpClient once its process
 * is running, and hands inputs to the target's run. A failed require goes to the installed
 * handler, or ends the process when there is none. The registry, the handler and the scratch
 * folder are function-local statics, each made at its first use.
 */
#include "FuzzTarget.h"

#include <unistd.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>

#include "app/assets/EngineResourceCache.h"
#include "app/config/BuildConfig.h"
#include "app/config/gameConfig/GameConfigStore.h"
#include "app/managers/EngineAudioDevice.h"
#include "app/network/base.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/storage/FileUtils.h"
#include "support/FreshProcess.h"

namespace fuzz {
namespace {

// Registrations run from static objects in other sources, whose order of initialisation is not
// fixed. A local static exists by the first push_back, whichever source comes first.
std::vector<Target>& registered() {
    static std::vector<Target> targets;
    return targets;
}

FailureHandler& failureHandler() {
    static FailureHandler handler;
    return handler;
}

// A glob of the seeds as a pattern over paths relative to the top of the tree.
std::regex globPattern(const std::string& glob) {
    std::string pattern;
    for (std::size_t i = 0; i < glob.size(); ++i) {
        const char c = glob[i];
        if (c == '*' && i + 1 < glob.size() && glob[i + 1] == '*') {
            pattern += ".*";
            ++i;
        } else if (c == '*') {
            // A single star stops at a slash, so it stays within one folder level.
            pattern += "[^/]*";
        } else if (std::string_view("\\^$.|?+()[]{}").find(c) != std::string_view::npos) {
            pattern += std::string("\\") + c;
        } else {
            pattern += c;
        }
    }
    return std::regex(pattern);
}

}  // namespace

Targets::Registration::Registration(Target target) {
    registered().push_back(std::move(target));
}

const std::vector<Target>& Targets::all() {
    return registered();
}

// The pointer leads into the registry's vector, so a later registration may invalidate it. An
// unknown name gives null.
const Target* Targets::find(std::string_view name) {
    for (const auto& target : registered())
        if (target.name == name) return &target;
    return nullptr;
}

void setFailureHandler(FailureHandler handler) {
    failureHandler() = std::move(handler);
}

// With a handler installed a failure returns to the caller, so a target must still guard what it
// uses next, such as a null pointer it has just required.
void require(bool holds, std::string_view what) {
    if (holds) return;
    if (failureHandler()) {
        failureHandler()(std::string(what));
        return;
    }
    // A string_view need not end in a zero byte, hence the explicit length.
    std::fprintf(stderr, "fuzz: a property failed: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void setUpClient() {
    testing_support::startFresh();
    engine::Log::setSink([](const std::string&) {});
    // As a headless run of the client: the engine's pictures, no sound.
    ResourceCache::install(std::make_shared<EngineResourceCache>());
    AudioDevice::install(std::make_shared<EngineAudioDevice>());
    engine::FileUtils::instance().setResourceRoot(FLEET_SOURCE_DIR "/res");
    auto& director = engine::Director::instance();
    director.setWinSize({CONFIG_VELMORA_DESIGN_WIDTH, CONFIG_VELMORA_DESIGN_HEIGHT});
    // Gives targets that add nodes to the running scene an empty one to start from.
    director.replaceScene(std::make_shared<engine::Scene>());
    base().init();
    GameConfigStore::instance().loadAll();
}

// Any offset is dropped: both ${now} and ${now+30} become 1700000000. An opening without a closing
// brace ends the loop, and the rest is copied unchanged.
std::string withTimes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t open = text.find("${now", at);
        if (open == std::string_view::npos) break;
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        out.append(text.substr(at, open - at));
        out += "1700000000";
        at = close + 1;
    }
    out.append(text.substr(at));
    return out;
}

// The process's own folder for the files a target writes, gone again when the process ends.
class ScratchFolder {
  public:
    ScratchFolder()
        : path_((std::filesystem::temp_directory_path() / ("fleet-fuzz-" + std::to_string(::getpid())))
                    .string()) {
        // An earlier process with the same id may have left files here.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy's destructor would delete the folder while the original still uses it.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

const std::string& scratchFolder() {
    static const ScratchFolder folder;
    return folder.path();
}

// A name may contain subfolders, but the caller must create them first, as the stream makes none.
// Writing a name again replaces its content, and the stream is closed before the caller gets the
// path.
std::string writeScratch(const std::string& name, std::string_view bytes) {
    const std::string path = scratchFolder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}

std::vector<std::string> seedFiles(const Target& target) {
    namespace fs = std::filesystem;
    const fs::path top = FLEET_SOURCE_DIR;
    std::vector<std::string> globs = target.seeds;
    globs.push_back("fuzz/corpus/" + target.name + "/*");
    std::vector<std::string> files;
    for (const auto& glob : globs) {
        // The walk starts at the folder before the first wildcard.
        const std::string fixed = glob.substr(0, glob.find('*'));
        // For res/battle/ab*.json the fixed part is res/battle/ab, cut back to res/battle/.
        const fs::path start = top / fixed.substr(0, fixed.rfind('/') + 1);
        // A target need not have a corpus folder.
        if (!fs::is_directory(start)) continue;
        const std::regex pattern = globPattern(glob);
        for (const auto& entry : fs::recursive_directory_iterator(start)) {
            const std::string relative = fs::relative(entry.path(), top).generic_string();
            if (entry.is_regular_file() && std::regex_match(relative, pattern)) files.push_back(relative);
        }
    }
    // Globs may overlap and list a file twice; unique drops only neighbouring duplicates, so the
    // sort comes first.
    std::sort(files.begin(), files.end());
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

}  // namespace fuzz
