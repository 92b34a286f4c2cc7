// Layout modules (app/core/ui/layout): a layout file read, parsed and built into a screen.
//
// The input is the file `ccs/ui/fuzz/FuzzLayout.json`. Properties beyond not crashing:
// - a screen is made of any file: one that does not parse builds an empty screen;
// - a layout parses once and every build of it is the same tree: a second screen of the cached layout
//   dumps as the first.

#include <algorithm>
#include <filesystem>

#include "FuzzTarget.h"
#include "app/core/ui/BaseUi.h"
#include "app/core/ui/layout/LayoutCache.h"
#include "engine/core/JsonText.h"
#include "engine/scene/SceneDump.h"
#include "engine/storage/FileUtils.h"

namespace {

std::shared_ptr<BaseUi> build() {
    auto screen = BaseUi::make<BaseUi>(BaseUi::uiPath("fuzz", "FuzzLayout"));
    return screen;
}

void run(std::string_view input) {
    std::filesystem::create_directories(fuzz::scratchFolder() + "/ccs/ui/fuzz");
    auto& files = engine::FileUtils::instance();
    const auto paths = files.searchPaths();
    if (std::find(paths.begin(), paths.end(), std::filesystem::path(fuzz::scratchFolder())) == paths.end())
        files.addSearchPath(fuzz::scratchFolder(), true);
    fuzz::writeScratch("ccs/ui/fuzz/FuzzLayout.json", input);
    LayoutCache::instance().reset();
    auto first = build();
    fuzz::require(first != nullptr, "a screen is made of any file");
    if (!first) return;
    if (!engine::decodeJson(input))
        fuzz::require(first->children().empty(), "a file that does not parse builds an empty screen");
    auto second = build();
    fuzz::require(second && engine::dumpTree(*first) == engine::dumpTree(*second),
                  "every build of a layout is the same tree");
}

const fuzz::Targets::Registration registration{{"layouts", {"res/ccs/ui/**/*.json"}, run}};

}  // namespace
